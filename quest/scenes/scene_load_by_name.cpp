/*
 * Passes scene requests to the quest root's loader, from a direct Load call or from a press, and
 * does nothing when the quest root or its loader is absent.
 */
#include "quest/scenes/scene_load_by_name.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "quest/root/simple_quest.h"
#include "quest/scenes/scene_loader.h"

void SceneLoadByName::Load() {
  if (OnSceneLoad) OnSceneLoad();
  SimpleQuest* quest = SimpleQuest::Instance();
  if (quest && quest->Scenes()) quest->Scenes()->LoadScene(sceneName, minimalDelay);
}

void OnColliderClickLoadScene::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!IsClickInPriority()) return;
  if (OnReact) OnReact();
  ClickPress();
}

void OnColliderClickLoadScene::ClickPress() {
  if (!showInterstitial) {
    if (SceneLoadByName* load = GetComponent<SceneLoadByName>()) load->Load();
    engine::Debug::Log("OnColliderClickLoadScene");
    return;
  }
  engine::Debug::Log("OnColliderClickLoadScene");
  engine::Debug::Log("showInterstitial");
  // The continuation may run after this object is destroyed, so it holds a Ref, tested before use,
  // and not a bare this. Without an ads service it runs at once.
  engine::Ref<OnColliderClickLoadScene> self = this;
  auto continuation = [self] {
    if (!self) return;
    if (SceneLoadByName* load = self->GetComponent<SceneLoadByName>()) load->Load();
  };
  SimpleQuest* quest = SimpleQuest::Instance();
  if (quest && quest->AdsService())
    quest->AdsService()->ShowInterstitialWithLoading(continuation);
  else
    continuation();
}
