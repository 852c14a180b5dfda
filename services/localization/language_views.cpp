/*
 * Keeps language buttons and per-language objects in line with the current language. Awake obtains
 * the services, OnEnable subscribes to the change event and refreshes at once, and OnDisable
 * unsubscribes. A click only asks the service for the language; the view changes when the service
 * raises its event.
 */
#include "services/localization/language_views.h"

#include "services/general/scene_injection.h"

namespace QuorSubmodules::QuorCommon::Localizations {

void ButtonSetLanguage::Awake() {
  // Skipped when Construct has already supplied the service.
  if (!_localizationService) General::Installers::InjectFromAppContainer(*this);
  _btn = GetComponent<engine::Button>();
}

void ButtonSetLanguage::OnEnable() {
  if (_btn) _btn->onClick.AddListener(this, &ButtonSetLanguage::Click);
  if (_localizationService) token_ = _localizationService->OnLocalizationChanged().Add([this] { UpdateView(); });
  // The language may have changed while the button was disabled and not subscribed.
  UpdateView();
}

void ButtonSetLanguage::OnDisable() {
  if (_btn) _btn->onClick.RemoveListener(this, &ButtonSetLanguage::Click);
  // The listener captures a plain `this`, so it must be gone before the component is.
  if (_localizationService) _localizationService->OnLocalizationChanged().Remove(token_);
  token_ = 0;
}

void ButtonSetLanguage::UpdateView() {
  if (_selected && _localizationService)
    _selected->gameObject().SetActive(_langCode == _localizationService->CurrentLangCode());
}

void ButtonSetLanguage::Click() {
  if (_soundService) _soundService->Play("ui-click", Sounds::SoundType::Sfx);
  if (_localizationService) _localizationService->SetLanguageCode(_langCode);
}

void LocalizationIndicator::Awake() {
  if (!_localizationService) General::Installers::InjectFromAppContainer(*this);
}

void LocalizationIndicator::OnEnable() {
  if (_localizationService) token_ = _localizationService->OnLocalizationChanged().Add([this] { UpdateView(); });
  UpdateView();
}

void LocalizationIndicator::OnDisable() {
  if (_localizationService) _localizationService->OnLocalizationChanged().Remove(token_);
  token_ = 0;
}

void LocalizationIndicator::UpdateView() {
  if (!_localizationService) return;
  const std::string current = _localizationService->CurrentLangCode();
  // List an object under one code only: a later entry for the same object overrides an earlier
  // one.
  for (const LocalizaedObject& entry : _objects)
    if (engine::GameObject* object = entry.GameObject()) object->SetActive(entry.LangCode() == current);
}

}  // namespace QuorSubmodules::QuorCommon::Localizations
