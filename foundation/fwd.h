// Forward declarations of the foundation module's public types, for headers that only pass
// them along.
#pragma once

namespace Custom {
// The namespace is part of the type's name, so a declaration of Utils outside Custom would name a
// different class.
class Utils;
}

// A declaration is enough for pointers, references and function signatures. Code that creates an
// object, calls a member or derives from the type needs its full header.
template <class T>
class ObservableValue;
template <class T>
class IValueListener;
class PersistGameObject;
class ForceAwakeCaller;
class IForcedAwakeReceiver;
class PlonUtils;
class PlonMonoBehaviour;
class TestBoxEdge;
class FunctionButtonAttribute;
class IEnumerableExtensions;
class IListExtensions;
class ArrayExtensions;
class ICloneable;
class IClonableExtensions;
class GameObjectExtensions;
class ComponentExtensions;
class TransformExtensions;
class Vector2Extensions;
class Vector3Extensions;
class ColorExtensions;
class SpriteRendrerExtensions;
class Animate;
// The template parameter list has to match the definition in ugly_span.h: one type parameter.
template <class Seq>
class UglySpan;
class PlayAnim;
class PulseBySin;
class AnimCallback;
class AnimationRepeater;
class ParticleCallbackOnEnd;
class AfterAutoAnimationSoundPlay;
class ItemReactSource;
class OnItemReactSoundPlay;
class FadeInDirection;
class MoveTowards;
class SwipeInput;
class OnSwipe;
class OnSwipeNew;
class SwipeArea;
class ViewController;
class ViewItemBehaviour;
// Keep struct or class as in the definition; mixing them is legal but draws warnings from some
// compilers.
struct View;
struct ViewItem;
struct ViewItemEvents;
class StateMachine;
class AnimConfirmation;
class IAnimConfirmable;
class TransferTo;
class IOSChangePosition;
class SetAllZPositionsByOrderInLayer;
class SetAllZPositionsByScript;
class SetZPosition;

namespace Quor_common::General::Scripts {
class ProgressBar;
class WorldCameraAnchor;
}  // namespace Quor_common::General::Scripts
namespace Quor_common::General::Mechanics::Coin {
class Coin;
class CoinsStream;
}  // namespace Quor_common::General::Mechanics::Coin
namespace WebGL {
class WorldSpriteFullScreen;
}

namespace Quor_common::General {
// A class deriving from Singleton<T> must include singleton.h, since a base class has to be
// complete.
template <class T>
class Singleton;
namespace Extentions {
// The namespace spelling must match the definitions exactly: under another spelling these lines
// would still compile but declare separate, undefined types.
class ListExtensions;
class StringXts;
class GameObjectXts;
class TransformXts;
namespace Tween {
class TweenExtentions;
class PulsingItem;
class RotatingItem;
class TweenButton;
}  // namespace Tween
}  // namespace Extentions
}  // namespace Quor_common::General
