/*
 * Gives the type registry the names under which scene data refers to the general components, the
 * platform values and the `_platform` field, and adds a hook that empties their static state. The
 * strings must match the scene data: a scene writes "Android" in `_platform`, so renaming one here
 * breaks scenes that use it.
 */
#include "services/general/register_general.h"

#include "engine/core/device.h"
#include "engine/core/reflect/type_registry.h"
#include "services/general/application_event_service.h"
#include "services/general/global_coroutine_player.h"
#include "services/general/main_thread_dispatcher.h"
#include "services/general/platform_element.h"

void RegisterGeneralServiceComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  using engine::RuntimePlatform;

  registry.Enum<RuntimePlatform>("RuntimePlatform", {{"Android", RuntimePlatform::Android},
                                                     {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                                     {"WebGLPlayer", RuntimePlatform::WebGLPlayer},
                                                     {"LinuxPlayer", RuntimePlatform::LinuxPlayer},
                                                     {"LinuxEditor", RuntimePlatform::LinuxEditor},
                                                     {"WindowsEditor", RuntimePlatform::WindowsEditor},
                                                     {"OSXEditor", RuntimePlatform::OSXEditor}});
  registry.Add<General::MainThreadDispatcher>("MainThreadDispatcher");
  registry.Add<General::GlobalCoroutinePlayer>("GlobalCoroutinePlayer");
  registry.Add<General::ApplicationEventService>("ApplicationEventService");
  registry.Add<General::PlatformElement>("PlatformElement").Field("_platform", &General::PlatformElement::_platform);
  // The queue and the callback are static and outlive any world. Without this hook, actions or a
  // callback left by one run could be called in the next, with captures that no longer exist.
  registry.AddResetHook([] {
    General::MainThreadDispatcher::ClearQueue();
    General::ApplicationEventService::OnAppFocus = nullptr;
  });
}
