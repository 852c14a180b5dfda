/*
 * Translates between key names and key codes by scanning one small table in both directions.
 * Several names may share a code, so a name read and written back comes out in its first listed
 * form.
 */
#include "engine/input/key_code.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// Order matters: KeyCodeName returns the first match, so full arrow names must stay above the
// short ones.
constexpr std::array<std::pair<std::string_view, KeyCode>, 13> kNames{{
    {"Backspace", KeyCode::Backspace},
    {"Return", KeyCode::Return},
    {"Escape", KeyCode::Escape},
    {"Space", KeyCode::Space},
    {"KeypadEnter", KeyCode::KeypadEnter},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"LeftArrow", KeyCode::LeftArrow},
    {"Up", KeyCode::UpArrow},
    {"Down", KeyCode::DownArrow},
    {"Right", KeyCode::RightArrow},
    {"Left", KeyCode::LeftArrow},
}};

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  for (const auto& [text, key] : kNames)
    if (SameText(text, name)) return key;
  return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
  for (const auto& [text, k] : kNames)
    if (k == key) return text;
  return "None";
}

}  // namespace engine
