/*
 * Settles consent from the first source that has an answer: the forced value in the config, the
 * stored preference, then the dialog. Each route ends in OnComplete, which records the decision,
 * writes it to the preferences and runs the continuation that ShowDialogs put aside at its start.
 */
#include "Packages/com.px.sdk.core.privacy/PXPrivacy.h"

#include "Packages/com.px.sdk.core.privacy/PXPrivacyDialog.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "engine/system/Preferences.h"

namespace px {

using engine::Preferences;
using PXStructs::UserConsent;

void PXPrivacy::ShowDialogs(const PXConfig& config, std::function<void()> onSettled) {
    *onComplete = std::move(onSettled);
    if (config.ForcedUserConsent != UserConsent::Unknown) return OnComplete(config.ForcedUserConsent);

    PXLog::LogInfo("Check if need show privacy dialogs...");
    *ConsentStatus = UserConsent(Preferences::GetInt(CONSENT_KEY));
    if (*ConsentStatus > UserConsent::Unknown) return OnComplete(*ConsentStatus);

    PXLog::LogInfo("Show privacy dialogs...");
    PXPrivacyDialog::Instance().Show(config, OnComplete);
}

void PXPrivacy::OnComplete(UserConsent consent) {
    *ConsentStatus = consent;
    Preferences::SetInt(CONSENT_KEY, int(consent));
    // The user is asked once, even if this run ends in a crash.
    Preferences::Flush();
    PXLog::LogInfo("User consent status: {0}", NameOf(consent));
    // Emptied before it is called, so a second OnComplete finds nothing left to run.
    if (const auto continuation = std::exchange(*onComplete, {})) continuation();
}

}  // namespace px
