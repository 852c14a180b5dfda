// CheckStatesContainer: a scene's check-state definitions. local() is the active scene's one,
// cached with the scene name and searched again when the name changes or it is gone;
// infosDict() is built once from infosList, a duplicate name logged and the first kept.
// Shown by tests/check_states_container_test.cpp.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "quest/checkpoints/sqm_mono_behaviour.h"

struct CheckStateInfo {
  std::string name;                        // the check-state's key
  std::string defValue;                    // its value until one is written
  std::vector<std::string> posibleValues;  // values offered by the developer tools; not checked
};

class CheckStatesContainer final : public SqmMonoBehaviour {
 public:
  using InfoMap = std::map<std::string, CheckStateInfo, std::less<>>;

  std::vector<CheckStateInfo> infosList;  // the definitions, names unique

  static CheckStatesContainer* local();
  const InfoMap& infosDict();
  // Logs `local()` ("Null" when the active scene has none).
  void CheckSome();

  static void ResetStatics();

 private:
  std::optional<InfoMap> infosDict_;

  static inline std::string localSceneName_;
  static inline engine::Ref<CheckStatesContainer> local_;
};
