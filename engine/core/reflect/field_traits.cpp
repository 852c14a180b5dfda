/*
 * Turns parsed JSON into field values, and copies struct and event fields between objects. Readers
 * report a misfit through ctx.Error and return instead of throwing. Event calls are read in two
 * steps: the shape of an entry is checked at once, while its target, overload and argument wait in
 * ctx.Defer, because the target may be an object that comes later in the file. ctx.field holds the
 * path of the value being read; nested readers extend it and put it back.
 */
#include "engine/core/reflect/field_traits.h"

#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/json_read.h"
#include "engine/core/reflect/type_name.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/core/resources.h"
#include "engine/math/color.h"

namespace engine::detail {

using nlohmann::json;

// Writes to out only after every element has passed, so a failed read leaves the caller's values
// alone. When the list is shorter than maxCount, the remaining slots also keep what the caller put
// there. out needs room for maxCount floats.
bool ReadFloats(const json& j, float* out, int minCount, int maxCount, LoadContext& ctx) {
  auto fail = [&] {
    ctx.Error(minCount == maxCount ? "expected a list of " + std::to_string(minCount) + " numbers"
                                   : "expected a list of " + std::to_string(minCount) + " to " +
                                         std::to_string(maxCount) + " numbers");
    return false;
  };
  if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > maxCount) return fail();
  for (const json& v : j)
    if (!JsonGet<float>(v)) return fail();
  for (std::size_t i = 0; i < j.size(); ++i) out[i] = *JsonGet<float>(j[i]);
  return true;
}

// Accepts a registered name or a registered number. With only 0 and 1 registered, the number 2 is
// an error and is not cast to the enum. out changes only when the result is true.
bool ReadEnum(const json& j, const std::type_info& type, std::int64_t& out, LoadContext& ctx) {
  const EnumInfo* info = ctx.registry().FindEnum(std::type_index(type));
  if (!info) {
    ctx.Error("enum type " + DemangledName(type) + " is not registered");
    return false;
  }
  if (j.is_string()) {
    const std::string& name = j.get_ref<const std::string&>();
    for (const auto& [n, v] : info->values)
      if (n == name) {
        out = v;
        return true;
      }
    ctx.Error("unknown value '" + name + "' of " + info->name);
    return false;
  }
  // The JSON library parses 1.0 as a float, so it does not pass this test and ends in the last
  // error.
  if (j.is_number_integer()) {
    std::int64_t v = j.get<std::int64_t>();
    for (const auto& entry : info->values)
      if (entry.second == v) {
        out = v;
        return true;
      }
    ctx.Error("unknown value " + std::to_string(v) + " of " + info->name);
    return false;
  }
  ctx.Error("expected a value name of " + info->name);
  return false;
}

// Walks the keys present in the JSON, not the registered fields, so a field the file leaves out
// keeps the value already in out. out must point to an object of the given type, since the field
// readers get only a void pointer.
void ReadStruct(const json& j, std::type_index type, void* out, LoadContext& ctx) {
  const StructInfo* info = ctx.registry().FindStruct(type);
  if (!info) {
    ctx.Error("data type is not registered");
    return;
  }
  if (!j.is_object()) {
    ctx.Error("expected an object of " + info->name);
    return;
  }
  // Each key is appended to this saved path, not to the last one: inside "stats", hp and mp become
  // stats.hp and stats.mp.
  std::string field = ctx.field;
  for (const auto& [key, value] : j.items()) {
    ctx.field = field + "." + key;
    const StructInfo::Field* f = nullptr;
    for (const auto& candidate : info->fields)
      if (candidate.name == key) f = &candidate;
    if (!f)
      ctx.Error("unknown field of " + info->name);
    else
      f->read(out, value, ctx);
  }
  ctx.field = field;
}

// Consults Types(), not a context's registry as ReadStruct does, so the type must be registered
// there. If it is not, the result is false, with dst untouched and no message.
bool CopyStruct(std::type_index type, const void* src, void* dst, CopyContext& ctx) {
  const StructInfo* info = Types().FindStruct(type);
  if (!info) return false;
  for (const auto& f : info->fields) f.copy(src, dst, ctx);
  return true;
}

