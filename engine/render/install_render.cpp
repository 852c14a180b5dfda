/*
 * Hooks the render module into a context. Three loaders turn resource files into a Texture, Sprite
 * or Font and return null on failure; then the render system is built around the backend and
 * handed to the context, which owns it. The Sprite loader builds on the Texture loader through the
 * same resource cache.
 */
#include <memory>
#include <string>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/png.h"
#include "engine/render/render.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

RenderSystem& InstallRender(Context& context, std::unique_ptr<IRenderBackend> backend) {
  ResourceCache& resources = context.resources();
  resources.RegisterLoader(typeid(Texture), {".png"},
                           [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
                             std::string error;
                             std::shared_ptr<Texture> texture = DecodePngFile(file, error);
                             if (!texture)
                               Debug::LogError("RENDER: cannot decode Resources/" + path + ".png: " + error);
                             return texture;
                           });
  resources.RegisterLoader(
      typeid(Sprite), {".png"},
      [&resources](const std::filesystem::path&, const std::string& path) -> std::shared_ptr<Asset> {
        // Asks for the Texture under the same path instead of decoding here, so a bad PNG is
        // logged by the Texture loader and this one just returns null.
        auto texture = std::static_pointer_cast<Texture>(resources.Load(typeid(Texture), path));
        if (!texture) return nullptr;
        return Sprite::Create(std::move(texture));
      });
  resources.RegisterLoader(typeid(Font), {".ttf"},
                           [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
                             std::string error;
                             std::shared_ptr<Font> font = Font::Load(file, error);
                             if (!font)
                               Debug::LogError("RENDER: cannot load font Resources/" + path + ".ttf: " + error);
                             return font;
                           });
  // A null backend needs no check here, because the RenderSystem constructor replaces it with a
  // headless one.
  return context.AddOwnedSystem(std::make_unique<RenderSystem>(context, std::move(backend)));
}

}  // namespace engine
