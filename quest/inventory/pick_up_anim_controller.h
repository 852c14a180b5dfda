// PickUpAnimController: the pick-up show of an item's scene object: it grows and flies to the
// screen centre, pauses, flies off to the right edge, and only then is the carried inventory
// change made. One show at a time in the game; a tap on the click blocker skips to the end.
// Disabling mid-show still makes the change. Shown by tests/pick_up_test.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"
#include "quest/inventory/inventory_change_object.h"

class OnColliderClick;

enum class PlaySoundOn { AnimStart = 0, AnimEnd = 1 };
enum class ChangeMaskInteraction { Default = 0, None = 1, VisibleInsideMask = 2, VisibleOutsideMask = 3 };
enum class ChangeColor { No = 0, Yes = 1 };

class PickUpAnimController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> blockerPrefab;  // click blocker template; its root has an OnColliderClick
  PlaySoundOn playSoundOn = PlaySoundOn::AnimStart;
  ChangeMaskInteraction changeMaskInteractionTo = ChangeMaskInteraction::Default;
  ChangeColor changeColorTo = ChangeColor::No;
  engine::Color newColorForSprite = engine::Color::white();  // tint of the own sprite, kept after the show
  float animMoveTime = 0.5f;                                 // seconds (scaled), both legs together
  float animShowItemTime = 0.5f;                             // seconds (scaled) at the centre
  int sortingOrderDuringAnim = 16;
  float animScale = 2.f;  // scale factor at the centre
  std::vector<engine::Ref<engine::GameObject>> disableOnAnimStart;
  std::vector<engine::Ref<engine::GameObject>> enableOnAnimStart;
  engine::Event<> onPickUpAnimEnd;

  // True: this controller carries the change (or already carries this very change). False: the
  // caller makes the change at once.
  bool StartPickUpAnim(InventoryChangeObject* change);
  void SkipAnim();
  // Abandons a running show without the change.
  void StopAnim();
  bool IsRunning() const { return running_; }

  static PickUpAnimController* ActiveAnim() { return activeAnim.get(); }
  static engine::GameObject* SceneBlocker() { return sceneBlocker.get(); }
  static void ResetStatics() {
    activeAnim.Reset();
    sceneBlocker.Reset();
  }

 protected:
  void OnDisable() override;

 private:
  struct CapturedRenderer {
    engine::Ref<engine::SpriteRenderer> renderer;
    int sortingOrder = 0;
    engine::SpriteMaskInteraction maskInteraction = engine::SpriteMaskInteraction::None;
  };
  // What the carried change does, kept so that it is made even if its component goes first.
  struct CarriedChange {
    engine::Ref<InventoryChangeObject> source;
    std::string key;
    InventoryItemAction action = InventoryItemAction::ADD;
    bool playSound = true;
    std::shared_ptr<engine::AudioClip> customPickUpSound;
  };

  engine::Routine Show();
  void SetUp();
  void RestoreTransformAndRenderers();
  void ReleaseBlocker();
  void Ending();
  void PlayPickUpSound() const;

  engine::Coroutine handle_;
  bool running_ = false;
  std::vector<CapturedRenderer> spriteRenderers;
  bool renderersCaptured_ = false;
  std::optional<engine::Vector3> initialPosition;
  std::optional<engine::Vector3> initialScale;
  std::optional<CarriedChange> invChangeObj;

  static inline engine::Ref<engine::GameObject> sceneBlocker;
  static inline engine::Ref<PickUpAnimController> activeAnim;
};

// OnPickAnimCallbacks: raises its event fields when the press pick-up's fly-out of the object
// starts and finishes (SetCallbacks, on the first frame).
class OnPickAnimCallbacks : public engine::Behaviour {
 public:
  engine::Event<> onPickAnimStart;
  engine::Event<> onPickAnimFinish;

  void SetCallbacks();

 protected:
  void Start() override { SetCallbacks(); }
};
