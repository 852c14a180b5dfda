#include "quest/install_quest.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "foundation/blocks/item_react_sound.h"
#include "foundation/shortcuts/scene_shortcuts.h"
#include "quest/root/simple_quest.h"
#include "quest/scenes/scene_loader.h"
#include "quest/triggers/checkpoint_triggers.h"

void InstallQuestSlots() {
  ItemReactSource::SetSubscriber([](engine::GameObject& object, std::function<void()> onReact) {
    auto* trigger = object.GetComponent<OnReactWithItemCheckpointChange>();
    if (!trigger) return false;
    trigger->OnReact.Add(std::move(onReact));
    return true;
  });
  SceneShortcuts::SetLoader([](const std::string& sceneName, float minimalDelay) {
    // None while the app quits: the request is dropped.
    if (SimpleQuest* quest = SimpleQuest::Instance())
      if (SceneLoader* loader = quest->Scenes()) loader->LoadScene(sceneName, minimalDelay);
  });
}
