/*
 * Passes a focus message on to the static callback, testing it first because calling an empty
 * std::function throws.
 */
#include "services/general/application_event_service.h"

namespace QuorSubmodules::QuorCommon::General {

void ApplicationEventService::OnApplicationFocus(bool focus) {
  if (OnAppFocus) OnAppFocus(focus);
}

}  // namespace QuorSubmodules::QuorCommon::General
