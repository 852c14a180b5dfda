/*
 * Stores position, rotation and scale relative to the parent and derives world values by walking
 * up the parents. Each level applies scale, then rotation, then translation; the inverse functions
 * undo them from the root down. World setters solve for the local value and hand it to Store. The
 * world frame is kept between reads: MarkWorldDirty flags a transform and those below it, and the
 * next read recomputes the frame under a new stamp. Changes to the hierarchy itself go through
 * World.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <atomic>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// An axis scaled to 0 has no inverse. Returning 0 keeps infinities and NaN out of the solved local
// values, at the price that the coordinate on that axis is lost.
float SafeInverse(float s) { return s == 0.f ? 0.f : 1.f / s; }
Vector3 InverseScale(Vector3 v, Vector3 s) { return {v.x * SafeInverse(s.x), v.y * SafeInverse(s.y), v.z * SafeInverse(s.z)}; }
// Shared by all transforms, so no two refreshes get the same stamp, even on different objects.
std::atomic<std::uint64_t> lastWorldStamp{0};
// Counts marked transforms, not calls: marking one with two clean, childless children adds 3.
std::atomic<std::uint64_t> worldMarks{0};
}  // namespace

const Transform::WorldFrame& Transform::worldFrame() const {
  if (worldDirty_) RefreshWorld();
  return world_;
}

std::uint64_t Transform::worldStamp() const {
  if (worldDirty_) RefreshWorld();
  return worldStamp_;
}

void Transform::RefreshWorld() const {
  // Ancestors first, so that a later change above finds this one below a clean transform.
  if (const Transform* p = parent(); p && p->worldDirty_) p->RefreshWorld();
  // One walk with the same operations per value as TransformPoint and TransformVector.
  Vector3 o, ax = Vector3::right(), ay = Vector3::up();
  // The parent's kept frame is not reused here, although it is fresh by now: combining it would
  // round differently from TransformPoint, and the two must agree exactly.
  for (const Transform* t = this; t; t = t->parent()) {
    o = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, o);
    ax = t->localRotation_ * Vector3::Scale(t->localScale_, ax);
    ay = t->localRotation_ * Vector3::Scale(t->localScale_, ay);
  }
  world_ = {o, ax, ay};
  worldStamp_ = ++lastWorldStamp;
  worldDirty_ = false;
}

std::uint64_t Transform::worldChanges() { return worldMarks.load(std::memory_order_relaxed); }

// A clean transform has only clean ancestors, because RefreshWorld cleans upward first. So
// everything below a dirty child is dirty already, and the walk can stop there. Clearing a flag
// without its ancestors would break this, and later changes would not reach the transforms below.
void Transform::MarkWorldDirty() {
  worldDirty_ = true;
  worldMarks.fetch_add(1, std::memory_order_relaxed);
  if (!IsAttached()) return;
  for (GameObject* c : gameObject().children())
    if (!c->transform().worldDirty_) c->transform().MarkWorldDirty();
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  for (const Transform* t = this; t; t = t->parent())
    p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // The recursion reaches the root first, so p arrives in the parent's space and only this level
  // is left to undo: translation, rotation, then scale.
  Vector3 p = parent() ? parent()->InverseTransformPoint(world) : world;
  return InverseScale(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 v) const {
  for (const Transform* t = this; t; t = t->parent()) v = t->localRotation_ * Vector3::Scale(t->localScale_, v);
  return v;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  Vector3 v = parent() ? parent()->InverseTransformVector(world) : world;
  return InverseScale(Quaternion::Inverse(localRotation_) * v, localScale_);
}

Vector3 Transform::position() const {
  // A transform's own rotation and scale do not move its own origin, so the walk starts at the
  // parent.
  return parent() ? parent()->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  Store(localPosition_, parent() ? parent()->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
  Quaternion q = localRotation_;
  // Each ancestor's rotation goes on the left, because it is applied after those below it.
  for (const Transform* t = parent(); t; t = t->parent()) q = t->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quaternion world) {
  // The parent's inverse on the left cancels its turn: world identity under a parent at 90 degrees
  // gives -90 locally. Normalizing keeps rounding from building up over repeated sets.
  Store(localRotation_, (parent() ? Quaternion::Inverse(parent()->rotation()) * world : world).normalized());
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  // Scales are multiplied per axis and the rotations between levels are ignored, so skew from an
  // uneven scale above a turned child does not show.
  for (const Transform* t = parent(); t; t = t->parent()) s = Vector3::Scale(t->localScale_, s);
  return s;
}

void Transform::Translate(Vector3 delta, Space space) {
  // The step is brought into world axes first, so both spaces end in the same addition.
  if (space == Space::Self) delta = TransformDirection(delta);
  SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
  // A factor on the right of the local rotation turns about the object's own axes; one on the left
  // of the world rotation turns about the world's.
  Quaternion q = Quaternion::Euler(eulerDegrees);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  // The order is free: each call solves one local value, and neither depends on the other.
  SetPosition(p);
  SetRotation(q);
}

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // The world pose has to be read before the move, since afterwards these functions would walk the
  // new parents.
  Vector3 p = position();
  Quaternion q = rotation();
  Vector3 s = lossyScale();
  Current<World>().SetParent(gameObject(), newParent ? &newParent->gameObject() : nullptr);
  // The object may no longer be alive after the move; its pose is then left alone.
  if (!worldPositionStays || !IsAlive()) return;
  SetPosition(p);
  SetRotation(q);
  // World scale 2 under a new parent of world scale 4 becomes local 0.5. Without a parent the
  // divisor is one.
  Vector3 ps = parent() ? parent()->lossyScale() : Vector3::one();
  SetLocalScale(InverseScale(s, ps));
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& c = gameObject().children();
  if (index < 0 || index >= static_cast<int>(c.size())) {
    ENGINE_ASSERT(false, "Transform::GetChild: index out of range");
    return nullptr;
  }
  return &c[static_cast<std::size_t>(index)]->transform();
}

// Follows the path one name at a time through direct children. The first child of a matching name
// wins, a missing name ends the search with null, and an empty path also gives null, not this
// transform.
Transform* Transform::Find(std::string_view path) const {
  const GameObject* cur = &gameObject();
  while (!path.empty() && cur) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const GameObject* c : cur->children())
      if (c->name() == part) {
        next = c;
        break;
      }
    cur = next;
    // After the last name the rest is empty, which ends the loop with cur on the match.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return cur && cur != &gameObject() ? &cur->transform() : nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent())
    if (t == &ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  const GameObject& o = gameObject();
  if (o.parent()) {
    const auto& c = o.parent()->children();
    return static_cast<int>(std::find(c.begin(), c.end(), &o) - c.begin());
  }
  // A root has no parent list, so its index is its place among the scene's roots, or 0 if it is
  // not listed there.
  auto roots = o.scene().GetRootGameObjects();
  auto it = std::find(roots.begin(), roots.end(), &o);
  return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) { Current<World>().SetSiblingIndex(gameObject(), index); }

// Passes an index far beyond any real number of siblings and relies on World to place the object
// last.
void Transform::SetAsLastSibling() { Current<World>().SetSiblingIndex(gameObject(), 1 << 30); }

void Transform::DetachChildren() {
  // Iterates over a copy, because each SetParent takes a child out of the list being walked.
  auto children = gameObject().children();
  for (GameObject* c : children) c->transform().SetParent(nullptr, true);
}

}  // namespace engine
