/*
 * Holds what the simulated networks share: settings forced into usable ranges, a slot for the ad
 * on screen, and the fill draw. A slot closes through its stored callback, either from Tick when
 * time is up or from CloseShown directly.
 */
#include "engine/platform/detail/simulated_network.h"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/core/time.h"

namespace engine::detail {

SimulatedNetworkConfig SimulatedNetworkConfig::FromSettings(const DeviceSettings& settings, std::string_view prefix) {
  const std::string p(prefix);
  SimulatedNetworkConfig c;
  c.fill = std::clamp(settings.GetFloat(p + "fill", c.fill), 0.f, 1.f);
  c.latency = std::max(0.f, settings.GetFloat(p + "latency", c.latency));
  c.reward = settings.GetBool(p + "reward", c.reward);
  c.rewardLate = std::max(0.f, settings.GetFloat(p + "rewardlate", c.rewardLate));
  c.showTime = settings.GetFloat(p + "showtime", c.showTime);
  c.showFail = settings.GetBool(p + "showfail", c.showFail);
  c.initFail = settings.GetBool(p + "initfail", c.initFail);
  return c;
}

void ShownSlot::Show(double now, float showTime, std::function<void()> close) {
  close_ = std::move(close);
  // Zero means no timed close: the ad stays until CloseShown is called.
  until_ = showTime > 0 ? now + showTime : 0;
}

bool ShownSlot::CloseShown() {
  if (!close_) return false;
  // The slot is emptied before the callback runs, so a callback that calls Show again keeps its
  // new entry.
  std::function<void()> close = std::move(close_);
  close_ = nullptr;
  until_ = 0;
  close();
  return true;
}

void ShownSlot::Tick(double now) {
  if (close_ && until_ > 0 && now >= until_) CloseShown();
}

double SdkNow() { return Time::realtimeSinceStartupAsDouble(); }

bool Fills(float chance) {
  if (chance >= 1.f) return true;
  if (chance <= 0.f) return false;
  // The fixed seed repeats the same draws each run.
  static std::minstd_rand device(20260101);
  return std::uniform_real_distribution<float>(0.f, 1.f)(device) < chance;
}

}  // namespace engine::detail
