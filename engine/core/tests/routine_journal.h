// For the routine tests: a host behaviour that notes "<text>@<frame>" in a journal, a guard that
// notes when a routine's frame is torn down, and a test world whose hosts write to one journal.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/testing/test_world.h"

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

template <class Host>
class JournalTest : public ::testing::Test {
 protected:
  Host* MakeHost(const std::string& name = "host") {
    Host* h = world.CreateWith<Host>(name);
    h->journal = &journal;
    return h;
  }

  Journal journal;
  TestWorld world;
};

}  // namespace engine::testing
