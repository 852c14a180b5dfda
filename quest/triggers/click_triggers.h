// Press triggers of scene objects: OnColliderClick raises OnClick on a press (OnColliderClick_Real
// on a completed click) that passes the click priority check; MoreTouchForEvenet counts presses
// that follow each other within 0.5 s and raises its end event at the goal; DraggableCollider
// follows the pointer while pressed and goes back to its start at the release.
// Shown by tests/click_triggers_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"
#include "quest/triggers/a_clickable_behaviour.h"

class OnColliderClick : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  engine::Event<> OnClick;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  // Raises OnClick at once, without any check.
  void Invoke() { OnClick.Invoke(); }
  // "OnColliderClick: '" + text + "'".
  void LogToConsole(const std::string& text);
  void LogWarningToConsole(const std::string& text);
};

class OnColliderClick_Real final : public AClickableBehaviour, public engine::IPointerClickHandler {
 public:
  engine::Event<> OnClick;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void Invoke() { OnClick.Invoke(); }
};

class MoreTouchForEvenet final : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  static constexpr float kResetTime = 0.5f;  // seconds (scaled) after which a press is forgotten

  int countTouchForEvent = 0;  // presses needed
  int countTouched = 0;        // presses counted
  engine::Event<> OnEndClickEvent;
  engine::Event<> OnOneClickEvent;
  std::vector<std::shared_ptr<engine::AudioClip>> touchSound;  // one played at random per press
  std::shared_ptr<engine::AudioClip> downSound;                // played at the goal

  void OnPointerDown(engine::PointerEventData& eventData) override;

 private:
  engine::Routine ResetLater();
};

class IBeginColliderDrag {
 public:
  virtual ~IBeginColliderDrag() = default;
  virtual void OnBeginColliderDrag() = 0;
};

class IEndColliderDrag {
 public:
  virtual ~IEndColliderDrag() = default;
  virtual void OnEndColliderDrag() = 0;
};

class DraggableCollider final : public AClickableBehaviour,
                                public engine::IPointerDownHandler,
                                public engine::IDragHandler,
                                public engine::IPointerUpHandler {
 public:
  static constexpr float kDepth = 10.f;           // world depth of the pointer point
  static constexpr int kDragSortingOrder = 32767;

  engine::Vector3 offset;         // object position minus the pointer point at the press
  engine::Vector3 startPosition;  // taken on the first frame
  engine::Ref<engine::SpriteRenderer> sr;
  int sortingOrder = 0;  // saved at the press
  bool startPosDetermined = false;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  static engine::Vector3 PointerWorld(const engine::PointerEventData& eventData);
};
