// Whether an SDL video driver shows anything: "dummy", "offscreen" and "evdev" draw nowhere.
// SDL falls back to them on a machine without a display; a window opens on one only when it
// was named in SDL_VIDEODRIVER (a comma-separated list). Shown by sdl_window_backend_test.cpp.
#pragma once

#include <string_view>

namespace engine::detail {

bool VideoDriverShowsNothing(std::string_view driver);
// Whether `requested` (SDL_VIDEODRIVER's value; null when unset) names `driver`.
bool VideoDriverRequested(std::string_view driver, const char* requested);

}  // namespace engine::detail
