// ConsentService: the consent facade, a plain object bound as itself, IConsentService,
// IConsentServiceDebug and the initialisation hook. Constuct (so spelt) keeps the main-thread
// executor and the routine host and makes the AdMob consent back end; Initialize starts it.
// Main thread. Shown by tests/consent_service_test.cpp.
#pragma once

#include <memory>

#include "ads/consent/i_consent_service.h"

namespace QuorSubmodules::QuorCommon::Consent {

class ConsentImplementation {
 public:
  ConsentImplementation() = delete;
  static std::unique_ptr<IConsentImplementation> Create();
};

class ConsentService final : public IConsentService, public IConsentServiceDebug {
 public:
  static constexpr const char* NO_IMPLEMENTATION_ERROR =
      "ConsentService: ConsentImplementation are not defined! Maybe something wrong!";
  static constexpr const char* NOT_NEEDED_FOR_THIS_PLATFORM =
      "ConsentService: Consent not needed for this platform! Maybe something wrong!";

  // A back end with fixed answers that needs no consent SDK; this build never makes it.
  class EditorDummyImplementation final : public IConsentImplementation {
   public:
    engine::Multicast<>& OnUpdateStatus() override { return _onUpdateStatus; }
    bool IsNeedRevokeButton() const override { return true; }
    void Init(std::shared_ptr<General::IMainThreadExecutor>, std::shared_ptr<General::GlobalCoroutinePlayer>) override {
      _onUpdateStatus.Invoke();
    }
    void Revoke() override {}
    std::string DebugStatus() const override { return "Editor dummy!"; }
    void DebugReset() override {}
    void DebugUpdate() override {}
    void DebugLoadForm() override {}
    void DebugShowForm() override {}

   private:
    engine::Multicast<> _onUpdateStatus;
  };

  void Constuct(std::shared_ptr<General::IMainThreadExecutor> mainThreadExecutor,
                std::shared_ptr<General::GlobalCoroutinePlayer> coroutinePlayer);
  void Initialize();

  engine::Multicast<>::Token AddOnUpdate(std::function<void()> handler) override;
  void RemoveOnUpdate(engine::Multicast<>::Token token) override;
  bool IsNeedForThisStore() const override { return true; }
  bool IsNeedRevokeButton() const override { return _implementation && _implementation->IsNeedRevokeButton(); }
  void Revoke() override;
  IConsentImplementation* Implementation() const override { return _implementation.get(); }

  // Tests: another back end in place of the AdMob one.
  void SetImplementation(std::unique_ptr<IConsentImplementation> implementation) {
    _implementation = std::move(implementation);
  }

 private:
  std::shared_ptr<General::IMainThreadExecutor> _mainThreadExecutor;
  std::shared_ptr<General::GlobalCoroutinePlayer> _coroutinePlayer;
  std::unique_ptr<IConsentImplementation> _implementation;
};

}  // namespace QuorSubmodules::QuorCommon::Consent
