/*
 * When enabled, replaces the text of the label on its own object with the entry for the system's
 * language.
 */
#include "Packages/com.px.sdk.core.privacy/PXPrivacySimpleLocalizer.h"

#include "Packages/com.px.sdk.core.utils/SystemLanguage.h"
#include "engine/ui/Text.h"

namespace px {

using namespace engine;

void PXPrivacySimpleLocalizer::Enabled() {
    const auto texts = localizations.find(SystemLanguage::Current().name);
    auto* label = Object().Get<ui::Text>();
    // The cast turns a negative id into a huge index, so one comparison covers both ends.
    if (texts == localizations.end() || std::size_t(id) >= texts->second.size() || !label) return;
    const char* text = texts->second[std::size_t(id)];
    label->SetValue(Uppercase ? ui::ToUpper(text) : text);
}

}  // namespace px
