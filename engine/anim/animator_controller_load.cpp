/*
 * Turns a parsed controller document into an AnimatorController. ControllerReader works in one
 * pass: parameters first, then for each layer its states, default state and transitions, because
 * the later parts look up the earlier ones by name and store their index. Parameters, layers,
 * states and transitions are built in a local and appended only once their checks have passed, so
 * a rejected one leaves a log line and takes no index. An exception from the JSON library ends the
 * whole read and gives null.
 */
#include "engine/anim/animator_controller_load.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/anim/detail/json_file.h"
#include "engine/core/current.h"
#include "engine/core/json_read.h"
#include "engine/core/log.h"
#include "engine/core/reflect/load_context.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/core/resources.h"

namespace engine {

namespace {

using nlohmann::json;
using ParamType = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Reserved: as "from" it is the wildcard, so ReadState refuses a state of this name; a transition
// out of such a state would read as an any-state one.
constexpr const char* kAnyState = "Any State";

std::optional<ParamType> ParseParamType(const json& j) {
  if (j == "Float") return ParamType::Float;
  if (j == "Int") return ParamType::Int;
  if (j == "Bool") return ParamType::Bool;
  if (j == "Trigger") return ParamType::Trigger;
  return std::nullopt;
}

std::optional<Mode> ParseMode(const json& j) {
  const std::pair<const char*, Mode> modes[] = {{"If", Mode::If},           {"IfNot", Mode::IfNot},
                                                {"Greater", Mode::Greater}, {"Less", Mode::Less},
                                                {"Equals", Mode::Equals},   {"NotEqual", Mode::NotEqual}};
  for (const auto& [name, mode] : modes)
    if (j == name) return mode;
  return std::nullopt;
}

// ReadCondition asks this before it accepts a mode. Equality is for Int alone: "Equals" on a Float
// parameter costs the transition that uses it.
bool ModeFits(Mode mode, ParamType type) {
  switch (mode) {
    case Mode::If:
    case Mode::IfNot: return type == ParamType::Bool || type == ParamType::Trigger;
    case Mode::Greater:
    case Mode::Less: return type == ParamType::Float || type == ParamType::Int;
    case Mode::Equals:
    case Mode::NotEqual: return type == ParamType::Int;
  }
  return false;
}

// True when every key of `entry` is listed; else logs the first stranger.
template <class Report>
bool OnlyKeys(const json& entry, std::initializer_list<const char*> keys, Report report) {
  for (const auto& [key, value] : entry.items()) {
    bool known = false;
    for (const char* k : keys) known = known || key == k;
    if (!known) {
      report("unknown key '" + key + "'");
      return false;
    }
  }
  return true;
}

// Single use: Read moves the collected parameters and layers into the controller, so a second
// document needs a new reader.
class ControllerReader {
 public:
  ControllerReader(const std::string& path, const StateMachineBehaviourRegistry& behaviours, ResourceCache* resources)
      : path_(path), behaviours_(behaviours), resources_(resources) {}

  std::shared_ptr<AnimatorController> Read(const json& doc) {
    OnlyKeys(doc, {"parameters", "layers"}, [&](const std::string& m) { Error("", m); });
    // Must come before the layers: conditions are stored as indices into parameters_.
    if (doc.contains("parameters")) ReadParameters(doc["parameters"]);
    if (!doc.contains("layers") || !doc["layers"].is_array() || doc["layers"].empty())
      Error("", "expected \"layers\": a list of at least one layer");
    else
      for (std::size_t i = 0; i < doc["layers"].size(); ++i) ReadLayer(doc["layers"][i], i);
    // Without usable layers this still returns a controller, with an empty layer list.
    return std::make_shared<AnimatorController>(std::move(parameters_), std::move(layers_));
  }

 private:
  void Error(const std::string& where, const std::string& message) const {
    Debug::LogError("ANIM: controller " + path_ + ": " + (where.empty() ? "" : where + ": ") + message);
  }

  int FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
      if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
  }

