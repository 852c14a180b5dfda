// Transform: position, rotation and scale of an object relative to its parent, with the world
// versions derived through the parent chain (scale, then rotation, then translation per level),
// and the hierarchy operations. Every object has exactly one, as its first component. The world
// origin and axes are kept until the transform, an ancestor or the parent chain changes; setting
// a value equal bit for bit to the one held is no change.
// Shown by transform_test.cpp.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform() = default;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { Store(localPosition_, p); }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { Store(localRotation_, q.normalized()); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { Store(localScale_, s); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { Store(localRotation_, Quaternion::Euler(degrees)); }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // World scale, ignoring skew from rotated non-uniform parents.
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;

  // TransformPoint(zero), TransformVector(right) and TransformVector(up), bit for bit, kept
  // until the world pose may have changed.
  struct WorldFrame {
    Vector3 origin, right, up;
  };
  const WorldFrame& worldFrame() const;
  // A value that changes whenever worldFrame() is computed again (unique across transforms), so
  // equal stamps mean an unchanged world pose.
  std::uint64_t worldStamp() const;
  // Counts world-pose changes of every transform: an unchanged count means no transform, nor
  // its place in the hierarchy, changed in between.
  static std::uint64_t worldChanges();

  void Translate(Vector3 delta, Space space = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  // --- hierarchy ---
  Transform* parent() const;
  // Moves under `parent` (nullptr: a root of the current scene); keeps the world position,
  // rotation and scale unless worldPositionStays is false.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  // A descendant by relative path "A/B", inactive ones included.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

 private:
  friend class World;
  void Changed() {
    if (!worldDirty_) MarkWorldDirty();
  }
  // A value equal bit for bit to the stored one changes nothing, the world stamp included.
  template <class T>
  void Store(T& field, const T& value) {
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    Changed();
  }
  // Marks this transform and every clean one below it (a clean transform has clean ancestors).
  void MarkWorldDirty();
  void RefreshWorld() const;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  mutable WorldFrame world_;
  mutable std::uint64_t worldStamp_ = 0;
  mutable bool worldDirty_ = true;
};

}  // namespace engine
