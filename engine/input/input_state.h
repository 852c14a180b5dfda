// InputState: one frame of touches, mouse and keys built from the frame's events. A finger or key
// changes (press or release) at most once a frame; its later events wait for the next frame.
// Pointer 0 is also the mouse; a pointer-0 move with no finger down is a hover.
// Shown by tests/touch_input_test.cpp and tests/keys_test.cpp.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/platform_event.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"

namespace engine {

class InputState {
 public:
  static constexpr float kMultiTapSeconds = 0.5f;  // longest pause between taps of a multi-tap
  static constexpr float kMultiTapPixels = 50.f;   // farthest a multi-tap may land from the last

  bool multiTouchEnabled = true;  // off: fingers other than the first held one are ignored

  // Starts a frame: ended fingers go, held ones turn Stationary, per-frame flags clear.
  void BeginFrame();
  // Applies a pointer or key event at unscaled time `now`; false when it has to wait for the
  // next frame. Unknown key names are logged and dropped.
  bool Apply(const PlatformEvent& event, float now);
  // Focus lost: held fingers end as Canceled, the mouse button and keys are released.
  void CancelAll();

  int touchCount() const { return static_cast<int>(fingers_.size()); }
  // Touch i in press order; asserts and returns a default touch out of range.
  Touch GetTouch(int index) const;

  Vector2 mousePosition() const { return mousePosition_; }
  bool mousePresent() const { return mousePresent_; }
  bool GetMouseButton(int button) const { return button == 0 && mouse_.held; }
  bool GetMouseButtonDown(int button) const { return button == 0 && mouse_.down; }
  bool GetMouseButtonUp(int button) const { return button == 0 && mouse_.up; }

  bool GetKey(KeyCode key) const { return Key(key).held; }
  bool GetKeyDown(KeyCode key) const { return Key(key).down; }
  bool GetKeyUp(KeyCode key) const { return Key(key).up; }
  // A key or the mouse button went down this frame.
  bool anyKeyDown() const;

 private:
  struct Button {
    bool held = false;
    bool down = false;     // went down this frame
    bool up = false;       // went up this frame
    bool changed = false;  // pressed or released this frame
    void Press() { held = down = changed = true; }
    void Release() {
      held = false;
      up = changed = true;
    }
  };
  struct Finger {
    Touch touch;
    Vector2 frameStart;    // position at the start of the frame
    bool changed = false;  // began or ended this frame
    bool held() const { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }
  };
  struct LastTap {
    float time = 0;
    Vector2 position;
    int count = 0;
  };

  bool ApplyPointer(const PlatformEvent& event, float now);
  bool ApplyKey(const PlatformEvent& event);
  Finger* FindFinger(int id);
  void Press(const PlatformEvent& event, float now);
  void Move(Finger& finger, Vector2 position);
  void Release(Finger& finger, Vector2 position, float now);
  const Button& Key(KeyCode key) const { return keys_[static_cast<int>(key)]; }

  std::vector<Finger> fingers_;
  std::map<int, LastTap> lastTaps_;  // by finger id
  Vector2 mousePosition_;
  bool mousePresent_ = false;
  Button mouse_;
  std::array<Button, kKeyCodeCount> keys_{};
};

}  // namespace engine
