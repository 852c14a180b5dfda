#include "engine/anim/detail/graphics_bindings.h"

#include <memory>
#include <string>
#include <unordered_set>

#include "engine/anim/animation_bindings.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::detail {

namespace {

// "color.r" ... "color.a" on T::color. T is the concrete type the clip names, so a curve on
// "Image" never reaches a Text on the same object.
template <class T>
void AddColor(AnimationBindings& b, const std::string& typeName) {
  const char* channels[] = {"color.r", "color.g", "color.b", "color.a"};
  for (int i = 0; i < 4; ++i)
    b.AddFloat<T>(
        typeName, channels[i], [i](T& t, float v) { t.color[i] = v; }, [i](T& t) { return t.color[i]; });
}

// "sprite" on T::sprite, by resource path; "" clears it. A path that loads nothing keeps the
// current sprite and is reported once per path.
template <class T>
void AddSprite(AnimationBindings& b, const std::string& typeName) {
  auto reported = std::make_shared<std::unordered_set<std::string>>();
  b.AddString<T>(typeName, "sprite", [typeName, reported](T& t, const std::string& path) {
    if (path.empty()) {
      t.sprite = nullptr;
      return;
    }
    if (t.sprite && t.sprite->resourcePath() == path) return;
    if (std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(path)) {
      t.sprite = std::move(sprite);
      return;
    }
    if (reported->insert(path).second)
      Debug::LogError("ANIM: missing sprite '" + path + "' for " + typeName + " on " + t.gameObject().path() +
                          "; sprite kept",
                      &t);
  });
}

}  // namespace

void AddGraphicsBindings(AnimationBindings& b) {
  AddColor<SpriteRenderer>(b, "SpriteRenderer");
  AddColor<Image>(b, "Image");
  AddColor<Text>(b, "Text");
  b.AddFloat<CanvasGroup>(
      "CanvasGroup", "alpha", [](CanvasGroup& g, float v) { g.alpha = v; }, [](CanvasGroup& g) { return g.alpha; });
  AddSprite<SpriteRenderer>(b, "SpriteRenderer");
  AddSprite<Image>(b, "Image");
}

}  // namespace engine::detail
