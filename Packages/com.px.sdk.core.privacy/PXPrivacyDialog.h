#pragma once

#include <functional>

#include "Packages/com.px.sdk.core.utils/PXConfig.h"
#include "engine/scene/Template.h"

namespace px {

/// The two pages that ask for consent: the notice with its links, then the question. It lives until it is answered.
class PXPrivacyDialog : public engine::Component {
public:
    using Answer = std::function<void(PXStructs::UserConsent)>;

    // Designer data
    engine::Ref<engine::SceneObject> privacyDialog;
    engine::Ref<engine::SceneObject> personalizationDialog;
    engine::Ref<engine::SceneObject> denyButton;

    /// Made from its template when there is none.
    static PXPrivacyDialog& Instance();

    void Show(const PXConfig& sdkConfig, Answer onAnswer);

    // Bound to the controls
    void ShowPersonalisation();
    void OpenPrivacyPolicy() const;
    void OpenTermsOfUse() const;
    void AllowPersonalisation();
    void DenyPersonalisation();

private:
    void ShowDenyButton();
    void Complete(PXStructs::UserConsent consent);

    static inline engine::RunLocal<engine::Ref<PXPrivacyDialog>> instance;

    PXConfig config;
    Answer onShown;
};

engine::Template<PXPrivacyDialog> PrivacyDialogTemplate();

}  // namespace px
