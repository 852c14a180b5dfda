// SimulatedNetworkConfig and ShownSlot: what the simulated Yandex, Unity and Kidoz ad SDKs share:
// their device settings under a prefix ("yandex.", "unityads.", "kidoz."): fill chance, answer
// latency, reward, late reward, show time, show and initialisation failures; and the one
// full-screen ad on screen with the time it closes itself. Main thread.
// Shown by ../tests/simulated_networks_test.cpp.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/device.h"

namespace engine::detail {

struct SimulatedNetworkConfig {
  float fill = 1.f;        // chance that a load gets an ad, 0..1
  float latency = 0.5f;    // real seconds from a call to its answer
  bool reward = true;      // a rewarded ad earns its reward
  float rewardLate = 0.f;  // real seconds after the close for the reward notice; 0: before it
  float showTime = 2.f;    // real seconds a shown ad stays before closing itself; <= 0: never
  bool showFail = false;   // every show fails
  bool initFail = false;   // the SDK's initialisation fails

  // <prefix>fill, latency, reward, rewardlate, showtime, showfail, initfail.
  static SimulatedNetworkConfig FromSettings(const DeviceSettings& settings, std::string_view prefix);
};

// The full-screen ad of one simulated network on screen now.
class ShownSlot {
 public:
  bool shown() const { return static_cast<bool>(close_); }
  // `close` runs when the show time is over or CloseShown is called; showTime <= 0: only then.
  void Show(double now, float showTime, std::function<void()> close);
  bool CloseShown();
  void Tick(double now);

 private:
  std::function<void()> close_;
  double until_ = 0;
};

double SdkNow();

// Whether a load fills at this chance (0..1). The simulated device draws from a generator of its
// own, so its ads leave the game's random sequence alone. Main thread.
bool Fills(float chance);

}  // namespace engine::detail
