/*
 * Plays out a consent flow: Update settles the status, LoadForm hands out a form, Show opens it,
 * and AnswerForm or the time-out in Tick ends it through Dismissed. Results are posted to the SDK
 * thread object instead of being passed to handlers inside the call. A form is available only
 * after a successful Update, so callers update, load and then show. A non-empty shown_ marks the
 * open form and also holds its dismissal handler.
 */
#include "engine/platform/simulated_consent.h"

#include <algorithm>
#include <utility>

#include "engine/core/current.h"
#include "engine/core/time.h"
#include "engine/net/network_status.h"

namespace engine {

std::string_view ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
  }
  return "Unknown";
}

SimulatedConsentConfig SimulatedConsentConfig::FromSettings(const DeviceSettings& settings) {
  SimulatedConsentConfig c;
  c.required = settings.GetBool("consent.required", c.required);
  // A negative latency becomes 0, so an answer is never posted for a time before the call.
  c.latency = std::max(0.f, settings.GetFloat("consent.latency", c.latency));
  c.formAvailable = settings.GetBool("consent.form", c.formAvailable);
  c.formTime = settings.GetFloat("consent.formtime", c.formTime);
  c.updateFailCode = settings.GetInt("consent.updatefail", c.updateFailCode);
  c.loadFailCode = settings.GetInt("consent.loadfail", c.loadFailCode);
  return c;
}

// One loaded form, good for a single successful Show. It refers back to the SDK object, which must
// outlive it.
class SimulatedConsent::Form final : public ConsentForm {
 public:
  explicit Form(SimulatedConsent& sdk) : sdk_(sdk) {}
  void Show(std::function<void(std::optional<FormError>)> onDismissed) override {
    // Refuses a form that was used before, and also a fresh one while another is open, since
    // shown_ has room for one handler. The refusal is posted without the configured latency.
    if (used_ || sdk_.shown_) {
      FormError error{4, "The form was shown already."};
      sdk_.thread_.Post(sdk_.Now(), [onDismissed = std::move(onDismissed), error] {
        if (onDismissed) onDismissed(error);
      });
      return;
    }
    used_ = true;
    ++sdk_.formsShown_;
    // An empty handler is swapped for one that does nothing, because an empty shown_ would mean
    // that no form is open.
    sdk_.shown_ = onDismissed ? std::move(onDismissed) : [](std::optional<FormError>) {};
    // A deadline of 0 means no time-out. With formTime 3 and Show at 10 s, the form closes itself
    // from 13 s on.
    sdk_.shownUntil_ = sdk_.config_.formTime > 0 ? sdk_.Now() + sdk_.config_.formTime : 0;
  }

 private:
  SimulatedConsent& sdk_;
  bool used_ = false;
};

SimulatedConsent::SimulatedConsent(detail::SdkThread& thread, SimulatedConsentConfig config)
    : thread_(thread), config_(config) {}

double SimulatedConsent::Now() const { return Time::realtimeSinceStartupAsDouble(); }

void SimulatedConsent::Update(const ConsentRequestParameters& parameters,
                              std::function<void(std::optional<FormError>)> onUpdated) {
  updates_.push_back(parameters);
  std::optional<FormError> error;
  // The outcome is fixed at the moment of the call, and an unreachable network takes precedence
  // over a configured failure code. Losing the network during the latency changes nothing.
  if (!Current<NetworkStatus>().isReachable())
    error = FormError{2, "Network error."};
  else if (config_.updateFailCode != 0)
    error = FormError{config_.updateFailCode, "Simulated update failure."};
  const ConsentStatus next = !config_.required ? ConsentStatus::NotRequired
                             : obtained_.load() ? ConsentStatus::Obtained
                                                : ConsentStatus::Required;
  thread_.Post(Now() + config_.latency, [this, error, next, onUpdated = std::move(onUpdated)] {
    // A failed update leaves the earlier status and form availability as they were. On success
    // both are stored before the handler runs, so it can query them at once.
    if (!error) {
      status_.store(next);
      updated_.store(true);
    }
    if (onUpdated) onUpdated(error);
  });
}

bool SimulatedConsent::CanRequestAds() const {
  const ConsentStatus s = status_.load();
  return s == ConsentStatus::NotRequired || s == ConsentStatus::Obtained;
}

bool SimulatedConsent::IsConsentFormAvailable() const { return updated_.load() && config_.formAvailable; }

// Returns to the state before any Update, so a new one is needed before ads or forms are allowed.
// A form already open stays open.
void SimulatedConsent::Reset() {
  status_.store(ConsentStatus::Unknown);
  personalized_.store(true);
  obtained_.store(false);
  updated_.store(false);
}

// Tests run from the network to the configured failure to availability, and the first that applies
// gives the error. The handler therefore gets either a form or an error, not both.
void SimulatedConsent::LoadForm(LoadHandler onLoaded) {
  std::shared_ptr<ConsentForm> form;
  std::optional<FormError> error;
  if (!Current<NetworkStatus>().isReachable())
    error = FormError{2, "Network error."};
  else if (config_.loadFailCode != 0)
    error = FormError{config_.loadFailCode, "Simulated form load failure."};
  else if (!IsConsentFormAvailable())
    error = FormError{3, "No form available."};
  else
    form = std::make_shared<Form>(*this);
  if (form) ++formsLoaded_;
  thread_.Post(Now() + config_.latency, [onLoaded = std::move(onLoaded), form = std::move(form), error] {
    if (onLoaded) onLoaded(form, error);
  });
}

bool SimulatedConsent::AnswerForm(bool accept) {
  if (!shown_) return false;
  Dismissed(Now(), accept);
  return true;
}

void SimulatedConsent::Dismissed(double now, bool accept) {
  // The handler is moved out and shown_ explicitly emptied, since a moved-from std::function is
  // not guaranteed to be empty.
  std::function<void(std::optional<FormError>)> handler = std::move(shown_);
  shown_ = nullptr;
  shownUntil_ = 0;
  personalized_.store(accept);
  // Declining also counts as Obtained; the answer itself survives only in personalized_. When
  // consent is not required, the status stays as it was.
  if (config_.required) {
    obtained_.store(true);
    status_.store(ConsentStatus::Obtained);
  }
  thread_.Post(now, [handler = std::move(handler)] { handler(std::nullopt); });
}

void SimulatedConsent::Tick(double now) {
  // The time-out counts as accepting. Testing shownUntil_ > 0 keeps a form without a deadline open
  // until it is answered.
  if (shown_ && shownUntil_ > 0 && now >= shownUntil_) Dismissed(now, true);
}

}  // namespace engine
