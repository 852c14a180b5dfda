// Forward declarations of the interface toolkit's public types, for headers that only pass
// them along. The toolkit itself is described in ui.h.
#pragma once

namespace engine {

class RectTransform;
struct RectTransformUtility;
class Canvas;
class CanvasScaler;
class CanvasGroup;
class Graphic;
class GraphicDrawContext;
class Image;
class RawImage;
class Text;
class Selectable;
class Button;
class Toggle;
class ToggleGroup;
class Slider;
class InputField;
class ScrollRect;
class Mask;
class RectMask2D;
class LayoutElement;
class LayoutGroup;
class HorizontalOrVerticalLayoutGroup;
class HorizontalLayoutGroup;
class VerticalLayoutGroup;
class ContentSizeFitter;
struct LayoutRebuilder;
struct LayoutUtility;
class SafeAreaFitter;
class GraphicRaycaster;
class UiSystem;

}  // namespace engine
