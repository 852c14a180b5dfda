// UIInterfaceController: switches the interface canvases (start menu, main canvas, pause-menu
// backdrop) and moves the inventory object between its start and hide positions, for buttons
// and animations. The first one created is Instance. Shown by tests/ui_interface_controller_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class UIInterfaceController final : public engine::Behaviour {
 public:
  static inline engine::Ref<UIInterfaceController> Instance;
  static void ResetStatics() { Instance.Reset(); }

  engine::Ref<engine::GameObject> startMenuCanvas;
  engine::Ref<engine::GameObject> mainCanvas;
  engine::Ref<engine::GameObject> pauseMenuBack;
  engine::Ref<engine::GameObject> fadeScreen;  // carries the FadeScreen, below mainCanvas
  engine::Ref<engine::GameObject> inventory;
  engine::Vector3 inventoryStartPos;  // world position, recorded at creation
  engine::Vector3 inventoryHidePos;   // world position

  void HideMenuCanvas();
  void ShowMenuCanvas();
  void ShowMainCanvas();
  // The fade screen's running fade ends with the deactivated canvas.
  void HideMainCanvas();
  void MoveInventoryUp();
  void MoveInventoryDefault();

 protected:
  void Awake() override;
};
