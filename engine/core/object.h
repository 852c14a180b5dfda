// Object: base of game objects, components and assets. It carries an instance id and a life
// token that weak handles (Ref<T>) test; the token dies when the object is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct LifeToken {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return instanceId_; }
  virtual std::string name() const = 0;
  // "Name (TypeName)" for components, the name for everything else.
  virtual std::string ToString() const { return name(); }

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<detail::LifeToken>& lifeToken() const { return life_; }

 private:
  friend class World;
  void MarkDeadFromWorld() { life_->alive = false; }

  std::shared_ptr<detail::LifeToken> life_;
  int instanceId_;
};

}  // namespace engine
