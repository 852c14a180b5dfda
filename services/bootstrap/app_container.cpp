/*
 * Makes the app-wide dependency container once and ties its life to a game object kept across
 * scene loads. Get() leads to Build(), which makes the object, publishes the container, lets the
 * installers on the object bind, and only then builds it. The statics instance_ and built_
 * together separate "not built yet" from "built and gone".
 */
#include "services/bootstrap/app_container.h"

#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/di/di_container.h"
#include "services/bootstrap/boot_strap_installer.h"
#include "services/general/scene_injection.h"

namespace TestAds::Core {

using QuorSubmodules::QuorCommon::General::AppContainerSlot;
using QuorSubmodules::QuorCommon::General::Installers::ComponentInstaller;

AppContainer::AppContainer() = default;
AppContainer::~AppContainer() = default;

engine::DiContainer* AppContainer::Get() {
  if (instance_) return instance_->container_.get();
  if (!ENGINE_ASSERT(!built_, "AppContainer: the app-wide container was asked for after it ended")) return nullptr;
  // Set before Build(), so a Get() made while the object is still being instantiated ends in the
  // assertion instead of starting a second build.
  built_ = true;
  return Build().container_.get();
}

engine::DiContainer* AppContainer::Existing() { return AppContainerSlot::Existing(); }

void AppContainer::ResetStatics() {
  instance_.Reset();
  built_ = false;
  AppContainerSlot::Reset();
}

AppContainer& AppContainer::Build() {
  std::shared_ptr<engine::Template> original = engine::Resources::Load<engine::Template>(kTemplatePath);
  engine::GameObject* object = nullptr;
  if (original && original->root()) {
    object = engine::Instantiate(*original);
  } else {
    engine::Debug::LogError(std::string("AppContainer: no template at Resources/") + kTemplatePath +
                            "; the composition root runs without its object templates");
    object = engine::GameObject::Create("AppContainer");
    // An installer added this way has no templates set, so the services that need one fall back to
    // new objects.
    object->AddComponent<BootStrapInstaller>();
  }
  engine::DontDestroyOnLoad(object);
  AppContainer& holder = *object->GetOrAddComponent<AppContainer>();
  instance_ = &holder;
  holder.container_ = std::make_unique<engine::DiContainer>();
  AppContainerSlot::Publish(holder.container_.get(), &holder);
  engine::DiContainer& container = *holder.container_;
  container.Bind<engine::DiContainer>().FromInstance(&container).AsSelf();
  // All bindings must be in place before container.Build(), which makes the eager services and
  // runs their hooks.
  for (ComponentInstaller* installer : object->GetComponents<ComponentInstaller>()) installer->Install(container);
  container.Build();
  return holder;
}

void AppContainer::OnApplicationQuit() {
  if (container_) container_->DisposeAll();
}

}  // namespace TestAds::Core
