// LogMessagesUi: the log viewer. Enabled, it starts the capture and shows the captured messages
// newest first in a pool of rows cloned from `template` (the pool only grows), skipping the
// excluded types; it follows every new message while enabled. Destroying a viewer stops the
// capture for the whole app. Clear empties the shared list. Shown by tests/log_viewer_test.cpp.
#pragma once

#include <set>
#include <vector>

#include "devtools/log_viewer/log_message_ui.h"
#include "devtools/log_viewer/log_messages_listener.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class LogMessagesUi final : public engine::Behaviour {
 public:
  engine::Ref<LogMessageUi> template_;  // the row template ("template" in scene data)
  engine::Ref<LogMessageUi> zoomed;     // the detail view

  void UpdateMessages();
  void ShowLogs(bool value) { Show(engine::LogType::Log, value); }
  void ShowWarnings(bool value) { Show(engine::LogType::Warning, value); }
  void ShowErros(bool value) { Show(engine::LogType::Error, value); }
  void ShowAsserts(bool value) { Show(engine::LogType::Assert, value); }
  void ShowExceptions(bool value) { Show(engine::LogType::Exception, value); }
  void Show(engine::LogType logType, bool value);
  void Include(engine::LogType logType);
  void Exclude(engine::LogType logType);
  void ShowZoom(const LogMessagesListener::Message& message);
  void HideZoom();
  void CopyToClipboard();
  void CopyToClipboard(const LogMessagesListener::Message& message);
  void Clear();

  const std::vector<LogMessageUi*>& rows() const { return messages_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool Shown(engine::LogType type) const { return excludeTypesFilter_.count(type) == 0; }
  void FilterChanged();

  std::set<engine::LogType> excludeTypesFilter_;
  std::vector<LogMessageUi*> messages_;  // the row pool
};
