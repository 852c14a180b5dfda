// BottleDrag: a bottle of one base liquid. Picked up it follows the pointer (not over interface
// elements); released over a vessel target ("posForLiquid" plus one character) it parks there,
// plays its pour and pours one unit until StandBottle sends it home; released elsewhere it goes
// home at once. Home again, it saves every vessel of its manager. Shown by tests/colour_mixing_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"

class ColorsManager;

class BottleDrag : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
 public:
  engine::Ref<ColorsManager> manager;               // its vessels are saved when the bottle is home
  engine::Ref<engine::SpriteRenderer> OnStateSprite;  // shown while at home
  engine::Ref<engine::GameObject> OnTouchSprites;     // shown while held or away
  engine::Vector3 startPos;                          // home, recorded when it starts
  engine::Ref<engine::Transform> StartCast;          // the release probe runs from here...
  engine::Ref<engine::Transform> EndCast;            // ...to here
  engine::Ref<engine::Animation> animation;          // the pour
  engine::Ref<engine::GameObject> Blocker;           // on from pick-up until home again
  int colorCode = 0;                                 // base liquid, 0..2
  engine::Vector3 childOrigPos;                      // first child's local position, recorded when it starts
  std::shared_ptr<engine::AudioClip> upSound;        // optional, at pick-up
  std::vector<std::shared_ptr<engine::AudioClip>> sndLiquid;  // one at random per pour
  static inline std::vector<engine::RaycastResult> results;  // shared scratch of the interface test

  void StandBottle();
  engine::Vector3 ToWorldPoint(const engine::PointerEventData& eventData) const;
  // Whether the event system's ray cast at the point hits anything on or under a canvas.
  static bool IsPointerOverUIObject(engine::Vector2 screenPosition);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData&) override {}

 protected:
  void Start() override;

 private:
  engine::Routine Move();
  engine::Transform* Picture() const;
};
