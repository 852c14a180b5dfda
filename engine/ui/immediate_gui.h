// ImmediateGui: labels drawn for one frame only, above every canvas: a box in the style's
// background colour inside the rect less the margin, and the text inside that less the padding,
// placed by the style's alignment (bold with the bold face of the default family). Rects are
// screen pixels from the top-left corner. Labels made during a frame's updates are drawn in its
// render pass, then dropped at the start of the next frame. Shown by tests/immediate_gui_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/draw_source.h"
#include "engine/render/fwd.h"
#include "engine/render/text_layout.h"
#include "engine/ui/layout_group.h"

namespace engine {

struct GuiStyle {
  TextAnchor alignment = TextAnchor::UpperLeft;
  int fontSize = 14;  // pixels per line
  bool bold = false;
  RectOffset margin;   // pixels
  RectOffset padding;  // pixels
  Color background{0, 0, 0, 0};
  Color textColor = Color::white();

  // The skin's box: centred text on a dark translucent box.
  static GuiStyle Box();
};

class ImmediateGui final : public FrameSystem, public IDrawSource {
 public:
  struct Label {
    Rect rect;
    std::string text;
    GuiStyle style;
  };

  ImmediateGui();
  ~ImmediateGui() override;
  ImmediateGui(const ImmediateGui&) = delete;
  ImmediateGui& operator=(const ImmediateGui&) = delete;

  static ImmediateGui* current() { return CurrentSlot<ImmediateGui>::instance; }
  // Queues a label for this frame; without an interface system it is dropped.
  static void DrawLabel(Rect rect, std::string text, const GuiStyle& style);

  const std::vector<Label>& labels() const { return labels_; }

  void EarlyUpdate() override { labels_.clear(); }
  int drawOrder() const override;
  void AppendDrawItems(DrawList& list) override;

 private:
  std::shared_ptr<Font> FontFor(bool bold);

  std::vector<Label> labels_;
  RenderSystem* render_ = nullptr;  // the render system drawing the labels, while it lives
  std::shared_ptr<Font> bold_;
  bool boldFailed_ = false;
  CurrentScope<ImmediateGui> scope_{this};
};

}  // namespace engine
