/*
 * Advances the listed animation components and registers the asset loaders. Animate runs all
 * Animations before the Animators, giving each scaled or unscaled time by its own setting.
 * InstallAnimation creates the system first, because the controller loader needs its behaviour
 * registry.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animation_clip_load.h"
#include "engine/anim/animator_controller_load.h"
#include "engine/core/context.h"
#include "engine/core/guarded_call.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Matches by address and erases at most one entry; an item that is not listed is ignored.
template <class T>
void RemoveOne(std::vector<Ref<T>>& list, const T& item) {
  auto it = std::find_if(list.begin(), list.end(), [&](const Ref<T>& r) { return r.address() == &item; });
  if (it != list.end()) list.erase(it);
}

// Runs `advance` on each live entry of a snapshot, then drops dead entries.
template <class T, class Fn>
void AdvanceAll(std::vector<Ref<T>>& list, Fn advance) {
  // Advancing can run game code that enables or disables components and so changes the list;
  // looping over the list itself would leave invalid iterators.
  const std::vector<Ref<T>> snapshot = list;
  for (const Ref<T>& r : snapshot) {
    T* c = r.get();
    // Tested just before each call, since an earlier entry may have destroyed or disabled this
    // one.
    if (!c || !c->isActiveAndEnabled()) continue;
    CallGuarded([&] { advance(*c); }, "unknown exception", [&r] { return r.get(); });
  }
  // Runs after the loop on the real list, so entries added meanwhile are kept.
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

}  // namespace

AnimationSystem::AnimationSystem(Context& context) : context_(context) {}

void AnimationSystem::Remove(Animation& animation) { RemoveOne(animations_, animation); }

void AnimationSystem::Remove(Animator& animator) { RemoveOne(animators_, animator); }

void AnimationSystem::Animate() {
  const TimeState& time = context_.time();
  AdvanceAll(animations_, [&](Animation& a) { a.Advance(a.useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime); });
  AdvanceAll(animators_, [&](Animator& a) {
    a.Advance(a.updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
  });
}

void InstallAnimation(Context& context) {
  AnimationSystem& system = context.AddOwnedSystem(std::make_unique<AnimationSystem>(context));
  context.resources().RegisterLoader(
      typeid(AnimationClip), {".anim.json"},
      [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
        return LoadAnimationClipFile(file, path);
      });
  ResourceCache* resources = &context.resources();
  // The loader holds a reference to the system and a pointer to the cache, so both must outlive
  // it.
  context.resources().RegisterLoader(
      typeid(AnimatorController), {".controller.json"},
      [&system, resources](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
        return LoadAnimatorControllerFile(file, path, system.behaviours(), resources);
      });
}

}  // namespace engine
