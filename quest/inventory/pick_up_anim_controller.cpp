/*
 * Plays a pick-up show as a coroutine and delays the inventory change until it ends.
 * StartPickUpAnim claims the static activeAnim slot and copies the change, SetUp prepares the
 * scene, and Show moves the object. A finished show and a skipped one both go through Ending,
 * which restores the object before making the change; StopAnim drops the change instead. The click
 * blocker is also static, so one instance serves successive controllers. running_ is cleared
 * before either ending path begins.
 */
#include "quest/inventory/pick_up_anim_controller.h"

#include "engine/core/device.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/inventory/on_collider_click_inventory_change.h"
#include "quest/root/simple_quest.h"
#include "quest/triggers/click_triggers.h"
#include "services/sound/sound_manager.h"

namespace {

// Does not clamp t; Show passes values already limited to 0..1.
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }

engine::Vector3 ViewportPoint(float x, float y) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ViewportToWorldPoint({x, y, 0.f}) : engine::Vector3{};
}

}  // namespace

bool PickUpAnimController::StartPickUpAnim(InventoryChangeObject* change) {
  if (!isActiveAndEnabled() || !change) return false;
  // Another controller owns the show, so the caller has to make this change itself.
  if (activeAnim && activeAnim.get() != this) return false;
  if (IsRunning()) {
    engine::Debug::Log("Pick up anim already started");
    // Another change of the object would be lost: the caller makes it at once.
    return invChangeObj && invChangeObj->source.get() == change;
  }
  // Taken on the first show only; later shows start from and return to this same place and scale.
  if (!initialPosition) initialPosition = transform().position();
  if (!initialScale) initialScale = transform().localScale();

  activeAnim = this;
  // Must be filled before the routine starts, because SetUp dereferences invChangeObj without a
  // test.
  invChangeObj = CarriedChange{change, change->key, change->action, change->playSound, change->customPickUpSound};
  running_ = true;
  handle_ = StartCoroutine(Show());
  return true;
}

void PickUpAnimController::SetUp() {
  // The first controller with a prefab creates the blocker; later ones reuse it while it exists,
  // whatever their own prefab is.
  if (!sceneBlocker && blockerPrefab) {
    engine::GameObject* blocker = engine::Instantiate(*blockerPrefab);
    if (blocker) {
      blocker->SetActive(false);
      if (engine::Camera* camera = engine::Camera::main()) {
        engine::Transform& eye = camera->transform();
        // One unit along the camera's view direction, which puts the blocker in front of the
        // camera.
        blocker->transform().SetPosition(eye.position() + eye.forward());
      }
      sceneBlocker = blocker;
    }
  }
  if (sceneBlocker) {
    // Added for each show and removed in ReleaseBlocker, so a tap reaches only the controller
    // whose show is running.
    if (auto* click = sceneBlocker->GetComponent<OnColliderClick>()) click->OnClick.AddListener(this, &PickUpAnimController::SkipAnim);
    sceneBlocker->SetActive(true);
  }

  if (changeColorTo == ChangeColor::Yes)
    if (auto* own = GetComponent<engine::SpriteRenderer>()) own->color = newColorForSprite;

  // Captured once, before the first overwrite, so the saved values are the original ones and not
  // those of a show.
  if (!renderersCaptured_) {
    for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(false))
      spriteRenderers.push_back({r, r->sortingOrder, r->maskInteraction});
    renderersCaptured_ = true;
  }
  for (CapturedRenderer& captured : spriteRenderers) {
    engine::SpriteRenderer* r = captured.renderer.get();
    if (!r) continue;
    r->sortingOrder = sortingOrderDuringAnim;
    // This enum sits one above the engine's because Default takes 0: VisibleInsideMask is 2 here
    // and becomes 1.
    if (changeMaskInteractionTo != ChangeMaskInteraction::Default)
      r->maskInteraction = static_cast<engine::SpriteMaskInteraction>(static_cast<int>(changeMaskInteractionTo) - 1);
  }

  if (invChangeObj->playSound && playSoundOn == PlaySoundOn::AnimStart) PlayPickUpSound();
  for (auto& o : disableOnAnimStart)
    if (o) o->SetActive(false);
  for (auto& o : enableOnAnimStart)
    if (o) o->SetActive(true);
}

