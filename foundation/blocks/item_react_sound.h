// OnItemReactSoundPlay: plays its clip list once, one after another on a temporary SoundProcess
// routed to the effects group, after each item its object's item-use trigger accepts.
// ItemReactSource is the slot through which it finds that trigger: the quest layer fills it
// in InstallQuestSlots; empty, nothing subscribes. Shown by tests/item_react_sound_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class ItemReactSource {
 public:
  // Adds `onReact` to the item-use trigger of `object`; false when the object has none.
  using Subscriber = std::function<bool(engine::GameObject& object, std::function<void()> onReact)>;

  static void SetSubscriber(Subscriber subscriber) { subscriber_() = std::move(subscriber); }
  static bool Subscribe(engine::GameObject& object, std::function<void()> onReact) {
    return subscriber_() && subscriber_()(object, std::move(onReact));
  }

 private:
  static Subscriber& subscriber_() {
    static Subscriber subscriber;
    return subscriber;
  }
};

class OnItemReactSoundPlay : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> sounds;  // played in order

  void PlaySound();

 protected:
  void Start() override;
};
