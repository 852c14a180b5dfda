// Vector2Extensions, Vector3Extensions and ColorExtensions: small conversions of engine value
// types. Shown by extensions/tests/object_extensions_test.cpp.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

class Vector2Extensions {
 public:
  Vector2Extensions() = delete;
  // z is an int, so a fractional argument is cut before it gets here: 2.7 gives 2.
  static engine::Vector3 ToVector3(engine::Vector2 v, int z = 0) { return {v.x, v.y, static_cast<float>(z)}; }
};

class Vector3Extensions {
 public:
  Vector3Extensions() = delete;
  // The z of v is dropped; the argument, or 0, takes its place.
  static engine::Vector3 XY(engine::Vector3 v, float z = 0) { return {v.x, v.y, z}; }
};

class ColorExtensions {
 public:
  ColorExtensions() = delete;
  // Alpha is passed on as given, with no clamping here.
  static engine::Color WithAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
};
