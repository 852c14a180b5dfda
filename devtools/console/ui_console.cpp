/*
 * Scrolls by copying texts between a fixed set of rows, so no line objects are created after Init.
 * Awake, Start and OnPersistInit each call Init only for their own mode, and Init does its work
 * once.
 */
#include "devtools/console/ui_console.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace {

void SetLineText(engine::GameObject* line, std::string text) {
  if (auto* t = line ? line->GetComponent<engine::Text>() : nullptr) t->SetText(std::move(text));
}

std::string LineText(engine::GameObject* line) {
  auto* t = line ? line->GetComponent<engine::Text>() : nullptr;
  return t ? t->text : std::string();
}

}  // namespace

void UiConsole::Awake() {
  if (initMode == InitMode::Awake) Init();
}

void UiConsole::Start() {
  if (initMode == InitMode::Start) Init();
}

void UiConsole::OnPersistInit(PersistGameObject&) {
  if (initMode == InitMode::OnPersistInit) Init();
}

void UiConsole::Init() {
  if (initialised_) return;
  initialised_ = true;
  if (engine::GameObject* pfb = linePfb.get())
    for (int i = 0; i < LinesCountMax; ++i) {
      engine::GameObject* line = engine::Instantiate(*pfb, linesRoot.get());
      if (!line) continue;
      line->SetActive(true);
      SetLineText(line, "");
      lines_.push_back(line);
    }
  // Replay comes after the rows exist, or the lines would reach only the log; the buffer is
  // dropped last because this loop reads from it.
  if (linesBuffer)
    for (const std::string& line : *linesBuffer) WriteLine(line);
  inst = this;
  linesBuffer.reset();
}

void UiConsole::WriteLine(const std::string& line) {
  // Runs from the top so each text is read before it is overwritten. Writing i + 1 < size also
  // covers an empty list, where size - 1 would wrap.
  for (std::size_t i = 0; i + 1 < lines_.size(); ++i) SetLineText(lines_[i], LineText(lines_[i + 1]));
  if (!lines_.empty()) SetLineText(lines_.back(), line);
  engine::Debug::Log(line);
}

void UiConsole::Log(const std::string& text) { engine::Debug::Log(text); }

void UiConsole::ResetStatics() {
  inst = {};
  linesBuffer = std::vector<std::string>();
}
