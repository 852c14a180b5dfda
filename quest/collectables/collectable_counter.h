// CollectableCounter: shows the count of one collectable in a text as `format` with {0} taken by
// the count; refreshed at every scene load, on UpdateCount and on changes of its own key, which
// it hears once its persistent object registers. Shown by tests/collectables_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "foundation/persist/persist_game_object.h"

namespace Collectables {

class CollectableCounter : public engine::Behaviour, public PersistGameObject::IOnPersistInitHandler {
 public:
  engine::Ref<engine::Text> counterText;  // required
  std::string key;
  std::string format = "{0}/5";  // composite format; {0} is the count

  void OnPersistInit(PersistGameObject& persist) override;
  void UpdateCount();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show(int count);
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  void OnCountChange(const std::string& changedKey, int newCount, int delta);

  bool changeSubscribed_ = false;
};

}  // namespace Collectables
