// NewGameButton, StartNewProgressFrom: buttons that reset the progress and start a new game,
// through a scene loader component or straight in a chosen scene ("CanvasForUi/MainMenu"'s
// UiMainMenu does the reset). Main thread. Shown by tests/main_menu_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class SceneLoadByName;
class UiMainMenu;

class NewGameButton final : public engine::Behaviour {
 public:
  engine::Ref<SceneLoadByName> sceneToLoad;  // loads the new game's first scene

  void OnClick();
};

class StartNewProgressFrom final : public engine::Behaviour {
 public:
  std::string sceneName;        // loaded at once, without the loading scene
  bool overrideCaption = true;  // the caption shows sceneName
  engine::Ref<UiMainMenu> mainMenu;   // found on the first frame
  engine::Ref<engine::Text> caption;  // the child "txt"'s text

  void OnClick();

 protected:
  void Start() override;
};
