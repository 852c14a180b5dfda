/*
 * Describes the interface types to a TypeRegistry, so that they can be handled by name. Each type
 * is entered under a string, followed by its fields as member pointers, its operations as method
 * pointers and, where it has one, its base. Enums and structs go in first, then the components in
 * four groups. The strings are written by hand and do not follow a rename in C++, so changing one
 * changes the name that data has to use.
 */
#include "engine/ui/register_ui.h"

#include <string>

#include "engine/core/reflect/type_registry.h"
#include "engine/render/font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area_fitter.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

namespace {

// TextAnchor is the one enum looked up before it is added; the others are added without a test.
// Each table pairs a string with an enumerator by symbol, so reordering an enum in its header
// leaves the pairs right, while a new enumerator needs a new pair here.
void RegisterEnums(TypeRegistry& r) {
  // The render module registers the same anchor names; either may come first.
  if (!r.FindEnum(typeid(TextAnchor)))
    r.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                      {"UpperCenter", TextAnchor::UpperCenter},
                                      {"UpperRight", TextAnchor::UpperRight},
                                      {"MiddleLeft", TextAnchor::MiddleLeft},
                                      {"MiddleCenter", TextAnchor::MiddleCenter},
                                      {"MiddleRight", TextAnchor::MiddleRight},
                                      {"LowerLeft", TextAnchor::LowerLeft},
                                      {"LowerCenter", TextAnchor::LowerCenter},
                                      {"LowerRight", TextAnchor::LowerRight}});
  // RenderMode is registered under its bare name, as it is a type of its own and not nested in a
  // component.
  r.Enum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                    {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                    {"WorldSpace", RenderMode::WorldSpace}});
  using Scaler = CanvasScaler;
  // An enum nested in a component takes the owner's name as a prefix. This keeps general words
  // such as Type or Unit apart from those of other components.
  r.Enum<Scaler::ScaleMode>("CanvasScaler.ScaleMode", {{"ConstantPixelSize", Scaler::ScaleMode::ConstantPixelSize},
                                                        {"ScaleWithScreenSize", Scaler::ScaleMode::ScaleWithScreenSize},
                                                        {"ConstantPhysicalSize", Scaler::ScaleMode::ConstantPhysicalSize}});
  r.Enum<Scaler::ScreenMatchMode>("CanvasScaler.ScreenMatchMode",
                                  {{"MatchWidthOrHeight", Scaler::ScreenMatchMode::MatchWidthOrHeight},
                                   {"Expand", Scaler::ScreenMatchMode::Expand},
                                   {"Shrink", Scaler::ScreenMatchMode::Shrink}});
  r.Enum<Scaler::Unit>("CanvasScaler.Unit", {{"Centimeters", Scaler::Unit::Centimeters},
                                              {"Millimeters", Scaler::Unit::Millimeters},
                                              {"Inches", Scaler::Unit::Inches},
                                              {"Points", Scaler::Unit::Points},
                                              {"Picas", Scaler::Unit::Picas}});
  // The prefix matters most for a name as short as Type, which says nothing without its owner.
  r.Enum<Image::Type>("Image.Type", {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}});
  r.Enum<Image::FillMethod>("Image.FillMethod", {{"Horizontal", Image::FillMethod::Horizontal},
                                                  {"Vertical", Image::FillMethod::Vertical},
                                                  {"Radial90", Image::FillMethod::Radial90},
                                                  {"Radial180", Image::FillMethod::Radial180},
                                                  {"Radial360", Image::FillMethod::Radial360}});
  // The two wrap modes are nested in Text but registered without the "Text." prefix, unlike the
  // other nested enums here. A lookup by name has to use the bare form.
  r.Enum<Text::HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", Text::HorizontalWrapMode::Wrap},
                                                          {"Overflow", Text::HorizontalWrapMode::Overflow}});
  // Overflow appears in both wrap tables without a clash, since each table belongs to its own C++
  // enum type.
  r.Enum<Text::VerticalWrapMode>("VerticalWrapMode", {{"Truncate", Text::VerticalWrapMode::Truncate},
                                                      {"Overflow", Text::VerticalWrapMode::Overflow}});
  r.Enum<Selectable::Transition>("Selectable.Transition", {{"None", Selectable::Transition::None},
                                                            {"ColorTint", Selectable::Transition::ColorTint}});
  r.Enum<Slider::Direction>("Slider.Direction", {{"LeftToRight", Slider::Direction::LeftToRight},
                                                  {"RightToLeft", Slider::Direction::RightToLeft},
                                                  {"BottomToTop", Slider::Direction::BottomToTop},
                                                  {"TopToBottom", Slider::Direction::TopToBottom}});
  using CT = InputField::ContentType;
  // The alias only shortens the table; the registered name still carries the full owner,
  // InputField.
  r.Enum<CT>("InputField.ContentType", {{"Standard", CT::Standard},
                                        {"IntegerNumber", CT::IntegerNumber},
                                        {"DecimalNumber", CT::DecimalNumber},
                                        {"Alphanumeric", CT::Alphanumeric},
                                        {"Name", CT::Name},
                                        {"EmailAddress", CT::EmailAddress},
                                        {"Password", CT::Password}});
  r.Enum<ScrollRect::MovementType>("ScrollRect.MovementType", {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                                                {"Elastic", ScrollRect::MovementType::Elastic},
                                                                {"Clamped", ScrollRect::MovementType::Clamped}});
  r.Enum<ContentSizeFitter::FitMode>("ContentSizeFitter.FitMode",
                                     {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                      {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                      {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
}

// These two are plain values rather than components, so they are described by fields alone, with
// no base and no operations. They are registered ahead of the components, so that their
// descriptions exist before any component's fields are added.
void RegisterStructs(TypeRegistry& r) {
  r.Struct<ColorBlock>("ColorBlock")
      .Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier);
  r.Struct<RectOffset>("RectOffset")
      .Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
}

// Covers the placement of interface objects and the components that scale, group, clip or receive
// input for them. None of the entries names a base, so their order within this function carries no
// inheritance.
void RegisterCanvas(TypeRegistry& r) {
  // The entries point at the public fields and not at the Set* methods, so a write through them
  // changes the field alone and the local position follows at the next sync. The private sync
  // state stays out. On a transform that was never synced the fields win, so an anchored position
  // of (10, 20) places it that far from its reference point.
  r.Add<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
  r.Add<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("scaleFactor", &Canvas::scaleFactor)
      .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
  // The reference resolution carries a test and a text that describes what the test accepts. Both
  // axes must be above zero: (800, 600) passes and (800, 0) does not. A NaN fails as well, because
  // its comparisons are false. Keep the text in step with the test when either changes.
  r.Add<CanvasScaler>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution,
             [](Vector2 v) { return v.x > 0 && v.y > 0; }, "a positive width and height")
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("physicalUnit", &CanvasScaler::physicalUnit)
      .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI);
  r.Add<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  // Registered by name alone, with no fields or operations to offer.
  r.Add<GraphicRaycaster>("GraphicRaycaster");
  // Both entries are events, registered through Field in the same way as plain values.
  r.Add<EventTrigger>("EventTrigger")
      .Field("onPointerDown", &EventTrigger::onPointerDown)
      .Field("onPointerUp", &EventTrigger::onPointerUp);
  r.Add<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
  // RectMask2D declares no members of its own, so there is nothing to list beyond the name.
  r.Add<RectMask2D>("RectMask2D");
  // There is nothing to store: the fitter recomputes its anchors from the screen on every update.
  // Anchor values set for its RectTransform are overwritten by that.
  r.Add<SafeAreaFitter>("SafeAreaFitter");
}

