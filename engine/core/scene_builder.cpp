/*
 * Builds GameObject trees from JSON entries and copies existing trees. BuildSceneFile, BuildScene
 * and BuildTemplate open a LoadContext, send entries through BuildObject and FillObject, which
 * recurse into the children, and run the context's fixups last, once the ids of the whole document
 * are defined. A template entry goes through BuildTemplateInstance instead, which copies the
 * template's tree with CopySubtree and lays the entry over the copy with the same FillObject. The
 * context carries the object path, component and field an error is reported under, so the methods
 * must set and clear these as they move from entry to entry.
 */
#include "engine/core/scene_builder.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/asset.h"
#include "engine/core/json_read.h"
#include "engine/core/log.h"
#include "engine/core/reflect/type_name.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

using nlohmann::json;

namespace {

// Keys ApplyObjectKeys lets pass. "components", "children" and "template" are listed although it
// has no branch for them, because FillObject and BuildObject read them; without them here a
// correct entry would be reported for unknown keys.
const char* const kObjectKeys[] = {"id", "name", "tag", "layer", "active", "transform", "components", "children", "template"};
const char* const kComponentKeys[] = {"id", "type", "enabled", "fields"};
// ReadTransform takes a listed key that is neither position nor rotation as the scale, so a key
// added here needs a branch of its own there.
const char* const kTransformKeys[] = {"position", "rotation", "scale"};

template <std::size_t N>
bool Known(const std::string& key, const char* const (&keys)[N]) {
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

// Levels of the subtree under `root`, the root included.
int SubtreeHeight(GameObject& root) {
  // Walks with its own stack, so a deep tree costs heap rather than call depth. A lone root gives
  // 1; a root with a child and a grandchild gives 3.
  int height = 0;
  std::vector<std::pair<GameObject*, int>> stack{{&root, 1}};
  while (!stack.empty()) {
    auto [object, level] = stack.back();
    stack.pop_back();
    height = std::max(height, level);
    for (GameObject* child : object->children()) stack.emplace_back(child, level + 1);
  }
  return height;
}

// Appends "/name" (or "name" at the top) to the object path and takes it off again on leaving.
class PathLevel {
 public:
  // The mark is taken before the slash is added, so leaving removes both. From "Door", entering
  // "Handle" gives "Door/Handle" with mark 4, and cutting back to 4 leaves "Door".
  PathLevel(std::string& path, const std::string& name) : path_(path), mark_(path.size()) {
    if (!path_.empty()) path_ += '/';
    path_ += name;
  }
  ~PathLevel() { path_.resize(mark_); }
  // A copy would cut the shared path a second time when it went, perhaps after other levels had
  // been added.
  PathLevel(const PathLevel&) = delete;
  PathLevel& operator=(const PathLevel&) = delete;

 private:
  std::string& path_;
  std::size_t mark_;
};

}  // namespace

// `resources` may be null; template entries are then reported as missing. The world and the
// registry are held by reference and must outlive the builder.
SceneBuilder::SceneBuilder(World& world, const TypeRegistry& registry, ResourceCache* resources)
    : world_(world), registry_(registry), resources_(resources) {}

json SceneBuilder::ReadJsonFile(const std::string& file, const std::string& displayName,
                                std::vector<std::string>* errors, const JsonItemHandler* items) {
  JsonResult read = engine::ReadJsonFile(file, items);
  if (read.ok()) return std::move(read.value);
  std::string text = "SCENE: " + displayName + ": " + read.error;
  Debug::LogError(text);
  if (errors) errors->push_back(text);
  // Discarded differs from a JSON null, which is a valid document, so callers can tell a failed
  // read from a file that holds null.
  return json(json::value_t::discarded);
}

BuildResult SceneBuilder::BuildSceneFile(const std::string& file, const std::string& displayName) {
  BuildResult result;
  LoadContext ctx(displayName, registry_, resources_);
  // The objects are built as the file is read, each entry freed once built, so that a large
  // scene's document is never whole in memory beside its objects.
  const JsonItemHandler objects{"objects", [&](json& entry) {
                                  if (GameObject* root = BuildObject(entry, ctx, nullptr, 1))
                                    result.roots.push_back(root);
                                }};
  // ReadJsonFile logs its failures without going through ctx, so they are gathered apart.
  std::vector<std::string> readErrors;
  json doc = ReadJsonFile(file, displayName, &readErrors, &objects);
  if (doc.is_discarded() || !CheckSceneKeys(doc, ctx)) {
    // An unreadable file builds nothing: what was built before the fault goes again.
    for (GameObject* root : result.roots) world_.DestroyImmediate(*root);
    result.roots.clear();
    result.errors = doc.is_discarded() ? readErrors : ctx.errors();
    return result;
  }
  result.parsed = true;
  ctx.RunFixups();
  // Taken after the fixups so that errors reported by them are included.
  result.errors = ctx.errors();
  return result;
}

bool SceneBuilder::CheckSceneKeys(const json& doc, LoadContext& ctx) {
  // `contains` has to come first: on a const document, `[]` with a missing key is undefined in
  // nlohmann::json, not an insertion.
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    ctx.Error("a scene file is an object with a list \"objects\"");
    return false;
  }
  for (const auto& [key, value] : doc.items())
    if (key != "objects") ctx.Error("unknown key '" + key + "'");
  return true;
}

