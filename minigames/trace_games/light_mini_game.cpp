/*
 * Stores the pointer's world point in x and y, and on each frame moves the object there if the
 * point passes the box test.
 */
#include "minigames/trace_games/light_mini_game.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

void LightMiniGame::Follow(const engine::PointerEventData& eventData) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.f});
  x = world.x;
  y = world.y;
}

void LightMiniGame::Update() {
  if (!fittingBox) return;
  // Comparing in the box's local space lets center and size apply as they stand, wherever the box
  // is placed or turned.
  const engine::Vector3 local = fittingBox->transform().InverseTransformPoint({x, y, 0.f});
  const engine::Vector3 c = fittingBox->center;
  const engine::Vector3 half = fittingBox->size * 0.5f;
  if (std::abs(local.x - c.x) <= half.x && std::abs(local.y - c.y) <= half.y) transform().SetPosition({x, y, -4.f});
}
