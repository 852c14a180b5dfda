/*
 * Keeps a short history of each kind of outbound call and relays injected inbound calls to the
 * onCall handlers.
 */
#include "engine/platform/inert_host_page.h"

#include <exception>

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

namespace {
template <class T>
void Keep(std::deque<T>& history, T entry) {
  // Entries arrive one at a time, so the equality test is enough to hold the bound: with 64 kept,
  // the next one evicts the oldest first.
  if (history.size() == InertHostPage::kHistory) history.pop_front();
  history.push_back(std::move(entry));
}
}  // namespace

void InertHostPage::CallPageFunction(const std::string& name, const std::string& argument) {
  Keep(calls_, PageCall{name, argument});
}

void InertHostPage::EvalScript(const std::string& code) { Keep(scripts_, code); }

void InertHostPage::InjectReceivedCall(const std::string& name, const std::string& argument) {
  onCall.InvokeCatching([](const std::exception& e) { Debug::LogException(e); }, name, argument);
}

template <>
IHostPage& DefaultInstance<IHostPage>() {
  static InertHostPage page;
  return page;
}

}  // namespace engine
