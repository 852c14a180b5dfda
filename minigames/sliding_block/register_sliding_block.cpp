/*
 * Describes Draggable and the types of its fields to the type registry, tying data names to C++
 * members.
 */
#include "minigames/sliding_block/register_sliding_block.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/sliding_block/draggable.h"

void RegisterSlidingBlock(engine::TypeRegistry& r) {
  // The data name ContactFilter2D differs from the C++ type name, so renaming the C++ type does
  // not affect scene data.
  r.Struct<engine::QueryFilter2D>("ContactFilter2D")
      .Field("layerMask", &engine::QueryFilter2D::layerMask)
      .Field("minDepth", &engine::QueryFilter2D::minDepth)
      .Field("maxDepth", &engine::QueryFilter2D::maxDepth);
  r.Enum<Draggable::MoveDimension>("Draggable.MoveDimension", {{"Horisontal", Draggable::MoveDimension::Horisontal},
                                                               {"Vetical", Draggable::MoveDimension::Vetical}});
  // Field names keep the spelling of the members, and changing a string breaks data that uses it.
  // The holding pointer, pointerId, is not registered.
  r.Add<Draggable>("Draggable")
      .Field("moveDimention", &Draggable::moveDimention)
      .Field("moveRange", &Draggable::moveRange)
      .Field("contactFilter", &Draggable::contactFilter)
      .Field("dragStartPos", &Draggable::dragStartPos)
      .Field("boxCollider", &Draggable::boxCollider)
      .Field("highlight", &Draggable::highlight)
      .Operation("CalcMoveRange", &Draggable::CalcMoveRange);
}
