/*
 * Builds the window that asks the player for a star rating, and wires it to the rating logic.
 * AddFrame makes the dimmer and the panel with their opening tweens, AddStar fills a row with
 * tappable stars, and the two buttons at the bottom call the window's own methods. The tweens and
 * the star logic are handed to RateApplicationWindow through its fields, so nothing here plays
 * them.
 */
#include "content/screens/RatingWindow.h"

#include "content/widgets/Widgets.h"
#include "offers/rating/RateApplicationWindow.h"
#include "offers/rating/RateStarsLogic.h"
#include "offers/rating/RateUsShowers.h"
#include "presentation/tweens/AlphaTweens.h"
#include "presentation/tweens/ScaleTweens.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr int STARS = 5;
constexpr float WINDOW_SECONDS = 0.25f;

void AddStar(SceneObject& row, int number) {
    ui::Image& outline = AddIcon(row, "star", Sized(140, 140));
    outline.color = Lerp(palette::MIST, palette::GREY, 0.35f);
    outline.blocksTouches = true;
    SceneObject& object = outline.Object();
    // The number goes into the name alone, "Star 1" to "Star 5".
    object.SetName(fmt::format("Star {}", number));

    auto& star = object.Add<StarUI>();
    // The gold star is a child that fills the grey one, so the grey shows as an empty star
    // whenever the gold is not drawn.
    star._starImage = AddIcon(object, "star", FILL);
    star._starImage->color = palette::GOLD;
    star._scaleTween = star._starImage->Object().Add<PushScaleTween>();
    star._scaleTween->_duration = 0.3f;
    star._scaleTween->_scaleChange = Vec3(0.3f);
    object.Add<ui::Button>().OnClick.Add(&star, &StarUI::OnPressed);
}

SceneObject& AddFrame(RateApplicationWindow& window) {
    ui::Image& dimmer = AddDimmer(window.Object());
    auto& fade = dimmer.Object().Add<ImageAlphaTween>();
    fade._duration = WINDOW_SECONDS;
    // Takes the dimmer's own alpha as the fade's goal and leaves the dimmer clear: an alpha of 0.6
    // would become the end value, with 0 on the image.
    fade._endAlpha = std::exchange(dimmer.color.a, 0);
    window._blackScreenEnableTween = fade;

    auto& grow = AddPanel(window.Object(), "Rating", Sized(880, 860), 64).Object().Add<ChangeScaleTween>();
    grow._duration = WINDOW_SECONDS;
    grow._easeType = Ease::OutCubic;
    grow._overrideCurrentScale = true;
    grow._targetScale = Vec3(1);
    window._windowEnableTween = grow;
    // The tween sits on the panel, so this is the panel that the contents are added to.
    return grow.Object();
}

}  // namespace

void MakeRatingWindow(SceneObject& scene) {
    // One order above the settings window, which uses WINDOW_ORDER itself.
    auto& window = AddScreen(scene, "Rating window", WINDOW_ORDER + 1).Add<RateApplicationWindow>();
    window.Object().Add<RateUsShowerAfterUpgrade>();

    SceneObject& panel = AddFrame(window);
    AddIcon(panel, "logo", {ui::TOP, {0, 110}, Vec2(300)});
    AddLabel(panel, "Enjoying Tidehaul?", {ui::TOP, {0, -210}, {780, 100}}, 80);
    AddLabel(panel, "Tap a star to rate your voyage", {ui::TOP, {0, -320}, {780, 60}}, 46, palette::FAINT_INK);

    SceneObject& row = AddElement(panel, "Stars", {.offset = {0, -70}}).Object();
    AsRow(row, 12);
    for (int number = 1; number <= STARS; ++number) AddStar(row, number);
    window._rateStarsLogic = row.Add<RateStarsLogic>();

    AddTextButton(panel, "Later", "Later", {ui::BOTTOM_LEFT, {60, 70}, {360, 140}}, palette::GREY)
        .OnClick.Add(&window, &RateApplicationWindow::CloseWindow);
    AddTextButton(panel, "Rate", "Rate", {ui::BOTTOM_RIGHT, {-60, 70}, {360, 140}})
        .OnClick.Add(&window, &RateApplicationWindow::ApplyRate);
}

}  // namespace content
