/*
 * Carries out changes to objects and behaviours through whichever World is current at the time of
 * the call, while names, tags and paths are read from the object itself. Component calls that need
 * an owner go through Attached, which logs an assert naming the call and the component type. Their
 * callers then return an empty value or do nothing, except transform(), which throws because it
 * has no reference to return.
 */
#include "engine/core/game_object.h"

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/reflect/type_name.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string_view name) : name_(name) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string_view name) {
  World& world = Current<World>();
  return world.NewObject(name, world.EnsureActiveScene());
}

void GameObject::SetActive(bool value) {
  if (dead_) return;
  Current<World>().SetActive(*this, value);
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
  if (!ENGINE_ASSERT(!dead_, "AddComponent on a destroyed object")) return nullptr;
  Component* raw = component.get();
  // The owner is set and the component stored before ComponentAdded runs, so the World is told of
  // one already in place. raw survives the move, since only ownership changes hands.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  Current<World>().ComponentAdded(*raw);
  return raw;
}

Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
  return Current<World>().ReplaceTransform(*this, std::move(replacement));
}

std::string GameObject::path() const {
  std::string p = name_;
  // Prepends one ancestor per step: "Leaf" becomes "Child/Leaf", then "Root/Child/Leaf".
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

Component::~Component() = default;

bool Component::Attached(const char* call) const {
  return ENGINE_ASSERT(gameObject_, std::string(call) + ": " + TypeName() + " is not attached to an object");
}

void Component::RefuseDetached(const char* call) const {
  Attached(call);
  throw DetachedComponentError();
}

Transform& Component::transform() const {
  if (!gameObject_) RefuseDetached("transform");
  return gameObject_->transform();
}
std::string Component::name() const { return gameObject_ ? gameObject_->name() : std::string(); }
const std::string& Component::tag() const {
  // The result is a reference, so the detached case needs a string that outlives the call.
  static const std::string none;
  return Attached("tag") ? gameObject_->tag() : none;
}
bool Component::CompareTag(std::string_view tag) const { return Attached("CompareTag") && gameObject_->CompareTag(tag); }

std::string Component::TypeName() const {
  if (const TypeInfo* t = Current<TypeRegistry>().Find(std::type_index(typeid(*this)))) return t->name;
  return DemangledName(typeid(*this));
}

std::string Component::ToString() const { return name() + " (" + TypeName() + ")"; }

void Behaviour::SetEnabled(bool value) {
  if (Attached("SetEnabled")) Current<World>().SetEnabled(*this, value);
}

void Behaviour::LeavePass(int pass) {
  // Each pass has its own bit, so pass 2 adds the value 4. The cast keeps eight bits, which limits
  // pass to 0 through 7.
  unusedPasses_ |= static_cast<std::uint8_t>(1u << pass);
  Current<World>().Unlist(*this, pass);
}

bool Behaviour::isActiveAndEnabled() const {
  // IsAttached() has to come before the gameObject() calls, which need an owner.
  return enabled_ && IsAttached() && gameObject().activeInHierarchy() && !isDestroyScheduled() &&
         !gameObject().isDestroyScheduled();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  if (!Attached("StartCoroutine")) return {};
  return Current<World>().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& handle) { Current<World>().routines().Stop(handle); }

void Behaviour::StopAllCoroutines() {
  if (!hostedRoutines_.empty()) Current<World>().routines().StopAll(*this);
}

}  // namespace engine
