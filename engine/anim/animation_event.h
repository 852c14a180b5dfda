// AnimationEvent: a call a clip makes on its animated object when playback passes `time`:
// SendMessage(object, function, argument) where the argument is the parameter that fits the
// receiving operation (string, float, int or bool from intParameter). A missing receiver is
// only logged when requireReceiver is set. Shown by animation_test.cpp.
#pragma once

#include <string>

namespace engine {

struct AnimationEvent {
  float time = 0;                 // seconds into the clip
  std::string function;           // registered operation name
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
  bool requireReceiver = false;   // log an error when no component has the operation
};

}  // namespace engine
