// ILocalizationService: the framework's contract for the app's language: the languages, the
// current and the device's language code, setting it, and term translation; OnLocalizationChanged
// after every change made through it. DummyLocalizationService serves builds without a table
// (not bound here). Main thread. Shown by tests/localization_adapter_test.cpp.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/multicast.h"

namespace QuorSubmodules::QuorCommon::ExternalCmds {
class IExternalCmdsService;
}

namespace Quor_common::Localizations {

class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;
  virtual engine::Multicast<>& OnLocalizationChanged() = 0;
  virtual std::vector<std::string> GetAllLanguages() const = 0;
  virtual std::string CurrentLangCode() const = 0;
  virtual std::string GetText(const std::string& key) const = 0;
  virtual void SetLanguageAndCode(const std::string& langId, const std::string& langCode) = 0;
  virtual void SetLanguageCode(const std::string& langCode) = 0;
  virtual std::string GetLanguageCode(const std::string& language) const = 0;
  virtual std::string GetDeviceLangCode() const = 0;
};

class DummyLocalizationService final : public ILocalizationService {
 public:
  engine::Multicast<>& OnLocalizationChanged() override { return onLocalizationChanged_; }
  std::vector<std::string> GetAllLanguages() const override { return {}; }
  std::string CurrentLangCode() const override { return "ru"; }
  std::string GetText(const std::string&) const override { return {}; }
  void SetLanguageAndCode(const std::string&, const std::string&) override {}
  void SetLanguageCode(const std::string&) override {
    throw std::logic_error("DummyLocalizationService::SetLanguageCode is not implemented");
  }
  std::string GetLanguageCode(const std::string&) const override { return "ru"; }
  std::string GetDeviceLangCode() const override { return deviceLangCode_; }
  void Init(QuorSubmodules::QuorCommon::ExternalCmds::IExternalCmdsService*) {}
  void Dispose() {}

 private:
  engine::Multicast<> onLocalizationChanged_;
  std::string deviceLangCode_;
};

}  // namespace Quor_common::Localizations

namespace QuorSubmodules_Data::QuorCommon::Localization {

// Codes the host page may ask for that are replaced by "en"; empty, nothing adds to it.
struct LocalizationIgnore {
  static inline std::vector<std::string> List;
};

}  // namespace QuorSubmodules_Data::QuorCommon::Localization
