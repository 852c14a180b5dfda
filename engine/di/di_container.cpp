/*
 * Creates services on demand and runs their lifecycle hooks. A request finds its contract in the
 * table, has Create make and inject the instance, and casts the result; injection resolves
 * parameters through ResolveFor, which leads back into the same path. A binding goes from Pending
 * through Creating to Created, and back to Pending if creation fails. Initialize hooks are held
 * back until Build has made the eager services; from then on each runs right after its instance is
 * created.
 */
#include "engine/di/di_container.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/guarded_call.h"

namespace engine {

namespace {

// Hooks and factories are game code: their exceptions are logged and the container goes on.
template <class F>
bool Guarded(F&& fn, const detail::Binding& binding, const char* what) {
  return CallGuarded(std::forward<F>(fn),
                     [&] { return fmt::format("DI: unknown exception in {} of {}", what, TypeName(binding.type)); });
}

}  // namespace

std::shared_ptr<void> detail::ResolveFor(DiContainer& container, std::type_index contract,
                                         bool required, const std::type_info& neededBy) {
  return container.ResolveVoid(contract, required, &neededBy);
}

DiContainer::~DiContainer() {
  // Releases in reverse binding order; an instance that is also shared elsewhere lives on. Dispose
  // hooks are not run here, only by DisposeAll.
  for (std::size_t i = table_.size(); i-- > 0;) table_.at(i).instance.reset();
}

void DiContainer::Build() {
  if (!ENGINE_ASSERT(!built_, "DI: Build called twice")) return;
  built_ = true;
  for (std::size_t i = 0; i < table_.size(); ++i)
    if (!table_.at(i).lazy) Create(i);
  // Listed before any hook runs: a service first created inside an Initialize hook is initialised
  // by Create, because initialized_ is already set by then.
  std::vector<std::size_t> created;
  for (std::size_t i = 0; i < table_.size(); ++i)
    if (table_.at(i).state == detail::Binding::State::Created) created.push_back(i);
  initialized_ = true;
  for (std::size_t i : created) Initialize(table_.at(i));
}

void DiContainer::DisposeAll() {
  for (std::size_t i = table_.size(); i-- > 0;) {
    detail::Binding& b = table_.at(i);
    if (b.state != detail::Binding::State::Created || !b.dispose || b.disposed) continue;
    // Set before the call, so a hook that throws or calls DisposeAll again is not run twice.
    b.disposed = true;
    Guarded([&] { b.dispose(b.instance.get()); }, b, "Dispose");
  }
}

std::shared_ptr<void> DiContainer::ResolveVoid(std::type_index contract, bool required,
                                               const std::type_info* neededBy) {
  const detail::Contract* found = table_.Find(contract);
  if (!found) {
    if (required && neededBy)
      ENGINE_ASSERT(false, fmt::format("DI: {} needs {}, which is not bound",
                                       TypeName(*neededBy), TypeName(contract)));
    else if (required)
      ENGINE_ASSERT(false, fmt::format("DI: no binding for {}", TypeName(contract)));
    return nullptr;
  }
  detail::ContractCast cast = found->cast;
  std::shared_ptr<void> instance = Create(found->binding);
  return instance ? cast(instance) : nullptr;
}

std::shared_ptr<void> DiContainer::Create(std::size_t index) {
  detail::Binding& b = table_.at(index);
  if (b.state == detail::Binding::State::Created) return b.instance;
  // Reached when a service is requested during its own creation. If X needs A, A needs B and B
  // needs A, creating_ holds X, A, B; the search skips X and the message reads "A -> B -> A".
  if (b.state == detail::Binding::State::Creating) {
    std::string chain;
    auto start = std::find(creating_.begin(), creating_.end(), index);
    for (auto it = start; it != creating_.end(); ++it) chain += TypeName(table_.at(*it).type) + " -> ";
    ENGINE_ASSERT(false, "DI: dependency cycle: " + chain + TypeName(b.type));
    return nullptr;
  }
  if (!b.make) {
    ENGINE_ASSERT(false, fmt::format("DI: {} has no default constructor; bind it FromInstance or FromFactory",
                                     TypeName(b.type)));
    return nullptr;
  }

  b.state = detail::Binding::State::Creating;
  creating_.push_back(index);
  std::shared_ptr<void> instance;
  bool injected = false;
  bool made = Guarded([&] {
    instance = b.make(*this);
    // Without an injector, a non-null instance counts as complete. If make or inject throws,
    // injected stays false.
    injected = instance && (!b.inject || b.inject(*this, instance.get()));
  }, b, "creation");
  creating_.pop_back();

  // A half-injected service is dropped: its hooks would run on missing dependencies.
  if (!injected) {
    // Only a factory that returned normally is blamed for a null; an exception was already
    // reported by the guard.
    if (made && !instance)
      ENGINE_ASSERT(false, fmt::format("DI: the factory of {} returned null", TypeName(b.type)));
    // Back to Pending, so a later request tries the creation again.
    b.state = detail::Binding::State::Pending;
    return nullptr;
  }
  b.instance = std::move(instance);
  b.state = detail::Binding::State::Created;
  if (initialized_) Initialize(b);
  return b.instance;
}

void DiContainer::Initialize(detail::Binding& b) {
  if (!b.initialize || b.initialized) return;
  // Set first, so an Initialize that throws is not tried again.
  b.initialized = true;
  Guarded([&] { b.initialize(b.instance.get()); }, b, "Initialize");
}

void DiContainer::AddInjector(std::type_index type, Injector injector) {
  if (!ENGINE_ASSERT(!HasInjector(type), "DI: an injector for " + TypeName(type) + " is already registered"))
    return;
  injectors_.emplace(type, std::move(injector));
}

bool DiContainer::InjectInto(void* object, std::type_index type) {
  auto it = injectors_.find(type);
  // A missing injector is no error here, so callers can offer any object.
  if (it == injectors_.end() || object == nullptr) return false;
  Injector injector = it->second;  // the injector may register others
  return injector(*this, object);
}

}  // namespace engine
