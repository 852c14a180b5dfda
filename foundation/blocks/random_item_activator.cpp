/*
 * Shows one item of a list at a time from a single coroutine that starts on enable and stops on
 * disable. Cycle shows the first pick, then either switches items itself or hands over to
 * CrossFade for good. NextIndex picks the item and Period the time between picks, while
 * activeItemIndex carries the current position between them.
 */
#include "foundation/blocks/random_item_activator.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/utils/plon_utils.h"

namespace {

// Reads own flags from object upwards and stops before top, so a hidden item does not rule out its
// parts.
bool ActiveBelow(const engine::GameObject& object, const engine::GameObject& top) {
  for (const engine::GameObject* o = &object; o && o != &top; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

}  // namespace

void RandomItemActivator::Awake() {
  if (!pickAllChildren) return;
  items.clear();
  for (engine::GameObject* child : gameObject().children()) items.emplace_back(child);
}

void RandomItemActivator::OnEnable() {
  if (!cycle_.isRunning()) cycle_ = StartCoroutine(Cycle());
}

void RandomItemActivator::OnDisable() {
  if (!cycle_.isRunning()) return;
  StopCoroutine(cycle_);
  cycle_ = {};
  // A stopped fade leaves sprites partly or fully transparent, and the next enable shows its first
  // item through SetActive alone.
  for (int i = 0; i < static_cast<int>(spriteRenderers_.size()); ++i) SetAlpha(i, 1.f);
}

int RandomItemActivator::NextIndex() const {
  const int count = static_cast<int>(items.size());
  if (forceToKeepOrder) return PlonUtils::RollValueI(activeItemIndex + 1, 0, count - 1);
  return engine::Random::Range(0, count);
}

void RandomItemActivator::Activate(int index) {
  activeItemIndex = index;
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (engine::GameObject* item = items[static_cast<std::size_t>(i)].get()) item->SetActive(i == index);
}

float RandomItemActivator::Period() const { return updateRate + engine::Random::value() * randomAddition; }

void RandomItemActivator::SetAlpha(int item, float alpha) {
  if (item < 0 || item >= static_cast<int>(spriteRenderers_.size())) return;
  for (const auto& ref : spriteRenderers_[static_cast<std::size_t>(item)])
    if (engine::SpriteRenderer* renderer = ref.get()) renderer->color.a = alpha;
}

engine::Routine RandomItemActivator::Cycle() {
  // NextIndex needs at least one item to choose from.
  if (items.empty()) co_return;
  // In ordered mode -1 makes the next candidate 0, so every enable begins again at the first item.
  activeItemIndex = -1;
  Activate(NextIndex());
  if (useAlphaCrossFade) {
    co_await CrossFade();
    co_return;
  }
  while (true) {
    co_await engine::WaitForSeconds(Period());
    Activate(NextIndex());
  }
}

engine::Routine RandomItemActivator::CrossFade() {
  if (!gathered_) {
    gathered_ = true;
    spriteRenderers_.clear();
    for (const auto& item : items) {
      // A missing item still gets an empty list, which keeps these indexes in step with items.
      auto& list = spriteRenderers_.emplace_back();
      engine::GameObject* object = item.get();
      if (!object) continue;
      // Items other than the shown one are inactive now: judge their parts by their own flags.
      for (auto* renderer : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (ActiveBelow(renderer->gameObject(), *object)) list.emplace_back(renderer);
    }
  }
  while (true) {
    const int next = NextIndex();
    // An item cannot fade into itself. The wait also keeps repeated picks of the shown item from
    // looping without a pause.
    if (next == activeItemIndex) {
      co_await engine::WaitForSeconds(Period());
      continue;
    }
    // The fade counts as part of the period: 1.25 s with a 0.5 s fade waits 0.75 s. A fade longer
    // than the period waits 0.
    co_await engine::WaitForSeconds(std::max(0.f, Period() - alphaCrossFadeTime));
    // Made transparent before activation, so the item does not appear at full alpha first.
    SetAlpha(next, 0.f);
    if (engine::GameObject* item = items[static_cast<std::size_t>(next)].get()) item->SetActive(true);
    float t = alphaCrossFadeTime;
    float fraction = 1.f;
    while (fraction > 0.f) {
      co_await engine::NextFrame();
      t = std::max(t - engine::Time::deltaTime(), 0.f);
      // With a 0.5 s fade and a 0.1 s frame, t falls to 0.4 and the fraction to 0.8: the old item
      // gets alpha 0.8, the new one 0.2. A fade time of 0 gives 0 without dividing and ends after
      // one frame.
      fraction = alphaCrossFadeTime > 0.f ? t / alphaCrossFadeTime : 0.f;
      SetAlpha(activeItemIndex, fraction);
      SetAlpha(next, 1.f - fraction);
    }
    activeItemIndex = next;
  }
}
