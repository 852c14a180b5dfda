/*
 * Supplies the built-in install captions and writes the fitting one to a text element.
 * InstallTable is the default content of dicts, and OnLocalizedCallback reads dicts anew at each
 * call, so replaced tables take effect on the next call.
 */
#include "ads/backfill/independent_translation_for_install.h"

#include <string>

#include "engine/core/game_object.h"

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const IndependentTranslationForInstall::Localizator::Table& IndependentTranslationForInstall::InstallTable() {
  static const Localizator::Table table{
      {"en", "Install"},      {"ar", "ثَبَّتَ"},         {"hu", "Telepítés"},  {"vi", "Cài đặt"},
      {"el", "Εγκατάσταση"},  {"da", "Installer"},    {"he", "להתקין"},     {"id", "Install"},
      {"es", "Instalar"},     {"it", "Installare"},   {"ca", "Install"},    {"zh", "安装"},
      {"zh-CN", "安裝"},      {"zh-Hans", "安装"},    {"zh-HK", "安裝"},    {"zh-TW", "安裝"},
      {"zh-Hant", "安裝"},    {"ko", "설치하다"},     {"ms", "Pasang"},     {"de", "Installieren"},
      {"nl", "Installeren"},  {"nb", "Installer"},    {"pl", "Zainstaluj"}, {"pt", "Instalar"},
      {"ro", "Instalează"},   {"ru", "Установить"},   {"sk", "Inštalovať"}, {"th", "ติดตั้ง"},
      {"tr", "Düzenlemek"},   {"uk", "Установити"},   {"fi", "Asenna"},     {"fr", "Installer"},
      {"hi", "स्थापित करना"}, {"hr", "Instaliraj"},   {"cs", "Nainstalovat"}, {"sv", "Installera"},
      {"ja", "インストール"},
  };
  return table;
}

void IndependentTranslationForInstall::OnLocalizedCallback() {
  // The element found here is remembered in text for later calls; with none on the object the call
  // does nothing.
  if (!text) text = GetComponent<engine::Text>();
  if (!text) return;
  Localizator::Tables tables;
  // The pointers refer to the elements of dicts, so dicts must not change before Localize returns.
  for (const Localizator::Table& table : dicts) tables.push_back(&table);
  std::string caption;
  text->text = _localizator.Localize(tables, caption) ? caption : "not translated";
}
