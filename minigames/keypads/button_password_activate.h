// ButtonPasswordActivate: a panel of toggle keys. The code is the set of lit (white) keys in
// index order, judged when maxLenght keys were pressed or the enter key is pressed: a match
// keeps the keys disabled and fires onWin 0.1 s later; a miss clears the panel, re-enables the
// keys and fires onBad. Shown by tests/button_password_activate_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "quest/triggers/a_clickable_behaviour.h"

class ButtonPasswordActivate : public engine::Behaviour {
 public:
  // Tap receiver attached to each toggle key at start.
  class Number : public AClickableBehaviour, public engine::IPointerDownHandler {
   public:
    engine::Ref<ButtonPasswordActivate> manager;
    int myNumb = 0;  // index of the key in `numbers`, from 0

    void OnPointerDown(engine::PointerEventData& eventData) override;
  };
  // Tap receiver attached to the enter key at start.
  class EnterBtn : public AClickableBehaviour, public engine::IPointerDownHandler {
   public:
    engine::Ref<ButtonPasswordActivate> manager;

    void OnPointerDown(engine::PointerEventData& eventData) override;
  };

  engine::Event<> onWin;
  engine::Event<> onBad;
  std::shared_ptr<engine::AudioClip> soundPlay;  // optional, at every key press
  engine::Ref<engine::GameObject> btnEnter;
  std::vector<engine::Ref<engine::GameObject>> numbers;  // toggle keys: box collider and sprite renderer each
  std::string winText;
  std::string winText_2;
  std::string curText;
  int maxLenght = 10;  // presses after which the code is judged
  int curLenght = 0;
  bool changeColorWhenPress = false;  // a pressed key lights white and stays disabled

  void AddNumb();
  void Check();
  void ResetText();
  void OffAllCollider();
  void OnAllCollider();

 protected:
  void Start() override;

 private:
  engine::Routine Timer();
};
