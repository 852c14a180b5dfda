// IExternalCmdsService / ExternalCmdsService: the bridge to a hosting web page, a component on
// a persistent object. Send calls the page function named after the command; the page's named
// calls (see Dispatch) raise OnExternalCmdRecieved or answer a question asked before. A page
// call is data: only the fixed names below are acted on. This Android build has no page, so
// nothing ever arrives. Main thread. Shown by tests/external_cmds_service_test.cpp.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "services/external_cmds/external_cmd_ids.h"

namespace QuorSubmodules::QuorCommon::ExternalCmds {

using ExternalCmdEvent = engine::Multicast<ExternalRecieveCmdId, const std::string&>;

class IExternalCmdsService {
 public:
  virtual ~IExternalCmdsService() = default;
  virtual ExternalCmdEvent& OnExternalCmdRecieved() = 0;
  virtual void Send(ExternalSendingCmdId cmdId) = 0;
  virtual void GetAutentificationState(std::function<void(bool)> result) = 0;
  virtual void TryToLogin(std::function<void(bool)> result) = 0;
  virtual void GetRateAvailiableState(std::function<void(bool)> result) = 0;
  virtual void ShowRateNativeDialog() = 0;
  virtual void GetCurrentLang(std::function<void(const std::string&)> result) = 0;
  virtual void GetCurrentDomain(std::function<void(const std::string&)> domain) = 0;
  virtual void GetMoreGames(std::function<void(const std::string&)> result) = 0;
};

class ExternalCmdsService final : public engine::Behaviour, public IExternalCmdsService {
 public:
  ExternalCmdEvent& OnExternalCmdRecieved() override { return _onExternalCmdRecieved; }
  void Send(ExternalSendingCmdId cmdId) override;
  void GetAutentificationState(std::function<void(bool)> result) override;
  void TryToLogin(std::function<void(bool)> result) override;
  void GetRateAvailiableState(std::function<void(bool)> result) override;
  void ShowRateNativeDialog() override;
  void GetCurrentLang(std::function<void(const std::string&)> result) override;
  void GetCurrentDomain(std::function<void(const std::string&)> domain) override;
  void GetMoreGames(std::function<void(const std::string&)> result) override;

  // The page's calls.
  void Recieve(const std::string& cmd);
  void Recieve(ExternalRecieveCmdId cmd);
  void SetUserAutentificatedState(const std::string& state);
  void OnAutentificationClose(const std::string& state);
  void SetRateAvailiableState(const std::string& state);
  void SetMoreGames(const std::string& games);
  void SetCurrentLanguage(const std::string& lang);
  void SetDomain(const std::string& domain);
  void SdkInited();
  void SdkIsNotInited();
  void OnAdsInterstitialOpen();
  void OnAdsInterstitialClose();
  void OnAdsInterstitialFailed();
  void OnAdsRewardOpen();
  void OnAdsRewardRecieved();
  void OnAdsRewardClose();
  void OnAdsRewardFailed(const std::string& reason);
  void RateAvailiable();
  void RateUnavailiable();
  void UserLogined();
  void UserUnlogined();

  // Runs the operation the page named; false (and nothing done) for any other name.
  bool Dispatch(const std::string& function, const std::string& argument);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ExternalCmdEvent _onExternalCmdRecieved;
  std::function<void(bool)> _getAutentificationStateCallback;
  std::function<void(bool)> _tryToLoginCallback;
  std::function<void(bool)> _getRateAvailiableStateCallback;
  std::function<void(const std::string&)> _getMoreGames;
  engine::Multicast<const std::string&> _getCurrentLangCallback;
  std::function<void(const std::string&)> currentDomainGeted;
  engine::Multicast<const std::string&, const std::string&>::Token pageToken_ = 0;
};

}  // namespace QuorSubmodules::QuorCommon::ExternalCmds
