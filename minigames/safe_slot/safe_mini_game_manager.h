// SafeMiniGameManager: the safe's slot lock. Pieces swap places in pairs; the safe opens
// when the pieces' slot numbers, read in list order, spell winPassword: colliders and back
// button go off for good and onWin fires 2 s later. Nothing is stored. Shown by tests/safe_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "minigames/safe_slot/safe_mini_game_puzzle.h"

class SafeMiniGameManager : public engine::Behaviour {
 public:
  static constexpr float kMasterKeyStartY = -3.f;  // world units

  std::vector<engine::Ref<SafeMiniGamePuzzle>> downPuzzles;  // in code order
  std::vector<engine::Ref<engine::Transform>> MasterKeyPositions;  // entry n - 1: where the key meets slot n
  int selectCount = 0;
  engine::Ref<engine::Transform> currSelect1;
  engine::Ref<engine::Transform> currSelect2;
  engine::Ref<engine::Transform> MasterKey;
  engine::Ref<engine::Transform> posDownMasterKey;  // its y: the key's low travel height
  std::string winPassword = "26660599";
  engine::Ref<engine::GameObject> backBtn;
  bool win = false;
  engine::Event<> onWin;
  engine::Ref<engine::AudioSource> MoveSound1;
  engine::Ref<engine::AudioSource> MoveSound2;

  void Swipe();
  void OffColliders();
  void OnColliders();
  engine::Routine WinGame();

 protected:
  void Start() override;

 private:
  void SetColliders(bool enabled);
};
