// UiConsole: an on-screen block of 22 text lines; each written line enters at the bottom, the
// top one falls off, and the line goes to the engine log too. Lines written before any console
// existed are buffered and replayed by the first console to initialise, at the moment its
// initMode names. Main thread. Shown by tests/console_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "foundation/persist/persist_game_object.h"

class UiConsole final : public engine::Behaviour, public PersistGameObject::IOnPersistInitHandler {
 public:
  enum class InitMode { Awake = 0, Start = 1, OnPersistInit = 2 };
  static constexpr int LinesCountMax = 22;

  static inline engine::Ref<UiConsole> inst;
  // Lines waiting for a console; none once a console has initialised.
  static inline std::optional<std::vector<std::string>> linesBuffer = std::vector<std::string>();

  InitMode initMode = InitMode::Awake;
  engine::Ref<engine::GameObject> linePfb;    // a line: an object with a Text
  engine::Ref<engine::Transform> linesRoot;   // parent of the lines

  void WriteLine(const std::string& line);
  static void Log(const std::string& text);
  void OnPersistInit(PersistGameObject& persist) override;

  const std::vector<engine::GameObject*>& lines() const { return lines_; }
  static void ResetStatics();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Init();

  std::vector<engine::GameObject*> lines_;  // top first
  bool initialised_ = false;
};
