#include "engine/input/detail/execute_events.h"

#include "engine/core/log.h"

namespace engine::detail {

bool TakesEvents(const Component& component) {
  if (const auto* b = dynamic_cast<const Behaviour*>(&component)) return b->isActiveAndEnabled();
  return component.gameObject().activeInHierarchy();
}

void ReportHandlerError(std::exception_ptr error, const Component& component) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Debug::LogException(e, &component);
  } catch (...) {
    Debug::LogException("unknown exception", &component);
  }
}

}  // namespace engine::detail
