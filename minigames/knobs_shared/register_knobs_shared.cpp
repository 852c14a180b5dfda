/*
 * Describes RangeFloat to the type registry field by field; the strings are the names scene data
 * uses, so renaming one breaks existing scenes.
 */
#include "minigames/knobs_shared/register_knobs_shared.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/knobs_shared/range_float.h"

void RegisterKnobsShared(engine::TypeRegistry& r) {
  r.Struct<RangeFloat>("RangeFloat")
      .Field("valueMin", &RangeFloat::valueMin)
      .Field("valueMax", &RangeFloat::valueMax)
      .Field("rangeMinValue", &RangeFloat::rangeMinValue)
      .Field("rangeMaxValue", &RangeFloat::rangeMaxValue);
}
