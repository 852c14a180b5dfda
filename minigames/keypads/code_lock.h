// CodeLock: a keypad. Each key press appends the key's index (or, with customLetter, its
// object's name) to the code and the display; once maxLenght entries are in, every key is
// disabled and onWin (winText or winText_2) or onBad fires. ResetText starts over.
// Shown by tests/code_lock_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/text.h"
#include "quest/triggers/a_clickable_behaviour.h"

class CodeLock : public engine::Behaviour {
 public:
  // Tap receiver attached to each key at start.
  class Number : public AClickableBehaviour, public engine::IPointerDownHandler {
   public:
    engine::Ref<CodeLock> manager;
    int myNumb = 0;  // index of the key in `numbers`, from 0

    void OnPointerDown(engine::PointerEventData& eventData) override;
  };

  engine::Event<> onWin;
  engine::Event<> onBad;
  std::shared_ptr<engine::AudioClip> playSound;  // optional, at every press
  std::vector<engine::Ref<engine::GameObject>> numbers;  // keys: box collider and sprite renderer each
  std::string winText;
  std::string winText_2;
  std::string curText;
  int maxLenght = 10;  // entries after which the code is judged
  int curLenght = 0;
  engine::Ref<engine::Text> text;  // optional display
  bool changeColorWhenPress = false;  // a pressed key lights white and stays disabled
  bool customLetter = false;          // keys enter their object's name

  void AddNumb(int number);
  void AddCustom(const std::string& letter);
  void Check();
  void ResetText();
  void OffAllCollider();
  void OnAllCollider();

 protected:
  void Start() override;

 private:
  void Add(const std::string& entry);
};
