/*
 * Adds the two scene components of the build tools to the engine's type registry, with the fields
 * and the one operation that can be reached by name.
 */
#include "devtools/build_tools/register_build_tools.h"

#include "devtools/build_tools/enable_on_debug.h"
#include "devtools/build_tools/set_font_tool.h"
#include "engine/core/reflect/type_registry.h"

void RegisterBuildToolsComponents(engine::TypeRegistry& registry) {
  registry.Add<SetFontTool>("SetFontTool")
      .Field("font", &SetFontTool::font)
      .Field("ignoreTags", &SetFontTool::ignoreTags)
      .Operation("FindDifferentFonts", &SetFontTool::FindDifferentFonts);
  registry.Add<EnableOnDebug>("EnableOnDebug").Field("debug", &EnableOnDebug::debug);
}
