// For the routine tests: a host behaviour that notes "<text>@<frame>" in a journal, and a guard
// that notes when a routine's frame is torn down.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class JournalHost : public Behaviour {
 public:
  Journal* journal = nullptr;
  void Note(const std::string& text) { journal->push_back(text + "@" + std::to_string(Time::frameCount())); }
};

struct Unwind {
  JournalHost* host;
  std::string text;
  ~Unwind() { host->Note(text); }
};

}  // namespace engine::testing
