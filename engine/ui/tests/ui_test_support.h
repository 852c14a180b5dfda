// Helpers of the interface tests: a world with the renderer and the interface toolkit installed
// on a small screen, builders for canvases and rects placed from their parent's bottom-left
// corner, the last frame rasterised, pointer data and colour checks.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/input/pointer_events.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/software_renderer.h"
#include "engine/testing/test_world.h"
#include "engine/ui/fwd.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

// A world on a width x height screen with the render and interface modules registered and
// installed.
TestWorldOptions UiWorldOptions(int width, int height);

// A root canvas covering the screen, with a graphic raycaster.
Canvas* AddCanvas(TestWorld& world, std::string_view name = "Canvas", int sortingOrder = 0);

// A child rect anchored and pivoted at its parent's bottom-left corner, `position` units from
// it, of `size` units.
RectTransform* AddRect(TestWorld& world, std::string_view name, GameObject* parent, Vector2 position, Vector2 size);

template <class T>
T* AddRectWith(TestWorld& world, std::string_view name, GameObject* parent, Vector2 position, Vector2 size) {
  return AddRect(world, name, parent, position, size)->gameObject().AddComponent<T>();
}

// The last frame's draw list, rasterised.
SoftwareRenderer RenderLastFrame();

// Left-button pointer data at a screen point.
PointerEventData PointerAt(Vector2 position);

::testing::AssertionResult ColorNear(Color32 actual, Color32 expected, int tolerance = 3);

}  // namespace engine::testing
