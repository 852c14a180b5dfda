// SawMiniGameController: the saw of the saw-and-wood game. A tap lowers it until its probe finds
// a mark ("ColliderForSaw" under a parent named by the mark's number) or the board ("Wood",
// which sends it back up); on a mark, strokes that reach both ends of its range cut it, five
// strokes per depth, three depths per mark. woodSaw2 fires from CheckOnWin once every mark is
// sawn. Shown by tests/saw_wood_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

class WoodMiniGameAccelerometer;

struct WoodPointToSaw {
  int curPoint = 0;                               // current depth 0..2; 3 when done
  std::vector<engine::Ref<engine::Transform>> Points;  // the saw's positions of the three depths
  int spriteOrderToChangeSaw = 0;                 // the saw's sorting order while it cuts this mark
  int hp = 5;                                     // strokes still needed at this depth
  engine::Event<> woodSaw;                        // this mark is sawn
  bool woodSawed = false;
};

class SawMiniGameController : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IDragHandler {
 public:
  static constexpr int kDepths = 3;
  static constexpr int kStrokesPerDepth = 5;

  engine::Ref<engine::Transform> posForRaycast;  // the probe starts here
  engine::Vector3 startPosition;                 // local rest position, taken when it starts
  engine::Ref<engine::Transform> downPos;        // the saw sinks towards it while probing
  bool down = false;                             // lowered and not yet back up
  bool onStart = true;                           // at rest, can be tapped
  float drawLineSize = 10.f;                     // world units, probe length
  std::vector<WoodPointToSaw> SawPoitns;         // the marks
  int selectedWoodPoint = -1;                    // index of the mark being cut, -1 none
  engine::Ref<engine::SpriteRenderer> SawSprite;
  float minX = 0.f;                              // local x range of a stroke
  float maxX = 0.f;
  float origMinX = 0.f;                          // the range when it starts, restored at each rise
  float origMaxX = 0.f;
  bool endX = false;                             // the stroke reached the low end
  bool startX = false;                           // the stroke reached the high end
  engine::Event<> woodSaw2;                      // every mark sawn
  engine::Ref<engine::ParticleSystem> particle;  // sawdust
  engine::Ref<WoodMiniGameAccelerometer> woodAccel;  // optional tilt wood
  std::vector<std::shared_ptr<engine::AudioClip>> MoveSound;  // one at random per stroke step
  bool hitWithColl = false;                      // the last probe found a mark or the wood
  engine::Ref<engine::PolygonCollider2D> collider;  // looked up when it starts

  engine::Routine DownSaw();
  engine::Routine UpSaw();
  engine::Routine ToPointSaw(engine::Vector3 target);
  void CheckByRaycast(engine::Vector2 direction);
  void CheckOnWin();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  void SetCollider(bool enabled);
  void ToDepth(const WoodPointToSaw& mark);
  void Stroke();
};
