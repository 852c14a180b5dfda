/*
 * Draws text labels given in top-left screen coordinates. DrawLabel queues them on the current
 * instance, which registers itself as a draw source with the render system found at construction.
 * When that system asks for draw items, AppendDrawItems turns each label into an optional
 * background and a text rectangle, in queue order.
 */
#include "engine/ui/immediate_gui.h"

#include <limits>
#include <string>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/font_library.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

namespace engine {

GuiStyle GuiStyle::Box() {
  GuiStyle style;
  style.alignment = TextAnchor::UpperCenter;
  style.margin = {4, 4, 4, 4};
  style.padding = {6, 6, 6, 6};
  style.background = Color(0.1f, 0.1f, 0.1f, 0.7f);
  return style;
}

ImmediateGui::ImmediateGui() : render_(RenderSystem::current()) {
  if (render_) render_->AddDrawSource(this);
}

ImmediateGui::~ImmediateGui() {
  // The stored pointer is used only while it is still the current system, so one that was replaced
  // or destroyed earlier is not touched.
  if (render_ && RenderSystem::current() == render_) render_->RemoveDrawSource(this);
}

void ImmediateGui::DrawLabel(Rect rect, std::string text, const GuiStyle& style) {
  // Without a current instance the label is dropped silently.
  if (ImmediateGui* gui = current()) gui->labels_.push_back(Label{rect, std::move(text), style});
}

// No source can have a higher order than this.
int ImmediateGui::drawOrder() const { return std::numeric_limits<int>::max(); }

std::shared_ptr<Font> ImmediateGui::FontFor(bool bold) {
  if (!bold) return Font::Default();
  // A failure is remembered, so the load is tried once and the warning appears once, not for each
  // bold label.
  if (!bold_ && !boldFailed_) {
    std::string file = FontLibrary::kDefaultFontFile;
    // Turns "Name.ttf" into "Name-Bold.ttf". The default file name must contain ".ttf", as replace
    // throws when rfind finds nothing.
    file.replace(file.rfind(".ttf"), 4, "-Bold.ttf");
    std::string error;
    bold_ = Font::Load(file, error);
    boldFailed_ = !bold_;
    if (boldFailed_) Debug::LogWarning("GUI: no bold font (" + error + "); labels use the regular face");
  }
  return bold_ ? bold_ : Font::Default();
}

void ImmediateGui::AppendDrawItems(DrawList& list) {
  const float height = static_cast<float>(list.height());
  for (const Label& label : labels_) {
    // The y axis is flipped: in a list 600 high, a label at y 10 with height 20 and no margins has
    // its bottom at 600 - 10 - 20 = 570.
    const GuiStyle& s = label.style;
    // Top-left rect to the draw list's bottom-left pixels.
    Rect box{label.rect.x + static_cast<float>(s.margin.left),
             height - label.rect.y - label.rect.height + static_cast<float>(s.margin.bottom),
             label.rect.width - static_cast<float>(s.margin.horizontal()),
             label.rect.height - static_cast<float>(s.margin.top + s.margin.bottom)};
    if (s.background.a > 0) list.Add(DrawItem::Rectangle(box, s.background));
    std::shared_ptr<Font> font = FontFor(s.bold);
    // Checked after the background is added, so a label without text still shows its box.
    if (!font || label.text.empty()) continue;
    std::shared_ptr<Texture> text = font->RenderText(label.text, s.fontSize, TextAlignment::Left);
    if (!text) continue;
    const Rect inner{box.x + static_cast<float>(s.padding.left), box.y + static_cast<float>(s.padding.bottom),
                     box.width - static_cast<float>(s.padding.horizontal()),
                     box.height - static_cast<float>(s.padding.top + s.padding.bottom)};
    const Vector2 size{static_cast<float>(text->width()), static_cast<float>(text->height())};
    const Vector2 pivot = AnchorPivot(s.alignment);
    // The pivot shares out the free space: text 40 wide in 100 at pivot 0.5 starts 30 in. Text
    // larger than the space gets a negative offset and overhangs.
    const Vector2 lo{inner.x + (inner.width - size.x) * pivot.x, inner.y + (inner.height - size.y) * pivot.y};
    DrawItem item = DrawItem::Rectangle(Rect{lo.x, lo.y, size.x, size.y}, s.textColor, text);
    // Clipped to the box and not to the inner rect, so long text may run into the padding but not
    // past the background.
    item.clip = box;
    list.Add(std::move(item));
  }
}

}  // namespace engine
