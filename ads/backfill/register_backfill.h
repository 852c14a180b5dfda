// Registers the house ads: the cross-promotion windows, view and colours with their enums
// (StoreId, CrossPromoGraphicsType) and the install-text localizer.
// Shown by tests/cross_promo_ads_view_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterBackfillComponents(engine::TypeRegistry& registry);
