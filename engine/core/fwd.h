// Forward declarations of the engine core's public types (objects and components, the context
// and its services, scenes, resources, routines, reflection), for headers that only name them.
#pragma once

namespace engine {

enum class LogType;
enum class Space;
enum class LoadSceneMode;
enum class SendMessageOptions;
enum class ArgKind;
enum class RuntimePlatform;
enum class ScreenOrientation;

class Object;
class Component;
class Behaviour;
class GameObject;
class Transform;
template <class T>
class Ref;
class Asset;
class TextAsset;
class Template;

struct ContextOptions;
class Context;
class World;
struct SceneData;
class Scene;
class SceneBuilder;
struct BuildResult;
class SceneSystem;
struct SceneManager;
class AsyncOperation;
class FrameSystem;
class DebugLines;
class DeviceSettings;
class DeviceState;
struct LogMessage;
class Logger;
struct Debug;
class PrefsStore;
class MemoryPrefsStore;
class SqlitePrefsStore;
struct Prefs;
class RandomState;
class ResourceCache;
struct Resources;
class Clock;
class ManualClock;
class TimeState;

class Routine;
class Coroutine;
struct RoutinePromise;
struct RoutineRecord;
class RoutineScheduler;

template <class... Args>
class Multicast;
template <class... Args>
class Event;
class EventBase;
struct PersistentCall;
class LoadContext;
class CopyContext;
struct OperationInfo;
struct FieldInfo;
struct TypeInfo;
struct EnumInfo;
struct StructInfo;
class TypeRegistry;
template <class T>
class TypeBuilder;
template <class S>
class StructBuilder;

}  // namespace engine
