// DiContainer: the composition root's services, one instance per binding; knows nothing of
// game objects. Build() creates eager bindings depth-first along dependencies, then runs
// Initialize() in binding order; DisposeAll() runs Dispose() in reverse. Main thread only.
// Shown by di_container_test.cpp and injector_test.cpp.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/di/binding_builder.h"
#include "engine/di/detail/binding_table.h"
#include "engine/di/detail/injection.h"
#include "engine/di/optional.h"
#include "engine/di/type_name.h"

namespace engine {

class DiContainer {
 public:
  DiContainer() = default;
  ~DiContainer();
  DiContainer(const DiContainer&) = delete;
  DiContainer& operator=(const DiContainer&) = delete;

  // Binding after Build() is a programmer error; such a binding is only created on request.
  template <class T>
  BindingBuilder<T> Bind() {
    ENGINE_ASSERT(!built_, "DI: " + TypeName<T>() + " bound after Build");
    return BindingBuilder<T>(table_, table_.Add(typeid(T)));
  }

  // Creates the eager bindings, then initialises every instance created so far. Once only.
  // An exception from a factory, Construct or hook is logged and the next one goes on.
  void Build();
  // Runs Dispose() of every created instance in reverse binding order, each once.
  void DisposeAll();

  // The service bound as I, created on first request; an unbound I is asserted (nullptr).
  template <class I>
  std::shared_ptr<I> Resolve() {
    return std::static_pointer_cast<I>(ResolveVoid(typeid(I), true, nullptr));
  }
  // The service bound as I, or nullptr without complaint.
  template <class I>
  std::shared_ptr<I> TryResolve() {
    return std::static_pointer_cast<I>(ResolveVoid(typeid(I), false, nullptr));
  }

  // Runs T's injector on an existing object: the registered one, else its Construct member.
  // False when T has neither or a required service is missing.
  template <class T>
  bool Inject(T& object) {
    if (HasInjector(typeid(T))) return InjectInto(&object, typeid(T));
    if constexpr (detail::HasConstruct<T>) return detail::CallInject(*this, object, &T::Construct);
    return false;
  }

  // Makes InjectInto() run `method` (Construct-style) on objects whose dynamic type is T.
  template <class T, class M>
  void RegisterInjector(M method) {
    AddInjector(typeid(T), detail::MakeInjector<T>(method));
  }
  template <class T>
  void RegisterInjector() {
    static_assert(detail::HasConstruct<T>, "T has no member named Construct");
    RegisterInjector<T>(&T::Construct);
  }

  // Runs the injector registered for `type`; `object` must point to a complete object of that
  // type. False, quietly, when none is registered.
  bool InjectInto(void* object, std::type_index type);
  // Same for a typed pointer; polymorphic objects are injected by their dynamic type.
  template <class T>
  bool InjectInto(T* object) {
    if (object == nullptr) return false;
    if constexpr (std::is_polymorphic_v<T>)
      return InjectInto(dynamic_cast<void*>(object), typeid(*object));
    else
      return InjectInto(static_cast<void*>(object), typeid(T));
  }

 private:
  using Injector = std::function<bool(DiContainer&, void*)>;
  friend std::shared_ptr<void> detail::ResolveFor(DiContainer&, std::type_index, bool,
                                                  const std::type_info&);

  std::shared_ptr<void> ResolveVoid(std::type_index contract, bool required,
                                    const std::type_info* neededBy);
  std::shared_ptr<void> Create(std::size_t index);
  void Initialize(detail::Binding& binding);
  bool HasInjector(std::type_index type) const { return injectors_.count(type) != 0; }
  void AddInjector(std::type_index type, Injector injector);

  detail::BindingTable table_;
  std::vector<std::size_t> creating_;  // bindings being created, outermost first
  std::unordered_map<std::type_index, Injector> injectors_;
  bool built_ = false;
  bool initialized_ = false;
};

}  // namespace engine
