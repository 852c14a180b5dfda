// Plain types of the animator: parameter kinds, condition modes, update modes, the name hash
// (32-bit FNV-1a, stable across runs and platforms) and AnimatorStateInfo, the snapshot of a
// layer's current state. Shown by animator_test.cpp.
#pragma once

#include <string_view>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
enum class AnimatorUpdateMode { Normal, UnscaledTime };

int AnimatorNameHash(std::string_view name);

struct AnimatorStateInfo {
  int shortNameHash = 0;     // hash of the state's name
  int fullPathHash = 0;      // hash of "<layer name>.<state name>"
  float normalizedTime = 0;  // time / length; the integer part counts completed loops
  float length = 0;          // seconds of the state's clip (1 for a state without one)
  float speed = 1;           // the state's own speed
  bool loop = false;

  // True for the state's name or its "<layer name>.<state name>".
  bool IsName(std::string_view name) const {
    const int hash = AnimatorNameHash(name);
    return hash == shortNameHash || hash == fullPathHash;
  }
};

}  // namespace engine