// An id can be found only once its object exists, so this belongs in a deferred step. A JSON null
// ends in the last error; a caller that allows empty references must test for null first, as
// ReadArgument does.
Object* ResolveReference(const json& j, LoadContext& ctx) {
  if (j.is_number_integer()) {
    long long id = j.get<long long>();
    Object* o = ctx.Lookup(id);
    if (!o) ctx.Error("dangling reference " + std::to_string(id));
    return o;
  }
  if (j.is_object() && j.contains("template") && j["template"].is_string()) {
    const std::string& path = j["template"].get_ref<const std::string&>();
    // Without a resource source the template counts as missing. The static cast relies on Load
    // returning the type it was asked for.
    auto t = ctx.resources() ? std::static_pointer_cast<Template>(ctx.resources()->Load(typeid(Template), path))
                             : nullptr;
    if (!t || !t->root()) {
      ctx.Error("missing template '" + path + "'");
      return nullptr;
    }
    return t->root();
  }
  ctx.Error("expected an object id, {\"template\": path} or null");
  return nullptr;
}

// A game object stands for itself and a component for its owner; any other object, or null, gives
// nullptr.
GameObject* GameObjectOf(Object* o) {
  if (auto* g = dynamic_cast<GameObject*>(o)) return g;
  if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
  return nullptr;
}

// Calls pick only for a game object. A component referenced directly passes through unchecked, and
// the dynamic_cast in FieldTraits<Ref<T>>::Read then rejects a wrong type.
Object* AsComponentTarget(Object* target, const std::function<Object*(GameObject&)>& pick) {
  if (auto* g = dynamic_cast<GameObject*>(target)) return pick(*g);
  return target;
}

// Null is a valid empty asset and gives no error, unlike a path that loads nothing. The caller
// casts the result statically, so Load must honour the requested type.
std::shared_ptr<Asset> LoadAsset(const json& j, std::type_index type, LoadContext& ctx) {
  if (j.is_null()) return nullptr;
  if (!j.is_string()) {
    ctx.Error("expected a resource path");
    return nullptr;
  }
  const std::string& path = j.get_ref<const std::string&>();
  std::shared_ptr<Asset> asset = ctx.resources() ? ctx.resources()->Load(type, path) : nullptr;
  if (!asset) ctx.Error("missing resource '" + path + "'");
  return asset;
}

namespace {

// Fixed argument of a bound call, read for the operation's parameter kind.
bool ReadArgument(const json& j, ArgKind kind, ArgValue& out, LoadContext& ctx) {
  // A case that meets the wrong JSON type breaks to the shared error at the end. Failures in
  // ReadFloats and ResolveReference return false directly, as those have already reported.
  switch (kind) {
    case ArgKind::None: return true;
    case ArgKind::Bool:
      if (!j.is_boolean()) break;
      out = j.get<bool>();
      return true;
    case ArgKind::Int:
      // Reads 64 bits before narrowing, so 3000000000 is refused instead of wrapping.
      if (!j.is_number_integer() || !std::in_range<int>(j.get<std::int64_t>())) break;
      out = j.get<int>();
      return true;
    case ArgKind::Float:
      // Integers pass as well, so 2 becomes 2.f.
      if (!j.is_number()) break;
      out = j.get<float>();
      return true;
    case ArgKind::String:
      if (!j.is_string()) break;
      out = j.get<std::string>();
      return true;
    case ArgKind::Vector2: {
      float f[2] = {};
      if (!ReadFloats(j, f, 2, 2, ctx)) return false;
      out = Vector2{f[0], f[1]};
      return true;
    }
    case ArgKind::Vector2Int:
      if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer()) break;
      out = Vector2Int{j[0].get<int>(), j[1].get<int>()};
      return true;
    case ArgKind::Object: {
      if (j.is_null()) {
        out = Ref<Object>();
        return true;
      }
      Object* o = ResolveReference(j, ctx);
      if (!o) return false;
      out = Ref<Object>(o);
      return true;
    }
  }
  ctx.Error("argument " + j.dump() + " does not fit a parameter of kind " + std::string(ArgKindName(kind)));
  return false;
}

