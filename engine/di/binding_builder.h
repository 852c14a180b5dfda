// BindingBuilder<T>: the fluent form of one binding, returned by DiContainer::Bind<T>().
// By default the service is lazy, made by std::make_shared<T>() and injected through a
// member named Construct when T has one. Shown by di_container_test.cpp.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "engine/di/detail/binding_table.h"
#include "engine/di/detail/injection.h"
#include "engine/di/type_name.h"

namespace engine {

template <class T>
class BindingBuilder {
 public:
  BindingBuilder(detail::BindingTable& table, std::size_t index) : table_(&table), index_(index) {
    detail::Binding& b = binding();
    if constexpr (std::is_default_constructible_v<T>)
      b.make = [](DiContainer&) -> std::shared_ptr<void> { return std::make_shared<T>(); };
    if constexpr (detail::HasConstruct<T>) b.inject = detail::MakeInjector<T>(&T::Construct);
    if constexpr (detail::HasInitialize<T>)
      b.initialize = [](void* p) { static_cast<T*>(p)->Initialize(); };
    if constexpr (detail::HasDispose<T>) b.dispose = [](void* p) { static_cast<T*>(p)->Dispose(); };
  }

  // Resolvable as T itself.
  BindingBuilder& AsSelf() { return As<T>(); }

  // Resolvable as I; every contract of a binding shares its one instance.
  template <class I>
  BindingBuilder& As() {
    static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>, "T must derive from I");
    table_->AddContract(index_, typeid(I), [](const std::shared_ptr<void>& p) -> std::shared_ptr<void> {
      return std::shared_ptr<I>(std::static_pointer_cast<T>(p));
    });
    return *this;
  }

  // Created when first needed (the default).
  BindingBuilder& Lazy() {
    binding().lazy = true;
    return *this;
  }
  // Created by Build(), in binding order.
  BindingBuilder& NonLazy() {
    binding().lazy = false;
    return *this;
  }

  // An existing object, still injected; the container shares ownership.
  BindingBuilder& FromInstance(std::shared_ptr<T> instance) {
    if (!ENGINE_ASSERT(instance != nullptr, "DI: FromInstance given null for " + TypeName<T>()))
      return *this;
    binding().make = [instance](DiContainer&) -> std::shared_ptr<void> { return instance; };
    return *this;
  }
  // An object owned elsewhere that must outlive the container.
  BindingBuilder& FromInstance(T* instance) {
    return FromInstance(std::shared_ptr<T>(std::shared_ptr<T>(), instance));
  }

  // factory(DiContainer&) returns the finished object (a std::shared_ptr to T or a subclass);
  // it may resolve other services. Its product is not injected unless WithConstruct is given.
  template <class F>
    requires std::invocable<F&, DiContainer&>
  BindingBuilder& FromFactory(F factory) {
    detail::Binding& b = binding();
    b.make = [f = std::move(factory)](DiContainer& c) mutable -> std::shared_ptr<void> {
      std::shared_ptr<T> made = f(c);
      return made;
    };
    if (!explicitConstruct_) b.inject = nullptr;
    return *this;
  }

  // Injects through the given member instead of one named Construct.
  template <class M>
  BindingBuilder& WithConstruct(M method) {
    binding().inject = detail::MakeInjector<T>(method);
    explicitConstruct_ = true;
    return *this;
  }

 private:
  detail::Binding& binding() { return table_->at(index_); }

  detail::BindingTable* table_;
  std::size_t index_;
  bool explicitConstruct_ = false;
};

}  // namespace engine
