// CheckStatePair / CheckStateLogicPair: scene-data references to one piece of quest state
// (`stateKey`, the value `stateVal` as text, and its kind `valueType`); the logic pair adds an
// equality mode. Checkpoints and held items compare as the texts "True" and "False".
// Shown by tests/check_state_pair_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

enum class ValType {
  LocalSceneCheckpointState = 0,  // a check-state of the active scene
  LocalSceneCheckpoint = 1,       // a checkpoint of the active scene
  GlobalCheckpoint = 2,           // a checkpoint of the whole game
  InventoryItem = 3,              // whether the player holds the item stateKey
};

enum class EqMode { isEq = 0, isNot = 1 };

// The operations are virtual, in this order, so that a derived pair's rules apply wherever a
// pair is checked.
struct CheckStatePair {
  std::string stateKey;  // checkpoint, check-state or item key
  std::string stateVal;  // the value the pair names
  ValType valueType = ValType::LocalSceneCheckpointState;

  CheckStatePair() = default;
  CheckStatePair(std::string key, std::string val, ValType type = ValType::LocalSceneCheckpointState)
      : stateKey(std::move(key)), stateVal(std::move(val)), valueType(type) {}
  CheckStatePair(const CheckStatePair&) = default;
  CheckStatePair& operator=(const CheckStatePair&) = default;
  virtual ~CheckStatePair() = default;

  virtual bool IsNullOrEmpty(std::string_view str) const { return str.empty(); }
  // True when the key or the value is empty.
  virtual bool IsNullOrEmpty() const { return IsNullOrEmpty(stateKey) || IsNullOrEmpty(stateVal); }
  virtual bool IsValid() const { return !IsNullOrEmpty(); }
};

struct CheckStateLogicPair : CheckStatePair {
  EqMode eqMode = EqMode::isEq;

  using CheckStatePair::CheckStatePair;

  // isEq: `stateVal` equals `val` exactly; isNot: they differ (a missing value differs from
  // every text). Any other mode logs an error and gives false.
  virtual bool CalcResultByValue(const std::optional<std::string>& val) const;
};
