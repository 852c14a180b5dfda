// Hands a web address to the desktop's opener (xdg-open) in a child process, without a shell;
// the engine passes only http and https addresses. Failures are logged as warnings.
#pragma once

#include <string>

namespace quest_app {

void OpenUrlOnDesktop(const std::string& url);

}  // namespace quest_app
