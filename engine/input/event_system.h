// EventSystem: each frame after input sampling, raycasts every touch (or the hovering mouse when
// no finger is down) through the registered raycasters, highest priority first, and runs the
// pointer sequence on the first hit. The first one enabled is current; disabling it cancels
// every press and hover. Shown by tests/event_sequence_test.cpp and tests/event_system_test.cpp.
#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/detail/pointer_sequence.h"
#include "engine/input/fwd.h"
#include "engine/input/pointer_events.h"

namespace engine {

class EventSystem final : public Behaviour {
 public:
  int pixelDragThreshold = 10;  // screen pixels a press must move (more than) before a drag begins

  // The current context's current event system, or nullptr.
  static EventSystem* current();

  // Whether the pointer (a finger id; 0 is also the mouse) is over an object some raycaster hits.
  bool IsPointerOverGameObject(int pointerId = 0) const;
  // The data of a pointer seen so far, or nullptr.
  const PointerEventData* pointerData(int pointerId) const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* selected) { selected_ = selected; }

  // Every raycaster's results for the pointer, raycasters in descending priority.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

  // The input system's call after sampling: one pass over the pointers.
  void Process(const InputState& input);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  detail::PointerRecord& Pointer(int id);
  void ProcessTouch(const Touch& touch, bool mouseHovers);
  void ProcessMouse(const InputState& input);
  GameObject* Raycast(PointerEventData& data);
  // Ends presses as canceled and exits hovers of every pointer.
  void ReleaseAll();

  std::map<int, detail::PointerRecord> pointers_;
  std::vector<RaycastResult> hits_;  // scratch
  Ref<GameObject> selected_;
  InputSystem* system_ = nullptr;
  bool processing_ = false;
  bool releaseAfterProcessing_ = false;
};

}  // namespace engine
