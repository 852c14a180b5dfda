// AppStatic: two constants of the project, read by nothing at run time.
#pragma once

struct AppStatic {
  static constexpr const char* UniqueAppId = "com.orbit.quest.morvent";
  // The shared spreadsheet of the localization texts.
  static constexpr const char* GoogleSheetUrlLocalizationId = "1qJ7vX2mN8pR4sT6uW0yZ3aB5cD9eF1gH2iK4lM6nO_-";
};
