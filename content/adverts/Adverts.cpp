/*
 * Puts the advert components on one object and builds a test screen that stands in for real
 * adverts. The screen holds a menu and two windows, which share one layout of dimmer, panel and
 * column. Buttons in the menu ask the test component for an advert, and buttons in the windows
 * report back to it how the advert ended.
 */
#include "content/adverts/Adverts.h"

#include "content/widgets/Widgets.h"
#include "offers/adverts/AdShower.h"
#include "offers/adverts/AdTestScreen.h"
#include "offers/adverts/AdsTimer.h"
#include "offers/adverts/EditorAdInBuildings.h"
#include "offers/adverts/PlovexInitializer.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr Box ROW = Sized(680, 130);

/// A dimmed screen with a titled panel, which takes the buttons. Its parent is what is shown and hidden.
SceneObject& AddTestWindow(SceneObject& screen, std::string name, std::string title) {
    // The window fills the screen and holds the dimmer and the panel, but the panel is what comes
    // back. Callers reach the window through the panel's parent.
    SceneObject& window = AddElement(screen, std::move(name), FILL).Object();
    AddDimmer(window);
    SceneObject& panel = AddPanel(window, "Panel", {}).Object();
    AsColumn(panel, 36, {70, 70});
    AddLabel(panel, std::move(title), ROW, 64);
    return panel;
}

/// A button that hides its window.
Event<>& AddExit(SceneObject& panel, std::string name, std::string text) {
    Event<>& click = AddTextButton(panel, std::move(name), std::move(text), ROW).OnClick;
    // Hiding is attached here and the event handed back, so that each caller adds only what its
    // button means to the test.
    click.Add(panel.Parent(), [window = panel.Parent()] { window->SetActive(false); });
    return click;
}

}  // namespace

void AddAdverts(SceneObject& parent) {
    SceneObject& adverts = parent.AddChild("Adverts");
    adverts.Add<AdShower>();
    adverts.Add<AdsTimer>();
    adverts.Add<EditorAdInBuildings>();
    adverts.Add<PlovexInitializer>();
}

SceneObject& AddAdTestScreen(SceneObject& parent) {
    SceneObject& screen = AddScreen(parent, "AdTestScreen", DEVELOPER_ORDER + 1).SetActive(false);
    auto& test = screen.Add<AdTestScreen>();

    SceneObject& menu = AddTestWindow(screen, "Menu", "Advert test");
    AddTextButton(menu, "TestInterstitial", "Interstitial", ROW).OnClick.Add(&test, &AdTestScreen::ShowInterstitial);
    AddTextButton(menu, "TestVideo", "Rewarded video", ROW).OnClick.Add(&test, &AdTestScreen::ShowRv);
    ui::Button& close = AddCloseButton(menu, "CloseAdTest");
    // This switches off the whole screen and leaves the menu window itself on, so the menu is
    // there when the screen is next opened.
    close.OnClick.Add(&screen, [&screen] { screen.SetActive(false); });

    SceneObject& interstitial = AddTestWindow(screen, "InterstitialWindow", "Test interstitial");
    AddExit(interstitial, "CloseTestInterstitial", "Close").Add(&test, &AdTestScreen::OnInterstitialClosed);
    // The component gets the window and not the panel, as hiding the panel alone would leave the
    // dimmer over the game.
    test._interstitialWindow = interstitial.Parent();

    SceneObject& video = AddTestWindow(screen, "VideoWindow", "Test video");
    AddExit(video, "RewardTestVideo", "Grant the reward").Add(&test, &AdTestScreen::RVSuccessed);
    AddExit(video, "CloseTestVideo", "Close without it").Add(&test, &AdTestScreen::RVClose);
    test._rvWindow = video.Parent();
    return screen;
}

}  // namespace content
