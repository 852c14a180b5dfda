// Lock puzzles that store their state write preference keys made of the scene name and their
// settings: two placed puzzles with the same key would share a saved state. Every scene of the
// build order is read (template entries with their template's components and the entry's
// overrides) and every such key must belong to one puzzle only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/json_read.h"
#include "engine/testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The member `key` of `j`, or an empty value of its kind.
const json& Member(const json& j, const char* key, bool object = false) {
  static const json emptyArray = json::array(), emptyObject = json::object();
  if (j.is_object())
    if (auto it = j.find(key); it != j.end()) return *it;
  return object ? emptyObject : emptyArray;
}

// Component entries of an object entry: its template's root components with the entry's
// overrides merged by type, then the entry's own types the template lacks.
std::vector<json> Components(const fs::path& content, const json& entry) {
  std::vector<json> out;
  if (entry.contains("template")) {
    const std::string file = entry["template"].get<std::string>() + ".prefab.json";
    const auto tpl = engine::ReadJsonFile(content / "Resources" / file);
    for (const json& c : Member(tpl.value, "components")) out.push_back(c);
  }
  for (const json& c : Member(entry, "components")) {
    bool merged = false;
    for (json& have : out)
      if (have.value("type", "") == c.value("type", "")) {
        for (const auto& [field, value] : Member(c, "fields", true).items()) have["fields"][field] = value;
        merged = true;
      }
    if (!merged) out.push_back(c);
  }
  return out;
}

// The keys one component writes, with the defaults of its fields.
std::vector<std::string> Keys(const std::string& scene, const json& c) {
  const json& f = Member(c, "fields", true);
  const std::string type = c.value("type", "");
  if (type == "RotationalLock") return {scene + f.value("id", "")};
  if (type == "DigitClock" && f.value("saveInPrefs", false)) {
    const std::string key = "TIMERS_" + f.value("prefsKey", "");
    return {key + "_H", key + "_M"};
  }
  if (type == "LockDigitsWindow" && f.value("saveInPrefs", false)) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < Member(f, "rollers").size(); ++i)
      keys.push_back("DGITLOCK_" + f.value("prefsKey", "") + std::to_string(i));
    return keys;
  }
  return {};
}

void Walk(const fs::path& content, const std::string& scene, const json& entry, const std::string& path,
          std::map<std::string, std::vector<std::string>>& owners) {
  const std::string name = path + entry.value("name", entry.value("template", std::string("GameObject")));
  for (const json& c : Components(content, entry))
    for (const std::string& key : Keys(scene, c)) owners[key].push_back(scene + ":" + name);
  for (const json& child : Member(entry, "children")) Walk(content, scene, child, name + "/", owners);
}

// "key: owner, owner" for every key written by more than one placed puzzle.
std::vector<std::string> SharedKeys(const fs::path& content) {
  std::map<std::string, std::vector<std::string>> owners;
  const auto build = engine::ReadJsonFile(content / "build.json");
  for (const json& s : Member(build.value, "scenes")) {
    if (!s.is_string()) continue;
    const std::string scene = s.get<std::string>();
    const auto file = engine::ReadJsonFile(content / "Scenes" / (scene + ".scene.json"));
    for (const json& entry : Member(file.value, "objects")) Walk(content, scene, entry, "", owners);
  }
  std::vector<std::string> shared;
  for (const auto& [key, who] : owners)
    if (who.size() > 1) shared.push_back(key + ": " + ::testing::PrintToString(who));
  return shared;
}

TEST(PuzzleKeys, TwoPuzzlesOnOneKeyAreFound) {
  engine::testing::TempDir dir("puzzle-keys");
  dir.Write("build.json", R"({"scenes": ["Room"]})");
  dir.Write("Resources/Lock.prefab.json", R"({"name": "Lock", "components": [
    {"type": "LockDigitsWindow", "fields": {"saveInPrefs": true, "prefsKey": "a", "rollers": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]}}]})");
  // "a" with eleven rollers writes "DGITLOCK_a10", as "a1" does with one; the dials share "Roomx".
  dir.Write("Scenes/Room.scene.json", R"({"objects": [
    {"template": "Lock"},
    {"name": "Other", "components": [{"type": "LockDigitsWindow", "fields": {"saveInPrefs": true, "prefsKey": "a1", "rollers": [1]}}]},
    {"name": "Desk", "children": [{"name": "Dial", "components": [{"type": "RotationalLock", "fields": {"id": "x"}}]}]},
    {"name": "Dial", "components": [{"type": "RotationalLock", "fields": {"id": "x"}}]},
    {"name": "Unsaved", "components": [{"type": "DigitClock", "fields": {"prefsKey": "c"}}]},
    {"template": "Lock", "name": "Quiet", "components": [{"type": "LockDigitsWindow", "fields": {"saveInPrefs": false}}]}]})");
  EXPECT_THAT(SharedKeys(dir.path()),
              ::testing::ElementsAre(R"(DGITLOCK_a10: { "Room:Lock", "Room:Other" })",
                                     R"(Roomx: { "Room:Desk/Dial", "Room:Dial" })"));
}

TEST(PuzzleKeys, TheSamplesPlacedPuzzlesEachHaveTheirOwnKeys) {
  EXPECT_THAT(SharedKeys(QUEST_DEFAULT_CONTENT), ::testing::IsEmpty());
}

}  // namespace
