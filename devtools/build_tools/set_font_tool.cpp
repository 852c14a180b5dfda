/*
 * Compares the font of the scene's texts with the expected one and logs the differences, passing
 * each text as the log's context object.
 */
#include "devtools/build_tools/set_font_tool.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "foundation/progress/utils.h"

void SetFontTool::FindDifferentFonts() {
  bool found = false;
  for (engine::Text* text : Custom::Utils::GetAllObjectsInScene<engine::Text>()) {
    // Fonts are compared by identity, not by name. While no expected font is set, a text without a
    // font passes and one with a font is reported.
    if (text->font == font) continue;
    const std::string& tag = text->gameObject().tag();
    if (std::find(ignoreTags.begin(), ignoreTags.end(), tag) != ignoreTags.end()) continue;
    engine::Debug::Log((text->font ? text->font->name() : std::string("NULL")) + " : " + text->gameObject().name(),
                       text);
    found = true;
  }
  if (!found) engine::Debug::Log("None found!");
}

void SetFontTool::LookForFont() {
  engine::GameObject* object = engine::GameObject::Create("SetFontTool");
  SetFontTool* tool = object->AddComponent<SetFontTool>();
  // The destructor removes the temporary object on leaving the function, even when the scan
  // throws.
  struct DestroyAtExit {
    engine::GameObject* object;
    ~DestroyAtExit() { engine::DestroyImmediate(object); }
  } destroy{object};
  if (tool) tool->FindDifferentFonts();
}
