/*
 * Supplies the logger used when no context installed one, printing its messages to stderr.
 */
#include <cstdio>

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

template <>
Logger& DefaultInstance<Logger>() {
  // Never deleted, so code running during static destruction can still log.
  static Logger* logger = [] {
    auto* l = new Logger();
    l->messageReceived.Add([](const LogMessage& m) {
      std::fprintf(stderr, "[%s] %s\n", std::string(LogTypeName(m.type)).c_str(), m.text.c_str());
    });
    return l;
  }();
  return *logger;
}

}  // namespace engine
