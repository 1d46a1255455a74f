/*
 * Starts, restarts and ends the shipped game for the tests that play it. Boot() brings the engine
 * up, applies the wanted changes to the save and only then creates the driver, which holds on to
 * the running engine. Whenever the engine goes, the driver therefore has to go first.
 */
#include "tests/pilot/GameTest.h"

#include "content/tables/WorldTables.h"
#include "ship/movement/BaseMoveController.h"

namespace test {

using namespace game;

GameTest::~GameTest() {
    // Quitting comes before the errors are collected, so that those logged during shutdown count
    // as well.
    Quit();
    const auto errors = TakeErrors();
    for (const std::string& error : errors)
        EXPECT_TRUE(pilot::IsRefusedAdvert(error)) << "An error was logged: " << error;
}

void GameTest::Start(const SaveEdit& prepare, double secondsAway) {
    Boot(prepare, secondsAway);
    player->ClearScreen();
}

void GameTest::Boot(const SaveEdit& prepare, double secondsAway) {
    player.reset();
    EngineTest::Restart(secondsAway);
    if (prepare) {
        prepare(GameSaver::Save());
        GameSaver::SaveChanged();
    }
    // Skipping the tutorial lets interstitials in, and they stop the clock. Only a save that asks for them gets them.
    const bool allowsInterstitials = GameSaver::Save().RateUsWasShowed;
    player.emplace(*run);
    GameSaver::Save().RateUsWasShowed = allowsInterstitials;
}

void GameTest::StartInOpenWorld(const SaveEdit& prepare) {
    Boot();
    // The first boot is needed because pilot::OpenWorld() is called in the capture, while that
    // game is still running. Start() then boots again and applies its result, with `prepare` last
    // so that it can overrule it.
    Start([&, openWorld = pilot::OpenWorld()](SaveGame& save) {
        openWorld(save);
        if (prepare) prepare(save);
    });
}

void GameTest::Quit() {
    player.reset();
    run.reset();
}

void GameTest::SkipTutorial(SaveGame& save) {
    save.TutorialData.TutorialCompleted = true;
    save.PlayerTargetData = {};
}

void GameTest::OpenGifts(SaveGame& save) {
    for (const content::PartRow& part : content::Tables().parts) {
        for (const content::GiftRow& gift : part.offers.gifts)
            save.GiftBoxesData.FindOrAdd({gift.port + " gift"}).WasUsed = true;
    }
}

void GameTest::PutShipAt(engine::Vec2 place) {
    player->Release();
    Ship().MoveController().StopMoving();
    Ship().Object().SetPosition(engine::AtHeight(place, Ship().Object().Position().y));
    player->Frames(3);
}

}  // namespace test
