/*
 * Forwards each call to a single back end and does nothing, or answers with a default, while there
 * is none. Constuct has to run before Initialize and before handlers are added.
 */
#include "ads/consent/consent_service.h"

#include "ads/consent/admob_consent_implementation.h"

namespace QuorSubmodules::QuorCommon::Consent {

std::unique_ptr<IConsentImplementation> ConsentImplementation::Create() {
  return std::make_unique<AdmobConsentImplementation>();
}

void ConsentService::Constuct(std::shared_ptr<General::IMainThreadExecutor> mainThreadExecutor,
                              std::shared_ptr<General::GlobalCoroutinePlayer> coroutinePlayer) {
  _mainThreadExecutor = std::move(mainThreadExecutor);
  _coroutinePlayer = std::move(coroutinePlayer);
  // The back end is only made here, not started, so handlers added before Initialize also hear
  // events raised during Init.
  _implementation = ConsentImplementation::Create();
}

// Without a back end the complaint goes to the development log hook, which writes nothing.
void ConsentService::Initialize() {
  if (_implementation) _implementation->Init(_mainThreadExecutor, _coroutinePlayer);
}

engine::Multicast<>::Token ConsentService::AddOnUpdate(std::function<void()> handler) {
  // Without a back end the handler is discarded and 0 is returned; it is not kept for a later one.
  return _implementation ? _implementation->OnUpdateStatus().Add(std::move(handler)) : 0;
}

void ConsentService::RemoveOnUpdate(engine::Multicast<>::Token token) {
  if (_implementation) _implementation->OnUpdateStatus().Remove(token);
}

void ConsentService::Revoke() {
  if (_implementation) _implementation->Revoke();
}

}  // namespace QuorSubmodules::QuorCommon::Consent
