// InertHostPage: the host page of a build without one (this platform). Implements outbound
// calls as recorded no-ops (the latest kHistory of each kind, for tests); lacks any page: it
// never evaluates script text and never receives, except calls that tests inject.
// Shown by inert_host_page_test.cpp.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/platform/host_page.h"

namespace engine {

struct PageCall {
  std::string name;
  std::string argument;
};

class InertHostPage final : public IHostPage {
 public:
  // Older calls are dropped so a game calling every frame does not grow memory.
  static constexpr std::size_t kHistory = 64;

  void CallPageFunction(const std::string& name, const std::string& argument) override;
  void EvalScript(const std::string& code) override;

  const std::deque<PageCall>& calls() const { return calls_; }
  const std::deque<std::string>& scripts() const { return scripts_; }

  // Raises onCall as if the page had called in; a throwing handler is logged, the rest run.
  void InjectReceivedCall(const std::string& name, const std::string& argument);

 private:
  std::deque<PageCall> calls_;
  std::deque<std::string> scripts_;
};

}  // namespace engine
