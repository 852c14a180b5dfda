// RangeFloat: a float range in use (valueMin..valueMax) inside the outer bounds it may be set to
// (rangeMinValue..rangeMaxValue), with clamping to either. Plain data, read from scene data as a
// struct. Shown by tests/range_float_test.cpp.
#pragma once

#include "engine/math/mathf.h"

class RangeFloat {
 public:
  // Marks a RangeFloat field whose outer bounds the scene editor shows as fixed; no data.
  struct ConstRangeAttribute {};

  float valueMin = -0.5f;      // lower end of the range in use
  float valueMax = 0.5f;       // upper end of the range in use
  float rangeMinValue = -1.f;  // lowest value the range may be set to
  float rangeMaxValue = 1.f;   // highest value the range may be set to

  float Clamp(float v) const { return engine::Mathf::Clamp(v, valueMin, valueMax); }
  float ClampByMaxRange(float v) const { return engine::Mathf::Clamp(v, rangeMinValue, rangeMaxValue); }
  float Range() const { return engine::Mathf::Abs(valueMax - valueMin); }
  float MaxRange() const { return engine::Mathf::Abs(rangeMinValue - rangeMaxValue); }
  // The range in use is narrower than its bounds.
  bool RangeIsSet() const { return Range() < MaxRange(); }
};
