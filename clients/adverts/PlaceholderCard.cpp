#include "clients/adverts/PlaceholderCard.h"

#include "clients/dialogs/DialogKit.h"
#include "engine/scene/Scenes.h"

namespace clients {

using namespace engine;
using namespace dialog;

namespace {

constexpr float BANNER_HEIGHT = 110;

/// One card may come over another; time runs again when the last has gone.
struct Standstill {
    int cards = 0;
    // Read from the game when the first card comes up, and given back when the last one goes.
    float scaleBefore = 1;
};
RunLocal<Standstill> standstill;

}  // namespace

PlaceholderCard& PlaceholderCard::Open(AdFormat format) {
    SceneObject& root = Scenes::Persistent().Build("AdvertCard", [format](SceneObject& object) {
        MakeCanvas(object, ADVERT_ORDER);
        AddBackdrop(object, INK);
        auto& card = object.Add<PlaceholderCard>();
        SceneObject& panel = AddPanel(object, "Card");
        format == AdFormat::Rewarded ? card.BuildVideo(panel) : card.BuildInterstitial(panel);
    });
    return root.Require<PlaceholderCard>();
}

void PlaceholderCard::BuildInterstitial(SceneObject& panel) {
    AddIcon(panel, "advert", 300);
    AddTitle(panel, "Advert placeholder");
    AddParagraph(panel, "An advert would be shown here.<br>This game serves no real ones.", 130);
    AddButton(panel, BUTTON_NAME, "Close", GREEN).button.OnClick.Add(this, &PlaceholderCard::Close);
}

void PlaceholderCard::BuildVideo(SceneObject& panel) {
    const auto addDisc = [](SceneObject& parent, const char* name, float size, Color color) -> ui::Image& {
        auto& disc = AddShape(parent, name, Vec2(size), color);
        // Half the size as radius turns the square into a circle: 300 gives 150.
        disc.cornerRadius = size / 2;
        return disc;
    };
    SceneObject& clock = addDisc(panel, "Clock", 300, MIST).Object();
    // Setting the ring also marks the card as a video, since Enabled starts the countdown only
    // when there is one.
    _ring = addDisc(clock, "Ring", 300, GOLD);
    _ring->fill = ui::Image::Fill::Radial;
    // Smaller than the ring, it leaves a band (300 - 224) / 2 = 38 wide to show the progress.
    addDisc(clock, "Dial", 224, WHITE);
    _secondsLeft = AddText(clock, "SecondsLeft", "", Vec2(200), 130, INK);

    AddTitle(panel, "Video placeholder");
    AddParagraph(panel, "Wait for the countdown to get your reward. Skipping gives none.", 130);
    AddButton(panel, BUTTON_NAME, "Skip", SLATE).button.OnClick.Add(this, &PlaceholderCard::Close);
}

void PlaceholderCard::Enabled() {
    // Only the first card saves the scale. A second would save the 0 set by the first, and the
    // game would never run again.
    if (standstill->cards++ == 0) standstill->scaleBefore = Time::Scale();
    Time::SetScale(0);
    if (_ring) Run(CountDown());
}

void PlaceholderCard::Disabled() {
    if (--standstill->cards == 0) Time::SetScale(standstill->scaleBefore);
}

// Measures real time because the scale is 0 while a card is up.
Routine PlaceholderCard::CountDown() {
    // Counted over the frames shown, so that time in the background is not time spent watching.
    for (float left = VIDEO_SECONDS; left > 0; left -= Time::RealDelta()) {
        _ring->fillAmount = left / VIDEO_SECONDS;
        // Rounded up, so 4.2 seconds left reads 5 and the text never shows 0.
        _secondsLeft->SetValue(std::to_string(int(std::ceil(left))));
        co_await NextFrame();
    }
    OnWatched.Raise();
    Close();
}

void PlaceholderCard::Close() {
    Object().Destroy();
    OnClosed.Raise();
}

ui::Element& MakePlaceholderBanner(BannerPosition position) {
    // Serves as both anchor and pivot, so the strip lies against the chosen edge and reaches
    // inwards from it.
    const float edge = position == BannerPosition::Top ? 1 : 0;
    SceneObject& root = Scenes::Persistent().Build("AdvertBanner", [edge](SceneObject& object) {
        MakeCanvas(object, BANNER_ORDER);
        ui::Image& strip = AddShape(object, "Strip", {}, INK);
        strip.blocksTouches = true;
        strip.Element()
            .SetAnchors({0, edge}, {1, edge})
            .SetPivot({0.5f, edge})
            .SetSizeDelta({0, BANNER_HEIGHT})
            .SetAnchoredPosition({0, 0});
        AddText(strip.Object(), "Caption", "Banner placeholder", {800, BANNER_HEIGHT}, 36, SLATE);
    });
    // The strip is the canvas's first child; its element is returned, not the root's.
    return root.Child(0).Require<ui::Element>();
}

}  // namespace clients
