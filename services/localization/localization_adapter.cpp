/*
 * Serves the app's language from the engine's Localization, which holds the table and the current
 * language; the adapter adds aliases, the host page's commands and the change event. Construct
 * must come before Initialize, which subscribes to the commands and then asks the page for its
 * language. Changes from the app or the page go through SetAndRemember, and listeners are notified
 * afterwards.
 */
#include "services/localization/localization_adapter.h"

#include <algorithm>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/locale/localization_system.h"

namespace Quor_common::Localizations {

using QuorSubmodules::QuorCommon::ExternalCmds::ExternalRecieveCmdId;
using QuorSubmodules::QuorCommon::ExternalCmds::ExternalSendingCmdId;
using QuorSubmodules_Data::QuorCommon::Localization::LocalizationIgnore;

namespace {

engine::Localization& Package() { return engine::Current<engine::Localization>(); }

// Strips `c` from both ends only; text made up entirely of `c` gives an empty string. For "en"
// inside double quotes, first is 1 and last is 2, so two characters are kept.
std::string Trim(std::string text, char c) {
  const std::size_t first = text.find_first_not_of(c);
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(c);
  return text.substr(first, last - first + 1);
}

}  // namespace

// No replacement is itself a key here, so a single pass resolves a code whatever the order. Keep
// it so when adding pairs.
LocalizationAdapter::LocalizationAdapter()
    : _langCodeAliases{{"zh", "zh-CN"}, {"fr-CA", "fr"}, {"zh-HK", "zh-TW"}, {"pt-BR", "pt"}, {"es-MX", "es"},
                       {"es-419", "es"}, {"be", "ru"},    {"kk", "ru"},       {"uk", "ru"}} {}

void LocalizationAdapter::Construct(
    std::shared_ptr<QuorSubmodules::QuorCommon::General::GlobalCoroutinePlayer> coroutinePlayer,
    std::shared_ptr<QuorSubmodules::QuorCommon::ExternalCmds::IExternalCmdsService> externalCmdsService) {
  _coroutinePlayer = std::move(coroutinePlayer);
  _externalCmdsService = std::move(externalCmdsService);
}

void LocalizationAdapter::Initialize() {
  engine::Debug::Log(GetDeviceLangCode());
  // Subscribed before the question is sent, so that an answer finds its handler.
  if (_externalCmdsService) _externalCmdsService->OnExternalCmdRecieved().Add(this, &LocalizationAdapter::OnExternalCmd);
  if (_coroutinePlayer) _coroutinePlayer->StartCoroutine(AskPageLanguage());
}

void LocalizationAdapter::Dispose() {
  if (_externalCmdsService)
    _externalCmdsService->OnExternalCmdRecieved().Remove(this, &LocalizationAdapter::OnExternalCmd);
}

// The suspended routine refers to this adapter, which must therefore still exist one frame later.
engine::Routine LocalizationAdapter::AskPageLanguage() {
  co_await engine::NextFrame();
  if (_externalCmdsService) _externalCmdsService->Send(ExternalSendingCmdId::GetCurrentLanguage);
}

std::vector<std::string> LocalizationAdapter::GetAllLanguages() const {
  if (Package().GetAllLanguages().empty()) return {"en"};  // no table loaded
  std::vector<std::string> names;
  for (const engine::Language& language : Package().GetAllLanguages()) names.push_back(language.name);
  return names;
}

std::string LocalizationAdapter::CurrentLangCode() const {
  const std::string& code = Package().currentLanguage();
  // Before a language is set the code reads "en", the same fallback that GetAllLanguages uses.
  return code.empty() ? "en" : code;
}

std::string LocalizationAdapter::GetText(const std::string& key) const {
  // A missing term gives an empty string, not the key.
  return Package().GetTranslation(key).value_or(std::string());
}

void LocalizationAdapter::SetAndRemember(const std::string& language) {
  // A language that the package rejects is not remembered, so the stored choice stays as it was.
  if (Package().SetCurrentLanguage(language)) engine::LocalizationSystem::RememberCurrentLanguage();
}

void LocalizationAdapter::SetLanguageAndCode(const std::string& langId, const std::string& langCode) {
  // The code wins when the table knows it; otherwise `langId` is tried as the language.
  SetAndRemember(Package().table().HasLanguage(langCode) ? langCode : langId);
  onLocalizationChanged_.Invoke();
}

void LocalizationAdapter::SetLanguageCode(const std::string& langCode) {
  if (Package().table().HasLanguage(langCode))
    SetAndRemember(langCode);
  else
    engine::Debug::LogWarning("LocalizationAdapter: no language with the code '" + langCode + "'; the language stays '" +
                              CurrentLangCode() + "'");
  // Raised for an unknown code too, so listeners must cope with a call after which the language is
  // unchanged.
  onLocalizationChanged_.Invoke();
}

// Matches the display name exactly; an unknown name gives an empty string.
std::string LocalizationAdapter::GetLanguageCode(const std::string& language) const {
  for (const engine::Language& l : Package().GetAllLanguages())
    if (l.name == language) return l.code;
  return {};
}

std::string LocalizationAdapter::GetDeviceLangCode() const { return Package().deviceLanguage(); }

void LocalizationAdapter::OnExternalCmd(ExternalRecieveCmdId id, const std::string& text) {
  if (id != ExternalRecieveCmdId::SetCurrentLanguage) return;
  // Quotes go first, then the spaces that were inside them.
  std::string candidate = Trim(Trim(text, '"'), ' ');
  const engine::LocalizationTable& table = Package().table();
  // An alias applies only when the table lacks the code itself: "pt-BR" becomes "pt" unless the
  // table has "pt-BR".
  for (const auto& [code, replacement] : _langCodeAliases)
    if (code == candidate && !table.HasLanguage(code)) candidate = replacement;
  // Checked after the aliases, so the list is compared with the replaced code: with "ru" listed
  // and no "be" in the table, "be" becomes "ru" and then "en".
  if (std::find(LocalizationIgnore::List.begin(), LocalizationIgnore::List.end(), candidate) !=
      LocalizationIgnore::List.end())
    candidate = "en";
  if (table.HasLanguage(candidate))
    SetAndRemember(candidate);
  else
    engine::Debug::LogWarning("LocalizationAdapter: the host page asked for an unknown language; the language stays '" +
                              CurrentLangCode() + "'");
  engine::Debug::Log("---------- LocalizationAdapter ----------");
  engine::Debug::Log("tempCode = " + candidate);
  onLocalizationChanged_.Invoke();
}

}  // namespace Quor_common::Localizations
