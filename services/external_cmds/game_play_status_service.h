// IGamePlayStatusService / GamePlayStatusService: tells the hosting page when play runs, for web
// portals; AutoStatusChanger marks play running while it is enabled. Not bound in this game's
// container, so nothing makes them. Main thread. Shown by tests/external_cmds_service_test.cpp.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "services/ads/i_ads_service.h"
#include "services/external_cmds/external_cmds_service.h"

namespace QuorSubmodules::QuorCommon::GamePlayStatusService {

class IGamePlayStatusService {
 public:
  virtual ~IGamePlayStatusService() = default;
  virtual void GamePlayReady() = 0;
  virtual bool GamePlayStarted() const = 0;
  virtual void SetGamePlayStarted(bool value) = 0;
};

class GamePlayStatusService final : public IGamePlayStatusService {
 public:
  void Construct(std::shared_ptr<ExternalCmds::IExternalCmdsService> externalCmdsService,
                 std::shared_ptr<Quor_common::AdsService::IAdsService> adsService);
  void Initialize();
  void Dispose();

  void GamePlayReady() override;
  bool GamePlayStarted() const override { return _gamePlayStarted; }
  // Stores the value first, so switching play off sends no stop report (its guard sees false).
  void SetGamePlayStarted(bool value) override;

 private:
  void StartReport();
  void StopReport();
  void OnAppFocus(bool focus);

  std::shared_ptr<ExternalCmds::IExternalCmdsService> _externalCmdsService;
  std::shared_ptr<Quor_common::AdsService::IAdsService> _adsService;
  bool _gamePlayStarted = false;
  engine::Multicast<>::Token showToken_ = 0;
  engine::Multicast<>::Token endToken_ = 0;
};

class AutoStatusChanger final : public engine::Behaviour {
 public:
  void Construct(std::shared_ptr<IGamePlayStatusService> gamePlayStatusService) {
    _gamePlayStatusService = std::move(gamePlayStatusService);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<IGamePlayStatusService> _gamePlayStatusService;
};

}  // namespace QuorSubmodules::QuorCommon::GamePlayStatusService
