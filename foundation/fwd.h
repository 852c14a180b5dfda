// Forward declarations of the foundation module's public types, for headers that only pass
// them along.
#pragma once

namespace Custom {
class Utils;
}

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
template <class Seq>
class UglySpan;

namespace Quor_common::General {
template <class T>
class Singleton;
namespace Extentions {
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
