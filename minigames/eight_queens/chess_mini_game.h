// The eight-queens puzzle: ChessMiniGameFerzControll (a queen dragged onto numbered "boxChess"
// squares, red while it sees another placed queen along its eight lines), its trigger child
// ChessMiniGameFerzColliderCheck (the last collider entered names the square under it) and
// ChessMiniGameManager, which ranks, re-checks and judges after every drop: all queens placed
// and none attacked (each in its start colour) fires OnWin 0.5 s later. Shown by tests/eight_queens_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_events.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collision2d.h"
#include "engine/render/sprite_renderer.h"
#include "quest/triggers/a_clickable_behaviour.h"

class ChessMiniGameManager;

class ChessMiniGameFerzControll : public AClickableBehaviour,
                                  public engine::IPointerDownHandler,
                                  public engine::IDragHandler,
                                  public engine::IPointerUpHandler {
 public:
  engine::Ref<ChessMiniGameManager> Manager;
  engine::Vector3 startPosition;        // its place, taken when it starts
  int startSortOrder = 0;               // its sprite's order when it starts
  std::string nameBox;                  // the square under it, "" when none
  engine::Vector3 newPos;               // that square's position (its place when none)
  bool placed = false;                  // stands on a square
  engine::Ref<engine::Transform> center;  // the lines start here
  engine::Color startColor = engine::Color::white();  // taken when it starts
  engine::Ref<engine::SpriteRenderer> mySprite;
  int myBox = -1;                       // its square's number, -1 when not placed
  std::shared_ptr<engine::AudioClip> upSound;  // optional
  std::vector<engine::Vector3> vestors;  // line directions; eight appended when it starts

  void CheckRaycast();
  void goOnStartPos();
  void Check();
  void AddVectorsOnStart();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  void Place(engine::Vector3 position);
};

class ChessMiniGameFerzColliderCheck : public engine::Behaviour, public engine::ITriggerHandler2D {
 public:
  engine::Ref<ChessMiniGameFerzControll> parrent;  // found among its parents when it starts

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Start() override;
};

class ChessMiniGameManager : public engine::Behaviour {
 public:
  engine::Event<> OnWin;
  engine::Ref<engine::GameObject> Blocker;  // on at the win
  std::vector<engine::Ref<ChessMiniGameFerzControll>> FerzList;

  void SortAll();
  engine::Routine Timer();
};