  void ReadParameters(const json& list) {
    if (!list.is_array()) return Error("", "\"parameters\" must be a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const json& p = list[i];
      const std::string where = "parameters[" + std::to_string(i) + "]";
      auto report = [&](const std::string& m) { Error(where, m + "; skipped"); };
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
        report("a parameter needs a \"name\"");
        continue;
      }
      if (!OnlyKeys(p, {"name", "type", "default"}, report)) continue;
      AnimatorParameter param;
      param.name = p["name"].get<std::string>();
      param.nameHash = AnimatorNameHash(param.name);
      std::optional<ParamType> type = ParseParamType(p.value("type", json()));
      if (!type) {
        report("parameter '" + param.name + "' needs a \"type\": Float, Int, Bool or Trigger");
        continue;
      }
      param.type = *type;
      // The first accepted definition wins. One rejected earlier for a bad default is not in the
      // list, so a later one of the same name can take its place.
      if (FindParameter(param.name) >= 0) {
        report("parameter '" + param.name + "' is defined twice");
        continue;
      }
      if (p.contains("default") && !ReadDefault(p["default"], param)) {
        report("parameter '" + param.name + "': the default " + p["default"].dump() + " does not fit its type");
        continue;
      }
      // Only accepted entries get an index: if parameters[0] is skipped, parameters[1] becomes
      // index 0. Transitions that name the skipped one are then dropped through ReadCondition.
      parameters_.push_back(std::move(param));
    }
  }

  static bool ReadDefault(const json& j, AnimatorParameter& p) {
    switch (p.type) {
      case ParamType::Float:
        if (!j.is_number()) return false;
        p.defaultFloat = j.get<float>();
        return true;
      case ParamType::Int:
        // Stricter than the Float case: 1.0 is refused here, while a Float takes 1 as well as 1.0.
        if (!j.is_number_integer()) return false;
        p.defaultInt = j.get<int>();
        return true;
      case ParamType::Bool:
      case ParamType::Trigger:
        if (!j.is_boolean()) return false;
        p.defaultBool = j.get<bool>();
        return true;
    }
    return false;
  }

  void ReadLayer(const json& l, std::size_t index) {
    AnimatorLayerData layer;
    // The number is the position in the data, not the final index: with layers[0] kept and
    // layers[1] skipped, an unnamed layers[2] is "Layer 2" at index 1.
    layer.name = index == 0 ? "Base Layer" : "Layer " + std::to_string(index);
    if (l.is_object() && l.contains("name") && l["name"].is_string()) layer.name = l["name"].get<std::string>();
    const std::string where = "layer '" + layer.name + "'";
    if (!l.is_object() || !OnlyKeys(l, {"name", "defaultState", "states", "transitions"},
                                    [&](const std::string& m) { Error(where, m + "; layer skipped"); }))
      return;
    // States come first, since the default state and the transitions find them by name. A "states"
    // value that is no list leaves the layer empty, and the next check drops it.
    if (l.contains("states") && l["states"].is_array())
      for (const json& s : l["states"]) ReadState(s, layer, where);
    if (layer.states.empty()) return Error(where, "no usable states; layer skipped");
    if (l.contains("defaultState")) {
      // A value that is no string counts as not found; defaultState then keeps its 0, which is
      // valid because the list is not empty here.
      int state = l["defaultState"].is_string() ? Find(layer, l["defaultState"].get<std::string>()) : -1;
      if (state < 0)
        Error(where, "unknown default state " + l["defaultState"].dump() + "; the first state is the default");
      else
        layer.defaultState = state;
    }
    if (l.contains("transitions")) {
      if (!l["transitions"].is_array()) Error(where, "\"transitions\" must be a list");
      else
        for (std::size_t i = 0; i < l["transitions"].size(); ++i)
          ReadTransition(l["transitions"][i], layer, where + ": transitions[" + std::to_string(i) + "]");
    }
    layers_.push_back(std::move(layer));
  }

  static int Find(const AnimatorLayerData& layer, const std::string& name) {
    for (std::size_t i = 0; i < layer.states.size(); ++i)
      if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
  }

