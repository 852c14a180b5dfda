/*
 * Decides once, in Awake, whether its object is active, by looking up the running platform in the
 * list set on the component.
 */
#include "services/general/platform_element.h"

#include "engine/core/game_object.h"
#include "foundation/general/list_extensions.h"

namespace QuorSubmodules::QuorCommon::General {

void PlatformElement::Awake() {
  using Quor_common::General::Extentions::ListExtensions;
  gameObject().SetActive(ListExtensions::IsOneOf(engine::Application::platform(), _platform));
}

}  // namespace QuorSubmodules::QuorCommon::General
