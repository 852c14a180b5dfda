/*
 * Keeps the continue point in memory and in the preferences: the first read fills the copy in
 * memory, and SetName writes both.
 */
#include "quest/scenes/saved_scene.h"

#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "quest/root/simple_quest.h"
#include "quest/scenes/scene_loader.h"

const std::string& SavedScene::name() {
  // An optional tells "not read yet" from "read and empty".
  if (!_name) _name = engine::Prefs::GetString(std::string(PrefName), "");
  return *_name;
}

void SavedScene::SetName(const std::string& value) {
  _name = value;
  engine::Prefs::SetString(std::string(PrefName), value);
}

void SavedScene::Save() { SetName(engine::SceneManager::GetActiveScene().name()); }

void SavedScene::Load() {
  SimpleQuest* quest = SimpleQuest::Instance();
  if (quest && quest->Scenes()) quest->Scenes()->LoadScene(name(), 0.f);
}
