/*
 * Calls the body in a try block; both handlers print their line and fall through to one shared
 * return.
 */
#include "app/quest/guarded_run.h"

#include <exception>

namespace quest_app {

int GuardedRun(const std::function<int()>& body, std::FILE* err) {
  try {
    return body();
  } catch (const std::exception& e) {
    std::fprintf(err, "quest: error: %s\n", e.what());
  } catch (...) {
    std::fprintf(err, "quest: error of unknown kind\n");
  }
  return 1;
}

}  // namespace quest_app