// The component (or object) that a bound call names, and the type that lists its operations.
std::pair<Object*, const TypeInfo*> CallTarget(Object* target, const std::string& typeName, LoadContext& ctx) {
  // Without a type name the referenced object itself is the target. With one, the search covers
  // the owning game object, so a reference to one component can reach a sibling; the first
  // component with that name wins.
  const TypeRegistry& reg = ctx.registry();
  GameObject* go = dynamic_cast<GameObject*>(target);
  if (!typeName.empty()) {
    // The game object is not in its own component list, so its name is handled before the search.
    if (typeName == "GameObject") {
      GameObject* g = GameObjectOf(target);
      return {g, g ? &reg.gameObjectType() : nullptr};
    }
    GameObject* owner = GameObjectOf(target);
    if (owner)
      for (const auto& c : owner->components()) {
        // Through a reference typeid gives the most derived type, so a component is found by the
        // name of its own class, not of a base.
        const Component& held = *c;
        const TypeInfo* ti = reg.Find(std::type_index(typeid(held)));
        if (ti && ti->name == typeName) return {c.get(), ti};
      }
    ctx.Error("the target has no component " + typeName);
    return {nullptr, nullptr};
  }
  if (go) return {go, &reg.gameObjectType()};
  const TypeInfo* ti = reg.Find(std::type_index(typeid(*target)));
  if (!ti) ctx.Error("the target's type is not registered");
  return {target, ti};
}

}  // namespace

// Clears the calls at once and adds the valid ones when the deferred steps run, so the list is
// incomplete until then. The event must stay at the same address meanwhile, as each step holds a
// reference to it.
void ReadEvent(const json& j, EventBase& event, LoadContext& ctx) {
  event.SetPersistentCalls({});
  if (!j.is_array()) {
    ctx.Error("expected a list of calls");
    return;
  }
  std::string field = ctx.field;
  for (std::size_t i = 0; i < j.size(); ++i) {
    ctx.field = field + "[" + std::to_string(i) + "]";
    const json& entry = j[i];
    if (!entry.is_object() || !entry.contains("target") || !entry.contains("call") || !entry["call"].is_string()) {
      ctx.Error("a call needs \"target\" and \"call\"");
      continue;
    }
    // An unknown key is reported, but the call is still bound; the malformed entries around this
    // check are skipped.
    for (const auto& [key, value] : entry.items())
      if (key != "target" && key != "call" && key != "type" && key != "arg" && key != "dynamic")
        ctx.Error("unknown key '" + key + "' in a call");
    if (entry.contains("type") && !entry["type"].is_string()) {
      ctx.Error("\"type\" must be a component type name");
      continue;
    }
    if (entry.contains("dynamic") && !entry["dynamic"].is_boolean()) {
      ctx.Error("\"dynamic\" must be true or false");
      continue;
    }
    // Copies the entry so that the step does not depend on the JSON document still being there.
    ctx.Defer([&event, entry](LoadContext& c) {
      Object* raw = ResolveReference(entry["target"], c);
      if (!raw) return;
      auto [target, type] = CallTarget(raw, entry.value("type", std::string()), c);
      if (!target || !type) return;
      const std::string& name = entry["call"].get_ref<const std::string&>();
      // Shows that the name exists, and stays the choice when no overload below fits better.
      const OperationInfo* op = type->FindOperation(name);
      if (!op) {
        c.Error("unknown operation '" + name + "' of " + type->name);
        return;
      }
      // Overloads: the one taking what the event passes, a value when the call gives one, else none.
      const bool dynamic = entry.value("dynamic", false);
      // Given Play() and Play(string), an entry without "arg" binds Play() and one with "arg"
      // binds Play(string). A dynamic entry on an int event finds no exact match and fails the
      // kind test below.
      if (dynamic) {
        if (const OperationInfo* exact = type->FindOperation(name, event.dynamicKind())) op = exact;
      } else if (!entry.contains("arg")) {
        if (const OperationInfo* bare = type->FindOperation(name, ArgKind::None)) op = bare;
      } else if (op->argument == ArgKind::None) {
        // The JSON type of "arg" plays no part here: the first listed overload with a parameter is
        // taken, and ReadArgument must then fit the value to it.
        for (const OperationInfo& o : type->operations)
          if (o.name == name && o.argument != ArgKind::None) {
            op = &o;
            break;
          }
      }
      PersistentCall call;
      call.target = Ref<Object>(target);
      call.operation = *op;
      call.dynamic = dynamic;
      if (call.dynamic) {
        // Kinds must be equal, so an int event cannot bind to a float operation even though
        // ArgCast could convert the number.
        if (op->argument != event.dynamicKind()) {
          c.Error("operation '" + name + "' takes " + std::string(ArgKindName(op->argument)) + ", the event passes " +
                  std::string(ArgKindName(event.dynamicKind())));
          return;
        }
      } else if (entry.contains("arg")) {
        // Without "arg" the argument stays empty, which ArgCast turns into the default of the
        // parameter's type.
        if (!ReadArgument(entry["arg"], op->argument, call.argument, c)) return;
      }
      event.AddPersistentCall(std::move(call));
    });
  }
  ctx.field = field;
}

