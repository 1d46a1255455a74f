#pragma once

#include "core/save/GameSaver.h"
#include "tests/pilot/driver/Driver.h"
#include "tests/pilot/driver/Saves.h"
#include "tests/pilot/driver/Sight.h"
#include "tests/support/TestEngine.h"

namespace test {

using pilot::Coins;
using pilot::Crystals;
using pilot::PlaceOf;
using pilot::Ship;

/// A fixture that plays the shipped game: `Start()`, then `player->Sail(zone.Object())`, `player->Tap("Close")`.
class GameTest : public EngineTest {
protected:
    using SaveEdit = pilot::SaveEdit;

    ~GameTest() override;

    /// Boots the game, from a save changed by `prepare`, and answers the consent dialog.
    /// If it is running, it first quits in order and stays closed for `secondsAway`.
    void Start(const SaveEdit& prepare = {}, double secondsAway = 0);
    /// As Start, but leaves any dialog open.
    void Boot(const SaveEdit& prepare = {}, double secondsAway = 0);
    /// Starts past the tutorial and the request for a rating, with every cloud open, and then as `prepare` says.
    void StartInOpenWorld(const SaveEdit& prepare = {});
    void Restart(double secondsAway = 0) { Start({}, secondsAway); }
    /// In order, leaving the data folder to somebody else.
    void Quit();
    static void SkipTutorial(game::SaveGame& save);
    /// Marks every gift box of the world as opened, for tests that count every coin.
    static void OpenGifts(game::SaveGame& save);

    /// Sets the ship down at rest, as no player could, to save a test the voyage.
    void PutShipAt(engine::Vec2 place);

    /// Every T of the world, shown or not, in the order of the scenes.
    template <class T>
    static std::vector<engine::Ref<T>> All() {
        return engine::SceneObject::FindAll<T>(engine::Search::IncludeInactive);
    }
    /// The active T nearest to the ship for which the predicate holds. Throws when there is none.
    template <class T>
    static T& Nearest(const std::function<bool(T&)>& isWanted = [](T&) { return true; }) {
        engine::Ref<T> nearest;
        const auto distance = [](const T& other) { return glm::distance(PlaceOf(other), PlaceOf(Ship())); };
        for (const auto& each : engine::SceneObject::FindAll<T>()) {
            if (isWanted(*each) && (!nearest || distance(*each) < distance(*nearest))) nearest = each;
        }
        return *nearest;
    }

    std::optional<pilot::Driver> player;
};

}  // namespace test
