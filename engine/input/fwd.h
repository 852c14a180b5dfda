// Forward declarations of the input module's public types, for headers that only pass them.
#pragma once

namespace engine {

enum class KeyCode;
enum class TouchPhase;
struct Touch;
struct Input;
struct InputSample;
struct TiltSample;
class InputState;
class InputSimulator;
class InputSystem;
class EventSystem;
class Physics2DRaycaster;
class RaycasterRegistry;
class IRaycaster;
struct RaycastResult;
struct PointerEventData;

}  // namespace engine