BuildResult SceneBuilder::BuildScene(const json& doc, const std::string& displayName) {
  BuildResult result;
  LoadContext ctx(displayName, registry_, resources_);
  if (!CheckSceneKeys(doc, ctx)) {
    result.errors = ctx.errors();
    return result;
  }
  // Says that the document has the right shape, not that its entries could be built; an entry that
  // fails shows up in `errors`.
  result.parsed = true;
  for (const json& entry : doc["objects"])
    if (GameObject* root = BuildObject(entry, ctx, nullptr, 1)) result.roots.push_back(root);
  ctx.RunFixups();
  result.errors = ctx.errors();
  return result;
}

BuildResult SceneBuilder::BuildTemplate(const json& doc, const std::string& displayName) {
  BuildResult result;
  LoadContext ctx(displayName, registry_, resources_);
  // There is no outer shape to check, so this is set even when the entry then yields no root; the
  // caller learns that from an empty `roots`.
  result.parsed = true;
  if (GameObject* root = BuildObject(doc, ctx, nullptr, 1)) result.roots.push_back(root);
  ctx.RunFixups();
  result.errors = ctx.errors();
  return result;
}

// Returns null, with the error reported, when the entry is not an object or its template cannot be
// used. Faults further inside an entry still yield an object.
GameObject* SceneBuilder::BuildObject(const json& entry, LoadContext& ctx, GameObject* parent, int depth) {
  ctx.component.clear();
  ctx.field.clear();
  if (!entry.is_object()) {
    ctx.Error("an object entry must be a JSON object");
    return nullptr;
  }
  if (entry.contains("template")) return BuildTemplateInstance(entry, ctx, parent, depth);
  std::string name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "GameObject";
  GameObject* object = world_.NewObject(name, 0);
  if (parent) world_.SetParent(*object, parent);
  // Lives until FillObject has returned, so the children's paths are built on this one.
  PathLevel level(ctx.objectPath, name);
  FillObject(entry, *object, ctx, depth, false);
  return object;
}

void SceneBuilder::FillObject(const json& entry, GameObject& object, LoadContext& ctx, int depth, bool overrideByType) {
  ApplyObjectKeys(entry, object, ctx);
  if (entry.contains("components")) BuildComponents(entry["components"], object, ctx, overrideByType);
  if (!entry.contains("children")) return;
  const json& children = entry["children"];
  ctx.component.clear();
  ctx.field.clear();
  if (!children.is_array()) {
    ctx.Error("\"children\" must be a list");
    return;
  }
  // An empty list is accepted even at the deepest level, so it is passed over before the depth is
  // tested.
  if (children.empty()) return;
  // An object at level 255 may still have children, at 256; one at 256 may not.
  if (depth >= kMaxObjectDepth) {
    ctx.Error("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels; the children are skipped");
    return;
  }
  // A child that fails has already been reported and its null result is dropped; its siblings are
  // still built.
  for (const json& child : children) BuildObject(child, ctx, &object, depth + 1);
}

// The entry is applied to a copy, so the template's own tree stays unchanged for the next
// instance. What the entry leaves out keeps the template's value.
GameObject* SceneBuilder::BuildTemplateInstance(const json& entry, LoadContext& ctx, GameObject* parent, int depth) {
  const json& pathValue = entry["template"];
  if (!pathValue.is_string()) {
    ctx.Error("\"template\" must be a resource path");
    return nullptr;
  }
  std::string templatePath = pathValue.get<std::string>();
  auto tmpl = resources_ ? std::static_pointer_cast<Template>(resources_->Load(typeid(Template), templatePath)) : nullptr;
  if (!tmpl || !tmpl->root()) {
    ctx.Error("missing template '" + templatePath + "'");
    return nullptr;
  }
  // The instance's root itself takes level `depth`, hence the minus one: at depth 255 a template
  // of height 2 gives 254 + 2 = 256 and fits, one of height 3 gives 257 and is refused. Testing
  // before the copy means a refused template leaves nothing to destroy.
  if (depth - 1 + SubtreeHeight(*tmpl->root()) > kMaxObjectDepth) {
    ctx.Error("the template '" + templatePath + "' would nest objects deeper than " +
              std::to_string(kMaxObjectDepth) + " levels; it is skipped");
    return nullptr;
  }
  CopyContext map;
  GameObject* object = CopySubtree(*tmpl->root(), map);
  if (parent) world_.SetParent(*object, parent);
  // Without a usable name the template's own is kept, not the "GameObject" a plain entry falls
  // back to.
  std::string name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : object->name();
  object->SetName(name);
  PathLevel level(ctx.objectPath, name);
  FillObject(entry, *object, ctx, depth, true);
  return object;
}

