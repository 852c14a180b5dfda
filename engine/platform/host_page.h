// IHostPage: the web page that hosts the game in a browser build: named calls out to the page
// and named calls in from it (one string argument each). Outbound script text is handed to the
// page only; the engine never evaluates it. Main thread only. Shown by inert_host_page_test.cpp.
#pragma once

#include <string>

#include "engine/core/multicast.h"

namespace engine {

class IHostPage {
 public:
  virtual ~IHostPage() = default;

  virtual void CallPageFunction(const std::string& name, const std::string& argument) = 0;
  virtual void EvalScript(const std::string& code) = 0;

  // (function name, argument) of a call the page made into the game.
  Multicast<const std::string&, const std::string&> onCall;
};

}  // namespace engine
