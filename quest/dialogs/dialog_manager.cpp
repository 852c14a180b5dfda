/*
 * Connects each hub to its listeners: both Init methods look up the persistent "UI" object and
 * pass their own hub to the bubbles of one type beneath it. Without that object they do nothing.
 */
#include "quest/dialogs/dialog_manager.h"

#include "engine/core/game_object.h"
#include "foundation/persist/persist_game_object.h"
#include "quest/dialogs/dialog_items_manager.h"
#include "quest/dialogs/ui_dialog.h"
#include "quest/dialogs/ui_dialog_items.h"

void DialogManager::Init() {
  engine::GameObject* ui = PersistGameObject::GetGm("UI");
  if (!ui) return;
  for (UIDialog* bubble : ui->GetComponentsInChildren<UIDialog>(true)) bubble->Initialize(*this);
}

void DialogItemsManager::Init() {
  engine::GameObject* ui = PersistGameObject::GetGm("UI");
  if (!ui) return;
  for (UIDialogItems* bubble : ui->GetComponentsInChildren<UIDialogItems>(true)) bubble->Initialize(*this);
}
