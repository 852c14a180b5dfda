// The head grid: every direction press steps each head one cell along it, found by a short ray
// from the head: "cell" moves it there, "exit" takes it off the board (OnWin once all are off),
// "death" sends every head back to its start. Shown by tests/computer_mini_game_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"

class ComputerMiniGame : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> Heads;
  float lineCastSizeLocal = 0.45f;             // ray length in the head's own x scale
  std::vector<engine::Vector2> startPositions;  // one per head, world x, y; appended at start
  engine::Event<> OnWin;
  std::shared_ptr<engine::AudioClip> moveSound;
  std::shared_ptr<engine::AudioClip> failSound;

  void MoveUp() { MoveHead({0.f, 1.f}); }
  void MoveDown() { MoveHead({0.f, -1.f}); }
  void MoveRight() { MoveHead({1.f, 0.f}); }
  void MoveLeft() { MoveHead({-1.f, 0.f}); }
  void MoveHead(engine::Vector2 direction);
  float CalcCastSizeWorld(const engine::GameObject& head) const;
  void CheckOnWin();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine RecordStarts();
  engine::Routine Restart();
};
