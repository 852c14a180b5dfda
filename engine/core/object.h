// Object: base of game objects, components and assets. It carries an instance id and a life
// token that weak handles (Ref<T>) test; the token dies when the object is destroyed. Objects
// made with new come from the object pool (detail/object_pool.h), except over-aligned ones and
// those of builds with the address sanitizer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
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

  static void* operator new(std::size_t bytes);
  static void operator delete(void* p, std::size_t bytes) noexcept;
  static void* operator new(std::size_t bytes, std::align_val_t align) { return ::operator new(bytes, align); }
  static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }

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
