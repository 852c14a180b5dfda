// LightMiniGame: an object that follows the pointer dragged on its collider, placed at (x, y, -4)
// every frame while that point lies in the x-y rectangle of fittingBox (edges included).
// Shown by tests/trace_games_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/physics2d/box_collider.h"

class LightMiniGame : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IInitializePotentialDragHandler,
                      public engine::IDragHandler {
 public:
  float x = 0.f;  // world units, the last pointer point
  float y = 0.f;
  engine::Ref<engine::BoxCollider> fittingBox;

  void OnPointerDown(engine::PointerEventData& eventData) override { Follow(eventData); }
  // Every move of a held pointer counts, however small.
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override { eventData.useDragThreshold = false; }
  void OnDrag(engine::PointerEventData& eventData) override { Follow(eventData); }

 protected:
  void Update() override;

 private:
  void Follow(const engine::PointerEventData& eventData);
};
