// The colour-mix table: a vessel's four sorted slot codes as a key ("0114") give the palette
// index of its colour and the vessel index (place in ColorsManager::holes) that the mix makes
// right, or -1. Unknown keys give palette 16. Pure. Shown by tests/colour_mixing_test.cpp.
#pragma once

#include <string_view>

struct MixEntry {
  int palette = 16;      // index into ColorsManager::colors, 0..16
  int rightVessel = -1;  // index into ColorsManager::holes, or -1
};

MixEntry LookUpMix(std::string_view key);
