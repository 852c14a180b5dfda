// CheckStatePair / CheckStateLogicPair: scene-data references to one piece of quest state
// (`stateKey`, the value `stateVal` as text, and its kind `valueType`); the logic pair adds an
// equality mode. Checkpoints and held items compare as the texts "True" and "False".
// Shown by tests/check_state_pair_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class ValType {
  LocalSceneCheckpointState = 0,  // a check-state of the active scene
  LocalSceneCheckpoint = 1,       // a checkpoint of the active scene
  GlobalCheckpoint = 2,           // a checkpoint of the whole game
  InventoryItem = 3,              // whether the player holds the item stateKey
};

enum class EqMode { isEq = 0, isNot = 1 };

struct CheckStatePair {
  std::string stateKey;  // checkpoint, check-state or item key
  std::string stateVal;  // the value the pair names
  ValType valueType = ValType::LocalSceneCheckpointState;

  static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
  // True when the key or the value is empty.
  bool IsNullOrEmpty() const { return IsNullOrEmpty(stateKey) || IsNullOrEmpty(stateVal); }
  bool IsValid() const { return !IsNullOrEmpty(); }
};

struct CheckStateLogicPair : CheckStatePair {
  EqMode eqMode = EqMode::isEq;

  // isEq: `stateVal` equals `val` exactly; isNot: they differ (a missing value differs from
  // every text). Any other mode logs an error and gives false.
  bool CalcResultByValue(const std::optional<std::string>& val) const;
};