// The shared fields of the drawable types are listed once on Graphic, and the three concrete types
// refer to it through Base. The base is added before the types that name it; keep that order when
// adding another graphic.
void RegisterGraphics(TypeRegistry& r) {
  // Entered with AddAbstract rather than Add, as it serves here as the base of Image, RawImage and
  // Text.
  r.AddAbstract<Graphic>("Graphic")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("maskable", &Graphic::maskable);
  // The fill amount can be reached in two ways: as a plain field, and through the SetFillAmount
  // operation, which runs the method's own code.
  r.Add<Image>("Image")
      .Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillCenter", &Image::fillCenter)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Operation("SetFillAmount", &Image::SetFillAmount)
      .Operation("SetNativeSize", &Image::SetNativeSize);
  // An image whose uvRect is not set keeps the member's default of (0, 0, 1, 1), which covers the
  // whole texture.
  r.Add<RawImage>("RawImage").Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
  // The font size must lie from 1 to Font::kMaxPixelSize, both ends included, so 0 is refused. The
  // test and its text are built from the same constant, so a new limit changes both together.
  r.Add<Text>("Text")
      .Base<Graphic>()
      .Field("font", &Text::font)
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize, [](int size) { return size >= 1 && size <= Font::kMaxPixelSize; },
             "a size from 1 to " + std::to_string(Font::kMaxPixelSize))
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
      .Operation("SetText", &Text::SetText);
}

