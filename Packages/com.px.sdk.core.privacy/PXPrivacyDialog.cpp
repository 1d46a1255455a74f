/*
 * Runs the two consent pages on one dialog object. Show keeps the answer callback and opens the
 * notice; accepting that leads to the question, where the deny control appears only after
 * DENY_DELAY. Either choice ends in Complete, which destroys the object and hands the consent to
 * the callback.
 */
#include "Packages/com.px.sdk.core.privacy/PXPrivacyDialog.h"

#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "engine/system/Application.h"

namespace px {

using namespace engine;
using PXStructs::UserConsent;

namespace {

constexpr float DENY_DELAY = 2;

void Open(const std::string& url) {
    if (!Application->openUrl(url)) PXLog::LogInfo("Nothing on this system opens {}", url);
}

}  // namespace

PXPrivacyDialog& PXPrivacyDialog::Instance() {
    // A dialog that is already in the scene is adopted before a new one is made.
    if (!*instance) *instance = SceneObject::FindFirst<PXPrivacyDialog>();
    if (!*instance) *instance = PrivacyDialogTemplate().Instantiate();
    return **instance;
}

void PXPrivacyDialog::Show(const PXConfig& sdkConfig, Answer onAnswer) {
    config = sdkConfig;
    onShown = std::move(onAnswer);
    Object().SetActive(true);
    privacyDialog->SetActive(true);
    personalizationDialog->SetActive(false);
    denyButton->SetActive(false);
}

void PXPrivacyDialog::ShowPersonalisation() {
    privacyDialog->SetActive(false);
    personalizationDialog->SetActive(true);
    denyButton->SetActive(false);
    After(DENY_DELAY, [this] { ShowDenyButton(); });
}

void PXPrivacyDialog::ShowDenyButton() {
    denyButton->SetActive(true);
}

void PXPrivacyDialog::OpenPrivacyPolicy() const {
    Open(config.PrivacyPolicyUrl);
}

void PXPrivacyDialog::OpenTermsOfUse() const {
    Open(config.TermsOfUseUrl);
}

void PXPrivacyDialog::AllowPersonalisation() {
    Complete(UserConsent::Allowed);
}

void PXPrivacyDialog::DenyPersonalisation() {
    // Does nothing while the deny control is hidden, so an early call cannot decline.
    if (denyButton->IsActiveSelf()) Complete(UserConsent::Declined);
}

void PXPrivacyDialog::Complete(UserConsent consent) {
    Object().Destroy();
    *instance = nullptr;
    // Taken out of the member first, so the answer is given once at most.
    if (const Answer answer = std::exchange(onShown, {})) answer(consent);
}

}  // namespace px
