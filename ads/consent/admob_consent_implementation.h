// AdmobConsentImplementation: the consent back end over the device's consent SDK. Init starts
// one routine for the app's life on the routine host: update the consent information (retried
// every 15 s of real time), then keep one consent form loaded (a failed load retried after
// 15 s), showing it once at start when consent is required. Every SDK answer is handed to the
// main thread before it touches the object. Logs as "AdmobConsentManager - ...". Main thread.
// Shown by tests/consent_service_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/consent/i_consent_service.h"
#include "ads/units/base_log_script.h"
#include "engine/core/routine.h"
#include "engine/platform/consent_information.h"

namespace QuorSubmodules::QuorCommon::Consent {

class AdmobConsentImplementation final : public BaseLogScript, public IConsentImplementation {
 public:
  using Callback = std::function<void(bool success, std::optional<std::string> error)>;
  static constexpr float UPDATE_CONSENT_ERROR_DELAY = 15.f;  // seconds of real time
  static constexpr float LOAD_FORM_ERROR_DELAY = 15.f;       // seconds of real time

  std::string ScriptName() const override { return "AdmobConsentManager"; }

  engine::Multicast<>& OnUpdateStatus() override { return _onUpdateStatus; }
  bool IsNeedRevokeButton() const override;
  void Init(std::shared_ptr<General::IMainThreadExecutor> mainThreadExecutor,
            std::shared_ptr<General::GlobalCoroutinePlayer> player) override;
  void Revoke() override { ShowConsentForm({}); }
  std::string DebugStatus() const override;
  void DebugReset() override;
  void DebugUpdate() override { UpdateConsentInfo({}); }
  void DebugLoadForm() override { LoadConsentForm({}); }
  void DebugShowForm() override { ShowConsentForm({}); }

  void UpdateConsentInfo(Callback onComplete);
  void LoadConsentForm(Callback onLoad);
  void ShowConsentForm(Callback onShow);
  bool isFormLoaded() const { return static_cast<bool>(consentForm); }

 private:
  engine::Routine ConsentRoutine();
  void CallInMainThread(std::function<void()> action);
  static std::string ErrorText(const engine::FormError& error);

  std::shared_ptr<engine::ConsentForm> consentForm;
  std::shared_ptr<General::IMainThreadExecutor> mainThreadExecutor;
  std::shared_ptr<General::GlobalCoroutinePlayer> coroutinePlayer;
  engine::Multicast<> _onUpdateStatus;
  Callback onUpdateConsentInfo;
  Callback onLoadConsentForm;
  Callback onShowConsentFrom;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// The device's consent SDK, or none.
engine::IConsentInformation* ConsentSdk();

}  // namespace QuorSubmodules::QuorCommon::Consent