// Button, Toggle, Slider and InputField share the Selectable entries through Base. ToggleGroup and
// ScrollRect name no base, so fields such as interactable are not registered for them.
void RegisterWidgets(TypeRegistry& r) {
  // Entered with Add and not AddAbstract, unlike the Graphic and LayoutGroup bases, so it counts
  // as a component in its own right as well as a base.
  r.Add<Selectable>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("colors", &Selectable::colors)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Operation("SetInteractable", &Selectable::SetInteractable);
  // Adds just the click event and the Press operation to what Selectable already lists.
  r.Add<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick).Operation("Press", &Button::Press);
  // The state has three separate entries: the isOn field and two operations. Choosing between them
  // by name decides which code runs on a change.
  r.Add<Toggle>("Toggle")
      .Base<Selectable>()
      .Field("isOn", &Toggle::isOn)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Operation("SetIsOn", &Toggle::SetIsOn)
      .Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
  r.Add<ToggleGroup>("ToggleGroup")
      .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .Operation("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
  // The normalized value has an operation but no field, so through this description it can be set
  // and not read. The plain value has both a field and operations.
  r.Add<Slider>("Slider")
      .Base<Selectable>()
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Operation("SetValue", &Slider::SetValue)
      .Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
      .Operation("SetNormalizedValue", &Slider::SetNormalizedValue);
  // The field name text is also used by the Text component, and onValueChanged by several widgets.
  // Field names are given per type, so the same word may stand in unrelated types.
  r.Add<InputField>("InputField")
      .Base<Selectable>()
      .Field("text", &InputField::text)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("contentType", &InputField::contentType)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Operation("SetText", &InputField::SetText)
      .Operation("ActivateInputField", &InputField::ActivateInputField)
      .Operation("DeactivateInputField", &InputField::DeactivateInputField);
  // Only settings, references and the event are listed. The drag flag, velocity and measured
  // bounds are working state that ScrollRect resets or rebuilds itself. The normalized positions
  // are operations because they are derived from the bounds and have no member to point at.
  r.Add<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Operation("StopMovement", &ScrollRect::StopMovement)
      .Operation("SetNormalizedPosition", &ScrollRect::SetNormalizedPosition)
      .Operation("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
      .Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

// The layout groups form a chain of two bases, each added before the type that names it:
// LayoutGroup, then HorizontalOrVerticalLayoutGroup, then the two concrete groups.
void RegisterLayout(TypeRegistry& r) {
  // The last entry is the one field in this function whose registered name differs from its
  // member: data says layoutPriority, the C++ member is priority.
  r.Add<LayoutElement>("LayoutElement")
      .Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight)
      .Field("layoutPriority", &LayoutElement::priority);
  r.AddAbstract<LayoutGroup>("LayoutGroup")
      .Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment);
  // An abstract type may itself name a base; padding and childAlignment reach the concrete groups
  // through this step.
  r.AddAbstract<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
      .Base<LayoutGroup>()
      .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
      .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
      .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
      .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
  // The horizontal and vertical groups add no entries of their own, so a field added to either
  // base is described for both at once.
  r.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
  r.Add<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
  r.Add<ContentSizeFitter>("ContentSizeFitter")
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace

// Enums and structs come first, so that the value types are known before the component fields that
// use them. The four component groups do not name bases from one another, so a type's base is
// always found within its own function. A new component belongs in the group that holds its base.
void RegisterUiComponents(TypeRegistry& registry) {
  RegisterEnums(registry);
  RegisterStructs(registry);
  RegisterCanvas(registry);
  RegisterGraphics(registry);
  RegisterWidgets(registry);
  RegisterLayout(registry);
}

}  // namespace engine
