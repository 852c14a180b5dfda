// ButtonSetLanguage: a button that plays "ui-click" and switches to its language, showing its
// selected image while that language is current. LocalizationIndicator shows, of its objects,
// those of the current language. Both follow OnLocalizationChanged while enabled; their services
// come from the app container. Main thread. Shown by tests/localization_adapter_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/localization/i_localization_service.h"
#include "services/sound/sound_service.h"

namespace QuorSubmodules::QuorCommon::Localizations {

class ButtonSetLanguage final : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> _selected;  // shown while _langCode is current
  std::string _langCode;                 // a code of the table ("en", "ru")

  const std::string& LangCode() const { return _langCode; }
  void Construct(std::shared_ptr<Quor_common::Localizations::ILocalizationService> localizationService,
                 std::shared_ptr<Sounds::SoundService> soundService) {
    _localizationService = std::move(localizationService);
    _soundService = std::move(soundService);
  }
  void Click();
  void UpdateView();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Quor_common::Localizations::ILocalizationService> _localizationService;
  std::shared_ptr<Sounds::SoundService> _soundService;
  engine::Ref<engine::Button> _btn;
  engine::Multicast<>::Token token_ = 0;
};

struct LocalizaedObject {
  std::string _langCode;
  engine::Ref<engine::GameObject> _gameObject;

  const std::string& LangCode() const { return _langCode; }
  engine::GameObject* GameObject() const { return _gameObject.get(); }
};

class LocalizationIndicator final : public engine::Behaviour {
 public:
  std::vector<LocalizaedObject> _objects;

  void Construct(std::shared_ptr<Quor_common::Localizations::ILocalizationService> localizationService) {
    _localizationService = std::move(localizationService);
  }
  void UpdateView();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Quor_common::Localizations::ILocalizationService> _localizationService;
  engine::Multicast<>::Token token_ = 0;
};

}  // namespace QuorSubmodules::QuorCommon::Localizations
