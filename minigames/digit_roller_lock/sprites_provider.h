// ISpritesProvider: a list of images where the image at index i shows the value i;
// SpritesProvider is a scene component that holds such a list for one roller.
// Shown by tests/lock_digit_roller_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

class ISpritesProvider {
 public:
  virtual ~ISpritesProvider() = default;
  virtual const std::vector<std::shared_ptr<engine::Sprite>>& Sprites() const = 0;
};

class SpritesProvider : public engine::Behaviour, public ISpritesProvider {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> sprites;

  const std::vector<std::shared_ptr<engine::Sprite>>& Sprites() const override { return sprites; }
};
