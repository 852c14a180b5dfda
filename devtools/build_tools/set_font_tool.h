// SetFontTool: reports every text of the active scene (inactive ones too) whose font is not the
// expected one, skipping objects with an ignored tag: "<font name or NULL> : <object name>",
// or "None found!". LookForFont runs it from a temporary object with the defaults.
// Shown by tests/build_tools_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/font.h"

class SetFontTool final : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Font> font;                // the expected font; none by default
  std::vector<std::string> ignoreTags = {"Debug"};  // objects with these tags are skipped

  void FindDifferentFonts();
  static void LookForFont();
};
