// FittingBoxActivator: keeps a scene object with a 3D box collider inside the free screen area
// of FittingScreenInfo: centres it horizontally and shrinks it when its box is wider. Refits on
// a preset change, on enable and, checked every fitEach unscaled seconds, when the safe area
// changed. Main thread. Shown by tests/screen_fitting_test.cpp.
#pragma once

#include <optional>

#include "engine/math/vector2.h"
#include "foundation/utils/plon_mono_behaviour.h"
#include "quest/screen/fitting_screen_info.h"

class FittingBoxActivator final : public PlonMonoBehaviour {
 public:
  enum class FittingStrategy { Deffault = 0, AlwaysCentering = 1 };

  FittingStrategy fitStrategy = FittingStrategy::Deffault;
  float fitEach = 0.5f;                            // unscaled seconds between safe-area checks
  std::optional<engine::Vector2> fittedScreenSize;  // safe-area pixels at the last fit
  const FittingScreenInfo::Preset* fittedPreset = nullptr;
  bool initialized = false;  // subscribed to the info's preset changes
  float lastFit = 0;         // unscaled seconds

  void FitSelf();
  bool NeedToRefresh() const;
  void Initialize();

 protected:
  void Update() override;
  void OnEnable() override { FitSelf(); }
  void OnDestroy() override;

 private:
  void FitCentred(float freeWidth, float boxWidth, engine::Vector3 centre);
  void FitDefault(float freeWidth, float boxWidth, engine::Vector3 left, engine::Vector3 right,
                  engine::Vector3 centre);
};
