// StateMachineBehaviour: code attached to animator states by the controller data; no component.
// Each Animator owns one instance per state, made from the registry by type name with the data's
// field values; the hooks run inside the animator's pass. Shown by animator_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/animator_types.h"
#include "engine/anim/fwd.h"
#include "engine/core/reflect/field_traits.h"

namespace engine {

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
};

// A registered behaviour type: how to make one and its data fields.
struct StateMachineBehaviourType {
  struct Field {
    std::string name;
    std::function<void(StateMachineBehaviour&, const nlohmann::json&, LoadContext&)> read;
    std::function<void(const StateMachineBehaviour&, StateMachineBehaviour&, CopyContext&)> copy;
  };
  std::string name;
  std::function<std::unique_ptr<StateMachineBehaviour>()> create;
  std::vector<Field> fields;

  const Field* FindField(std::string_view field) const;
  // A new instance with the field values of `prototype`.
  std::unique_ptr<StateMachineBehaviour> Clone(const StateMachineBehaviour& prototype) const;
};

template <class T>
class StateMachineBehaviourBuilder {
 public:
  explicit StateMachineBehaviourBuilder(StateMachineBehaviourType& type) : type_(type) {}

  template <class C, class F>
  StateMachineBehaviourBuilder& Field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base");
    type_.fields.push_back({std::move(name),
                            [member](StateMachineBehaviour& b, const nlohmann::json& j, LoadContext& ctx) {
                              FieldTraits<F>::Read(j, static_cast<T&>(b).*member, ctx);
                            },
                            [member](const StateMachineBehaviour& s, StateMachineBehaviour& d, CopyContext& ctx) {
                              FieldTraits<F>::Copy(static_cast<const T&>(s).*member, static_cast<T&>(d).*member, ctx);
                            }});
    return *this;
  }

 private:
  StateMachineBehaviourType& type_;
};

// The behaviour types a controller may name; one per context (Current<...>()).
class StateMachineBehaviourRegistry {
 public:
  template <class T>
  StateMachineBehaviourBuilder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T> && std::is_default_constructible_v<T>);
    auto type = std::make_shared<StateMachineBehaviourType>();
    type->name = std::move(name);
    type->create = [] { return std::make_unique<T>(); };
    return StateMachineBehaviourBuilder<T>(Insert(std::move(type)));
  }

  // Shared so that controllers keep the types they use.
  std::shared_ptr<const StateMachineBehaviourType> Find(std::string_view name) const;

 private:
  // A name registered twice is asserted; the later registration replaces the first.
  StateMachineBehaviourType& Insert(std::shared_ptr<StateMachineBehaviourType> type);

  std::vector<std::shared_ptr<StateMachineBehaviourType>> types_;
};

}  // namespace engine
