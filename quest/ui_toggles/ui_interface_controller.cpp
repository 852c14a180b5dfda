/*
 * Implements the canvas switches and inventory moves as direct calls on the referenced objects.
 * Awake has to run before MoveInventoryDefault, because it records the position that call
 * restores.
 */
#include "quest/ui_toggles/ui_interface_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace {
// Logs the field's name when the reference is empty and carries on, so one missing canvas does not
// stop a caller's next switch.
void SetActive(const engine::Ref<engine::GameObject>& object, bool value, const char* field,
               const UIInterfaceController& owner) {
  if (object)
    object->SetActive(value);
  else
    engine::Debug::LogError(std::string("UIInterfaceController: no ") + field + " set", &owner);
}
}  // namespace

void UIInterfaceController::Awake() {
  // The first controller keeps Instance; later ones still work but are not reachable through it.
  if (!Instance) Instance = this;
  if (inventory) inventoryStartPos = inventory->transform().position();
}

void UIInterfaceController::HideMenuCanvas() { SetActive(startMenuCanvas, false, "startMenuCanvas", *this); }

void UIInterfaceController::ShowMenuCanvas() {
  SetActive(startMenuCanvas, true, "startMenuCanvas", *this);
  SetActive(pauseMenuBack, false, "pauseMenuBack", *this);
}

void UIInterfaceController::ShowMainCanvas() { SetActive(mainCanvas, true, "mainCanvas", *this); }

void UIInterfaceController::HideMainCanvas() { SetActive(mainCanvas, false, "mainCanvas", *this); }

void UIInterfaceController::MoveInventoryUp() {
  // An unset inventory is skipped without a log, unlike the canvases.
  if (inventory) inventory->transform().SetPosition(inventoryHidePos);
}

void UIInterfaceController::MoveInventoryDefault() {
  if (inventory) inventory->transform().SetPosition(inventoryStartPos);
}
