// Forward declarations of the localization module's public types, for headers that only
// pass them along.
#pragma once

namespace engine {

struct Language;
class LocalizationTable;
class Localization;

}  // namespace engine
