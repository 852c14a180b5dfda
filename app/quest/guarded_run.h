// GuardedRun: runs the program's body and turns anything it throws into one line on `err`
// ("quest: error: WHAT") and the exit code 1, so an unforeseen error never ends the program
// without a word. Shown by tests/guarded_run_test.cpp.
#pragma once

#include <cstdio>
#include <functional>

namespace quest_app {

int GuardedRun(const std::function<int()>& body, std::FILE* err);

}  // namespace quest_app
