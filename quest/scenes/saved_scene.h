// SavedScene: the continue point, the name of the last played scene in the preference
// "SavedScene", read once per run into memory. SaveCurrScene makes its scene the continue point
// on its first frame. Shown by tests/scene_loader_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"

class SavedScene {
 public:
  SavedScene() = delete;
  static constexpr std::string_view PrefName = "SavedScene";

  // The continue point; empty when none was ever saved.
  static const std::string& name();
  static void SetName(const std::string& value);
  static bool isExists() { return !name().empty(); }
  // The active scene becomes the continue point.
  static void Save();
  // Loads the continue point through the quest root's loader, at once.
  static void Load();
  static void ResetStatics() { _name.reset(); }

 private:
  static inline std::optional<std::string> _name;
};

class SaveCurrScene final : public engine::Behaviour {
 public:
  void SaveThisAsCurrent() { SavedScene::Save(); }

 protected:
  void Start() override { SavedScene::Save(); }
};
