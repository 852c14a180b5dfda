// Forward declarations of the render module's public types, for headers that only pass them.
// The module turns world renderers and draw sources into a screen-space draw list each frame
// and hands it to a backend; see render_system.h.
#pragma once

namespace engine {

struct Bounds;
class Texture;
class Sprite;
class Font;
class FontLibrary;
class Camera;
struct CameraProjection;
class SortingLayerTable;
struct SortingLayer;
class Renderer;
class SpriteRenderer;
class SpriteMask;
class LineRenderer;
class TextMesh;
class ParticleSystem;
struct DrawItem;
class DrawList;
class IDrawSource;
class IRenderBackend;
class SoftwareRenderer;
class HeadlessBackend;
class SdlWindowBackend;
class RenderSystem;

}  // namespace engine
