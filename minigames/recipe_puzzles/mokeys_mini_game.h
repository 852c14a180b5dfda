// The ordering puzzle: tap two figures to exchange their places (and slot numbers); every
// exchange logs the code, the figures' slot numbers in list order, and fires OnWin when it is
// winKey. There is no end state. Shown by tests/pairing_puzzles_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "quest/triggers/a_clickable_behaviour.h"

class MokeysMiniGameManager;

// A figure; its first child is its selection mark.
class MokeysMiniGameMonkey : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<MokeysMiniGameManager> Manager;
  bool Active = false;  // selected
  engine::Ref<engine::GameObject> childrenMonkey;  // moves with the figure (withChildrens)
  int myKey = 0;  // the slot where the figure stands

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnSelect();
  void OffSelect();

 private:
  void ShowMark(bool on);
};

class MokeysMiniGameManager : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> firstMonkey;
  engine::Ref<engine::GameObject> secondMonkey;
  std::vector<engine::Ref<MokeysMiniGameMonkey>> monkeys;  // in code order
  int counter = 0;  // figures selected in the current pair
  std::string curKey;
  std::string winKey = "83252";
  bool withChildrens = false;
  engine::Event<> OnWin;
  std::shared_ptr<engine::AudioClip> soundPlay;  // optional, at every exchange

  void Swipe();
  void CheckOnWin();
};
