/*
 * Builds the consent dialog in code: a canvas with a backdrop, the dialog component, then the
 * notice and the question. The page builders create their controls, give the labels a localizer,
 * bind the clicks to PXPrivacyDialog's methods and store the page in the component.
 * PrivacyDialogTemplate hands BuildDialog to the template as the function that does all this.
 */
#include "Packages/com.px.sdk.core.privacy/PXPrivacyDialog.h"
#include "Packages/com.px.sdk.core.privacy/PXPrivacySimpleLocalizer.h"
#include "clients/dialogs/DialogKit.h"

namespace px {
namespace {

using namespace engine;
using namespace clients::dialog;
using Code = PXPrivacySimpleLocalizer::MessageCode;

// The text already in the label is what shows when no translation is found. The localizer is
// returned so that a caller can set Uppercase as well.
PXPrivacySimpleLocalizer& Localize(ui::Text& label, Code code) {
    auto& localizer = label.Object().Add<PXPrivacySimpleLocalizer>();
    localizer.id = code;
    return localizer;
}

// The given text must be in capitals already, since Uppercase acts only on a text found among the
// translations.
ui::Button& AddChoice(SceneObject& parent, const char* name, const char* text, Code code, Color color) {
    const auto [button, label] = AddButton(parent, name, text, color);
    Localize(label, code).Uppercase = true;
    return button;
}

ui::Button& AddPageLink(SceneObject& page, const char* name, const char* text, Code code, float height = 150) {
    const auto [button, label] = AddLink(page, name, text, height);
    Localize(label, code);
    return button;
}

// The head that both pages share. The icon is smaller on the question, 220 against 320, where more
// controls follow it.
SceneObject& AddPage(SceneObject& canvas, const char* name, float iconSize) {
    SceneObject& page = AddPanel(canvas, name);
    AddIcon(page, "privacy", iconSize);
    Localize(AddTitle(page, "Consent notice"), Code::ConsentNotice);
    return page;
}

/// Its button lies below the next page's "Allow", so that a double tap gives no consent.
void BuildNotice(PXPrivacyDialog& dialog) {
    SceneObject& page = AddPage(dialog.Object(), "Notice", 320);
    Localize(AddParagraph(page, "Please read and accept", 120), Code::PleaseRead);
    AddPageLink(page, "PrivacyPolicy", "<color=#3284FF>Privacy Policy</color>", Code::PrivacyPolicy)
        .OnClick.Add(&dialog, &PXPrivacyDialog::OpenPrivacyPolicy);
    AddPageLink(page, "TermsOfService", "<color=#3284FF>Terms of Service</color>", Code::TermsOfService)
        .OnClick.Add(&dialog, &PXPrivacyDialog::OpenTermsOfUse);
    AddChoice(page, "Accept", "ACCEPT", Code::Accept, GREEN)
        .OnClick.Add(&dialog, &PXPrivacyDialog::ShowPersonalisation);
    dialog.privacyDialog = page;
}

/// In a slot that is there from the start, so that nothing moves under the finger when it appears.
void BuildDenyControl(PXPrivacyDialog& dialog, SceneObject& page) {
    constexpr Vec2 SIZE{CONTENT_WIDTH, 210};
    SceneObject& control = AddElement(AddElement(page, "DenySlot", SIZE).Object(), "DenyControl", SIZE).Object();
    ui::Button& deny = AddChoice(control, "Deny", "DENY", Code::Deny, SLATE);
    // Placed by hand, at 35 here and -85 for the hint, to keep the two apart inside the one
    // control.
    deny.Object().Require<ui::Element>().SetAnchoredPosition({0, 35});
    deny.OnClick.Add(&dialog, &PXPrivacyDialog::DenyPersonalisation);
    ui::Text& hint = AddText(control, "Hint", "Tap to deny", {CONTENT_WIDTH, 44}, 32, SLATE);
    hint.Element().SetAnchoredPosition({0, -85});
    Localize(hint, Code::TapToDeny);
    // This is the inner control and not the slot, so hiding it takes away the button and the hint
    // together while the slot keeps its size.
    dialog.denyButton = control;
}

// The sizes here matter beyond looks: BuildNotice relies on "Allow" lying above the place of its
// own button, so a change of height on either page has to be checked against the other.
void BuildQuestion(PXPrivacyDialog& dialog) {
    constexpr const char* QUESTION =
        "If you want to see personalised adverts in this game, please allow our partners to collect data about your "
        "device.";
    constexpr const char* CHECK_OUT =
        "Check out the <color=#3284FF>Privacy Policy</color> to learn who our advertising partners are and what data "
        "they collect.";
    SceneObject& page = AddPage(dialog.Object(), "Personalisation", 220);
    Localize(AddParagraph(page, QUESTION, 240), Code::IfYouWantToSee);
    AddPageLink(page, "CheckOut", CHECK_OUT, Code::CheckOut, 240)
        .OnClick.Add(&dialog, &PXPrivacyDialog::OpenPrivacyPolicy);
    AddChoice(page, "Allow", "ALLOW", Code::Allow, GREEN).OnClick.Add(&dialog, &PXPrivacyDialog::AllowPersonalisation);
    BuildDenyControl(dialog, page);
    dialog.personalizationDialog = page;
}

PXPrivacyDialog& BuildDialog(SceneObject& object) {
    MakeCanvas(object, CONSENT_ORDER);
    AddBackdrop(object, WithAlpha(INK, 0.6f));
    // Added before the pages, because their builders bind clicks to it and fill its references.
    auto& dialog = object.Add<PXPrivacyDialog>();
    BuildNotice(dialog);
    BuildQuestion(dialog);
    return dialog;
}

}  // namespace

// PXPrivacyDialog::Instance instantiates this when it finds no dialog in the scene.
Template<PXPrivacyDialog> PrivacyDialogTemplate() {
    return {"PrivacyDialog/Prefab", BuildDialog};
}

}  // namespace px
