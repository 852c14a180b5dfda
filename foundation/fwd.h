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
