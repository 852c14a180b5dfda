// Helpers of the input tests: a world with render, physics, platform and input installed on a
// 200 x 200 screen, the pointer room (a main camera showing 20 pixels per unit with a
// Physics2DRaycaster, an EventSystem), box-collider objects, and recorder components that write every pointer
// event they get to a journal.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/event_system.h"
#include "engine/input/input_module.h"
#include "engine/input/input_simulator.h"
#include "engine/input/input_system.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/input/register_input.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/testing/pointer_room.h"
#include "engine/testing/test_world.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

// Base of the recorders: notes "<label> <event>" in the journal.
class RecorderBase : public Behaviour {
 public:
  std::string label;
  Journal* journal = nullptr;
  bool throws = false;  // throws after noting each event
  void Note(std::string_view event) {
    if (journal) journal->push_back(label + " " + std::string(event));
    if (throws) throw std::runtime_error(label + " failed");
  }
};

template <class Self>
struct Downs : IPointerDownHandler {
  void OnPointerDown(PointerEventData&) override { static_cast<Self*>(this)->Note("down"); }
};
template <class Self>
struct Ups : IPointerUpHandler {
  void OnPointerUp(PointerEventData&) override { static_cast<Self*>(this)->Note("up"); }
};
template <class Self>
struct Clicks : IPointerClickHandler {
  void OnPointerClick(PointerEventData&) override { static_cast<Self*>(this)->Note("click"); }
};
template <class Self>
struct Hovers : IPointerEnterHandler, IPointerExitHandler {
  void OnPointerEnter(PointerEventData&) override { static_cast<Self*>(this)->Note("enter"); }
  void OnPointerExit(PointerEventData&) override { static_cast<Self*>(this)->Note("exit"); }
};
template <class Self>
struct Drags : IInitializePotentialDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
  void OnInitializePotentialDrag(PointerEventData&) override { static_cast<Self*>(this)->Note("potential-drag"); }
  void OnBeginDrag(PointerEventData&) override { static_cast<Self*>(this)->Note("begin-drag"); }
  void OnDrag(PointerEventData&) override { static_cast<Self*>(this)->Note("drag"); }
  void OnEndDrag(PointerEventData&) override { static_cast<Self*>(this)->Note("end-drag"); }
};
template <class Self>
struct Drops : IDropHandler {
  void OnDrop(PointerEventData&) override { static_cast<Self*>(this)->Note("drop"); }
};

template <template <class> class... Events>
class Recorder final : public RecorderBase, public Events<Recorder<Events...>>... {};

using AllEvents = Recorder<Downs, Ups, Clicks, Hovers, Drags, Drops>;
using ClickEvents = Recorder<Downs, Ups, Clicks, Hovers>;

inline TestWorldOptions InputWorldOptions() {
  TestWorldOptions options;
  options.registerTypes = [](TypeRegistry& r) {
    RegisterRenderComponents(r);
    RegisterPhysics2DComponents(r);
    RegisterInputComponents(r);
  };
  options.install = [](Context& c) {
    InstallPlatform(c);
    InstallPhysics2D(c);
    InstallRender(c);
    InstallInput(c);
  };
  options.device.Set("screen", "200x200");
  return options;
}

class InputTest : public ::testing::Test {
 public:
  InputTest() {
    const PointerRoom::Built built = room.Build();  // size 5: 200 pixels show 10 units
    camera = built.camera;
    eventSystem = built.eventSystem;
    raycaster = built.raycaster;
  }

  InputSystem& input() { return *InputSystem::current(); }
  InputSimulator& sim() { return room.finger(); }

  // An object at `position` with a box collider of `size`.
  GameObject* Box(std::string_view name, Vector3 position, Vector2 size = {2, 2}, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent);
    o->transform().SetPosition(position);
    o->AddComponent<BoxCollider2D>()->size = size;
    return o;
  }
  // A recorder of type R on `object`, labelled `label` (the object's name by default).
  template <class R>
  R* Record(GameObject* object, std::string label = "") {
    R* r = object->AddComponent<R>();
    r->label = label.empty() ? object->name() : std::move(label);
    r->journal = &journal;
    return r;
  }
  // Screen pixels of a world point.
  Vector2 ScreenOf(Vector3 worldPoint) const { return camera->WorldToScreenPoint(worldPoint); }
  Vector2 ScreenOf(const GameObject* object) const { return ScreenOf(object->transform().position()); }

  // Steps frames until the simulator has played everything out (at most `limit` frames).
  void PlayOut(int limit = 600) { room.Settle(0, limit); }

  Journal journal;  // before the world: recorders may write during teardown
  TestWorld world{InputWorldOptions()};
  PointerRoom room{world};
  Camera* camera = nullptr;
  EventSystem* eventSystem = nullptr;
  Physics2DRaycaster* raycaster = nullptr;
};

}  // namespace engine::testing
