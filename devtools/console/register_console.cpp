/*
 * Makes the console components known to the type registry by name, so the strings here and the C++
 * members must stay paired.
 */
#include "devtools/console/register_console.h"

#include "devtools/console/show_fps.h"
#include "devtools/console/simple_fps_meter.h"
#include "devtools/console/ui_console.h"
#include "engine/core/reflect/type_registry.h"

void RegisterConsoleComponents(engine::TypeRegistry& registry) {
  registry.Enum<UiConsole::InitMode>("UiConsole.InitMode", {{"Awake", UiConsole::InitMode::Awake},
                                                           {"Start", UiConsole::InitMode::Start},
                                                           {"OnPersistInit", UiConsole::InitMode::OnPersistInit}});
  registry.Add<UiConsole>("UiConsole")
      .Field("initMode", &UiConsole::initMode)
      .Field("linePfb", &UiConsole::linePfb)
      .Field("linesRoot", &UiConsole::linesRoot)
      .Operation("WriteLine", &UiConsole::WriteLine);
  registry.Add<ShowFPS>("ShowFPS").Field("text", &ShowFPS::text);
  registry.Add<SimpleFpsMeter>("SimpleFpsMeter");
  // The statics outlive a run: once a console has initialised, the line buffer is gone, and
  // without this hook the next run would have none for early lines.
  registry.AddResetHook([] { UiConsole::ResetStatics(); });
}
