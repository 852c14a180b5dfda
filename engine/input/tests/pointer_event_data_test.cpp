// What the pointer data says when each handler runs, for a finger that drags across objects.
#include <fmt/format.h>

#include "engine/input/tests/input_fixture.h"

namespace engine::testing {
namespace {

// Notes "<event> press=(x,y) delta=(x,y) over=<hit>" and, for drag events, " drag=<object>".
class PointerProbe final : public RecorderBase,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
 public:
  void OnPointerDown(PointerEventData& d) override { Snap("down", d, false); }
  void OnPointerUp(PointerEventData& d) override { Snap("up", d, false); }
  void OnInitializePotentialDrag(PointerEventData& d) override { Snap("potential-drag", d, true); }
  void OnBeginDrag(PointerEventData& d) override { Snap("begin-drag", d, true); }
  void OnDrag(PointerEventData& d) override { Snap("drag", d, true); }
  void OnEndDrag(PointerEventData& d) override { Snap("end-drag", d, true); }

 private:
  static std::string Name(const Ref<GameObject>& o) { return o ? o->name() : "-"; }
  // Formats a line at the moment of the call, because the event data changes from frame to frame.
  // {:g} drops trailing zeros, so 60.0 prints as 60 and the expected lines stay short. An empty
  // reference prints as "-".
  void Snap(const char* event, const PointerEventData& d, bool dragEvent) {
    std::string line = fmt::format("{} press=({:g},{:g}) delta=({:g},{:g}) over={}", event, d.pressPosition.x,
                                   d.pressPosition.y, d.delta.x, d.delta.y, Name(d.pointerCurrentRaycast.gameObject));
    if (dragEvent) line += " drag=" + Name(d.pointerDrag);
    journal->push_back(std::move(line));
  }
};

class PointerData : public InputTest {};

// The screen is 200 x 200 pixels at 20 per unit: A spans x 40..80 and B x 120..160, both
// y 80..120; nothing is at (150, 160).
TEST_F(PointerData, HandlersSeePressPositionDeltaHitAndDragObject) {
  // Only A carries the probe. B is there to be hit, so every line comes from A, even while the
  // finger is over B.
  GameObject* a = Box("A", {-2, 0, 0});
  Box("B", {2, 0, 0});
  Record<PointerProbe>(a);
  const int finger = 1;

  sim().Press({60, 100}, finger);
  world.Step();
  // The move of 15 pixels passes the threshold, so begin-drag and the first drag arrive in the
  // same frame, both with delta 15.
  sim().MoveTo({75, 100}, finger);  // beyond the drag threshold, still over A
  world.Step();
  // The delta counts from the previous frame, 140 - 75 = 65, while the press position stays at
  // (60,100). The hit turns to B, but the dragged object remains A.
  sim().MoveTo({140, 100}, finger);
  world.Step();
  // Over empty space the drag still goes to A: the delta is (150 - 140, 160 - 100) = (10,60) and
  // the hit is empty.
  sim().MoveTo({150, 160}, finger);
  world.Step();
  // The finger does not move in the release frame, so up and end-drag both show a zero delta, and
  // up comes first.
  sim().Release(finger);
  PlayOut();

  EXPECT_EQ(journal, (Journal{
                         "down press=(60,100) delta=(0,0) over=A",
                         "potential-drag press=(60,100) delta=(0,0) over=A drag=A",
                         "begin-drag press=(60,100) delta=(15,0) over=A drag=A",
                         "drag press=(60,100) delta=(15,0) over=A drag=A",
                         "drag press=(60,100) delta=(65,0) over=B drag=A",
                         "drag press=(60,100) delta=(10,60) over=- drag=A",
                         "up press=(60,100) delta=(0,0) over=-",
                         "end-drag press=(60,100) delta=(0,0) over=- drag=A",
                     }));
}

// The finger drifts by (5,5), which is too little for a drag. The up line must still name the
// press point (50,90), not the place of release (55,95), and no drag line may appear.
TEST_F(PointerData, UpAfterAStillPressKeepsWhereItBeganAndTheHitUnderIt) {
  GameObject* a = Box("A", {-2, 0, 0});
  Record<PointerProbe>(a);
  sim().Press({50, 90}, 1);
  world.Step();
  sim().MoveTo({55, 95}, 1);  // within the threshold: no drag
  world.Step();
  sim().Release(1);
  PlayOut();
  EXPECT_EQ(journal, (Journal{
                         "down press=(50,90) delta=(0,0) over=A",
                         "potential-drag press=(50,90) delta=(0,0) over=A drag=A",
                         "up press=(50,90) delta=(0,0) over=A",
                     }));
}

}  // namespace
}  // namespace engine::testing
