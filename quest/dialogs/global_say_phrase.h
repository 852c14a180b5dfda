// GlobalScripts::GlobalSayPhrase: the scene-wide speaker on the object "GlobalScripts", which
// says fixed terms ("KeyNotFits") through the DialogPhrase of its object. Instance is the first
// living speaker. Shown by tests/dialog_phrase_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace GlobalScripts {

class GlobalSayPhrase final : public engine::Behaviour {
 public:
  static GlobalSayPhrase* Instance() { return instance_.get(); }
  static void ResetStatics() { instance_.Reset(); }

  // Gives the object's phrase the term `key` and says it.
  void SayPhrase(const std::string& key);

 protected:
  void Awake() override {
    if (!instance_) instance_ = this;
  }

 private:
  static inline engine::Ref<GlobalSayPhrase> instance_;
};

}  // namespace GlobalScripts
