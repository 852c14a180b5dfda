// IAppOpenEventDispatcher / AppOpenEventDispatcher: the path by which network adapters announce
// a loaded app-open ad. While paused an announcement is dropped; Pause(false) opens it again
// 0.5 s of scaled time later, on the shared routine host. Main thread.
// Shown by ../mediation/tests/ads_service_test.cpp.
#pragma once

#include <memory>

#include "ads/core/i_ads_implementation.h"
#include "engine/core/multicast.h"
#include "engine/core/routine.h"
#include "services/general/global_coroutine_player.h"

namespace QuorSubmodules::QuorCommon::AdsService {

class IAppOpenEventDispatcher {
 public:
  virtual ~IAppOpenEventDispatcher() = default;
  virtual engine::Multicast<IAdsImplementation*>& OnOnAppOpenRequestToShow() = 0;
  virtual void DispatchShowEvent(IAdsImplementation* source) = 0;
  virtual void Pause(bool paused) = 0;
};

class AppOpenEventDispatcher final : public IAppOpenEventDispatcher {
 public:
  void Construct(std::shared_ptr<General::GlobalCoroutinePlayer> coroutinePlayer) {
    _coroutinePlayer = std::move(coroutinePlayer);
  }

  engine::Multicast<IAdsImplementation*>& OnOnAppOpenRequestToShow() override { return _onOnAppOpenRequestToShow; }
  void DispatchShowEvent(IAdsImplementation* source) override;
  void Pause(bool paused) override;
  bool paused() const { return _paused; }

 private:
  engine::Routine Unpause();

  engine::Multicast<IAdsImplementation*> _onOnAppOpenRequestToShow;
  std::shared_ptr<General::GlobalCoroutinePlayer> _coroutinePlayer;
  float _unpauseDelay = 0.5f;  // seconds of scaled time
  bool _paused = false;
  engine::Coroutine _unpauseRoutine;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService
