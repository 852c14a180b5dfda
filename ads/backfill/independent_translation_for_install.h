// IndependentTranslationForInstall: puts the "Install" caption of a house ad, in the device's
// language by its own CrossPromoLocalizator, on the text element of its object when enabled and
// when OnLocalizedCallback is called; "not translated" when no text fits.
// Shown by tests/cross_promo_localizator_test.cpp.
#pragma once

#include <vector>

#include "ads/backfill/cross_promo_localizator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class IndependentTranslationForInstall : public engine::Behaviour {
 public:
  using Localizator = QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo::CrossPromoLocalizator;

  void OnLocalizedCallback();

  Localizator _localizator;
  engine::Ref<engine::Text> text;  // the text element; unset: the one on the same object
  std::vector<Localizator::Table> dicts{InstallTable()};  // one table: code -> caption

  static const Localizator::Table& InstallTable();

 protected:
  void OnEnable() override { OnLocalizedCallback(); }
};
