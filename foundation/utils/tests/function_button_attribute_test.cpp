/*
 * Checks that a button's label falls back to the operation name when cleared, and that its width
 * is taken from the shared default at construction.
 */
#include "foundation/utils/function_button_attribute.h"

#include <gtest/gtest.h>

namespace {

TEST(FunctionButtonAttribute, LabelFallsBackToTheOperationAndWidthToTheDefaultAtCreation) {
  FunctionButtonAttribute attribute("Refresh");
  EXPECT_EQ(attribute.ButtonName(), "Refresh");
  EXPECT_FLOAT_EQ(attribute.ButtonWidth, 22.f);
  attribute.SetButtonName("Redraw now");
  EXPECT_EQ(attribute.ButtonName(), "Redraw now");
  attribute.SetButtonName("");
  EXPECT_EQ(attribute.ButtonName(), "Refresh");

  // The default is static, so it is restored below for other tests.
  const float saved = FunctionButtonAttribute::defaultButtonWidth;
  FunctionButtonAttribute::defaultButtonWidth = 40.f;
  EXPECT_FLOAT_EQ(FunctionButtonAttribute("Other").ButtonWidth, 40.f);
  EXPECT_FLOAT_EQ(attribute.ButtonWidth, 22.f);
  FunctionButtonAttribute::defaultButtonWidth = saved;
}

}  // namespace
