// Forward declarations of the services module's public types, for headers that only pass them
// along.
#pragma once

#include <cstdint>

namespace TestAds::Core {
// The classes in this header are incomplete types: pointers, references and shared_ptr members can
// name them, but calling a member, deriving or taking the size needs the full definition.
class BootStrapInstaller;
class AppContainer;
}  // namespace TestAds::Core

namespace QuorSubmodules::QuorCommon::General {
class IMainThreadExecutor;
class MainThreadDispatcher;
class GlobalCoroutinePlayer;
class ApplicationEventService;
class ISignalService;
class SignalService;
class PlatformElement;
namespace Installers {
class ComponentInstaller;
class MonetizationInstaller;
// The keyword should match the definition. C++ accepts struct for class, but some compilers warn,
// and some ABIs put the keyword into linked names.
struct MonetizationBindings;
class CommonInstaller;
}  // namespace Installers
}  // namespace QuorSubmodules::QuorCommon::General

namespace Quor_common::AdsService {
class IAdsService;
class NoAdsService;
// An enum can be declared without its values only with its underlying type given, and that type
// must equal the one in the definition. It can then be stored by value, but no enumerator can be
// named.
enum class AdsType : std::uint8_t;
}  // namespace Quor_common::AdsService

namespace QuorSubmodules::QuorCommon::App {
struct AppConfig;
struct MobileStoreConfig;
struct CrossPromoConfig;
namespace Provider {
class IAppConfigProvider;
class AppConfigProvider;
}  // namespace Provider
}  // namespace QuorSubmodules::QuorCommon::App

namespace QuorSubmodules::QuorCommon::StoreImplementations::Stores {
// The same rule holds here with 32 bits.
enum class StoreId : std::int32_t;
struct TargetStore;
}  // namespace QuorSubmodules::QuorCommon::StoreImplementations::Stores

namespace Quor_common::AlarmNotifications {
class IAlarmNotificationService;
class AlarmNotificationService;
}  // namespace Quor_common::AlarmNotifications

namespace QuorSubmodules::QuorCommon::ExternalCmds {
// Name and namespace must match the definition exactly; a slip would quietly declare another,
// never defined type.
class IExternalCmdsService;
class ExternalCmdsService;
}  // namespace QuorSubmodules::QuorCommon::ExternalCmds

namespace Quor_common::Localizations {
class ILocalizationService;
class LocalizationAdapter;
}  // namespace Quor_common::Localizations

namespace Quor_common::PopupsService {
class PopupService;
}

namespace Quor_common::Scenes {
class SceneSerivce;
}

namespace QuorSubmodules::QuorCommon::MoreGamesService {
class IMoreGamesService;
class MoreGamesService;
}  // namespace QuorSubmodules::QuorCommon::MoreGamesService

namespace QuorSubmodules::QuorCommon::Rate {
class IRateService;
class RateService;
}  // namespace QuorSubmodules::QuorCommon::Rate

namespace QuorSubmodules::QuorCommon::Sounds {
class SoundService;
namespace MusicController {
class MusicService;
}
}  // namespace QuorSubmodules::QuorCommon::Sounds

namespace Quor_common::SoundsService {
class SoundSettings;
class SoundSource;
struct SoundItem;
}  // namespace Quor_common::SoundsService

namespace Quor_common::PopupsService {
// Reopens the namespace that already holds PopupService; both blocks add to the same one.
class BasePopup;
}

namespace Quor_common::Scenes {
class LoadScreen;
}

namespace QuorSubmodules::QuorCommon::GamePlayStatusService {
// The class has the name of its namespace, so code outside must write
// GamePlayStatusService::GamePlayStatusService.
class IGamePlayStatusService;
class GamePlayStatusService;
}  // namespace QuorSubmodules::QuorCommon::GamePlayStatusService

// Declared in the global namespace; moving it into another would make it a different type.
class OnAccelerometerEnabled;

namespace QuorSubmodules::QuorCommon::DailyEvents {
class DailyEventOrdersData;
class DailyEventsService;
}  // namespace QuorSubmodules::QuorCommon::DailyEvents

namespace QuorSubmodules_Data::QuorCommon::DailyEvents {
// The root here is QuorSubmodules_Data, so code in QuorSubmodules::QuorCommon::DailyEvents must
// qualify this name to find it.
class DailyEventsData;
}

namespace Quor_common::DailyEvents {
class IDailyEventsService;
class IOrderHandler;
class DummyOrderHandler;
class DailyEvent;
struct DailyEventOrder;
class DailyEventOrdersHolder;
}  // namespace Quor_common::DailyEvents

namespace QuorSubmodules_Data::QuorCommon::Progress {
class PlayerProgress;
}

namespace Quor_common::Progress {
class PlayerProgressService;
}