  // Appends the state only at the very end, so each early return leaves the layer as it was.
  // Indices are positions among the accepted states: with A, a broken one and B, B is 1.
  void ReadState(const json& s, AnimatorLayerData& layer, const std::string& layerWhere) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"] == kAnyState)
      return Error(layerWhere, "a state needs a \"name\" (other than \"Any State\"); skipped");
    AnimatorStateData state;
    state.name = s["name"].get<std::string>();
    const std::string where = layerWhere + ": state '" + state.name + "'";
    auto report = [&](const std::string& m) { Error(where, m + "; state skipped"); };
    if (!OnlyKeys(s, {"name", "clip", "speed", "loop", "behaviours"}, report)) return;
    if (Find(layer, state.name) >= 0) return report("the name is used twice");
    // Checked before the reads below because value() throws when, say, "speed" is a string; that
    // would lose the whole controller rather than this state.
    if ((s.contains("speed") && !s["speed"].is_number()) || (s.contains("loop") && !s["loop"].is_boolean()) ||
        (s.contains("clip") && !s["clip"].is_string()))
      return report("\"clip\" must be a path, \"speed\" a number and \"loop\" true or false");
    if (s.contains("clip")) {
      const std::string clip = s["clip"].get<std::string>();
      // The cast is unchecked and relies on Load returning an AnimationClip for the type it was
      // asked for. With no cache or no result the state is kept, and its length() is then 1
      // second.
      if (resources_) state.clip = std::static_pointer_cast<AnimationClip>(resources_->Load(typeid(AnimationClip), clip));
      if (!state.clip) Error(where, "missing clip '" + clip + "'; the state plays no clip");
    }
    state.speed = s.value("speed", 1.f);
    // An explicit "loop" wins over the clip, even when false. Otherwise only WrapMode::Loop gives
    // true: a PingPong clip, or no clip, gives false.
    state.loop = s.contains("loop") ? s["loop"].get<bool>() : state.clip && state.clip->wrapMode() == WrapMode::Loop;
    if (s.contains("behaviours")) ReadBehaviours(s["behaviours"], layer.name + "/" + state.name, state, where);
    state.nameHash = AnimatorNameHash(state.name);
    // Needs the layer's name, so ReadLayer must settle it before reading states; for the state
    // Closed in Base Layer the hashed text is "Base Layer.Closed".
    state.fullPathHash = AnimatorNameHash(layer.name + "." + state.name);
    layer.states.push_back(std::move(state));
  }

  void ReadBehaviours(const json& list, const std::string& objectPath, AnimatorStateData& state,
                      const std::string& where) {
    if (!list.is_array()) return Error(where, "\"behaviours\" must be a list");
    for (const json& b : list) {
      if (!b.is_object() || !b.contains("type") || !b["type"].is_string() ||
          !OnlyKeys(b, {"type", "fields"}, [](const std::string&) {})) {
        Error(where, "a behaviour is {\"type\": name, \"fields\": {...}}; skipped");
        continue;
      }
      const std::string typeName = b["type"].get<std::string>();
      std::shared_ptr<const StateMachineBehaviourType> type = behaviours_.Find(typeName);
      if (!type) {
        Error(where, "unknown behaviour type '" + typeName + "'; skipped");
        continue;
      }
      // One create() call per entry, filled here and held as const from then on, so two states
      // that use the same type can carry different field values. Without "fields" no field is
      // read.
      std::shared_ptr<StateMachineBehaviour> prototype = type->create();
      ReadFields(b.value("fields", json::object()), *type, *prototype, objectPath, where);
      state.behaviours.push_back({type, std::move(prototype)});
    }
  }

  void ReadFields(const json& fields, const StateMachineBehaviourType& type, StateMachineBehaviour& target,
                  const std::string& objectPath, const std::string& where) {
    if (!fields.is_object()) return Error(where, "behaviour " + type.name + ": \"fields\" must be an object");
    LoadContext ctx(path_, Current<TypeRegistry>(), resources_);
    ctx.objectPath = objectPath;
    ctx.component = type.name;
    for (const auto& [name, value] : fields.items()) {
      const StateMachineBehaviourType::Field* field = type.FindField(name);
      if (!field) {
        Error(where, "behaviour " + type.name + ": unknown field '" + name + "'");
        continue;
      }
      ctx.field = name;
      field->read(target, value, ctx);
    }
    // Kept after the loop: fixups run once, when the last field has been read.
    ctx.RunFixups();
  }

  void ReadTransition(const json& t, AnimatorLayerData& layer, const std::string& where) {
    auto report = [&](const std::string& m) { Error(where, m + "; transition skipped"); };
    if (!t.is_object() ||
        !OnlyKeys(t, {"from", "to", "conditions", "hasExitTime", "exitTime", "canTransitionToSelf"}, report))
      return;
    AnimatorTransition tr;
    const json from = t.value("from", json(kAnyState));
    if (from != kAnyState) {
      // -1 already stands for any state, so a failed lookup must return here; otherwise a misspelt
      // source state would turn into a transition from all states.
      tr.from = from.is_string() ? Find(layer, from.get<std::string>()) : -1;
      if (tr.from < 0) return report("unknown state " + from.dump() + " in \"from\"");
    }
    tr.to = t.contains("to") && t["to"].is_string() ? Find(layer, t["to"].get<std::string>()) : -1;
    if (tr.to < 0) return report("unknown state " + t.value("to", json()).dump() + " in \"to\"");
    // Types are checked ahead of the value() calls, which throw on, say, a string. Order matters
    // inside the exitTime test too: get<float>() runs only after is_number().
    if ((t.contains("hasExitTime") && !t["hasExitTime"].is_boolean()) ||
        (t.contains("exitTime") && (!t["exitTime"].is_number() || t["exitTime"].get<float>() < 0)) ||
        (t.contains("canTransitionToSelf") && !t["canTransitionToSelf"].is_boolean()))
      return report("\"hasExitTime\" and \"canTransitionToSelf\" take true or false, \"exitTime\" a number >= 0");
    tr.hasExitTime = t.value("hasExitTime", false);
    tr.exitTime = t.value("exitTime", 1.f);
    tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
    const json conditions = t.value("conditions", json::array());
    if (!conditions.is_array()) return report("\"conditions\" must be a list");
    for (const json& c : conditions) {
      std::optional<AnimatorCondition> condition = ReadCondition(c, report);
      // One bad condition drops the whole transition. All conditions must hold, so leaving out
      // just the bad one would let the transition fire more often than the data says.
      if (!condition) return;
      tr.conditions.push_back(*condition);
    }
    // With nothing to wait for, such a transition would hold whenever its source state is current.
    if (tr.conditions.empty() && !tr.hasExitTime) return report("it has neither conditions nor an exit time");
    layer.transitions.push_back(std::move(tr));
  }

  template <class Report>
  std::optional<AnimatorCondition> ReadCondition(const json& c, Report report) const {
    if (!c.is_object() || !c.contains("parameter") || !c["parameter"].is_string() ||
        !OnlyKeys(c, {"parameter", "mode", "threshold"}, report)) {
      report("a condition is {\"parameter\": name, \"mode\": ..., \"threshold\": number}");
      return std::nullopt;
    }
    const std::string name = c["parameter"].get<std::string>();
    AnimatorCondition condition;
    condition.parameter = FindParameter(name);
    if (condition.parameter < 0) {
      report("missing parameter '" + name + "'");
      return std::nullopt;
    }
    // The mode defaults to If, which fits Bool and Trigger only, so a condition on a Float or Int
    // parameter must name its mode: {"parameter": "Speed"} with a Float is refused.
    std::optional<Mode> mode = ParseMode(c.value("mode", json("If")));
    const ParamType type = parameters_[condition.parameter].type;
    if (!mode || !ModeFits(*mode, type)) {
      report("mode " + c.value("mode", json("If")).dump() + " does not fit parameter '" + name + "'");
      return std::nullopt;
    }
    condition.mode = *mode;
    if (c.contains("threshold") && !c["threshold"].is_number()) {
      report("\"threshold\" must be a number");
      return std::nullopt;
    }
    condition.threshold = c.value("threshold", 0.f);
    return condition;
  }

  std::string path_;
  // Borrowed, like resources_: both must outlive the reader, which AnimatorControllerFromJson
  // creates as a temporary and drops after Read.
  const StateMachineBehaviourRegistry& behaviours_;
  ResourceCache* resources_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayerData> layers_;
};

}  // namespace

