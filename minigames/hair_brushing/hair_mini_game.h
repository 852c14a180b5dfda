// The hair-brushing game: HairMiniGameCurl (three bones that turn after the brush while the
// catching object "point" is inside the curl's trigger, springing back when it leaves),
// HairMiniGameManager (the three stages' hair, styled hair and curls) and HairMiniGameHairbrush,
// which finishes a stage when it enters the stage's zone with every curl of the stage caught:
// right, then left, then right. Shown by tests/hair_brushing_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_events.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/polygon_collider2d.h"

class HairMiniGameCurl : public engine::Behaviour {
 public:
  // Added to the curl's collider object when the curl starts.
  class HairCurlCollider : public engine::Behaviour, public engine::ITriggerHandler2D {
   public:
    engine::Ref<HairMiniGameCurl> manager;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
  };

  engine::Ref<engine::Transform> boneForMove;
  engine::Ref<engine::Transform> boneForMove2;
  engine::Ref<engine::Transform> boneForMove3;
  engine::Ref<engine::Transform> hairBrush;       // the bones turn towards it
  engine::Quaternion startPos;                    // rest world rotations, taken when it starts
  engine::Quaternion startPos2;
  engine::Quaternion startPos3;
  bool grabbed = false;                           // "point" is inside the curl's collider
  engine::Ref<engine::GameObject> myCollider;     // holds the curl's 2D trigger
  float speed1 = 1.f;                             // direction units per second, per bone
  float speed2 = 1.f;
  float speed3 = 1.f;
  float speed = 0.5f;                             // seconds of the spring-back

  void goToStart();

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine goToStartPosition();
};

class HairMiniGameManager : public engine::Behaviour {
 public:
  int curLevel = 0;                                    // the stage, 0..2
  std::vector<engine::Ref<engine::GameObject>> Hairs;  // each stage's hair
  std::vector<engine::Ref<engine::GameObject>> HairsDecors;  // each stage's styled hair
  std::vector<engine::Ref<HairMiniGameCurl>> HairsLevel0;
  std::vector<engine::Ref<HairMiniGameCurl>> HairsLevel1;
  std::vector<engine::Ref<HairMiniGameCurl>> HairsLevel2;
};

class HairMiniGameHairbrush : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler,
                              public engine::IPointerUpHandler,
                              public engine::ITriggerHandler2D {
 public:
  engine::Ref<HairMiniGameManager> manager;
  engine::Vector3 startPos;                               // its position when it starts
  engine::Ref<engine::PolygonCollider2D> colliderToGrab;  // enabled only while held

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  // A tap without a drag lets go too: the grab collider goes off.
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Start() override { startPos = transform().position(); }
  void OnEnable() override;
};
