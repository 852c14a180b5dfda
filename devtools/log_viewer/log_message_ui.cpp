/*
 * Shows one log message in up to four optional UI parts and switches its main text between
 * condition and stack trace. Setup has to run first, as the other actions work on the copy it
 * stores.
 */
#include "devtools/log_viewer/log_message_ui.h"

#include <string>

#include "devtools/log_viewer/log_messages_ui.h"

namespace {

void SetText(engine::Text* target, std::string value) {
  if (target) target->SetText(std::move(value));
}

}  // namespace

engine::Color LogMessageUi::IconColor(engine::LogType type) {
  switch (type) {
    case engine::LogType::Error:
    case engine::LogType::Exception: return {1, 0, 0};
    case engine::LogType::Assert: return {0, 0, 1};
    case engine::LogType::Warning: return {1, 235.f / 255.f, 4.f / 255.f};
    case engine::LogType::Log: return {1, 1, 1};
  }
  // Reached only by a value outside the types listed above, which then shows as grey.
  return {0.5f, 0.5f, 0.5f};
}

void LogMessageUi::Setup(const LogMessagesListener::Message& message, LogMessagesUi* owner, bool onlyTime) {
  // Kept as a copy, so the row does not depend on the lifetime of the caller's message.
  message_ = message;
  ui_ = owner;
  // Returns a reused row to the message text if it was last showing a stack trace.
  ShowMessage();
  SetText(timeText.get(), onlyTime ? LongTimeText(message.time)
                                   : ShortDateText(message.time) + " - " + LongTimeText(message.time));
  SetText(logTypeText.get(), std::string(engine::LogTypeName(message.logType)));
  if (logTypeIcon) {
    engine::Color colour = IconColor(message.logType);
    colour.a = 0.5f;
    logTypeIcon->SetColor(colour);
  }
}

void LogMessageUi::ShowMessage() {
  SetText(text.get(), message_ ? message_->condition : std::string());
  isMessageTextShown_ = true;
}

void LogMessageUi::ShowStackTrace() {
  SetText(text.get(), message_ ? message_->stackTrace : std::string());
  isMessageTextShown_ = false;
}

void LogMessageUi::SwapText() {
  if (isMessageTextShown_)
    ShowStackTrace();
  else
    ShowMessage();
}

void LogMessageUi::Zoom() {
  if (ui_ && message_) ui_->ShowZoom(*message_);
}

void LogMessageUi::CopyToClipboard() {
  if (ui_ && message_) ui_->CopyToClipboard(*message_);
}
