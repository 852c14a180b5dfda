// Photo ordering: Photo pieces are dragged one at a time (a shared `selected` and per-photo pointer
// ids) and dropped on an overlapping photo to swap places and numbers; PhotosController reverses
// the row at creation and fires OnWin when every photo stands in its own place. Shown by
// tests/photo_test.cpp.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"

class Photo : public engine::Behaviour,
              public engine::IPointerDownHandler,
              public engine::IDragHandler,
              public engine::IPointerUpHandler,
              public engine::ITriggerHandler2D {
 public:
  static inline engine::Ref<Photo> selected;  // the photo being dragged, shared by all

  int curNumber = 0;      // scene data: the place it belongs in; later the place it stands in
  int correctNumber = 0;  // copied from curNumber when the controller starts
  engine::Ref<engine::Collider2D> col;
  engine::Vector3 dragStartPos;  // world position when the drag began
  std::optional<int> pointerId;  // the pointer that holds it
  std::vector<engine::Ref<Photo>> photosInRange;  // photos whose colliders touch its own
  engine::Multicast<Photo*> OnMoved;

  bool IsOnPlace() const { return curNumber == correctNumber; }
  bool Active() const { return col && col->enabled(); }
  void SetActive(bool value);

  void Initialize();
  void SetOnCorrectPosition();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 protected:
  void OnDisable() override;

 private:
  void Release();
};

class PhotosController : public engine::Behaviour {
 public:
  engine::Event<> OnWin;
  std::vector<std::shared_ptr<engine::AudioClip>> photoMoveSound;  // one drawn at every move
  std::vector<engine::Ref<Photo>> photos;
  bool initialized = false;
  bool Solved = false;

  void Initialize();
  void Solve();

 protected:
  void Awake() override { Initialize(); }
  void OnDestroy() override;

 private:
  void OnPhotoMoved(Photo* photo);
};
