/*
 * Publishes the dialog components to the type registry under string names, each with its fields
 * and the operations callable by name. The strings are separate from the C++ identifiers, so
 * renaming a member in code leaves its registered name unchanged.
 */
#include "quest/dialogs/register_dialogs.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/dialogs/dialog_items_manager.h"
#include "quest/dialogs/dialog_manager.h"
#include "quest/dialogs/dialog_phrase.h"
#include "quest/dialogs/global_say_phrase.h"
#include "quest/dialogs/ui_dialog.h"
#include "quest/dialogs/ui_dialog_items.h"

void RegisterDialogsComponents(engine::TypeRegistry& r) {
  r.Enum<TypeDialog>("TypeDialog", {{"Char", TypeDialog::Char}, {"Hint", TypeDialog::Hint}, {"Tutor", TypeDialog::Tutor}});
  // The running state showCounter and blockCounter is registered beside the settings. The cached
  // record and its name are not; the component builds them at first need.
  r.Add<DialogPhrase>("DialogPhrase")
      .Field("typeDialog", &DialogPhrase::typeDialog)
      .Field("localizedPhrase", &DialogPhrase::localizedPhrase)
      .Field("onlyOneTime", &DialogPhrase::onlyOneTime)
      .Field("ignoreShowCounter", &DialogPhrase::ignoreShowCounter)
      .Field("sayOnStart", &DialogPhrase::sayOnStart)
      .Field("sayOnEnable", &DialogPhrase::sayOnEnable)
      .Field("timeBetweenRepeat", &DialogPhrase::timeBetweenRepeat)
      .Field("duration", &DialogPhrase::duration)
      .Field("showCounter", &DialogPhrase::showCounter)
      .Field("blockCounter", &DialogPhrase::blockCounter)
      .Operation("Say", &DialogPhrase::Say)
      .Operation("HidePhrase", &DialogPhrase::HidePhrase);
  r.Add<OnStartSceneSayPhrase>("OnStartSceneSayPhrase").Field("showOnce", &OnStartSceneSayPhrase::showOnce);
  // The registered name spells the C++ namespace with a dot.
  r.Add<GlobalScripts::GlobalSayPhrase>("GlobalScripts.GlobalSayPhrase")
      .Operation("SayPhrase", &GlobalScripts::GlobalSayPhrase::SayPhrase);
  // Initialize and Hide are overloaded, so a cast picks the version without parameters.
  // DialogManager::Init calls the other Initialize, which takes the hub.
  r.Add<UIDialog>("UIDialog")
      .Field("message", &UIDialog::message)
      .Field("hideButton", &UIDialog::hideButton)
      .Field("showTime", &UIDialog::showTime)
      .Field("allowReplaceNewestMessage", &UIDialog::allowReplaceNewestMessage)
      .Field("allowCloseByClick", &UIDialog::allowCloseByClick)
      .Field("Icons", &UIDialog::Icons)
      .Operation("Initialize", static_cast<void (UIDialog::*)()>(&UIDialog::Initialize))
      .Operation("Hide", static_cast<void (UIDialog::*)()>(&UIDialog::Hide))
      .Operation("OnCLoseButton", &UIDialog::OnCLoseButton);
  // Has the same entries as UIDialog except Icons, matching the item hub's OnSpeech, which carries
  // no icon index.
  r.Add<UIDialogItems>("UIDialogItems")
      .Field("message", &UIDialogItems::message)
      .Field("hideButton", &UIDialogItems::hideButton)
      .Field("showTime", &UIDialogItems::showTime)
      .Field("allowReplaceNewestMessage", &UIDialogItems::allowReplaceNewestMessage)
      .Field("allowCloseByClick", &UIDialogItems::allowCloseByClick)
      .Operation("Initialize", static_cast<void (UIDialogItems::*)()>(&UIDialogItems::Initialize))
      .Operation("Hide", static_cast<void (UIDialogItems::*)()>(&UIDialogItems::Hide))
      .Operation("OnCLoseButton", &UIDialogItems::OnCLoseButton);
  // Of the hub's methods, Init and Hide can be called by name; Say is left to C++ callers.
  r.Add<DialogManager>("DialogManager")
      .Operation("Init", &DialogManager::Init)
      .Operation("Hide", &DialogManager::Hide);
  r.Add<DialogItemsManager>("DialogItemsManager")
      .Operation("Init", &DialogItemsManager::Init)
      .Operation("Hide", &DialogItemsManager::Hide);
  // Awake claims the static instance only while it is empty, so clearing it lets the first speaker
  // of the next run take the place.
  r.AddResetHook([] { GlobalScripts::GlobalSayPhrase::ResetStatics(); });
}
