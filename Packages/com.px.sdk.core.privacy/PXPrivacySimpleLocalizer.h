#pragma once

#include <array>
#include <map>
#include <string_view>

#include "engine/scene/Component.h"

namespace px {

/// Puts one of the consent dialog's texts into the system's language. English, and any language that is not listed,
/// keeps the text of the template.
class PXPrivacySimpleLocalizer : public engine::Component {
public:
    enum class MessageCode {
        ConsentNotice,
        IfYouWantToSee,
        CheckOut,
        Allow,
        Deny,
        TapToDeny,
        PrivacyPolicy,
        PleaseRead,
        Accept,
        TermsOfService
    };

    // Designer data
    MessageCode id = MessageCode::ConsentNotice;
    bool Uppercase = false;

private:
    void Enabled() override;

    /// By the language's name, in the order of the codes.
    static const std::map<std::string_view, std::array<const char*, 10>> localizations;
};

}  // namespace px
