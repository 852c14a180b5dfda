/*
 * Shows item names raised by the item hub, with the same flow as the speech bubble but no icons.
 * ShowMessage sets the text, activates the object and starts a countdown; the countdown, the close
 * button and the hub's OnHide lead back to Hide(). A valid timer_ is what counts as showing.
 */
#include "quest/dialogs/ui_dialog_items.h"

#include <string>

#include "engine/core/game_object.h"
#include "quest/dialogs/dialog_items_manager.h"
#include "quest/root/simple_quest.h"

void UIDialogItems::Initialize() {
  if (initialized) return;
  SimpleQuest* quest = SimpleQuest::Instance();
  if (quest && quest->DialogsItems()) Initialize(*quest->DialogsItems());
}

void UIDialogItems::Initialize(DialogItemsManager& hub) {
  if (initialized) return;
  hub_ = &hub;
  hub.OnSpeech.Add(this, &UIDialogItems::ShowMessage);
  hub.OnHide.Add(this, static_cast<void (UIDialogItems::*)(const std::string&)>(&UIDialogItems::Hide));
  if (hideButton) {
    hideButton->onClick.RemoveAllListeners();
    hideButton->onClick.AddListener(this, &UIDialogItems::OnCLoseButton);
  }
  // The bubble starts hidden but stays subscribed, so the first ShowMessage can switch it on
  // again.
  Hide();
  initialized = true;
}

// Starting the timer needs the bubble live in the hierarchy: under a hidden parent the name
// shows without a timer, as the speech bubble does.
void UIDialogItems::ShowMessage(const std::string& msg, float duration) {
  if (!allowReplaceNewestMessage && isShowing()) return;
  if (message) message->SetText(msg);
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  // Stopping the earlier countdown gives the new name its full time. A duration of 0 or below
  // becomes showTime, 3 seconds by default.
  StopCoroutine(timer_);
  timer_ = {};
  if (gameObject().activeInHierarchy()) timer_ = StartCoroutine(HideAfter(duration > 0 ? duration : showTime));
}

engine::Routine UIDialogItems::HideAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  Hide();
}

void UIDialogItems::Hide() {
  timer_ = {};
  if (gameObject().activeSelf()) gameObject().SetActive(false);
}

// A late request for a name already replaced leaves the newer one up.
void UIDialogItems::Hide(const std::string& phrase) {
  if (!message || message->text == phrase) Hide();
}

void UIDialogItems::OnCLoseButton() {
  if (allowCloseByClick) Hide();
}

void UIDialogItems::OnDestroy() {
  if (!hub_) return;
  hub_->OnSpeech.Remove(this, &UIDialogItems::ShowMessage);
  hub_->OnHide.Remove(this, static_cast<void (UIDialogItems::*)(const std::string&)>(&UIDialogItems::Hide));
}