engine::Routine PickUpAnimController::Show() {
  SetUp();
  engine::Vector3 target = ViewportPoint(0.5f, 0.5f);
  target.z = 0.f;
  engine::Vector3 start = *initialPosition;
  const engine::Vector3 startScale = *initialScale;
  const engine::Vector3 targetScale = startScale * animScale;
  // With the defaults each leg takes 0.25 seconds, and with the 0.5 second pause the show lasts
  // about one second.
  const float halfTime = animMoveTime * 0.5f;

  float elapsed = 0.f;
  // Time is added before the position is set, so the last pass lands exactly on the target: with
  // 0.1 second frames and a 0.25 second leg, p goes 0.4, 0.8, then 1 after clamping. A zero move
  // time skips the loop and so avoids dividing by zero.
  while (elapsed < halfTime) {
    elapsed += engine::Time::deltaTime();
    const float p = engine::Mathf::Clamp01(elapsed / halfTime);
    transform().SetLocalScale(Lerp(startScale, targetScale, p));
    transform().SetPosition(Lerp(start, target, p));
    co_await engine::NextFrame();
  }

  start = target;
  target = ViewportPoint(1.f, 0.5f);
  co_await engine::WaitForSeconds(animShowItemTime);

  elapsed = 0.f;
  while (elapsed < halfTime) {
    elapsed += engine::Time::deltaTime();
    transform().SetPosition(Lerp(start, target, engine::Mathf::Clamp01(elapsed / halfTime)));
    co_await engine::NextFrame();
  }

  // Cleared before Ending so that a SkipAnim call from one of its callbacks returns at once and
  // the show does not end twice.
  running_ = false;
  handle_ = {};
  Ending();
}

void PickUpAnimController::RestoreTransformAndRenderers() {
  if (initialScale) transform().SetLocalScale(*initialScale);
  if (initialPosition) transform().SetPosition(*initialPosition);
  for (CapturedRenderer& captured : spriteRenderers) {
    // Renderers destroyed since the capture are skipped.
    if (engine::SpriteRenderer* r = captured.renderer.get()) {
      r->sortingOrder = captured.sortingOrder;
      r->maskInteraction = captured.maskInteraction;
    }
  }
}

void PickUpAnimController::ReleaseBlocker() {
  if (!sceneBlocker) return;
  // The blocker is hidden and not destroyed, ready for the next show.
  sceneBlocker->SetActive(false);
  if (auto* click = sceneBlocker->GetComponent<OnColliderClick>()) click->OnClick.RemoveListener(this, &PickUpAnimController::SkipAnim);
}

void PickUpAnimController::Ending() {
  RestoreTransformAndRenderers();
  for (auto& o : disableOnAnimStart)
    if (o) o->SetActive(true);
  for (auto& o : enableOnAnimStart)
    if (o) o->SetActive(false);
  ReleaseBlocker();
  if (invChangeObj) {
    // Works on a local copy and empties the member first, so the controller no longer carries the
    // change while listeners react to it.
    const CarriedChange change = *invChangeObj;
    invChangeObj.reset();
    if (change.playSound && playSoundOn == PlaySoundOn::AnimEnd) {
      // Put back briefly because PlayPickUpSound takes its clip from the member.
      invChangeObj = change;
      PlayPickUpSound();
      invChangeObj.reset();
    }
    // Sound is off here because this controller has already dealt with it, at the start or just
    // above.
    InventoryChangeObject::ChangeInventory(change.key, change.action, false, nullptr);
  }
  // The slot is freed before the event, so a listener may start another show.
  if (activeAnim.get() == this) activeAnim.Reset();
  onPickUpAnimEnd.Invoke();
}

void PickUpAnimController::SkipAnim() {
  if (!IsRunning()) return;
  running_ = false;
  StopCoroutine(handle_);
  handle_ = {};
  Ending();
}

void PickUpAnimController::StopAnim() {
  if (IsRunning()) {
    running_ = false;
    StopCoroutine(handle_);
    handle_ = {};
    // Puts the object back as Ending does, but neither makes the change nor raises
    // onPickUpAnimEnd.
    RestoreTransformAndRenderers();
    ReleaseBlocker();
  }
  invChangeObj.reset();
  if (activeAnim.get() == this) activeAnim.Reset();
}

// A show cut short by disabling still hands the item over: the player has picked it up.
void PickUpAnimController::OnDisable() {
  if (IsRunning())
    SkipAnim();
  else
    StopAnim();
}

void PickUpAnimController::PlayPickUpSound() const {
  if (!engine::Application::isPlaying() || !invChangeObj) return;
  // The change's own clip wins; the manager's default is the fallback, and with neither the method
  // stays silent.
  std::shared_ptr<engine::AudioClip> clip = invChangeObj->customPickUpSound;
  if (!clip)
    if (SimpleQuest* quest = SimpleQuest::Instance())
      if (InventoryManager* inventory = quest->Inventory()) clip = inventory->defaultPickupSound;
  if (!clip) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(clip);
}

void OnPickAnimCallbacks::SetCallbacks() {
  auto* click = GetComponent<OnColliderClickInventoryChange>();
  if (!click) return;
  // The callbacks live in another component, so they hold a Ref and do nothing once this one is
  // gone. Assigning them replaces callbacks set earlier.
  engine::Ref<OnPickAnimCallbacks> self = this;
  click->onPickAnimationStart = [self] {
    if (self) self->onPickAnimStart.Invoke();
  };
  click->onPickAnimationFinish = [self] {
    if (self) self->onPickAnimFinish.Invoke();
  };
}
