// Forward declarations of the maths types, for headers that only name them.
// The maths library is plain value types and depends on nothing else in the engine.
#pragma once

namespace engine {

struct Mathf;
struct Vector2;
struct Vector2Int;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Matrix4x4;
struct Color;
struct Color32;
struct ColorUtility;
struct Rect;

}  // namespace engine
