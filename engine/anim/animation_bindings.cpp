/*
 * Fills and searches two tables, one for float and one for string properties, through which clips
 * reach objects. The constructor registers the built-in properties by way of AddFloat, which wraps
 * typed accessors and passes them to Insert. Registration and lookup build their keys with the
 * same function, so a pair is found only by its exact spelling.
 */
#include "engine/anim/animation_bindings.h"

#include "engine/anim/detail/graphics_bindings.h"
#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

template <>
AnimationBindings& DefaultInstance<AnimationBindings>() {
  static AnimationBindings bindings;
  return bindings;
}

namespace {

using VectorGet = Vector3 (Transform::*)() const;
using VectorSet = void (Transform::*)(Vector3);

// One binding per axis of a Transform vector property.
void AddAxes(AnimationBindings& b, const std::string& name, VectorGet get, VectorSet set) {
  const char* axes[] = {".x", ".y", ".z"};
  for (int axis = 0; axis < 3; ++axis)
    b.AddFloat<Transform>(
        "Transform", name + axes[axis],
        [get, set, axis](Transform& t, float v) {
          Vector3 value = (t.*get)();
          value[axis] = v;
          (t.*set)(value);
        },
        [get, axis](Transform& t) { return (t.*get)()[axis]; });
}

}  // namespace

AnimationBindings::AnimationBindings() {
  AddAxes(*this, "localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
  AddAxes(*this, "localScale", &Transform::localScale, &Transform::SetLocalScale);
  AddAxes(*this, "localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
  AddFloat<GameObject>(
      "GameObject", "active", [](GameObject& o, float v) { o.SetActive(v > 0.5f); },
      [](GameObject& o) { return o.activeSelf() ? 1.f : 0.f; });
  detail::AddGraphicsBindings(*this);
}

std::string AnimationBindings::Key(std::string_view typeName, std::string_view property) {
  std::string key(typeName);
  // The separator keeps pairs apart that would join to the same text, such as "ab" + "c" and "a" +
  // "bc".
  key += '\n';
  key += property;
  return key;
}

namespace {
template <class B>
void InsertOnce(std::unordered_map<std::string, B>& map, const std::string& key, B binding) {
  // emplace leaves an existing entry untouched, which is how the first registration survives a
  // second one.
  bool added = map.emplace(key, std::move(binding)).second;
  std::string shown = key;
  // Needs a key made by Key, which has the line break; the message then shows "Transform
  // localScale.x" on one line.
  shown[shown.find('\n')] = ' ';
  ENGINE_ASSERT(added, "AnimationBindings: registered twice: " + shown);
}
}  // namespace

void AnimationBindings::Insert(const std::string& key, FloatBinding binding) {
  InsertOnce(floats_, key, std::move(binding));
}

void AnimationBindings::Insert(const std::string& key, StringBinding binding) {
  InsertOnce(strings_, key, std::move(binding));
}

const FloatBinding* AnimationBindings::FindFloat(std::string_view typeName, std::string_view property) const {
  auto it = floats_.find(Key(typeName, property));
  return it == floats_.end() ? nullptr : &it->second;
}

const StringBinding* AnimationBindings::FindString(std::string_view typeName, std::string_view property) const {
  auto it = strings_.find(Key(typeName, property));
  return it == strings_.end() ? nullptr : &it->second;
}

}  // namespace engine
