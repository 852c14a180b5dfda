/*
 * Publishes the two viewer components to the type registry, binding each string name to a C++
 * member or method, and adds a hook that resets the listener's statics.
 */
#include "devtools/log_viewer/register_log_viewer.h"

#include "devtools/log_viewer/log_message_ui.h"
#include "devtools/log_viewer/log_messages_listener.h"
#include "devtools/log_viewer/log_messages_ui.h"
#include "engine/core/reflect/type_registry.h"

void RegisterLogViewerComponents(engine::TypeRegistry& registry) {
  registry.Add<LogMessageUi>("LogMessageUi")
      .Field("text", &LogMessageUi::text)
      .Field("timeText", &LogMessageUi::timeText)
      .Field("logTypeText", &LogMessageUi::logTypeText)
      .Field("logTypeIcon", &LogMessageUi::logTypeIcon)
      .Operation("ShowMessage", &LogMessageUi::ShowMessage)
      .Operation("ShowStackTrace", &LogMessageUi::ShowStackTrace)
      .Operation("SwapText", &LogMessageUi::SwapText)
      .Operation("Zoom", &LogMessageUi::Zoom)
      .Operation("CopyToClipboard", &LogMessageUi::CopyToClipboard);
  // The string and the member may differ: "template" is a C++ keyword, so the member is template_.
  // CopyToClipboard has two overloads, so the cast picks the one without arguments; the bare
  // address would be ambiguous.
  registry.Add<LogMessagesUi>("LogMessagesUi")
      .Field("template", &LogMessagesUi::template_)
      .Field("zoomed", &LogMessagesUi::zoomed)
      .Operation("UpdateMessages", &LogMessagesUi::UpdateMessages)
      .Operation("ShowLogs", &LogMessagesUi::ShowLogs)
      .Operation("ShowWarnings", &LogMessagesUi::ShowWarnings)
      .Operation("ShowErros", &LogMessagesUi::ShowErros)
      .Operation("ShowAsserts", &LogMessagesUi::ShowAsserts)
      .Operation("ShowExceptions", &LogMessagesUi::ShowExceptions)
      .Operation("HideZoom", &LogMessagesUi::HideZoom)
      .Operation("CopyToClipboard", static_cast<void (LogMessagesUi::*)()>(&LogMessagesUi::CopyToClipboard))
      .Operation("Clear", &LogMessagesUi::Clear);
  // The listener's list and subscribers are static, so they would outlive a run without this.
  registry.AddResetHook([] { LogMessagesListener::ResetStatics(); });
}
