// Registered test components with one field of every kind the scene data supports, for the
// scene loader, instantiate, event and reflection tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/reflect/event.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"

namespace engine::testing {

// Scene data gives these values by name, so "Angry" reads as Mood::Angry, and a string outside the
// registered pair is reported as an unknown value of Mood.
enum class Mood { Calm, Angry };

struct Loot {
  std::string item;
  // List entries that leave the count out keep this 1: {"item": "coin"} gives one coin.
  int count = 1;
  Ref<GameObject> owner;
};

// Every field kind, and operations with each argument kind.
class Probe : public Behaviour {
 public:
  // The initial values in this class matter to the loader tests: a field missing from the data, or
  // one whose value is refused, keeps what stands here.
  bool flag = false;
  int count = 0;
  float speed = 1.f;  // units per second
  std::string label;
  Mood mood = Mood::Calm;
  Vector2 offset;
  Vector3 target;
  Vector2Int cell;
  Quaternion turn;
  Color tint = Color::white();
  Rect area;
  std::vector<int> numbers;
  std::vector<Ref<GameObject>> links;
  Ref<GameObject> other;
  // An object id in the data leads to the Probe on that object; an object without one is an error,
  // not a null reference.
  Ref<Probe> peer;
  Ref<Transform> anchor;
  std::shared_ptr<TextAsset> text;
  Loot loot;
  std::vector<Loot> loots;
  Event<> onFire;
  Event<int> onCount;
  Event<std::string> onText;
  Event<bool> onToggle;

  // Written by the operations.
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping"); }
  void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
  // std::to_string prints a float with six decimals, so Scale(1.5f) records "Scale 1.500000".
  // Expectations have to spell out the zeros.
  void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
  void Say(std::string s) { calls.push_back("Say " + s); }
  void Toggle(bool b) { calls.push_back(b ? "Toggle on" : "Toggle off"); }
  // A null object is a valid argument and is recorded as "Point none".
  void Point(GameObject* o) { calls.push_back("Point " + (o ? o->name() : std::string("none"))); }
  void Fire() { onFire.Invoke(); }
  // Overloads told apart by what the call passes.
  void Wait() { calls.push_back("Wait"); }
  void Wait(float seconds) { calls.push_back("Wait " + std::to_string(seconds)); }
  // The added word keeps the overloads apart in `calls`: Wait(2) records "Wait frames 2", while
  // Wait(2.f) records "Wait 2.000000".
  void Wait(int frames) { calls.push_back("Wait frames " + std::to_string(frames)); }
  // Empties onFire of both kinds of listener, those from scene data and those added at run time.
  // When onFire itself calls this, the event loses its listeners in the middle of its own Invoke.
  // The record is made first, so the call still shows in `calls`.
  void Forget() {
    calls.push_back("Forget");
    onFire.SetPersistentCalls({});
    onFire.RemoveAllListeners();
  }
};

// A second registered type that shares an operation name with Probe.
class Echo : public Behaviour {
 public:
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping"); }
};

// Registered as abstract: scene files cannot add it.
class Tool : public Behaviour {
 public:
  int charges = 3;
};

// A derived transform, as a UI transform is.
class WideTransform : public Transform {};

// The type that can be added where Tool cannot; it is registered with Tool as its base and brings
// one field of its own.
class Hammer : public Tool {
 public:
  float weight = 2.f;  // kilograms
};

// Has the shape that the registerTypes option of TestWorld takes, so fixtures pass the function
// itself.
inline void RegisterSampleComponents(TypeRegistry& r) {
  r.Enum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
  // The strings are the keys scene files use, here and in the registrations below. Renaming a
  // member leaves the data valid as long as its string stays.
  r.Struct<Loot>("Loot").Field("item", &Loot::item).Field("count", &Loot::count).Field("owner", &Loot::owner);
  // Wait is registered three times under one name. Each needs its cast because &Probe::Wait names
  // a whole overload set, from which the compiler cannot choose a member pointer alone.
  r.Add<Probe>("Probe")
      .Field("flag", &Probe::flag)
      .Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Field("label", &Probe::label)
      .Field("mood", &Probe::mood)
      .Field("offset", &Probe::offset)
      .Field("target", &Probe::target)
      .Field("cell", &Probe::cell)
      .Field("turn", &Probe::turn)
      .Field("tint", &Probe::tint)
      .Field("area", &Probe::area)
      .Field("numbers", &Probe::numbers)
      .Field("links", &Probe::links)
      .Field("other", &Probe::other)
      .Field("peer", &Probe::peer)
      .Field("anchor", &Probe::anchor)
      .Field("text", &Probe::text)
      .Field("loot", &Probe::loot)
      .Field("loots", &Probe::loots)
      .Field("onFire", &Probe::onFire)
      .Field("onCount", &Probe::onCount)
      .Field("onText", &Probe::onText)
      .Field("onToggle", &Probe::onToggle)
      .Operation("Ping", &Probe::Ping)
      .Operation("Add", &Probe::Add)
      .Operation("Scale", &Probe::Scale)
      .Operation("Say", &Probe::Say)
      .Operation("Toggle", &Probe::Toggle)
      .Operation("Point", &Probe::Point)
      .Operation("Fire", &Probe::Fire)
      .Operation("Forget", &Probe::Forget)
      .Operation("Wait", static_cast<void (Probe::*)()>(&Probe::Wait))
      .Operation("Wait", static_cast<void (Probe::*)(float)>(&Probe::Wait))
      .Operation("Wait", static_cast<void (Probe::*)(int)>(&Probe::Wait));
  r.Add<Echo>("Echo").Operation("Ping", &Echo::Ping);
  r.AddAbstract<Tool>("Tool").Field("charges", &Tool::charges);
  r.Add<Hammer>("Hammer").Base<Tool>().Field("weight", &Hammer::weight);
  r.Add<WideTransform>("WideTransform");
}

}  // namespace engine::testing
