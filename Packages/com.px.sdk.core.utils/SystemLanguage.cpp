/*
 * Finds the table row for the system's language. The application's language code is matched
 * exactly against the ISO column, and a code without a row gives an unknown language that falls
 * back to English for the tracker. That case is logged once per run.
 */
#include "Packages/com.px.sdk.core.utils/SystemLanguage.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/system/Application.h"

namespace px {

namespace {

// Keeps repeated calls of Current from filling the log with the same line.
engine::RunLocal<bool> toldOfUnknown;

}  // namespace

// The ISO codes are unique, so the order of rows does not matter. The other columns may repeat:
// "no" and "nb" share one name and tracker code. The tracker code cannot be derived by
// upper-casing, as "he" gives "IW" and "id" gives "IN".
constexpr SystemLanguage LANGUAGES[] = {
    {"af", "Afrikaans", "AF"},     {"ar", "Arabic", "AR"},        {"eu", "Basque", "EU"},    {"be", "Belarusian", "BY"},
    {"bg", "Bulgarian", "BG"},     {"ca", "Catalan", "CA"},       {"zh", "Chinese", "ZH"},   {"cs", "Czech", "CS"},
    {"da", "Danish", "DA"},        {"nl", "Dutch", "NL"},         {"en", "English", "EN"},   {"et", "Estonian", "ET"},
    {"fo", "Faroese", "FO"},       {"fi", "Finnish", "FI"},       {"fr", "French", "FR"},    {"de", "German", "DE"},
    {"el", "Greek", "EL"},         {"he", "Hebrew", "IW"},        {"hu", "Hungarian", "HU"}, {"is", "Icelandic", "IS"},
    {"id", "Indonesian", "IN"},    {"it", "Italian", "IT"},       {"ja", "Japanese", "JA"},  {"ko", "Korean", "KO"},
    {"lv", "Latvian", "LV"},       {"lt", "Lithuanian", "LT"},    {"no", "Norwegian", "NO"}, {"nb", "Norwegian", "NO"},
    {"pl", "Polish", "PL"},        {"pt", "Portuguese", "PT"},    {"ro", "Romanian", "RO"},  {"ru", "Russian", "RU"},
    {"sr", "SerboCroatian", "SH"}, {"hr", "SerboCroatian", "SH"}, {"sk", "Slovak", "SK"},    {"sl", "Slovenian", "SL"},
    {"es", "Spanish", "ES"},       {"sv", "Swedish", "SV"},       {"th", "Thai", "TH"},      {"tr", "Turkish", "TR"},
    {"uk", "Ukrainian", "UK"},     {"vi", "Vietnamese", "VI"},
};

SystemLanguage SystemLanguage::Current() {
    const auto* found = std::ranges::find(LANGUAGES, engine::Application->language, &SystemLanguage::isoCode);
    if (found != std::end(LANGUAGES)) return *found;
    if (!std::exchange(*toldOfUnknown, true))
        engine::Log::Info("There is no language '{}'; the consent dialog is in English", engine::Application->language);
    // The empty isoCode tells this result apart from each row of the table.
    return {"", "Unknown", "EN"};
}

}  // namespace px
