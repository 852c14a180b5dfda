/*
 * Keeps the contents of one vessel and draws them as stacked layers with highlights. A pour stores
 * its code in a free slot, lets the manager work out newColor and trueColor, then fades in the
 * layer at index level and raises level. One pour beyond the fourth layer empties the vessel after
 * a delay. Save() and Load() keep this state in the preferences under the object's name, so
 * vessels need distinct names.
 */
#include "minigames/colour_mixing/hole_liquid.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "minigames/colour_mixing/colors_manager.h"
#include "minigames/games_shared/puzzle_steps.h"

namespace {

constexpr int kLayers = 4;

// Gives null both for an index outside the list and for an unset entry, so callers need one test.
engine::SpriteRenderer* At(const std::vector<engine::Ref<engine::SpriteRenderer>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

}  // namespace

void HoleLiquid::AddColor(int colorCode) {
  // Check() can only set the mark, so the result of the previous mixture has to be cleared first.
  trueColor = false;
  auto slot = std::find(colors.begin(), colors.end(), kEmpty);
  // With no free slot the new code is dropped and Check() sees the old mixture again.
  if (slot != colors.end()) *slot = colorCode;
  if (manager) manager->Check(*this);
  if (level < 0) return;
  // Level 4 means all layers are used: the fifth pour draws nothing, plays the fail sound and
  // starts the emptying.
  if (level >= kLayers) {
    PuzzleSteps::Play(failSound);
    StartCoroutine(End());
    return;
  }
  // The first pour gives every layer its colour at zero alpha, so later layers fade from that tint
  // instead of from the cleared colour.
  if (level == 0)
    for (const auto& layer : Liquid)
      if (layer) layer->color = {newColor.r, newColor.g, newColor.b, 0.f};
  engine::SpriteRenderer* layer = At(Liquid, level);
  engine::SpriteRenderer* blick = At(Blicks, level);
  if (!layer || !blick) {
    engine::Debug::LogError("HoleLiquid: no liquid layer or highlight " + std::to_string(level) + " in " +
                                gameObject().path(),
                            this);
    // The pour counts even when it cannot be drawn, so level keeps matching the number of pours.
    ++level;
    return;
  }
  layer->transform().SetLocalScale(engine::Vector3::zero());
  blick->transform().SetLocalScale(engine::Vector3::zero());
  const engine::Color b = blick->color;
  StartCoroutine(ChangeColor(layer, newColor));
  // Each channel of the highlight heads halfway to white: 0.4 aims at 0.7, and a cleared alpha of
  // 0 at 0.5.
  StartCoroutine(ChangeColor(blick, b + (engine::Color::white() - b) * 0.5f));
  ++level;
}

engine::Routine HoleLiquid::ChangeColor(engine::Ref<engine::SpriteRenderer> renderer, engine::Color toColor) {
  const float begin = engine::Time::time();
  const float end = begin + delay;
  co_await engine::NextFrame();
  // Looked up again each frame, so the fade simply ends if the renderer has been destroyed.
  while (engine::SpriteRenderer* r = renderer.get()) {
    const float now = engine::Time::time();
    // A progress of 0.5 gives s = 0.05: the scale moves at most 0.05 towards full size and the
    // colour covers 5% of what remains. The fade therefore starts gently, and the colour nears its
    // target without a final jump.
    const float s = PuzzleSteps::Progress(begin, end, now) / 10.f;
    engine::Transform& t = r->transform();
    t.SetLocalScale(engine::Vector3::MoveTowards(t.localScale(), engine::Vector3::one(), s));
    r->color = r->color + (toColor - r->color) * s;
    if (now >= end) co_return;
    co_await engine::NextFrame();
  }
}

// The contents stay visible for 1.5 s in total, the last 0.5 s of them under the animation.
engine::Routine HoleLiquid::End() {
  co_await engine::WaitForSeconds(1.f);
  if (animation) animation->Play();
  co_await engine::WaitForSeconds(0.5f);
  Empty();
}

// Scales and newColor keep their old values: AddColor() zeroes the scales of a layer before using
// it, and level 0 keeps SmokeMe() from showing the old colour.
void HoleLiquid::Empty() {
  for (const auto* list : {&Liquid, &Blicks})
    for (const auto& r : *list)
      if (r) r->color = engine::Color::clear();
  level = 0;
  std::fill(colors.begin(), colors.end(), kEmpty);
  trueColor = false;
}

void HoleLiquid::ResetMe() {
  Empty();
  Save();
}

void HoleLiquid::SmokeMe() {
  // Level 0 gives no smoke, so this has to run before ResetMe() for the contents to count.
  if (level <= 0 || !myParticle) return;
  myParticle->startColor = newColor;
  myParticle->Play();
}

void HoleLiquid::Save() {
  const std::string h = gameObject().name();
  engine::Prefs::SetInt("HoleLevel" + h, level);
  engine::Prefs::SetFloat("HoleColor.r" + h, newColor.r);
  engine::Prefs::SetFloat("HoleColor.g" + h, newColor.g);
  engine::Prefs::SetFloat("HoleColor.b" + h, newColor.b);
  engine::Prefs::SetFloat("HoleColor.a" + h, newColor.a);
  engine::Prefs::SetInt("HoleTrue" + h, trueColor ? 1 : 0);
  for (const auto& [list, tag] : {std::pair{&Liquid, "/l"}, std::pair{&Blicks, "/b"}})
    for (const auto& r : *list) {
      if (!r) continue;
      // The tag keeps a layer and a highlight of the same name apart: layer "1" of vessel "A" is
      // stored as "HoleSizerX/l1A".
      const std::string p = tag + r->gameObject().name() + h;
      const engine::Vector3 s = r->transform().localScale();
      engine::Prefs::SetFloat("HoleSizerX" + p, s.x);
      engine::Prefs::SetFloat("HoleSizerY" + p, s.y);
      engine::Prefs::SetFloat("HoleSizerZ" + p, s.z);
    }
  for (std::size_t i = 0; i < colors.size(); ++i)
    engine::Prefs::SetInt("HoleColorsComb" + h + std::to_string(i), colors[i]);
}

void HoleLiquid::Load() {
  const std::string h = gameObject().name();
  level = engine::Prefs::GetInt("HoleLevel" + h, 0);
  // Level 4 is a valid full vessel. Anything outside the range would break the count that
  // AddColor() uses as an index.
  if (level < 0 || level > kLayers) {
    engine::Debug::LogError("HoleLiquid: stored level " + std::to_string(level) + " of " + gameObject().path() +
                                " is outside 0..4; the vessel starts empty",
                            this);
    level = 0;
  }
  newColor = {engine::Prefs::GetFloat("HoleColor.r" + h, 0.f), engine::Prefs::GetFloat("HoleColor.g" + h, 0.f),
              engine::Prefs::GetFloat("HoleColor.b" + h, 0.f), engine::Prefs::GetFloat("HoleColor.a" + h, 0.f)};
  trueColor = engine::Prefs::GetInt("HoleTrue" + h, 0) == 1;
  for (const auto& [list, tag] : {std::pair{&Liquid, "/l"}, std::pair{&Blicks, "/b"}})
    for (const auto& r : *list) {
      if (!r) continue;
      const std::string p = tag + r->gameObject().name() + h;
      // Without stored values the scale is zero, so the layer stays invisible.
      r->transform().SetLocalScale({engine::Prefs::GetFloat("HoleSizerX" + p, 0.f),
                                    engine::Prefs::GetFloat("HoleSizerY" + p, 0.f),
                                    engine::Prefs::GetFloat("HoleSizerZ" + p, 0.f)});
    }
  if (level > 0) {
    // level counts filled layers, so the top one is at level - 1: level 3 colours index 2.
    if (engine::SpriteRenderer* layer = At(Liquid, level - 1)) layer->color = newColor;
    if (engine::SpriteRenderer* blick = At(Blicks, level - 1)) blick->color = {1.f, 1.f, 1.f, 0.5f};
  }
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const std::string key = "HoleColorsComb" + h + std::to_string(i);
    // A slot with no stored value keeps what it already holds.
    if (engine::Prefs::HasKey(key)) colors[i] = engine::Prefs::GetInt(key, colors[i]);
  }
}
