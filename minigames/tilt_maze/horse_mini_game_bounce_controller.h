// HorseMiniGameBounceController: the ball of the tilt maze. Each frame it rolls by its smoothed
// steering (the device's tilt with enableAccel, else four arrow keys) times speed and the maze's
// world scale. A "hole" swallows it back to the start; the "winHole" fires onWin. In arrow-key
// mode a countdown from origTimer starts at the first key press and returns the ball to the
// start when it runs out. Shown by tests/tilt_maze_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/text.h"

class HorseMiniGameBounceController : public engine::Behaviour, public engine::ITriggerHandler2D {
 public:
  // Arrow key receiver, attached to each key at start in arrow-key mode.
  class HorseBounceBtn : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
   public:
    engine::Ref<HorseMiniGameBounceController> bounce;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
  };

  bool enableAccel = false;  // steer by the device's tilt; else by the arrow keys
  float speed = 0.f;         // rolling speed factor; half of it is the speed of falling into a hole
  float coef = 10.f;         // units per second the steering follows its input
  float accelX = 0.f;        // smoothed steering, -1..1 from keys, any value from tilt
  float accelY = 0.f;
  engine::Ref<engine::Rigidbody2D> rb;
  bool move = true;          // the ball may roll
  engine::Vector3 startPos;  // taken one frame after start
  std::vector<engine::Ref<engine::GameObject>> buttons;  // "up", "down", "right", "left"
  float btnX = 0.f;  // -1, 0 or 1
  float btnY = 0.f;
  int curTime = 25;    // seconds left
  int origTimer = 25;  // seconds of a countdown
  engine::Ref<engine::GameObject> backBtn;
  engine::Ref<engine::Text> timerCanvas;
  bool started = false;  // the countdown runs
  engine::Event<> onWin;
  std::shared_ptr<engine::AudioClip> failSound;  // optional, at every hole, the win hole included
  engine::Ref<engine::Transform> parent;         // the maze; its world scale scales the rolling

  void StartTImer();
  engine::Routine MoveInHole(engine::Ref<engine::Transform> hole);
  engine::Routine TimerBounce();

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine StartRoutine();
  void Pressed(const std::string& key);
  void Released(const std::string& key);
  void ShowTime();
  void BackToStart();
};
