/*
 * Carries commands to the host page and routes the page's named calls back into the game. A
 * question stores its callback and then sends a command; the page answers later through Dispatch,
 * which picks the method that runs the stored callback, raises the shared command event, or does
 * both. Callbacks stay stored after an answer, so a repeated page call runs them again. Awake must
 * have subscribed to the page before any of its calls can arrive, and OnDestroy ends that
 * subscription.
 */
#include "services/external_cmds/external_cmds_service.h"

#include <unordered_map>
#include <utility>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/platform/host_page.h"

namespace QuorSubmodules::QuorCommon::ExternalCmds {

namespace {

// Running an empty std::function throws std::bad_function_call. The check lets the page answer a
// question that was never asked, or one asked with an empty callback, without effect.
template <class F, class... A>
void CallIfSet(const F& callback, A&&... args) {
  if (callback) callback(std::forward<A>(args)...);
}

}  // namespace

void ExternalCmdsService::Awake() {
  // Without a page the token stays 0, which OnDestroy reads as not subscribed.
  if (!engine::HasCurrent<engine::IHostPage>()) return;
  // The handler holds a bare this, so the token is kept to remove it before the component goes
  // away. The result of Dispatch is dropped here.
  pageToken_ = engine::Current<engine::IHostPage>().onCall.Add(
      [this](const std::string& function, const std::string& argument) { Dispatch(function, argument); });
}

void ExternalCmdsService::OnDestroy() {
  // The page is looked up again because it may already be gone when the component is destroyed.
  if (pageToken_ && engine::HasCurrent<engine::IHostPage>()) engine::Current<engine::IHostPage>().onCall.Remove(pageToken_);
  pageToken_ = 0;
}

// Without a page nothing is sent, and a callback stored by the caller just stays waiting. The page
// function gets an empty argument.
void ExternalCmdsService::Send(ExternalSendingCmdId cmdId) {
  if (engine::HasCurrent<engine::IHostPage>()) engine::Current<engine::IHostPage>().CallPageFunction(NameOf(cmdId), "");
}

void ExternalCmdsService::GetAutentificationState(std::function<void(bool)> result) {
  // Stored before sending, so a page that answers during the call finds the new callback. A second
  // question replaces the first one's callback.
  _getAutentificationStateCallback = std::move(result);
  Send(ExternalSendingCmdId::GetAutentificationState);
}

// The answer to this question arrives through OnAutentificationClose, not through
// SetUserAutentificatedState.
void ExternalCmdsService::TryToLogin(std::function<void(bool)> result) {
  _tryToLoginCallback = std::move(result);
  Send(ExternalSendingCmdId::ShowAutentification);
}

// Three page calls can answer: SetRateAvailiableState with text, or RateAvailiable and
// RateUnavailiable without it.
void ExternalCmdsService::GetRateAvailiableState(std::function<void(bool)> result) {
  _getRateAvailiableStateCallback = std::move(result);
  Send(ExternalSendingCmdId::GetRateAvailiableState);
}

void ExternalCmdsService::ShowRateNativeDialog() { Send(ExternalSendingCmdId::ShowRateNative); }

void ExternalCmdsService::GetCurrentLang(std::function<void(const std::string&)> result) {
  // Language callbacks add up instead of replacing each other, and this class removes none, so one
  // answer reaches all who have asked. An empty callback is not added, but the question is still
  // sent.
  if (result) _getCurrentLangCallback.Add(std::move(result));
  Send(ExternalSendingCmdId::GetCurrentLanguage);
}

void ExternalCmdsService::GetCurrentDomain(std::function<void(const std::string&)> domain) {
  currentDomainGeted = std::move(domain);
  Send(ExternalSendingCmdId::GetCurrentDomain);
}

void ExternalCmdsService::GetMoreGames(std::function<void(const std::string&)> result) {
  _getMoreGames = std::move(result);
  Send(ExternalSendingCmdId::GetMoreGames);
}

// Raises the parsed command with empty text and runs no stored callback. "SetCurrentLanguage" sent
// this way reaches the event listeners but not those waiting in GetCurrentLang.
void ExternalCmdsService::Recieve(const std::string& cmd) {
  std::optional<ExternalRecieveCmdId> id = ParseRecieveCmd(cmd);
  if (!id) {
    engine::Debug::Log("ExternalCmdsService: Cannot parse cmd" + cmd);
    return;
  }
  // The argument is the enum, so this picks the other overload and does not recurse.
  Recieve(*id);
}

void ExternalCmdsService::Recieve(ExternalRecieveCmdId cmd) { _onExternalCmdRecieved.Invoke(cmd, std::string()); }

void ExternalCmdsService::SetUserAutentificatedState(const std::string& state) {
  // Only the exact text "true" counts as yes; "True", "1" and an empty string all give false.
  CallIfSet(_getAutentificationStateCallback, state == "true");
}

void ExternalCmdsService::OnAutentificationClose(const std::string& state) { CallIfSet(_tryToLoginCallback, state == "true"); }

void ExternalCmdsService::SetRateAvailiableState(const std::string& state) {
  CallIfSet(_getRateAvailiableStateCallback, state == "true");
}

void ExternalCmdsService::SetMoreGames(const std::string& games) { CallIfSet(_getMoreGames, games); }

// Those who asked for the language are answered before the general listeners hear of it.
void ExternalCmdsService::SetCurrentLanguage(const std::string& lang) {
  _getCurrentLangCallback.Invoke(lang);
  _onExternalCmdRecieved.Invoke(ExternalRecieveCmdId::SetCurrentLanguage, lang);
}

void ExternalCmdsService::SetDomain(const std::string& domain) {
  CallIfSet(currentDomainGeted, domain);
  _onExternalCmdRecieved.Invoke(ExternalRecieveCmdId::SetDomain, domain);
}

// Both outcomes share the id Inited, so a listener must read the text to tell "Inited" from
// "NotInited".
void ExternalCmdsService::SdkInited() { _onExternalCmdRecieved.Invoke(ExternalRecieveCmdId::Inited, "Inited"); }
void ExternalCmdsService::SdkIsNotInited() { _onExternalCmdRecieved.Invoke(ExternalRecieveCmdId::Inited, "NotInited"); }
void ExternalCmdsService::OnAdsInterstitialOpen() { Recieve(ExternalRecieveCmdId::OnAdsInterstitialOpen); }
void ExternalCmdsService::OnAdsInterstitialClose() { Recieve(ExternalRecieveCmdId::OnAdsInterstitialClose); }
void ExternalCmdsService::OnAdsInterstitialFailed() { Recieve(ExternalRecieveCmdId::OnAdsInterstitialFailed); }
void ExternalCmdsService::OnAdsRewardOpen() { Recieve(ExternalRecieveCmdId::OnAdsRewardOpen); }
void ExternalCmdsService::OnAdsRewardRecieved() { Recieve(ExternalRecieveCmdId::OnAdsRewardRecieved); }
void ExternalCmdsService::OnAdsRewardClose() { Recieve(ExternalRecieveCmdId::OnAdsRewardClose); }

void ExternalCmdsService::OnAdsRewardFailed(const std::string& reason) {
  _onExternalCmdRecieved.Invoke(ExternalRecieveCmdId::OnAdsRewardFailed, reason);
}

void ExternalCmdsService::RateAvailiable() {
  engine::Debug::Log("yandex RateAvailiable");
  CallIfSet(_getRateAvailiableStateCallback, true);
}

void ExternalCmdsService::RateUnavailiable() {
  engine::Debug::Log("yandex RateUnavailiable");
  CallIfSet(_getRateAvailiableStateCallback, false);
}

// Answers the question from GetAutentificationState and raises no command, although an id of the
// same name exists; that id is raised through Recieve.
void ExternalCmdsService::UserLogined() {
  engine::Debug::Log("yandex UserLogined");
  CallIfSet(_getAutentificationStateCallback, true);
}

void ExternalCmdsService::UserUnlogined() {
  engine::Debug::Log("yandex UserUnlogined");
  CallIfSet(_getAutentificationStateCallback, false);
}

// Looks the name up by exact, case-sensitive match, first among the calls that take text and then
// among those that take none, where the argument is ignored. The two tables share no name, so
// their order does not affect the result.
bool ExternalCmdsService::Dispatch(const std::string& function, const std::string& argument) {
  using Self = ExternalCmdsService;
  using WithText = void (Self::*)(const std::string&);
  using Plain = void (Self::*)();
  // Built once on the first call and shared by all instances, since member pointers hold no
  // object. Recieve needs the cast because it is overloaded.
  static const std::unordered_map<std::string, WithText> withText{
      {"Recieve", static_cast<WithText>(&Self::Recieve)},
      {"SetUserAutentificatedState", &Self::SetUserAutentificatedState},
      {"OnAutentificationClose", &Self::OnAutentificationClose},
      {"SetRateAvailiableState", &Self::SetRateAvailiableState},
      {"SetMoreGames", &Self::SetMoreGames},
      {"SetCurrentLanguage", &Self::SetCurrentLanguage},
      {"SetDomain", &Self::SetDomain},
      {"OnAdsRewardFailed", &Self::OnAdsRewardFailed}};
  static const std::unordered_map<std::string, Plain> plain{
      {"SdkInited", &Self::SdkInited},
      {"SdkIsNotInited", &Self::SdkIsNotInited},
      {"OnAdsInterstitialOpen", &Self::OnAdsInterstitialOpen},
      {"OnAdsInterstitialClose", &Self::OnAdsInterstitialClose},
      {"OnAdsInterstitialFailed", &Self::OnAdsInterstitialFailed},
      {"OnAdsRewardOpen", &Self::OnAdsRewardOpen},
      {"OnAdsRewardRecieved", &Self::OnAdsRewardRecieved},
      {"OnAdsRewardClose", &Self::OnAdsRewardClose},
      {"RateAvailiable", &Self::RateAvailiable},
      {"RateUnavailiable", &Self::RateUnavailiable},
      {"UserLogined", &Self::UserLogined},
      {"UserUnlogined", &Self::UserUnlogined}};
  if (auto it = withText.find(function); it != withText.end()) {
    (this->*(it->second))(argument);
    return true;
  }
  if (auto it = plain.find(function); it != plain.end()) {
    (this->*(it->second))();
    return true;
  }
  return false;
}

}  // namespace QuorSubmodules::QuorCommon::ExternalCmds
