// LogMessageUi: one row of the log viewer (and its detail view): the message or its stack
// trace, the time, the type's name and an icon tinted by type at half alpha. Zoom and
// CopyToClipboard act only with an owner and a message. Shown by tests/log_viewer_test.cpp.
#pragma once

#include <optional>

#include "devtools/log_viewer/log_messages_listener.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class LogMessagesUi;

class LogMessageUi final : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;         // message or stack trace
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Text> logTypeText;
  engine::Ref<engine::Image> logTypeIcon;

  void Setup(const LogMessagesListener::Message& message, LogMessagesUi* owner, bool onlyTime);
  void ShowMessage();
  void ShowStackTrace();
  void SwapText();
  void Zoom();
  void CopyToClipboard();

  const std::optional<LogMessagesListener::Message>& message() const { return message_; }
  bool isMessageTextShown() const { return isMessageTextShown_; }
  static engine::Color IconColor(engine::LogType type);

 private:
  std::optional<LogMessagesListener::Message> message_;
  engine::Ref<LogMessagesUi> ui_;
  bool isMessageTextShown_ = false;
};