std::shared_ptr<AnimatorController> AnimatorControllerFromJson(const json& doc, const std::string& path,
                                                               const StateMachineBehaviourRegistry& behaviours,
                                                               ResourceCache* resources) {
  if (!doc.is_object()) {
    Debug::LogError("ANIM: controller " + path + ": expected a JSON object");
    return nullptr;
  }
  std::shared_ptr<AnimatorController> controller;
  std::string error;
  // A JSON exception from anywhere in the read discards the partly built controller and gives
  // null, unlike the bad entries that the reader logs and skips.
  if (!CatchJsonErrors([&] { controller = ControllerReader(path, behaviours, resources).Read(doc); }, error)) {
    Debug::LogError("ANIM: controller " + path + ": unreadable (" + error + ")");
    return nullptr;
  }
  // The name is the last part of the path, with its extension if there is one: "Anim/door" gives
  // "door".
  controller->SetIdentity(std::filesystem::path(path).filename().string(), path);
  return controller;
}

std::shared_ptr<AnimatorController> LoadAnimatorControllerFile(const std::filesystem::path& file,
                                                               const std::string& path,
                                                               const StateMachineBehaviourRegistry& behaviours,
                                                               ResourceCache* resources) {
  json doc = detail::ReadAnimJson(file, "controller " + path);
  if (doc.is_discarded()) return nullptr;
  return AnimatorControllerFromJson(doc, path, behaviours, resources);
}

}  // namespace engine
