/*
 * Handles a press by sounding it, then either flying the object away or making its changes
 * directly. The flight is a coroutine that may outlive this component, so it copies what the
 * changes need at the start and tests its references after waiting. RunChanges is the shared last
 * step for both paths while the component lives.
 */
#include "quest/inventory/on_collider_click_inventory_change.h"

#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "foundation/blocks/sound_blocks.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/root/simple_quest.h"
#include "quest/triggers/checkpoint_triggers.h"

void OnColliderClickInventoryChange::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (flying_ || !IsClickInPriority()) return;
  // An object without a press sound gets one with the manager's default clip, played here for this
  // first press.
  if (!GetComponent<OnClickSoundPlay>()) {
    auto* sound = gameObject().AddComponent<OnClickSoundPlay>();
    if (SimpleQuest* quest = SimpleQuest::Instance())
      if (InventoryManager* inventory = quest->Inventory()) sound->sound = inventory->defaultPickupSound;
    sound->PlaySound();
  }
  if (!ignoreItemPickAnimation) {
    if (SimpleQuest* quest = SimpleQuest::Instance()) {
      flying_ = true;
      quest->StartCoroutine(FlyOut(this));
      return;
    }
  }
  // Reached when the flight is turned off or there is no quest root to run it; the changes then go
  // ahead only beside a checkpoint trigger.
  if (!GetComponent<OnColliderClickCheckpointChange>()) return;
  RunChanges();
}

std::shared_ptr<engine::AudioClip> OnColliderClickInventoryChange::PressSound() const {
  const auto* sound = GetComponent<OnClickSoundPlay>();
  // A play-once sound yields null, so the changes are not told to skip a clip.
  return sound && !sound->playOnce ? sound->sound : nullptr;
}

void OnColliderClickInventoryChange::RunChanges() {
  const std::shared_ptr<engine::AudioClip> played = PressSound();
  for (InventoryChangeObject* change : GetComponents<InventoryChangeObject>()) change->ChangeInventory(false, played);
  if (auto* checkpoint = GetComponent<OnColliderClickCheckpointChange>()) checkpoint->ChangeCheckpoint();
}

engine::Routine OnColliderClickInventoryChange::FlyOut(engine::Ref<OnColliderClickInventoryChange> self) {
  engine::Transform& moved = self->transform();
  engine::Ref<engine::GameObject> object = &self->gameObject();
  // Clears the flight mark however the flight ends, the routine stopped included.
  struct Landing {
    // Held as a Ref because the component may be gone by the time the routine's frame is
    // destroyed.
    engine::Ref<OnColliderClickInventoryChange> self;
    ~Landing() {
      if (self) self->flying_ = false;
    }
  } landing{self};
  std::vector<Change> changes;
  const std::shared_ptr<engine::AudioClip> played = self->PressSound();
  // Copied before the first wait, with the sound decision already made, since the components
  // cannot be read once the object is destroyed.
  for (InventoryChangeObject* c : self->GetComponents<InventoryChangeObject>())
    changes.push_back({c->key, c->action, c->PlaysSoundAfter(played), c->customPickUpSound});

  const engine::Vector3 startPosition = moved.position();
  // Only x is replaced, so the flight is horizontal. Without a main camera the target equals the
  // start, the loop is skipped and the changes run at once.
  engine::Vector3 target = startPosition;
  if (engine::Camera* camera = engine::Camera::main())
    target.x = camera->ScreenToWorldPoint({engine::Screen::safeArea().width, 0.f, 0.f}).x;
  if (self->onPickAnimationStart) self->onPickAnimationStart();

  // The object is tested first because moved refers to its transform and must not be touched after
  // it dies.
  while (object && engine::Vector3::Distance(moved.position(), target) >= kArriveDistance) {
    // At 0.02 seconds a frame the step is 30 * 0.02 = 0.6 units; MoveTowards does not overshoot.
    moved.SetPosition(engine::Vector3::MoveTowards(moved.position(), target, kFlySpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame();
  }

  if (!self) {
    // The object went with its scene on the way: the items still reach the inventory.
    for (const Change& c : changes) InventoryChangeObject::ChangeInventory(c.key, c.action, c.playSound, c.customPickUpSound);
    co_return;
  }
  self->RunChanges();
  // Tested again because the changes just made may have destroyed the component or its object.
  if (self && self->onPickAnimationFinish) self->onPickAnimationFinish();
  if (object) moved.SetPosition(startPosition);
}
