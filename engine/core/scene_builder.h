// SceneBuilder: makes detached (staging) object trees from scene and template JSON, and copies
// object trees for Instantiate. Every problem in the data is logged with file, object path,
// component and field, and skipped; the rest is built. Shown by scene_loader_test.cpp and
// scene_bad_input_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/fwd.h"
#include "engine/core/json_read.h"
#include "engine/core/reflect/load_context.h"

namespace engine {

// Objects nest at most this deep in a scene or template (a root is level 1), templates included;
// deeper children are skipped with an error.
inline constexpr int kMaxObjectDepth = 256;

struct BuildResult {
  bool parsed = false;  // false: the file could not be read or parsed at all
  std::vector<GameObject*> roots;
  std::vector<std::string> errors;
};

// Object entry: {"id": 1, "name": "Door", "tag": "Untagged", "layer": 0, "active": true,
//   "transform": {"position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z]},
//   "components": [{"id": 2, "type": "Timer", "enabled": true, "fields": {...}}],
//   "children": [...]}
// or a template instance: {"template": "Path/In/Resources", "id": ..., "name": ..., "active": ...,
//   "transform": ..., "components": [overrides by type, or additions], "children": [additions]}.
// A scene file is {"objects": [entries]}; a template file is one entry.
class SceneBuilder {
 public:
  SceneBuilder(World& world, const TypeRegistry& registry, ResourceCache* resources);

  BuildResult BuildSceneFile(const std::string& file, const std::string& displayName);
  BuildResult BuildScene(const nlohmann::json& doc, const std::string& displayName);
  BuildResult BuildTemplate(const nlohmann::json& doc, const std::string& displayName);

  // Copies a subtree into staging; `map` receives original -> copy for every object and component.
  GameObject* CopySubtree(GameObject& original, CopyContext& map);

  // Reads a JSON file (its top-level array items->key item by item to items->handle, see
  // ParseJson); on failure logs "SCENE: <name>: <error>", returns discarded.
  static nlohmann::json ReadJsonFile(const std::string& file, const std::string& displayName,
                                     std::vector<std::string>* errors, const JsonItemHandler* items = nullptr);

 private:
  // A scene document is an object whose only key is the list "objects" (an unknown key is
  // reported and passed over); false, reported, when it is not.
  static bool CheckSceneKeys(const nlohmann::json& doc, LoadContext& ctx);
  // `depth` is the level of the object being built (a root is 1); ctx.objectPath holds its path.
  GameObject* BuildObject(const nlohmann::json& entry, LoadContext& ctx, GameObject* parent, int depth);
  GameObject* BuildTemplateInstance(const nlohmann::json& entry, LoadContext& ctx, GameObject* parent, int depth);
  // Object keys, components and children of an entry, onto a built or copied object.
  void FillObject(const nlohmann::json& entry, GameObject& object, LoadContext& ctx, int depth, bool overrideByType);
  void ApplyObjectKeys(const nlohmann::json& entry, GameObject& object, LoadContext& ctx);
  void ReadTransform(const nlohmann::json& j, GameObject& object, LoadContext& ctx);
  void BuildComponents(const nlohmann::json& list, GameObject& object, LoadContext& ctx, bool overrideByType);
  void ReadFields(const nlohmann::json& fields, Component& component, const TypeInfo& type, LoadContext& ctx);
  GameObject* CopyObjects(GameObject& original, GameObject* parent, CopyContext& map,
                          std::vector<std::pair<GameObject*, GameObject*>>& pairs);

  World& world_;
  const TypeRegistry& registry_;
  ResourceCache* resources_;
};

}  // namespace engine
