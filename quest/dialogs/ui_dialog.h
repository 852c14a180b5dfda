// UIDialog: the speech bubble below the persistent "UI" object. It shows one phrase at a time
// with the icon of its kind, replaces it with a newer one (unless allowReplaceNewestMessage is
// off), and hides after the phrase's duration (scaled), on its close button, on a matching
// OnHide, or when disabled. Initialize subscribes it to the speech hub once.
// Shown by tests/ui_dialog_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "quest/dialogs/type_dialog.h"

class DialogManager;

class UIDialog final : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Button> hideButton;
  float showTime = 3.f;                   // seconds (scaled) for a phrase with duration <= 0
  bool allowReplaceNewestMessage = true;  // false: phrases coming while one shows are dropped
  bool allowCloseByClick = true;
  TypeDialog typeDialog = TypeDialog::Char;  // kind of the phrase last shown
  bool initialized = false;
  std::vector<engine::Ref<engine::Image>> Icons;  // by icon index: Char 0, Hint 1, Tutor 2

  // Subscribes to the quest root's speech hub (once), then hides.
  void Initialize();
  void Initialize(DialogManager& hub);
  void Hide();
  void OnCLoseButton();
  bool isShowing() const { return timer_.valid(); }

 protected:
  void Start() override { Initialize(); }
  void OnDisable() override { Hide(); }
  void OnDestroy() override;

 private:
  void ShowMessage(TypeDialog type, const std::string& msg, float duration, int t);
  void Hide(const std::string& phrase);
  engine::Routine HideAfter(float seconds);

  engine::Coroutine timer_;
  engine::Ref<DialogManager> hub_;
};
