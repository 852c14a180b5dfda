/*
 * Redraws the row pool from the listener's shared list. Enabling, each captured message, a real
 * filter change and Clear all lead to UpdateMessages, which recounts and refills the visible rows
 * from the whole list. Disabling only drops the subscription; the capture itself runs on.
 */
#include "devtools/log_viewer/log_messages_ui.h"

#include <cctype>
#include <string>

#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "foundation/extensions/ienumerable_extensions.h"

void LogMessagesUi::OnEnable() {
  HideZoom();
  LogMessagesListener::Start();
  // Shows what was captured while this viewer was disabled, since the subscription below covers
  // only later messages.
  UpdateMessages();
  LogMessagesListener::OnMessageRecieved.Add(this, &LogMessagesUi::UpdateMessages);
}

void LogMessagesUi::OnDisable() { LogMessagesListener::OnMessageRecieved.Remove(this, &LogMessagesUi::UpdateMessages); }

void LogMessagesUi::OnDestroy() { LogMessagesListener::Stop(); }

void LogMessagesUi::UpdateMessages() {
  const auto& captured = LogMessagesListener::messages;
  const int count = IEnumerableExtensions::Count(captured, [this](const auto& m) { return Shown(m.logType); });
  if (LogMessageUi* row = template_.get())
    while (static_cast<int>(messages_.size()) < count) {
      LogMessageUi* clone = engine::Instantiate(*row, row->transform().parent());
      if (!clone) break;
      messages_.push_back(clone);
    }
  // Example: with five captured messages, two of them excluded, and a pool of four, count is 3,
  // rows 0 to 2 are filled from the back of the list and row 3 is hidden. Without a template the
  // pool can be shorter than count, so the loop also stops at the pool's size.
  std::size_t shown = 0;
  for (auto it = captured.rbegin(); it != captured.rend() && shown < messages_.size(); ++it) {
    if (!Shown(it->logType)) continue;
    messages_[shown]->Setup(*it, this, true);
    messages_[shown]->gameObject().SetActive(true);
    ++shown;
  }
  for (std::size_t i = static_cast<std::size_t>(count); i < messages_.size(); ++i)
    messages_[i]->gameObject().SetActive(false);
}

void LogMessagesUi::Show(engine::LogType logType, bool value) {
  if (value)
    Include(logType);
  else
    Exclude(logType);
}

void LogMessagesUi::Include(engine::LogType logType) {
  if (excludeTypesFilter_.erase(logType) != 0) FilterChanged();
}

void LogMessagesUi::Exclude(engine::LogType logType) {
  if (excludeTypesFilter_.insert(logType).second) FilterChanged();
}

void LogMessagesUi::FilterChanged() {
  // An inactive viewer skips the redraw; OnEnable draws with the new filter later.
  if (gameObject().activeInHierarchy()) UpdateMessages();
}

void LogMessagesUi::ShowZoom(const LogMessagesListener::Message& message) {
  if (!zoomed) return;
  zoomed->Setup(message, this, false);
  zoomed->gameObject().SetActive(true);
}

void LogMessagesUi::HideZoom() {
  if (zoomed) zoomed->gameObject().SetActive(false);
}

void LogMessagesUi::CopyToClipboard() {
  const auto& captured = LogMessagesListener::messages;
  if (captured.empty()) return;
  std::string all;
  for (auto it = captured.rbegin(); it != captured.rend(); ++it)
    if (Shown(it->logType)) all += it->ToString() + "\n";
  // Stays true for an empty text, which is what a filter hiding every captured message yields, so
  // the clipboard keeps its content.
  bool blank = true;
  for (char c : all) blank = blank && std::isspace(static_cast<unsigned char>(c));
  if (!blank) engine::Clipboard::SetText(all);
}

void LogMessagesUi::CopyToClipboard(const LogMessagesListener::Message& message) {
  engine::Clipboard::SetText(message.ToString());
}

void LogMessagesUi::Clear() {
  // Other viewers are not told: their rows stay until their own next UpdateMessages.
  LogMessagesListener::messages.clear();
  UpdateMessages();
}
