#include "engine/core/scene_builder.h"

#include <fstream>
#include <sstream>

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/reflect/type_name.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

using nlohmann::json;

namespace {

const char* const kObjectKeys[] = {"id", "name", "tag", "layer", "active", "transform", "components", "children", "template"};
const char* const kComponentKeys[] = {"id", "type", "enabled", "fields"};
const char* const kTransformKeys[] = {"position", "rotation", "scale"};

template <std::size_t N>
bool Known(const std::string& key, const char* const (&keys)[N]) {
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

// Line and column of a byte offset, both from 1.
std::pair<int, int> LineColumn(const std::string& text, std::size_t offset) {
  int line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

}  // namespace

SceneBuilder::SceneBuilder(World& world, const TypeRegistry& registry, ResourceCache* resources)
    : world_(world), registry_(registry), resources_(resources) {}

json SceneBuilder::ReadJsonFile(const std::string& file, const std::string& displayName,
                                std::vector<std::string>* errors) {
  auto fail = [&](const std::string& message) {
    std::string text = "SCENE: " + displayName + ": " + message;
    Debug::LogError(text);
    if (errors) errors->push_back(text);
    return json();
  };
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot open the file");
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    auto [line, column] = LineColumn(text, e.byte > 0 ? e.byte - 1 : 0);
    std::string what = e.what();
    auto pos = what.find("syntax error");
    return fail("syntax error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                (pos == std::string::npos ? what : what.substr(pos)));
  }
}

BuildResult SceneBuilder::BuildSceneFile(const std::string& file, const std::string& displayName) {
  BuildResult result;
  json doc = ReadJsonFile(file, displayName, &result.errors);
  if (doc.is_null()) return result;
  BuildResult built = BuildScene(doc, displayName);
  built.errors.insert(built.errors.begin(), result.errors.begin(), result.errors.end());
  return built;
}

BuildResult SceneBuilder::BuildScene(const json& doc, const std::string& displayName) {
  BuildResult result;
  LoadContext ctx(displayName, registry_, resources_);
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    ctx.Error("a scene file is an object with a list \"objects\"");
    result.errors = ctx.errors();
    return result;
  }
  for (const auto& [key, value] : doc.items())
    if (key != "objects") ctx.Error("unknown key '" + key + "'");
  result.parsed = true;
  for (const json& entry : doc["objects"])
    if (GameObject* root = BuildObject(entry, ctx, nullptr, "")) result.roots.push_back(root);
  ctx.objectPath.clear();
  ctx.RunFixups();
  result.errors = ctx.errors();
  return result;
}

BuildResult SceneBuilder::BuildTemplate(const json& doc, const std::string& displayName) {
  BuildResult result;
  LoadContext ctx(displayName, registry_, resources_);
  result.parsed = true;
  if (GameObject* root = BuildObject(doc, ctx, nullptr, "")) result.roots.push_back(root);
  ctx.RunFixups();
  result.errors = ctx.errors();
  return result;
}

GameObject* SceneBuilder::BuildObject(const json& entry, LoadContext& ctx, GameObject* parent,
                                      const std::string& parentPath) {
  ctx.component.clear();
  ctx.field.clear();
  if (!entry.is_object()) {
    ctx.objectPath = parentPath;
    ctx.Error("an object entry must be a JSON object");
    return nullptr;
  }
  if (entry.contains("template")) return BuildTemplateInstance(entry, ctx, parent, parentPath);
  std::string name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "GameObject";
  GameObject* object = world_.NewObject(name, 0);
  if (parent) world_.SetParent(*object, parent);
  FillObject(entry, *object, ctx, parentPath.empty() ? name : parentPath + "/" + name, false);
  return object;
}

void SceneBuilder::FillObject(const json& entry, GameObject& object, LoadContext& ctx, const std::string& path,
                              bool overrideByType) {
  ctx.objectPath = path;
  ApplyObjectKeys(entry, object, ctx);
  if (entry.contains("components")) BuildComponents(entry["components"], object, ctx, overrideByType);
  if (!entry.contains("children")) return;
  if (!entry["children"].is_array()) {
    ctx.Error("\"children\" must be a list");
    return;
  }
  for (const json& child : entry["children"]) BuildObject(child, ctx, &object, path);
}

GameObject* SceneBuilder::BuildTemplateInstance(const json& entry, LoadContext& ctx, GameObject* parent,
                                                const std::string& parentPath) {
  ctx.objectPath = parentPath;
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
  CopyContext map;
  GameObject* object = CopySubtree(*tmpl->root(), map);
  if (parent) world_.SetParent(*object, parent);
  std::string name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : object->name();
  object->SetName(name);
  FillObject(entry, *object, ctx, parentPath.empty() ? name : parentPath + "/" + name, true);
  return object;
}

void SceneBuilder::ApplyObjectKeys(const json& entry, GameObject& object, LoadContext& ctx) {
  ctx.component.clear();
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
    if (overrideByType || type->type == std::type_index(typeid(Transform)))
      for (const auto& c : object.components())
        if (std::type_index(typeid(*c)) == type->type) {
          component = c.get();
          break;
        }
    if (!component) {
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
    field->read(component, value, ctx);
  }
  ctx.field.clear();
}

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
      if (!c->IsAlive()) continue;
      const TypeInfo* type = registry_.Find(std::type_index(typeid(*c)));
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
        Debug::LogError("SCENE: Instantiate: component " + DemangledName(typeid(*c)) + " of '" + from->path() +
                        "' is not registered; it is not copied");
        continue;
      }
      Component* copy = type->add(*to);
      if (auto* b = dynamic_cast<const Behaviour*>(c.get())) static_cast<Behaviour*>(copy)->SetEnabled(b->enabled());
      map.Map(c.get(), copy);
      pending.push_back({c.get(), copy, type});
    }
  }
  for (const Pending& p : pending)
    for (const FieldInfo& f : p.type->fields) f.copy(*p.from, *p.to, map);
  return root;
}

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
