/*
 * Runs the state machine of an animator controller. Build mirrors the controller into values_,
 * indexed like its parameters, and layers_, indexed like its layers; parameter access, Play and
 * Advance call it first. Play only records a request, and Advance carries it out layer by layer:
 * switch, move the playhead, take at most one transition, sample the clip, send events, update
 * behaviours. Sampling, events and hooks can end with the Animator destroyed, so these steps
 * return false in that case and their callers must leave without touching a member.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/anim/detail/clip_time.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/core/log.h"

namespace engine {

namespace {

using ParamType = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

const char* KindName(ParamType type) {
  switch (type) {
    case ParamType::Float: return "Float";
    case ParamType::Int: return "Int";
    case ParamType::Bool: return "Bool";
    case ParamType::Trigger: return "Trigger";
  }
  return "?";
}

// The state's loop flag alone decides here; the clip's own wrap mode plays no part.
WrapMode StateWrap(const AnimatorStateData& state) { return state.loop ? WrapMode::Loop : WrapMode::ClampForever; }

// Times count in state lengths. Without looping, or with an exit time of 1 or more, the total time
// is compared, so the result stays true once reached. Otherwise the step must cross the exit
// point: for 0.75, going from 1.7 to 1.8 gives floors 0 and 1 and counts, while 1.8 to 1.9 gives 1
// and 1 and does not. Playing backwards never crosses it in this sense.
bool ExitReached(float exitTime, double previous, double current, bool loop) {
  if (!loop || exitTime >= 1) return current >= exitTime;
  // A looping state passes its exit time once per loop.
  return std::floor(previous - exitTime) < std::floor(current - exitTime);
}

// Clears a flag on scope exit unless its owner died meanwhile.
class AdvancingScope {
 public:
  AdvancingScope(Animator& owner, bool& flag) : owner_(&owner), flag_(flag) { flag_ = true; }
  ~AdvancingScope() {
    if (owner_) flag_ = false;
  }
  AdvancingScope(const AdvancingScope&) = delete;
  AdvancingScope& operator=(const AdvancingScope&) = delete;

 private:
  Ref<Animator> owner_;
  // Refers to a member of the owner, so it dangles once the owner is destroyed.
  bool& flag_;
};

}  // namespace

bool Animator::Build() {
  // Rebuilds only when the controller has changed. During a pass a change waits, because
  // AdvanceLayer holds references into layers_ that a rebuild would invalidate. The result tells
  // whether a built controller is there to use.
  if (built_ == runtimeAnimatorController || advancing_) return built_ != nullptr;
  built_ = runtimeAnimatorController;
  values_.clear();
  layers_.clear();
  if (!built_) return false;
  for (const AnimatorParameter& p : built_->parameters()) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (const AnimatorLayerData& data : built_->layers()) {
    Layer layer;
    layer.state = data.defaultState;
    for (const AnimatorStateData& state : data.states) {
      // One list for each state, even an empty one, so that the state index also finds its
      // behaviours.
      auto& list = layer.behaviours.emplace_back();
      // Cloned for this Animator, so Animators sharing a controller do not share behaviour
      // objects.
      for (const StateBehaviourEntry& entry : state.behaviours) list.push_back(entry.type->Clone(*entry.prototype));
    }
    layers_.push_back(std::move(layer));
  }
  return true;
}

Animator::Value* Animator::Parameter(const std::string& name, ParamType type) {
  // Without a controller the index is -1 too, so the warning then also says that the parameter
  // does not exist.
  const int index = Build() ? built_->FindParameter(name) : -1;
  return Checked(index, name, type);
}

Animator::Value* Animator::Parameter(int id, ParamType type) {
  int index = -1;
  // Stops at the first match, so the earlier parameter wins if two have the same hash.
  if (Build())
    for (std::size_t i = 0; i < built_->parameters().size() && index < 0; ++i)
      if (built_->parameters()[i].nameHash == id) index = static_cast<int>(i);
  return Checked(index, std::to_string(id), type);
}

// Null, after a warning, for a missing parameter or one of another type; setters then do nothing
// and getters return false or 0. The pointer is good only until the next rebuild clears values_,
// so callers use it at once.
Animator::Value* Animator::Checked(int index, std::string_view shown, ParamType type) {
  if (index >= 0 && built_->parameters()[index].type == type) return &values_[index];
  const std::string problem =
      index < 0 ? "does not exist"
                : std::string("is a ") + KindName(built_->parameters()[index].type) + ", not a " + KindName(type);
  Debug::LogWarning("ANIM: Animator '" + gameObject().name() + "': parameter '" + std::string(shown) + "' " + problem,
                    this);
  return nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (Value* v = Parameter(name, ParamType::Bool)) v->b = value;
}
void Animator::SetBool(int id, bool value) {
  if (Value* v = Parameter(id, ParamType::Bool)) v->b = value;
}
bool Animator::GetBool(const std::string& name) {
  Value* v = Parameter(name, ParamType::Bool);
  return v && v->b;
}
bool Animator::GetBool(int id) {
  Value* v = Parameter(id, ParamType::Bool);
  return v && v->b;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (Value* v = Parameter(name, ParamType::Int)) v->i = value;
}
void Animator::SetInteger(int id, int value) {
  if (Value* v = Parameter(id, ParamType::Int)) v->i = value;
}
int Animator::GetInteger(const std::string& name) {
  Value* v = Parameter(name, ParamType::Int);
  return v ? v->i : 0;
}
int Animator::GetInteger(int id) {
  Value* v = Parameter(id, ParamType::Int);
  return v ? v->i : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (Value* v = Parameter(name, ParamType::Float)) v->f = value;
}
void Animator::SetFloat(int id, float value) {
  if (Value* v = Parameter(id, ParamType::Float)) v->f = value;
}
float Animator::GetFloat(const std::string& name) {
  Value* v = Parameter(name, ParamType::Float);
  return v ? v->f : 0.f;
}
float Animator::GetFloat(int id) {
  Value* v = Parameter(id, ParamType::Float);
  return v ? v->f : 0.f;
}
void Animator::SetTrigger(const std::string& name) {
  // Triggers share the bool field. It stays set over passes until a transition that tests it is
  // taken, ResetTrigger clears it or a rebuild restores the default.
  if (Value* v = Parameter(name, ParamType::Trigger)) v->b = true;
}
void Animator::SetTrigger(int id) {
  if (Value* v = Parameter(id, ParamType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  if (Value* v = Parameter(name, ParamType::Trigger)) v->b = false;
}
void Animator::ResetTrigger(int id) {
  if (Value* v = Parameter(id, ParamType::Trigger)) v->b = false;
}

void Animator::Play(const std::string& stateName) { Play(stateName, -1, 0); }

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  const std::string who = "ANIM: Animator '" + gameObject().name() + "': ";
  if (!Build()) {
    Debug::LogWarning(who + "no controller to play state '" + stateName + "' in", this);
    return;
  }
  const int count = static_cast<int>(layers_.size());
  // Only the upper end is an error, as a negative layer means searching them all.
  if (layer >= count) {
    Debug::LogWarning(who + "no layer " + std::to_string(layer), this);
    return;
  }
  int state = -1;
  // With a negative layer the first layer that has the state wins. With a given one both bounds
  // equal it, so the loop runs once.
  for (int l = layer < 0 ? 0 : layer; l <= (layer < 0 ? count - 1 : layer) && state < 0; ++l) {
    state = built_->FindState(l, stateName);
    if (state >= 0) layer = l;
  }
  if (state < 0) {
    Debug::LogWarning(who + "state '" + stateName + "' not found", this);
    return;
  }
  // Applied by the next pass, so state queries still show the old state until then. A second Play
  // on the same layer before that replaces this one.
  layers_[layer].pending = state;
  layers_[layer].pendingNormalized = normalizedTime;
}

int Animator::layerCount() { return Build() ? static_cast<int>(layers_.size()) : 0; }

// Callers must have built the controller and checked the layer; nothing is tested here.
AnimatorStateInfo Animator::StateInfo(int layer) const {
  const Layer& l = layers_[layer];
  const AnimatorStateData& state = built_->layers()[layer].states[l.state];
  AnimatorStateInfo info;
  info.shortNameHash = state.nameHash;
  info.fullPathHash = state.fullPathHash;
  info.length = state.length();
  // Not wrapped: 5 s into a looping state 2 s long gives 2.5, the middle of the third loop.
  info.normalizedTime = static_cast<float>(l.time / info.length);
  info.speed = state.speed;
  info.loop = state.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) {
  if (!Build()) return {};
  if (!ENGINE_ASSERT(layerIndex >= 0 && layerIndex < static_cast<int>(layers_.size()),
                     "Animator::GetCurrentAnimatorStateInfo: no layer " + std::to_string(layerIndex)))
    return {};
  return StateInfo(layerIndex);
}

bool Animator::HasState(int layerIndex, int stateNameHash) {
  if (!Build() || layerIndex < 0 || layerIndex >= static_cast<int>(layers_.size())) return false;
  // The hash may be that of the short name or of the full path.
  for (const AnimatorStateData& s : built_->layers()[layerIndex].states)
    if (s.nameHash == stateNameHash || s.fullPathHash == stateNameHash) return true;
  return false;
}

void Animator::Advance(float deltaTime) {
  if (!Build()) return;
  // Keeps the controller alive for the whole pass, even if game code destroys this Animator or
  // assigns another controller.
  const std::shared_ptr<AnimatorController> controller = built_;
  AdvancingScope scope(*this, advancing_);
  // A false result means this Animator is gone, so not even layers_.size() may be read again.
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
    if (!AdvanceLayer(*controller, l, deltaTime * speed)) return;
}

bool Animator::AdvanceLayer(const AnimatorController& controller, int layer, float deltaTime) {
  Ref<Animator> self(this);
  const AnimatorLayerData& data = controller.layers()[layer];
  Layer& l = layers_[layer];
  if (l.pending >= 0) {
    const int target = l.pending;
    // Cleared before the switch, because the hooks it runs may call Play, and that new request
    // must survive for the next pass.
    l.pending = -1;
    // Converts to seconds: 0.5 in a state 2 s long starts at 1 s. The old state's exit hook runs
    // even when the target is the same state.
    if (!SwitchState(layer, target, l.pendingNormalized * data.states[target].length())) return false;
  }
  // Reached only when nothing has been entered yet, so the default state gets its enter hook on
  // the first pass rather than in Build.
  if (!l.entered) {
    l.entered = true;
    if (!CallBehaviours(layer, &StateMachineBehaviour::OnStateEnter)) return false;
  }
  double from = l.time;
  // A fresh state is sampled at its start time without advancing, and an event exactly at that
  // time must count. On later passes the start was covered by the pass before, so including it
  // would send the event twice.
  bool includeFrom = l.fresh;
  if (!l.fresh) l.time += static_cast<double>(deltaTime) * data.states[l.state].speed;
  l.fresh = false;
  if (const AnimatorTransition* t = FindTransition(data, l, from)) {
    // Triggers are used up only by the transition that is taken; one that fails leaves them set
    // for later passes.
    for (const AnimatorCondition& c : t->conditions)
      if (controller.parameters()[c.parameter].type == ParamType::Trigger) values_[c.parameter].b = false;
    // The old state's events up to the current time go out before its exit hook; after the switch
    // they would be lost.
    if (!PlayEvents(data.states[l.state], from, l.time, includeFrom)) return false;
    if (!SwitchState(layer, t->to, 0)) return false;
    from = 0;
    includeFrom = true;
    // This pass already samples the new state at 0 and sends its events there. Left fresh, the
    // next pass would do both again.
    l.fresh = false;
  }
  const AnimatorStateData& state = data.states[l.state];
  if (state.clip) {
    // l.time keeps growing over loops, so it is mapped to a time within the clip first.
    state.clip->SampleAnimation(gameObject(), static_cast<float>(detail::LocalClipTime(l.time, StateWrap(state), state.clip->length())));
    if (!self) return false;
  }
  if (!PlayEvents(state, from, l.time, includeFrom)) return false;
  return CallBehaviours(layer, &StateMachineBehaviour::OnStateUpdate);
}

// The order matters: exit hooks must see the old state and time, enter hooks the new ones. A state
// never entered gets no exit call, so a Play before the first pass skips both hooks of the default
// state.
bool Animator::SwitchState(int layer, int state, double time) {
  Layer& l = layers_[layer];
  if (l.entered && !CallBehaviours(layer, &StateMachineBehaviour::OnStateExit)) return false;
  l.state = state;
  l.time = time;
  l.fresh = true;
  l.entered = true;
  return CallBehaviours(layer, &StateMachineBehaviour::OnStateEnter);
}

bool Animator::CallBehaviours(int layer, Hook hook) {
  Ref<Animator> self(this);
  // Taken once, so all behaviours of the state receive the same snapshot.
  const AnimatorStateInfo info = StateInfo(layer);
  for (const auto& b : layers_[layer].behaviours[layers_[layer].state]) {
    CallGuarded([&] { ((*b).*hook)(*this, info, layer); }, "unknown exception", this);
    // The list being looped over belongs to this Animator, so the loop must end before its next
    // step.
    if (!self) return false;
  }
  return true;
}

bool Animator::PlayEvents(const AnimatorStateData& state, double from, double to, bool includeFrom) {
  // True because the Animator is still alive; a state without a clip just has no events.
  if (!state.clip) return true;
  Ref<Animator> self(this);
  const std::shared_ptr<AnimationClip> clip = state.clip;
  for (const detail::EventPass& pass : detail::EventPasses(*clip, StateWrap(state), from, to, includeFrom)) {
    detail::SendAnimationEvent(gameObject(), clip->events()[pass.event]);
    if (!self) return false;
  }
  return true;
}

// The first pass looks at any-state transitions (negative from), the second at those leaving the
// current state, so any-state ones take precedence. Within a pass the order in the data decides.
const AnimatorTransition* Animator::FindTransition(const AnimatorLayerData& data, const Layer& layer,
                                                   double from) const {
  const AnimatorStateData& state = data.states[layer.state];
  const double length = state.length();
  for (int pass = 0; pass < 2; ++pass)
    for (const AnimatorTransition& t : data.transitions) {
      const bool any = t.from < 0;
      if (any != (pass == 0) || (!any && t.from != layer.state)) continue;
      // Without this, an any-state transition whose conditions keep holding would restart its own
      // target on every pass.
      if (any && t.to == layer.state && !t.canTransitionToSelf) continue;
      if (t.hasExitTime && !ExitReached(t.exitTime, from / length, layer.time / length, state.loop)) continue;
      if (ConditionsHold(t)) return &t;
    }
  return nullptr;
}

// All conditions must hold, and a transition without conditions passes.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& c : transition.conditions) {
    const Value& v = values_[c.parameter];
    const bool isInt = built_->parameters()[c.parameter].type == ParamType::Int;
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    bool holds = false;
    switch (c.mode) {
      case Mode::If: holds = v.b; break;
      case Mode::IfNot: holds = !v.b; break;
      case Mode::Greater: holds = number > c.threshold; break;
      case Mode::Less: holds = number < c.threshold; break;
      // Compared as integers with the threshold rounded to the nearest, so 2.6 matches 3.
      case Mode::Equals: holds = v.i == static_cast<int>(std::lround(c.threshold)); break;
      case Mode::NotEqual: holds = v.i != static_cast<int>(std::lround(c.threshold)); break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::OnEnable() {
  if (AnimationSystem* system = AnimationSystem::current())
    system->Add(*this);
  else
    Debug::LogWarning("ANIM: no animation system is installed; Animator '" + gameObject().name() + "' will not play",
                      this);
}

void Animator::OnDisable() {
  // Without a current system there is no list to leave, so disabling does nothing.
  if (AnimationSystem* system = AnimationSystem::current()) system->Remove(*this);
}

}  // namespace engine
