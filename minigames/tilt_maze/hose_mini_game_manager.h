// HoseMiniGameManager: the pump. Each press on the handle lifts the runner by up to `speed`
// over `delay` seconds towards upMax; otherwise it sinks to downMax at movespeedRunner. Once it
// has entered "blueZoneForStart", touching "upZone" or "downZone" ends the game (onUpZone,
// onDownZone) and staying clear for timeForWin seconds wins (onWin). StartGame returns it to
// idle and ends the running game's timer. Shown by tests/pump_gauge_burner_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/collision2d.h"

class HoseMiniGameManager : public engine::Behaviour {
 public:
  // Press receiver attached to the handle at start.
  class HoseMiniGameHandleCollider : public engine::Behaviour, public engine::IPointerDownHandler {
   public:
    engine::Ref<HoseMiniGameManager> manager;
    void OnPointerDown(engine::PointerEventData& eventData) override;
  };
  // Trigger receiver attached to the runner at start; also hosts the win timer.
  class HoseMiniGameHandleRunner : public engine::Behaviour, public engine::ITriggerHandler2D {
   public:
    engine::Ref<HoseMiniGameManager> manager;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
  };

  engine::Ref<engine::Transform> runner;  // carries a 2D trigger collider
  engine::Ref<engine::Transform> upMax;
  engine::Ref<engine::Transform> downMax;
  float movespeedRunner = 0.f;  // sinking, world units per second
  bool movedUp = false;         // a lift runs
  engine::Ref<engine::BoxCollider2D> handleCollider;
  float delay = 0.5f;  // seconds of one lift
  float speed = 0.5f;  // world units of one lift
  engine::Ref<engine::GameObject> handle1;  // at rest
  engine::Ref<engine::GameObject> handle2;  // pressed
  bool gameRunnig = false;
  bool gameEnd = false;
  float timeForWin = 5.f;  // seconds between the limit zones
  std::vector<std::shared_ptr<engine::AudioClip>> handleMoveSound;  // one at random per lift
  engine::Ref<engine::GameObject> Blocker;  // shown during a lift
  engine::Event<> onUpZone;
  engine::Event<> onDownZone;
  engine::Event<> onWin;

  void StartGame();
  void OnClickHandle();
  engine::Routine MoveUp();
  engine::Routine Timer();
  void OnRunnerZone(const std::string& zone);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<HoseMiniGameHandleRunner> runnerReceiver_;
  int run_ = 0;  // counts StartGame calls; a timer of an earlier run stops
};
