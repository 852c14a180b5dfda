/*
 * Stores curves and events and applies the curves to an object at a given time. Setting a curve
 * resolves its binding once and stores a copy of the accessors with it, so sampling needs no table
 * lookup. Sampling finds each curve's object by path every time, float curves first and string
 * curves after them. String keys and events are kept in time order, which the searches here depend
 * on.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

GameObject* FollowPath(GameObject& root, const std::string& path) {
  if (path.empty()) return &root;
  Transform* t = root.transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

bool SameBinding(const CurveBinding& a, const CurveBinding& b) {
  return a.path == b.path && a.typeName == b.typeName && a.property == b.property;
}

// A replaced curve keeps its place in the list, and with it its turn when the clip is sampled.
template <class C>
void Replace(std::vector<C>& list, C curve) {
  for (C& c : list)
    if (SameBinding(c.binding, curve.binding)) {
      c = std::move(curve);
      return;
    }
  list.push_back(std::move(curve));
}

}  // namespace

// A set length wins even if it is 0 or shorter than the keys. Otherwise, keys up to 1.5 and an
// event at 2 give 2, and an empty clip gives 0.
float AnimationClip::length() const {
  if (length_ >= 0) return length_;
  float end = 0;
  for (const FloatCurve& c : curves_)
    if (!c.curve.keys().empty()) end = std::max(end, c.curve.keys().back().time);
  for (const StringCurve& c : stringCurves_)
    if (!c.keys.empty()) end = std::max(end, c.keys.back().time);
  for (const AnimationEvent& e : events_) end = std::max(end, e.time);
  return end;
}

std::string AnimationClip::LogName() const {
  return "clip " + (resourcePath().empty() ? name() : resourcePath());
}

// The binding must be registered before this call, as a curve refused here is not tried again
// later.
bool AnimationClip::SetCurve(const CurveBinding& binding, AnimationCurve curve) {
  const FloatBinding* access = Current<AnimationBindings>().FindFloat(binding.typeName, binding.property);
  if (!access) {
    Debug::LogError("ANIM: " + LogName() + ": unknown binding " + binding.typeName + "." + binding.property +
                    " (path \"" + binding.path + "\"); curve skipped");
    return false;
  }
  Replace(curves_, FloatCurve{binding, std::move(curve), *access});
  return true;
}

bool AnimationClip::SetStringCurve(const CurveBinding& binding, std::vector<StringKey> keys) {
  const StringBinding* access = Current<AnimationBindings>().FindString(binding.typeName, binding.property);
  if (!access) {
    Debug::LogError("ANIM: " + LogName() + ": unknown binding " + binding.typeName + "." + binding.property +
                    " (path \"" + binding.path + "\"); curve skipped");
    return false;
  }
  // Stable, so of several keys with the same time the one given last takes effect when sampled.
  std::stable_sort(keys.begin(), keys.end(), [](const StringKey& a, const StringKey& b) { return a.time < b.time; });
  Replace(stringCurves_, StringCurve{binding, std::move(keys), *access});
  return true;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // Finds the place after events of equal time, so those keep the order in which they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

// The caller must keep the clip itself alive throughout, as setters can run other code; Animation
// holds its own pointer for this. Whether `root` still exists is checked before each curve.
void AnimationClip::SampleAnimation(GameObject& root, float time) const {
  Ref<GameObject> alive(&root);
  for (const FloatCurve& c : curves_) {
    if (!alive) return;
    GameObject* owner = FollowPath(root, c.binding.path);
    if (Object* target = owner ? c.access.find(*owner) : nullptr) c.access.set(*target, c.curve.Evaluate(time));
  }
  for (const StringCurve& c : stringCurves_) {
    if (!alive) return;
    if (c.keys.empty()) continue;
    GameObject* owner = FollowPath(root, c.binding.path);
    Object* target = owner ? c.access.find(*owner) : nullptr;
    if (!target) continue;
    // Finds the first key later than `time`; the one before it holds. With keys at 1 and 2, time
    // 1.5 takes the first and time 2 the second, while 0.5 lies before both and also takes the
    // first.
    auto next = std::upper_bound(c.keys.begin(), c.keys.end(), time,
                                 [](float t, const StringKey& k) { return t < k.time; });
    c.access.set(*target, (next == c.keys.begin() ? next : next - 1)->value);
  }
}

}  // namespace engine
