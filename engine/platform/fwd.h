// Forward declarations of the simulated device SDKs, for headers that only pass them along.
#pragma once

namespace engine {

struct PlatformEvent;
class IWindowEventSource;
class INotificationBackend;
class EmptyNotificationBackend;
class RecordingNotificationBackend;
struct NotificationRequest;
class AndroidSdk;
class AndroidLocale;
class AndroidPermissions;
class IHostPage;
class InertHostPage;
class TouchScreenKeyboard;
struct ScreenOrientationLock;
class Accelerometer;
class PlatformServices;

}  // namespace engine
