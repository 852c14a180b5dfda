/*
 * A table row per digit says which segments are lit; Set applies it and then records the value, so
 * a refused number touches neither.
 */
#include "minigames/clock_timer/digit_number.h"

#include <array>

#include "engine/core/game_object.h"

namespace {

// Segments lit per digit, in the order T, B, TR, TL, M, BL, BR.
constexpr std::array<std::array<bool, 7>, 10> kFigures{{
    {1, 1, 1, 1, 0, 1, 1},  // 0
    {0, 0, 1, 0, 0, 0, 1},  // 1
    {1, 1, 1, 0, 1, 1, 0},  // 2
    {1, 1, 1, 0, 1, 0, 1},  // 3
    {0, 0, 1, 1, 1, 0, 1},  // 4
    {1, 1, 0, 1, 1, 0, 1},  // 5
    {1, 1, 0, 1, 1, 1, 1},  // 6
    {1, 0, 1, 0, 0, 0, 1},  // 7
    {1, 1, 1, 1, 1, 1, 1},  // 8
    {1, 1, 1, 1, 1, 0, 1},  // 9
}};

void Show(const engine::Ref<engine::GameObject>& segment, bool on) {
  if (segment) segment->SetActive(on);
}

}  // namespace

bool DigitNumber::Set(int v) {
  if (v < 0 || v > 9) return false;
  const auto& lit = kFigures[static_cast<std::size_t>(v)];
  // This order must match the columns of kFigures, or the figures light the wrong segments.
  const engine::Ref<engine::GameObject>* segments[] = {&T, &B, &TR, &TL, &M, &BL, &BR};
  for (std::size_t i = 0; i < lit.size(); ++i) Show(*segments[i], lit[i]);
  value = v;
  return true;
}

// Leaves value alone, so UpdateValue can bring the same digit back after Disable.
void DigitNumber::SetAllAcitve(bool active) {
  for (const auto* segment : {&T, &B, &TR, &TL, &M, &BL, &BR}) Show(*segment, active);
}
