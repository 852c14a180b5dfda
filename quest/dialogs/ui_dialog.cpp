/*
 * Turns phrases raised by the speech hub into a visible bubble and takes it down again. Initialize
 * ties ShowMessage and Hide(phrase) to the hub, and closing by timer, button, hub or disabling
 * ends in the plain Hide(). The coroutine handle in timer_ doubles as the showing state that
 * isShowing() reads.
 */
#include "quest/dialogs/ui_dialog.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "quest/dialogs/dialog_manager.h"
#include "quest/root/simple_quest.h"

namespace {

void SetShown(engine::Component* c, bool shown) {
  if (c && c->gameObject().activeSelf() != shown) c->gameObject().SetActive(shown);
}

}  // namespace

void UIDialog::Initialize() {
  if (initialized) return;
  SimpleQuest* quest = SimpleQuest::Instance();
  if (quest && quest->Dialogs()) Initialize(*quest->Dialogs());
}

void UIDialog::Initialize(DialogManager& hub) {
  if (initialized) return;
  hub_ = &hub;
  hub.OnSpeech.Add(this, &UIDialog::ShowMessage);
  // Hide is overloaded, so the cast picks the one that takes a phrase; OnDestroy needs the same
  // cast to remove it.
  hub.OnHide.Add(this, static_cast<void (UIDialog::*)(const std::string&)>(&UIDialog::Hide));
  if (hideButton) {
    hideButton->onClick.RemoveAllListeners();
    hideButton->onClick.AddListener(this, &UIDialog::OnCLoseButton);
  }
  Hide();
  initialized = true;
}

void UIDialog::ShowMessage(TypeDialog type, const std::string& msg, float duration, int t) {
  // A phrase shown under an inactive parent has no timer, so it does not block the next one even
  // with replacement off.
  if (!allowReplaceNewestMessage && isShowing()) return;
  for (const auto& icon : Icons) SetShown(icon.get(), false);
  typeDialog = type;
  if (t >= 0 && t < static_cast<int>(Icons.size()))
    SetShown(Icons[static_cast<std::size_t>(t)].get(), true);
  else
    engine::Debug::LogError("UIDialog: no icon " + std::to_string(t) + " in " + gameObject().path(), this);
  if (message) message->SetText(msg);
  SetShown(this, true);
  SetShown(hideButton.get(), true);
  // The old countdown must end first, or it would close the new phrase early.
  StopCoroutine(timer_);
  timer_ = {};
  if (gameObject().activeInHierarchy()) timer_ = StartCoroutine(HideAfter(duration > 0 ? duration : showTime));
}

engine::Routine UIDialog::HideAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  Hide();
}

void UIDialog::Hide() {
  for (const auto& icon : Icons) SetShown(icon.get(), false);
  SetShown(hideButton.get(), false);
  timer_ = {};
  SetShown(this, false);
}

// If a newer phrase has replaced the named one, the bubble stays.
void UIDialog::Hide(const std::string& phrase) {
  if (!message || message->text == phrase) Hide();
}

void UIDialog::OnCLoseButton() {
  if (allowCloseByClick) Hide();
}

void UIDialog::OnDestroy() {
  if (!hub_) return;
  hub_->OnSpeech.Remove(this, &UIDialog::ShowMessage);
  hub_->OnHide.Remove(this, static_cast<void (UIDialog::*)(const std::string&)>(&UIDialog::Hide));
}
