// SimulatedConsent: the consent SDK of the simulated device. Implements the consent-information
// update (failing offline or with a set code), the status (Required until a shown form is
// dismissed, then Obtained; or NotRequired), can-request-ads, form availability, reset, and
// forms that load after a latency and, once shown, dismiss themselves after a set time or by
// hand. Lacks real regions and the form's own choices. Handlers run on the SDK thread.
// Settings: consent.required=0|1, consent.latency=s, consent.form=0|1, consent.formtime=s
// (0: only a dismissal by hand), consent.updatefail=code, consent.loadfail=code. Main thread.
// Shown by tests/simulated_mobile_ads_test.cpp.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/device.h"
#include "engine/platform/consent_information.h"
#include "engine/platform/detail/sdk_thread.h"

namespace engine {

struct SimulatedConsentConfig {
  bool required = false;     // the player must answer the consent form
  float latency = 0.2f;      // real seconds from a request to its answer
  bool formAvailable = true; // a consent form exists for this app
  float formTime = 1.f;      // real seconds before a shown form accepts itself; <= 0: only the player answers
  int updateFailCode = 0;    // an update fails with this code; 0: never
  int loadFailCode = 0;      // a form load fails with this code; 0: never

  static SimulatedConsentConfig FromSettings(const DeviceSettings& settings);
};

class SimulatedConsent final : public IConsentInformation {
 public:
  explicit SimulatedConsent(detail::SdkThread& thread, SimulatedConsentConfig config = {});

  void Update(const ConsentRequestParameters& parameters,
              std::function<void(std::optional<FormError>)> onUpdated) override;
  bool CanRequestAds() const override;
  ConsentStatus consentStatus() const override { return status_.load(); }
  bool IsConsentFormAvailable() const override;
  void Reset() override;
  void LoadForm(LoadHandler onLoaded) override;

  SimulatedConsentConfig& config() { return config_; }
  const std::vector<ConsentRequestParameters>& updates() const { return updates_; }
  int formsLoaded() const { return formsLoaded_; }
  int formsShown() const { return formsShown_; }
  bool isFormShown() const { return static_cast<bool>(shown_); }
  // The player answers the form on screen; false when none is shown. DismissForm accepts.
  bool AnswerForm(bool accept);
  bool DismissForm() { return AnswerForm(true); }
  // The last answer: personalised ads allowed (true until a decline).
  bool personalizedAds() const { return personalized_.load(); }
  // Main thread, once per frame: dismisses a shown form whose time is over.
  void Tick(double now);

 private:
  class Form;

  double Now() const;
  void Dismissed(double now, bool accept);

  detail::SdkThread& thread_;
  SimulatedConsentConfig config_;
  std::atomic<ConsentStatus> status_{ConsentStatus::Unknown};
  std::atomic<bool> obtained_{false};
  std::atomic<bool> updated_{false};
  std::atomic<bool> personalized_{true};
  std::vector<ConsentRequestParameters> updates_;
  int formsLoaded_ = 0;
  int formsShown_ = 0;
  std::function<void(std::optional<FormError>)> shown_;
  double shownUntil_ = 0;
};

}  // namespace engine
