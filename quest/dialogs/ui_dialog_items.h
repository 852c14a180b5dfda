// UIDialogItems: the item-name bubble below the persistent "UI" object. It shows one name at a
// time, replaces it with a newer one (unless allowReplaceNewestMessage is off), and hides after
// the duration (scaled), on its close button, on a matching OnHide, or when disabled.
// Initialize subscribes it to the item hub once. Shown by tests/ui_dialog_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class DialogItemsManager;

class UIDialogItems final : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Button> hideButton;
  float showTime = 3.f;  // seconds (scaled) for a name with duration <= 0
  bool allowReplaceNewestMessage = true;
  bool allowCloseByClick = true;
  bool initialized = false;

  void Initialize();
  void Initialize(DialogItemsManager& hub);
  void Hide();
  void OnCLoseButton();
  bool isShowing() const { return timer_.valid(); }

 protected:
  void Start() override { Initialize(); }
  void OnDisable() override { Hide(); }
  void OnDestroy() override;

 private:
  void ShowMessage(const std::string& msg, float duration);
  void Hide(const std::string& phrase);
  engine::Routine HideAfter(float seconds);

  engine::Coroutine timer_;
  engine::Ref<DialogItemsManager> hub_;
};
