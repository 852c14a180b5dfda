/*
 * Describes the render components to the type registry so scene data can name them, their fields
 * and their operations. Enums come first, then Camera, then the abstract Renderer, then the
 * concrete renderers that name it as their base and so list only their own fields. The strings are
 * separate from the C++ identifiers: renaming a member leaves the registered name alone, while
 * changing a string changes what scene data has to say. A new public member stays unknown to the
 * registry until it is added here.
 */
#include "engine/render/register_render.h"

#include "engine/core/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

void RegisterRenderComponents(TypeRegistry& r) {
  // The name table is written out by hand, so a value added to the enum needs its own entry here.
  // The same holds for the enums below.
  r.Enum<SpriteMaskInteraction>("SpriteMaskInteraction",
                                {{"None", SpriteMaskInteraction::None},
                                 {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
                                 {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}});
  r.Enum<ParticleSystemStopAction>("ParticleSystemStopAction", {{"None", ParticleSystemStopAction::None},
                                                                {"Disable", ParticleSystemStopAction::Disable},
                                                                {"Destroy", ParticleSystemStopAction::Destroy},
                                                                {"Callback", ParticleSystemStopAction::Callback}});
  // Three rows by three columns, named row first.
  r.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                    {"UpperCenter", TextAnchor::UpperCenter},
                                    {"UpperRight", TextAnchor::UpperRight},
                                    {"MiddleLeft", TextAnchor::MiddleLeft},
                                    {"MiddleCenter", TextAnchor::MiddleCenter},
                                    {"MiddleRight", TextAnchor::MiddleRight},
                                    {"LowerLeft", TextAnchor::LowerLeft},
                                    {"LowerCenter", TextAnchor::LowerCenter},
                                    {"LowerRight", TextAnchor::LowerRight}});
  r.Enum<TextAlignment>(
      "TextAlignment",
      {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});

  // Camera has no Renderer base, so it carries no sorting fields. Of its fields, cullingMask holds
  // one bit per object layer and backgroundColor fills the frame before anything is drawn.
  r.Add<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("rect", &Camera::rect);

  // Registered as abstract because it only supplies the shared sorting fields; the types below
  // pull them in through Base.
  r.AddAbstract<Renderer>("Renderer")
      .Field("sortingLayerName", &Renderer::sortingLayerName)
      .Field("sortingOrder", &Renderer::sortingOrder);

  r.Add<SpriteRenderer>("SpriteRenderer")
      .Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("maskInteraction", &SpriteRenderer::maskInteraction);

  r.Add<SpriteMask>("SpriteMask")
      .Base<Renderer>()
      .Field("sprite", &SpriteMask::sprite)
      .Field("alphaCutoff", &SpriteMask::alphaCutoff);

  // The positions vector is exposed whole, so values set through this field do not pass the index
  // and count checks of SetPosition and SetPositionCount.
  r.Add<LineRenderer>("LineRenderer")
      .Base<Renderer>()
      .Field("positions", &LineRenderer::positions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop);

  r.Add<TextMesh>("TextMesh")
      .Base<Renderer>()
      .Field("text", &TextMesh::text)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("color", &TextMesh::color)
      .Field("font", &TextMesh::font);

  // Only settings are registered. Living particles, the play state and the elapsed time are left
  // out, so a newly created system begins Stopped and starts by itself only through playOnAwake
  // when it is enabled. The four operations take no arguments, which lets them be called by name
  // alone.
  r.Add<ParticleSystem>("ParticleSystem")
      .Base<Renderer>()
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("spreadAngle", &ParticleSystem::spreadAngle)
      .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
      .Field("stopAction", &ParticleSystem::stopAction)
      .Operation("Play", &ParticleSystem::Play)
      .Operation("Stop", &ParticleSystem::Stop)
      .Operation("Pause", &ParticleSystem::Pause)
      .Operation("Clear", &ParticleSystem::Clear);
}

}  // namespace engine
