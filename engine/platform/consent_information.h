// The consent SDK as the consent service calls it: the consent-information update, the
// queries (can request ads, status, form available), reset, and loading and showing a consent
// form. Completion handlers may run on any thread, each exactly once. Implemented by
// SimulatedConsent (tests/simulated_mobile_ads_test.cpp).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct FormError {
  int code = 0;
  std::string message;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // onDismissed runs when the player closed the form, or with the error when it failed.
  virtual void Show(std::function<void(std::optional<FormError>)> onDismissed) = 0;
};

class IConsentInformation {
 public:
  using LoadHandler = std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)>;

  virtual ~IConsentInformation() = default;
  virtual void Update(const ConsentRequestParameters& parameters,
                      std::function<void(std::optional<FormError>)> onUpdated) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual ConsentStatus consentStatus() const = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual void Reset() = 0;
  virtual void LoadForm(LoadHandler onLoaded) = 0;
};

std::string_view ConsentStatusName(ConsentStatus status);

}  // namespace engine
