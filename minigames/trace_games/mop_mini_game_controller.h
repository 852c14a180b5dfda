// MopMiniGameController: a mop dragged over splats shown one after another. Each "splatColl"
// contact plays a pass sound; the second contact after a splat became current wipes it and shows
// the next; wiping the last fires onWin, once: later contacts change nothing.
// Shown by tests/trace_games_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collision2d.h"
#include "engine/render/sprite_renderer.h"
#include "quest/triggers/a_clickable_behaviour.h"

class MopMiniGameController : public AClickableBehaviour,
                              public engine::IPointerDownHandler,
                              public engine::IDragHandler,
                              public engine::IPointerUpHandler,
                              public engine::ITriggerHandler2D {
 public:
  engine::Vector3 startPosition;                         // its position when it starts
  engine::Ref<engine::SpriteRenderer> mySprite;
  engine::Ref<engine::GameObject> zoneLimit;             // active while dragged
  engine::Ref<engine::Animation> animation;              // idle animation, stopped while dragged
  std::vector<engine::Ref<engine::GameObject>> splats;   // shown in this order
  std::vector<std::shared_ptr<engine::AudioClip>> MoveSound;  // one at random per pass
  int splatHp = 1;                                       // passes before the next one wipes
  engine::Event<> onWin;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Start() override;

 private:
  bool won_ = false;
};
