// RotationFishingRod: a reel cranked clockwise: each accepted step turns it (at most maxSpeed) and
// pulls the plate toward endPosPlate by upSpeed x frame time while a routine pulls it back at
// fallenSpeed; quick passes between target zones bend the rod through its poses; the plate at
// its end wins (onWin 1.5 s later). Nothing is stored. Shown by tests/rotation_fishing_rod_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_events.h"
#include "minigames/knobs_shared/range_float.h"
#include "minigames/knobs_shared/rotary_knob.h"

class RotationFishingRod : public RotaryKnob,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerExitHandler {
 public:
  engine::Event<> onWin;
  engine::Ref<engine::GameObject> Blocker;  // shown from the win until onWin
  engine::Vector3 plateStartPos;            // world; the plate's position at start
  engine::Ref<engine::Transform> plate;
  engine::Ref<engine::Transform> endPosPlate;
  float maxSpeed = 90.f;          // degrees per second
  bool wasInLock = false;         // a target zone was entered before
  float startTime = 0.f;          // game seconds of the previous zone entry
  float timeForFail = 1.f;        // seconds between zone entries while onPos1
  float timeForFailFirst = 1.f;   // seconds between zone entries otherwise
  float timeCur = 1.f;            // the limit used at the last zone entry
  bool inUnlocked = false;        // the reel is inside a target zone
  engine::Ref<engine::GameObject> BackBtn;
  std::vector<engine::Ref<engine::Transform>> bones;
  engine::Ref<engine::Transform> pos1;
  engine::Ref<engine::Transform> pos2;
  engine::Ref<engine::Transform> StartPos;
  bool moving = false;  // a pose change runs
  bool onPos1 = false;
  bool onPos2 = false;
  float fallenOrigSpeed = 1.f;  // units per second; fallenSpeed at start
  float fallenSpeed = 1.f;      // units per second the plate falls back
  float upSpeed = 2.f;          // units per second of cranking
  bool coruFallenDown = false;  // the falling routine runs
  std::string id;               // not read here
  RangeFloat angleRange{-180.f, 180.f, -180.f, 180.f};  // degrees; limits the reel when narrower
  std::vector<float> unlockAngles{0.f};  // degrees
  float unlockAngleGap = 0.f;            // degrees, full width of each zone

  float Angle() const;
  RotationFishingRod() : RotaryKnob(TurningSound::Unused) {}

  bool IsValidAngle(float angle) const override;
  void AddAngle(float angle) override;
  void SetAngle(float angle);
  void Unlock();
  engine::Routine FallenDown();
  engine::Routine RotateFishingRod(engine::Ref<engine::Transform> toRotate);
  engine::Routine Timer();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData&) override {}
  void OnPointerExit(engine::PointerEventData&) override {}

 protected:
  void Start() override;

 private:
  bool PlateAt(engine::Vector3 point) const;

  bool won_ = false;  // the plate reached its end: later cranking changes nothing
};