void SceneBuilder::ApplyObjectKeys(const json& entry, GameObject& object, LoadContext& ctx) {
  ctx.component.clear();
  // nlohmann::json keeps its keys sorted, so they are applied in alphabetical order whatever their
  // order in the file.
  for (const auto& [key, value] : entry.items()) {
    ctx.field.clear();
    if (!Known(key, kObjectKeys)) {
      ctx.Error("unknown key '" + key + "'");
      continue;
    }
    ctx.field = key;
    if (key == "id") {
      if (value.is_number_integer())
        ctx.DefineId(value.get<long long>(), &object);
      else
        ctx.Error("expected an integer id");
    } else if (key == "name") {
      // The name was chosen when the object was made, because the error path needs it by then; a
      // wrong type is reported here, after the fallback has been used.
      if (!value.is_string()) ctx.Error("expected a string");
    } else if (key == "tag") {
      if (value.is_string())
        object.SetTag(value.get<std::string>());
      else
        ctx.Error("expected a string");
    } else if (key == "layer") {
      if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < 32)
        object.SetLayer(value.get<int>());
      else
        ctx.Error("expected a layer number from 0 to 31");
    } else if (key == "active") {
      if (value.is_boolean())
        object.SetActive(value.get<bool>());
      else
        ctx.Error("expected true or false");
    } else if (key == "transform") {
      ReadTransform(value, object, ctx);
    }
  }
  ctx.field.clear();
}

void SceneBuilder::ReadTransform(const json& j, GameObject& object, LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected an object with position, rotation and scale");
    return;
  }
  Transform& t = object.transform();
  for (const auto& [key, value] : j.items()) {
    ctx.field = "transform." + key;
    if (!Known(key, kTransformKeys)) {
      ctx.Error("unknown key");
      continue;
    }
    if (key == "position") {
      // Reading starts from the present value, so whatever the reader leaves untouched is kept.
      // The same holds for rotation and scale.
      Vector3 p = t.localPosition();
      FieldTraits<Vector3>::Read(value, p, ctx);
      t.SetLocalPosition(p);
    } else if (key == "rotation") {
      Quaternion q = t.localRotation();
      FieldTraits<Quaternion>::Read(value, q, ctx);
      t.SetLocalRotation(q);
    } else {
      Vector3 s = t.localScale();
      FieldTraits<Vector3>::Read(value, s, ctx);
      t.SetLocalScale(s);
    }
  }
  ctx.field.clear();
}

void SceneBuilder::BuildComponents(const json& list, GameObject& object, LoadContext& ctx, bool overrideByType) {
  if (!list.is_array()) {
    ctx.Error("\"components\" must be a list");
    return;
  }
  for (const json& entry : list) {
    ctx.component.clear();
    ctx.field.clear();
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      ctx.Error("a component entry needs a \"type\"");
      continue;
    }
    const std::string typeName = entry["type"].get<std::string>();
    ctx.component = typeName;
    for (const auto& [key, value] : entry.items())
      if (!Known(key, kComponentKeys)) ctx.Error("unknown key '" + key + "'");
    const TypeInfo* type = registry_.Find(typeName);
    if (!type) {
      ctx.Error("unknown component type");
      continue;
    }
    Component* component = nullptr;
    // A Transform is looked up even for a plain entry, because an object already has one.
    // Otherwise only a template instance reuses a held component, and the first of that exact type
    // wins: two "Timer" entries add two Timers to a plain object, but over a template with one
    // Timer both change that one.
    if (overrideByType || type->type == std::type_index(typeid(Transform)))
      for (const auto& c : object.components())
        if (const Component& held = *c; std::type_index(typeid(held)) == type->type) {
          component = c.get();
          break;
        }
    if (!component) {
      // Tested after the search, so an entry can still override a held component whose type has no
      // factory.
      if (!type->add) {
        ctx.Error("the type cannot be added (it is abstract)");
        continue;
      }
      component = type->add(object);
    }
    if (entry.contains("id")) {
      if (entry["id"].is_number_integer())
        ctx.DefineId(entry["id"].get<long long>(), component);
      else
        ctx.Error("expected an integer id");
    }
    if (entry.contains("enabled")) {
      auto* behaviour = dynamic_cast<Behaviour*>(component);
      if (!entry["enabled"].is_boolean())
        ctx.Error("\"enabled\" must be true or false");
      else if (!behaviour)
        ctx.Error("only behaviours can be disabled");
      else
        behaviour->SetEnabled(entry["enabled"].get<bool>());
    }
    if (entry.contains("fields")) ReadFields(entry["fields"], *component, *type, ctx);
  }
  ctx.component.clear();
  ctx.field.clear();
}

