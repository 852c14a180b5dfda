#include "app/quest/desktop_url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace quest_app {

void OpenUrlOnDesktop(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
    engine::Debug::LogWarning("APP: cannot open " + url + " (" + std::strerror(error) + ")");
    return;
  }
  // Reaped off the main thread so the frame never waits for the desktop.
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
}

}  // namespace quest_app
