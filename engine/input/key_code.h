// KeyCode: the keys the game reads (Escape for back, Return and KeypadEnter, arrows, Space,
// Backspace). Names are matched without case; arrows also go by the window's short names
// ("Left" for LeftArrow). Shown by tests/keys_test.cpp.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode { None, Backspace, Return, Escape, Space, KeypadEnter, UpArrow, DownArrow, RightArrow, LeftArrow };

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::LeftArrow) + 1;

// The key of a name ("Escape", "LeftArrow", "left"); none for an unknown name or "None".
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

}  // namespace engine
