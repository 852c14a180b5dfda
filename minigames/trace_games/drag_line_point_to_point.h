// DragLinePointToPoint: one finger draws a line through the 25 Positions in order, the line's
// end held 1.5 units above the finger; reaching the box (+-0.15) of the next point adds it, and
// reaching the last one logs "Win!", fires OnWin and disables the component. Lifting the finger
// starts over from the first point. Shown by tests/trace_games_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "quest/triggers/a_clickable_behaviour.h"

class DragLinePointToPoint : public AClickableBehaviour,
                             public engine::IPointerDownHandler,
                             public engine::IDragHandler,
                             public engine::IPointerUpHandler {
 public:
  static constexpr int kPoints = 25;
  static constexpr int kIdle = engine::PointerEventData::kInvalidPointerId;

  engine::Ref<engine::LineRenderer> lineRenderer;         // points in the parent's local space
  std::vector<engine::Ref<engine::Transform>> Positions;  // the 25 points in drawing order
  engine::Vector3 posToMoveMin;                           // target box of the next point, z 0
  engine::Vector3 posToMoveMax;
  engine::Event<> OnWin;
  std::shared_ptr<engine::AudioClip> connectSound;        // optional
  int curPointer = kIdle;                                 // id of the drawing pointer

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { curPointer = kIdle; }
  void Start() override { SetFirstPoint(); }

 private:
  void SetFirstPoint();
  void Connect();
  void TargetBox(int index);
  bool HasAllPoints() const;  // logs a data error when some of the 25 are missing
  engine::Vector3 PositionAt(int index) const;
};
