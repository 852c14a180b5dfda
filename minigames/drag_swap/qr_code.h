// Picture tiles: a QrCodeMiniGamePart dragged onto another tile (the first "qrCodePart" on the ray
// from the world origin through it) trades places with it; a tap turns it `temp` degrees. The
// scene asks QrCodeMiniGameManager to check: OnWin when the tiles' numbers in place order read
// "266605997" and every tile is upright. Shown by tests/qr_code_test.cpp.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"

class QrCodeMiniGameManager;

class QrCodeMiniGamePart : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
 public:
  float temp = 90.f;      // degrees per tap
  engine::Vector3 myPos;  // local position of its place, recorded at start
  int myNumPos = 0;       // the tile's number
  engine::Ref<QrCodeMiniGameManager> Manager;

  void OffCollider();
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  void Turn();
  void SortBy(int by);
};

class QrCodeMiniGameManager : public engine::Behaviour {
 public:
  static constexpr const char* kAnswer = "266605997";

  std::vector<engine::Ref<QrCodeMiniGamePart>> Parts;  // in place order
  engine::Event<> OnWin;

  void CheckWin();
  void OffAllCollider();
  // Two tiles traded places: their entries in Parts trade too, so Parts keeps place order.
  void Swapped(QrCodeMiniGamePart* a, QrCodeMiniGamePart* b);
};