// Works on its own copy of the list, so src stays as it is. Targets and object arguments both go
// through Remap, so that calls inside a copied subtree lead to the copies. A dead target is left
// dead, and InvokePersistent skips it.
void CopyEvent(const EventBase& src, EventBase& dst, CopyContext& ctx) {
  std::vector<PersistentCall> calls = src.persistentCalls();
  for (PersistentCall& call : calls) {
    if (Object* t = call.target.get()) call.target = Ref<Object>(ctx.Remap(t));
    if (auto* r = std::get_if<Ref<Object>>(&call.argument))
      if (Object* t = r->get()) *r = Ref<Object>(ctx.Remap(t));
  }
  dst.SetPersistentCalls(std::move(calls));
}

}  // namespace engine::detail

namespace engine {

// Falls back to the C++ name so that messages can still name an unregistered type.
std::string RegisteredName(const LoadContext& ctx, const std::type_info& type) {
  if (const TypeInfo* t = ctx.registry().Find(std::type_index(type))) return t->name;
  return DemangledName(type);
}

std::string_view ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "nothing";
    case ArgKind::Bool: return "bool";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
    case ArgKind::Vector2: return "Vector2";
    case ArgKind::Vector2Int: return "Vector2Int";
    case ArgKind::Object: return "object";
  }
  return "nothing";
}

void FieldTraits<Color>::Read(const nlohmann::json& j, Color& out, LoadContext& ctx) {
  if (j.is_string()) {
    // Parsed into a temporary, so an unreadable string leaves the field's colour unchanged.
    Color c;
    if (ColorUtility::TryParseHtmlString(j.get_ref<const std::string&>(), c))
      out = c;
    else
      ctx.Error("unreadable colour " + j.dump());
    return;
  }
  // Alpha starts at 1, not at out.a, so [1, 0.5, 0] gives an opaque colour whatever the field held
  // before.
  float f[4] = {out.r, out.g, out.b, 1.f};
  if (detail::ReadFloats(j, f, 3, 4, ctx)) out = Color(f[0], f[1], f[2], f[3]);
}

// Takes three Euler angles; a list of four quaternion components is refused.
void FieldTraits<Quaternion>::Read(const nlohmann::json& j, Quaternion& out, LoadContext& ctx) {
  float f[3] = {};
  if (detail::ReadFloats(j, f, 3, 3, ctx)) out = Quaternion::Euler(f[0], f[1], f[2]);
}

void FieldTraits<Vector2Int>::Read(const nlohmann::json& j, Vector2Int& out, LoadContext& ctx) {
  // ReadFloats would let [1.5, 2] through, so the integer test is made here.
  if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer()) {
    ctx.Error("expected a list of 2 integers");
    return;
  }
  out = Vector2Int{j[0].get<int>(), j[1].get<int>()};
}

}  // namespace engine