// Fields the entry leaves out keep what the component holds: its initial values if it was just
// added, the template's if it is being overridden.
void SceneBuilder::ReadFields(const json& fields, Component& component, const TypeInfo& type, LoadContext& ctx) {
  if (!fields.is_object()) {
    ctx.Error("\"fields\" must be an object");
    return;
  }
  for (const auto& [key, value] : fields.items()) {
    ctx.field = key;
    const FieldInfo* field = type.FindField(key);
    if (!field) {
      ctx.Error("unknown field");
      continue;
    }
    // A reader that throws on odd data (a JSON conversion, a number parse) fails this field only.
    try {
      field->read(component, value, ctx);
    } catch (const std::exception& e) {
      ctx.Error(std::string("unreadable value (") + e.what() + ")");
    }
  }
  ctx.field.clear();
}

// Works in three passes: the objects, then their components, then the field values. `map` is thus
// complete before a field is copied, so a reference from a component on the root to one on a child
// can be turned into a reference to the child's copy.
GameObject* SceneBuilder::CopySubtree(GameObject& original, CopyContext& map) {
  std::vector<std::pair<GameObject*, GameObject*>> pairs;
  GameObject* root = CopyObjects(original, nullptr, map, pairs);
  struct Pending {
    const Component* from;
    Component* to;
    const TypeInfo* type;
  };
  std::vector<Pending> pending;
  for (auto& [from, to] : pairs) {
    for (const auto& c : from->components()) {
      // A dead component gets no counterpart, so `map` has no entry for it.
      if (!c->IsAlive()) continue;
      const Component& held = *c;
      const TypeInfo* type = registry_.Find(std::type_index(typeid(held)));
      // The new object comes with a transform, so a plain one is filled in, not added; a
      // registered type of another kind is added through its factory. The pose is set by hand, so
      // it is copied even when the transform's type is not registered.
      if (c.get() == &from->transform()) {
        Component* t = &to->transform();
        if (type && type->type != std::type_index(typeid(Transform)) && type->add) t = type->add(*to);
        if (auto* tt = dynamic_cast<Transform*>(t)) {
          tt->SetLocalPosition(from->transform().localPosition());
          tt->SetLocalRotation(from->transform().localRotation());
          tt->SetLocalScale(from->transform().localScale());
        }
        map.Map(c.get(), t);
        if (type) pending.push_back({c.get(), t, type});
        continue;
      }
      if (!type || !type->add) {
        Debug::LogError("SCENE: Instantiate: component " + DemangledName(typeid(held)) + " of '" + from->path() +
                        "' is not registered; it is not copied");
        continue;
      }
      Component* copy = type->add(*to);
      // The static_cast holds because `copy` comes from the factory registered for the exact type
      // of `c`, which was just found to be a Behaviour.
      if (auto* b = dynamic_cast<const Behaviour*>(c.get())) static_cast<Behaviour*>(copy)->SetEnabled(b->enabled());
      map.Map(c.get(), copy);
      pending.push_back({c.get(), copy, type});
    }
  }
  for (const Pending& p : pending)
    for (const FieldInfo& f : p.type->fields) f.copy(*p.from, *p.to, map);
  return root;
}

// Links the copy to its parent, records it, then recurses, so `pairs` lists parents before their
// children and siblings keep their order. The object's own active flag is copied, not the state it
// inherits.
GameObject* SceneBuilder::CopyObjects(GameObject& original, GameObject* parent, CopyContext& map,
                                      std::vector<std::pair<GameObject*, GameObject*>>& pairs) {
  GameObject* copy = world_.NewObject(original.name(), 0);
  if (parent) world_.SetParent(*copy, parent);
  copy->SetTag(original.tag());
  copy->SetLayer(original.layer());
  copy->SetActive(original.activeSelf());
  map.Map(&original, copy);
  pairs.emplace_back(&original, copy);
  for (GameObject* child : original.children()) CopyObjects(*child, copy, map, pairs);
  return copy;
}

}  // namespace engine
