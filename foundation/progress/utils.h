// Custom::Utils: the quest's progress store over the engine preference store. A key is prefix +
// name with no separator; flags are int 1/0, a missing key reads as the caller's default, and
// nothing is cached (every read and write goes to the store at once). Main thread only.
// Shown by progress/tests/utils_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/fwd.h"
#include "engine/core/fwd.h"
#include "foundation/utils/plon_utils.h"

namespace Custom {

class Utils {
 public:
  Utils() = delete;

  using SimpleFunc = PlonUtils::SimpleFunc;

  static void SetProgressFlag(std::string_view flagName, std::string_view prefix, bool flag);
  static bool GetProgressFlag(std::string_view flagName, std::string_view prefix, bool defaultValue = false);
  static void SetProgress(std::string_view flagName, std::string_view prefix, int progress);
  static int GetProgress(std::string_view flagName, std::string_view prefix, int defaultProgress = 0);
  static void SetProgressF(std::string_view flagName, std::string_view prefix, float progress);
  static float GetProgressF(std::string_view flagName, std::string_view prefix, float defaultProgress = 0);
  static void SetProgressState(std::string_view stateKey, std::string_view prefix, std::string_view stateVal);
  // True with the stored text (possibly empty) when the key exists; false with none otherwise.
  static bool GetProgressState(std::string_view stateKey, std::string_view prefix,
                               std::optional<std::string>& stateVal);

  // Every T on the active scene's objects, inactive ones and disabled components included.
  template <class T>
  static std::vector<T*> GetAllObjectsInScene() {
    return PlonUtils::GetAllComponentsInScene<T>();
  }
  // Names of the scene files under "Assets" (relative to the working folder), without folder
  // and extension; logs an error and gives an empty list when the folder is missing.
  static std::vector<std::string> GetAllScenesNames();

  static void ControllActive(engine::GameObject* obj, bool value, SimpleFunc onValueDifferent = {});
  // Behaviours and colliders alike (the engine's colliders are behaviours).
  static void ControllEnabled(engine::Behaviour* comp, bool value, SimpleFunc onValueDifferent = {});
  static void ControllAnimBool(engine::Animator* anim, const std::string& boolName, bool value,
                               SimpleFunc onValueDifferent = {});

  template <class Set>
  static std::vector<typename Set::value_type> HashSetToArray(const Set& hashSet) {
    return std::vector<typename Set::value_type>(hashSet.begin(), hashSet.end());
  }
};

}  // namespace Custom
