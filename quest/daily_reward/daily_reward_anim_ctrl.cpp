/*
 * Flies the reward item to a target while shrinking it, then grants the reward and destroys the
 * object. MoveItem picks the target once and starts Fly, which moves the item at the end of each
 * frame by unscaled time, so a paused game does not hold it up.
 */
#include "quest/daily_reward/daily_reward_anim_ctrl.h"

#include <algorithm>
#include <deque>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "quest/daily_reward/daily_reward.h"
#include "quest/hints/hint_system.h"
#include "quest/hints/hint_ui.h"

namespace {

// Starts with the root itself and goes level by level, so of several matches the one nearest the
// root wins.
engine::Transform* FindBreadthFirst(engine::Transform& root, const std::string& name) {
  std::deque<engine::Transform*> queue{&root};
  while (!queue.empty()) {
    engine::Transform* t = queue.front();
    queue.pop_front();
    if (t->gameObject().name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i) queue.push_back(t->GetChild(i));
  }
  return nullptr;
}

}  // namespace

void DailyRewardAnimCtrl::OnEnable() {
  if (playOnEnable) Play(ClipName(), true);
}

engine::Vector3 DailyRewardAnimCtrl::Target() const {
  engine::Camera* camera = engine::Camera::main();
  // Without a camera the item's own position is the target, so it shrinks where it is.
  if (!camera) return item ? item->position() : transform().position();
  HintUi* ui = HintSystem::inst().ui();
  engine::Transform* button = ui ? &ui->transform() : nullptr;
  if (engine::Transform* mark = button ? FindBreadthFirst(*button, moveTargetOnUIName) : nullptr) {
    // Interface marks sit in screen pixels; world ones are projected first.
    const bool onInterface = dynamic_cast<engine::RectTransform*>(mark) != nullptr;
    const engine::Vector3 screen = onInterface ? mark->position() : camera->WorldToScreenPoint(mark->position());
    return camera->ScreenToWorldPoint(screen);
  }
  // The right edge of the view, at half its height.
  return camera->ViewportToWorldPoint({1.f, 0.5f, 0.f});
}

void DailyRewardAnimCtrl::MoveItem() {
  // A flight still under way is stopped, since each one that ends grants a reward.
  if (moveRoutine) StopCoroutine(moveRoutine);
  moveRoutine = StartCoroutine(Fly(Target()));
}

engine::Routine DailyRewardAnimCtrl::Fly(engine::Vector3 target) {
  engine::Transform* flying = item ? item.get() : &transform();
  const engine::Vector3 start = flying->position();
  const engine::Vector3 startScale = flying->localScale();
  // Only x and y are taken from the target; the item keeps its own depth.
  target.z = start.z;
  float time = 0;
  while (true) {
    co_await engine::WaitForEndOfFrame();
    // If the item is destroyed in flight, the movement ends early but the reward is still granted
    // below.
    if (!item && flying != &transform()) break;
    time += engine::Time::unscaledDeltaTime();
    // A time of zero or less lands on the first frame and avoids dividing by zero.
    const float progress = animTime > 0 ? std::clamp(time / animTime, 0.f, 1.f) : 1.f;
    flying->SetPosition(start + (target - start) * progress);
    flying->SetLocalScale(startScale * (1.f - progress));
    if (time >= animTime) break;
  }
  moveRoutine = {};
  if (DailyReward* reward = DailyReward::Instance()) reward->OnRewardAnimEnd();
  engine::Destroy(&gameObject());
}
