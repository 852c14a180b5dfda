// Letter blocks: PuzzleBlocksMiniGameManager gives every block a Blocks handler at start; a block
// is dragged and dropped into the first empty slot (a child of "UpPos" or "DownPos") on the line
// from its letter to the world origin, and OnWin fires 1 s after the lower row spells an accepted
// word (" Null " for an empty slot). Shown by tests/letter_blocks_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"

class PuzzleBlocksMiniGameManager : public engine::Behaviour {
 public:
  class Blocks : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
   public:
    static constexpr int kHoldOrder = 4;  // sorting orders a hold adds

    engine::Vector3 oldPos;  // local position when picked up
    engine::Ref<PuzzleBlocksMiniGameManager> Manager;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

   private:
    void RaiseOrder(int by);
  };

  std::vector<engine::Ref<engine::GameObject>> BlocksObj;
  std::vector<engine::Ref<engine::GameObject>> DownPos;  // the lower row's slots, in reading order
  engine::Ref<engine::GameObject> blocker;               // shown while a block is held
  engine::Event<> OnWin;
  std::vector<std::string> winString;  // accepted words
  std::shared_ptr<engine::AudioClip> upSound;
  std::shared_ptr<engine::AudioClip> placedSound;

  void CheckWin();
  // The lower row read as text: each slot's letter, " Null " for an empty slot.
  std::string Word() const;

 protected:
  void Start() override;

 private:
  engine::Routine WinLater();
};
