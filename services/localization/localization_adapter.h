// LocalizationAdapter: ILocalizationService over the engine's Localization table, which keeps
// the chosen language for the next run. It adds OnLocalizationChanged, language-code aliases
// and, for web builds, the host page's SetCurrentLanguage (page text is only ever a language
// code to look up). Bound as the app's one ILocalizationService with both hooks. Main thread.
// Shown by tests/localization_adapter_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "services/external_cmds/external_cmds_service.h"
#include "services/general/global_coroutine_player.h"
#include "services/localization/i_localization_service.h"

namespace Quor_common::Localizations {

class LocalizationAdapter final : public ILocalizationService {
 public:
  LocalizationAdapter();

  void Construct(std::shared_ptr<QuorSubmodules::QuorCommon::General::GlobalCoroutinePlayer> coroutinePlayer,
                 std::shared_ptr<QuorSubmodules::QuorCommon::ExternalCmds::IExternalCmdsService> externalCmdsService);
  void Initialize();
  void Dispose();

  engine::Multicast<>& OnLocalizationChanged() override { return onLocalizationChanged_; }
  // The table's language names; "en" alone while no table lists any language.
  std::vector<std::string> GetAllLanguages() const override;
  std::string CurrentLangCode() const override;
  std::string GetText(const std::string& key) const override;
  void SetLanguageAndCode(const std::string& langId, const std::string& langCode) override;
  void SetLanguageCode(const std::string& langCode) override;
  std::string GetLanguageCode(const std::string& language) const override;
  std::string GetDeviceLangCode() const override;

  const std::vector<std::pair<std::string, std::string>>& langCodeAliases() const { return _langCodeAliases; }

 private:
  void OnExternalCmd(QuorSubmodules::QuorCommon::ExternalCmds::ExternalRecieveCmdId id, const std::string& text);
  engine::Routine AskPageLanguage();
  void SetAndRemember(const std::string& language);

  std::shared_ptr<QuorSubmodules::QuorCommon::General::GlobalCoroutinePlayer> _coroutinePlayer;
  std::shared_ptr<QuorSubmodules::QuorCommon::ExternalCmds::IExternalCmdsService> _externalCmdsService;
  engine::Multicast<> onLocalizationChanged_;
  std::vector<std::pair<std::string, std::string>> _langCodeAliases;  // in walk order
};

}  // namespace Quor_common::Localizations
