/*
 * Runs the consent flow on top of the platform SDK. The update, load and show requests share one
 * path: the SDK answers, an error is turned into text, and CallInMainThread runs the part that
 * changes state and calls back. ConsentRoutine drives these requests by passing its own callback
 * and waiting frame by frame for it. The shared state is consentForm: a load fills it, a failed
 * load or a finished show empties it, and the routine refills it. Init has to supply the executor
 * before an SDK answer can be passed on.
 */
#include "ads/consent/admob_consent_implementation.h"

#include <fmt/format.h>

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace QuorSubmodules::QuorCommon::Consent {

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

// The slot is read at each call and may be null, so callers look the SDK up again after a wait
// instead of keeping the pointer.
engine::IConsentInformation* ConsentSdk() { return engine::CurrentSlot<engine::IConsentInformation>::instance; }

std::string AdmobConsentImplementation::ErrorText(const engine::FormError& error) {
  return fmt::format("{} - {}", error.code, error.message);
}

// The queued action holds a raw this. The weak pointer expires when the object and its _alive
// member are destroyed, so an action still queued at that point is dropped.
void AdmobConsentImplementation::CallInMainThread(std::function<void()> action) {
  std::weak_ptr<int> alive = _alive;
  mainThreadExecutor->ExecuteInMainThread([alive, action = std::move(action)] {
    if (!alive.expired()) action();
  });
}

bool AdmobConsentImplementation::IsNeedRevokeButton() const {
  engine::IConsentInformation* sdk = ConsentSdk();
  if (!sdk) return false;
  const engine::ConsentStatus status = sdk->consentStatus();
  // Required counts as well as Obtained, so the button is offered even before the first answer.
  // Unknown and NotRequired give false.
  return status == engine::ConsentStatus::Obtained || status == engine::ConsentStatus::Required;
}

void AdmobConsentImplementation::Init(std::shared_ptr<General::IMainThreadExecutor> executor,
                                      std::shared_ptr<General::GlobalCoroutinePlayer> player) {
  mainThreadExecutor = std::move(executor);
  coroutinePlayer = std::move(player);
  if (coroutinePlayer) coroutinePlayer->StartCoroutine(ConsentRoutine());
}

std::string AdmobConsentImplementation::DebugStatus() const {
  engine::IConsentInformation* sdk = ConsentSdk();
  const engine::ConsentStatus status = sdk ? sdk->consentStatus() : engine::ConsentStatus::Unknown;
  return fmt::format("IsNeedRevokeButton: {}\n\nConsentStatus: {}\nIsConsentFormAvailable: {}, LOADED: {}\nCanRequestAds: {}\n",
                     BoolText(IsNeedRevokeButton()), engine::ConsentStatusName(status),
                     BoolText(sdk && sdk->IsConsentFormAvailable()), BoolText(isFormLoaded()),
                     BoolText(sdk && sdk->CanRequestAds()));
}

void AdmobConsentImplementation::DebugReset() {
  if (engine::IConsentInformation* sdk = ConsentSdk()) sdk->Reset();
  // Listeners first reread the cleared status here, then hear a second time when the new update is
  // answered. The reset leaves consentForm in place, so a loaded form still reports as loaded.
  _onUpdateStatus.Invoke();
  UpdateConsentInfo({});
}

// Each request answers the caller it was made for; the kept callback of its kind is only the
// latest one, so a later request of the same kind never silences an earlier caller.
void AdmobConsentImplementation::UpdateConsentInfo(Callback onComplete) {
  ScriptLog("UpdateConsentInfo");
  onUpdateConsentInfo = onComplete;
  engine::IConsentInformation* sdk = ConsentSdk();
  if (!sdk) return;
  engine::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  parameters.debugGeography = engine::DebugGeography::Disabled;
  sdk->Update(parameters, [this, onComplete](std::optional<engine::FormError> error) {
    std::optional<std::string> text;
    // The error becomes an owned string before the hop, so the queued action does not depend on
    // the SDK's error object.
    if (error) text = ErrorText(*error);
    CallInMainThread([this, onComplete, text] {
      engine::IConsentInformation* sdk = ConsentSdk();
      if (text)
        ScriptLog("OnConsentInfoUpdated - error: '" + *text + "'");
      else if (sdk)
        ScriptLog(fmt::format("OnConsentInfoUpdated - available: {}, status: {}.",
                              BoolText(sdk->IsConsentFormAvailable()), engine::ConsentStatusName(sdk->consentStatus())));
      // Raised on failure too, and before onComplete, so listeners have already reacted when the
      // caller gets its answer.
      _onUpdateStatus.Invoke();
      if (onComplete) onComplete(!text, text);
    });
  });
  ScriptLog(fmt::format("AfterUpdate CanRequestAds is: {}", BoolText(sdk->CanRequestAds())));
}

void AdmobConsentImplementation::LoadConsentForm(Callback onLoad) {
  ScriptLog("LoadConsentForm");
  onLoadConsentForm = onLoad;
  engine::IConsentInformation* sdk = ConsentSdk();
  if (!sdk) return;
  sdk->LoadForm([this, onLoad](std::shared_ptr<engine::ConsentForm> form, std::optional<engine::FormError> error) {
    std::optional<std::string> text;
    if (error) text = ErrorText(*error);
    // The lambda is mutable so that the captured form can be moved into the member. A load does
    // not raise _onUpdateStatus, unlike an update or a show.
    CallInMainThread([this, onLoad, form = std::move(form), text]() mutable {
      if (text) {
        ScriptLog("OnLoadConsentForm - error: '" + *text + "'");
        consentForm.reset();
      } else {
        ScriptLog("OnLoadConsentForm");
        consentForm = std::move(form);
      }
      if (onLoad) onLoad(!text, text);
    });
  });
}

void AdmobConsentImplementation::ShowConsentForm(Callback onShow) {
  onShowConsentFrom = onShow;
  // This refusal is given at once, inside the call, and raises no status event.
  if (!consentForm) {
    ScriptLog("ShowConsentForm - error: Is not loaded now!");
    if (onShow) onShow(false, std::string("Is not loaded now!"));
    return;
  }
  ScriptLog("ShowConsentForm");
  // The local copy keeps the form alive while it is on screen, even if a load replaces consentForm
  // meanwhile.
  std::shared_ptr<engine::ConsentForm> form = consentForm;
  form->Show([this, onShow, form](std::optional<engine::FormError> error) {
    std::optional<std::string> text;
    if (error) text = ErrorText(*error);
    CallInMainThread([this, onShow, form, text] {
      ScriptLog(text ? "OnShowConsentFrom - error: '" + *text + "'" : std::string("OnShowConsentFrom"));
      // Only the form that was shown is dropped; one loaded during the show stays. The emptied
      // member is what makes the routine load the next form.
      if (consentForm == form) consentForm.reset();
      _onUpdateStatus.Invoke();
      if (onShow) onShow(!text, text);
    });
  });
}

// The flags live beside the routine, so an answer that comes after the routine ended is harmless.
engine::Routine AdmobConsentImplementation::ConsentRoutine() {
  struct Flags {
    bool busy = false;
    bool succeeded = false;
  };
  auto flags = std::make_shared<Flags>();
  auto done = [flags](bool success, std::optional<std::string>) {
    flags->busy = false;
    flags->succeeded = success;
  };
  co_await engine::NextFrame();
  while (true) {
    // Set before the request, because an answer given inside the call would otherwise be
    // overwritten and the wait would not end.
    flags->busy = true;
    UpdateConsentInfo(done);
    while (flags->busy) co_await engine::NextFrame();
    if (flags->succeeded) break;
    // The delay counts from the answer: a request that fails after 0.2 s is followed by the next
    // about 15.2 s after it was sent.
    co_await engine::WaitForSecondsRealtime(UPDATE_CONSENT_ERROR_DELAY);
  }
  bool formShown = false;
  while (true) {
    engine::IConsentInformation* sdk = ConsentSdk();
    if (!sdk || !sdk->IsConsentFormAvailable()) {
      co_await engine::NextFrame();
      continue;
    }
    // The test is on the form itself, not on the success flag, so a form loaded by hand also ends
    // this loop.
    while (!consentForm) {
      flags->busy = true;
      LoadConsentForm(done);
      while (flags->busy) co_await engine::NextFrame();
      if (!consentForm) co_await engine::WaitForSecondsRealtime(LOAD_FORM_ERROR_DELAY);
    }
    sdk = ConsentSdk();
    if (!formShown && sdk && sdk->consentStatus() == engine::ConsentStatus::Required) {
      // Marked before the show, so a show that fails is not repeated either. Afterwards the loop
      // goes back to load a form: load, show, load again, then idle until a revoke uses that one
      // up.
      formShown = true;
      flags->busy = true;
      ShowConsentForm(done);
      while (flags->busy) co_await engine::NextFrame();
      continue;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace QuorSubmodules::QuorCommon::Consent
