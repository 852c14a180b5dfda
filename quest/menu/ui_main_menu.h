// UiMainMenu: the main menu's buttons (continue, new game with its confirmation, settings,
// exit) and the progress reset that a new game starts from: every preference goes except the
// settings, the language, the sound switches, the rated flag, the reminder ids, the last
// daily-reward date and the hint coins, which wait under "hintItemsCount".
// Main thread. Shown by tests/main_menu_test.cpp.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"

class UiMainMenu final : public engine::Behaviour {
 public:
  static constexpr std::string_view HintItemsCountPref = "hintItemsCount";
  static constexpr std::string_view WasLoadedHintItemsPref = "wasLoadedHintItems";

  engine::Ref<engine::GameObject> dialogStartNewGame;  // the confirmation shown over a continue point
  engine::Ref<engine::GameObject> continueButton;      // shown only when there is a continue point
  engine::Event<> OnClickNewGame;                      // New game without anything to confirm

  // Deletes the progress, keeping the player's choices, the reward date and the coins (parked).
  static void ClearProgress();
  void PrepareToPlayNewGame() { ClearProgress(); }

  void OnClick_LoadGame();
  void OnClick_NewGame();
  void OnClick_StartNewGame_Yes() { StartNewGame(); }
  void OnClick_StartNewGame_No() { Hide_DialogStartNewGame(); }
  void StartNewGame();
  void Show_DialogStartNewGame();
  void Hide_DialogStartNewGame();
  void OnClick_Options();
  void OnClick_Exit();
  // Deletes every preference, the settings too.
  void ClearPrefs();
  void Test();

  // The persistent interface's "Canvas" ("UI"), looked up on first use.
  engine::GameObject* persistCanvas();

 protected:
  void Start() override;

 private:
  engine::Ref<engine::GameObject> persistCanvas_;
};
