/*
 * Shows the rating window when RateApplicationLogic asks for it, and sends high ratings on to the
 * store. Opening takes one advert lock, and the closing routine gives it back after a quiet time.
 * _isShown and _closeRoutine together tell open, closing and closed apart.
 */
#include "offers/rating/RateApplicationWindow.h"

#include "offers/adverts/AdShower.h"
#include "offers/rating/RateApplicationLogic.h"
#include "offers/rating/RateStarsLogic.h"
#include "presentation/tweens/AlphaTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "world/map/GlobalMapLogic.h"

namespace game {

using namespace engine;

namespace {
constexpr int LOWEST_STORE_RATING = 4;
constexpr float QUIET_SECONDS_AFTER_CLOSING = 10;
}  // namespace

void RateApplicationWindow::ShowWindow() {
    if (std::exchange(_isShown, true)) return;
    Log::Info("Showing rate us window");
    RateApplicationLogic::MarkAsShown();
    AdShower::IncrementLockCounter(1);
    GlobalMapLogic::Instance->SetMapState(false);

    _rateStarsLogic->SetStarsState(false);
    _blackScreenEnableTween->Object().SetActive(true);
    _blackScreenEnableTween->Execute(true);
    _windowEnableTween->Execute(true);
}

void RateApplicationWindow::CloseWindow() {
    // A window that is already closing is not closed again, which would release the lock twice.
    if (IsOpen()) _closeRoutine = Run(Close());
}

void RateApplicationWindow::ApplyRate() {
    // Pressing the fourth star gives a rating of 4 and opens the store; the third gives 3 and only
    // closes the window.
    if (_rateStarsLogic->Rating() < LOWEST_STORE_RATING) {
        Log::Info("Rating is too low, closing");
    } else {
        Log::Info("Going to store page");
        RateApplicationLogic::OpenAppStorePage();
    }
    CloseWindow();
}

void RateApplicationWindow::Created() {
    _blackScreenEnableTween->Object().SetActive(false);
    RateApplicationLogic::OnNeedToShowWindowAndroid->Add(this, &RateApplicationWindow::ShowWindow);
}

Routine RateApplicationWindow::Close() {
    _blackScreenEnableTween->Execute(false);
    _windowEnableTween->Execute(false);
    co_await Until([this] { return _blackScreenEnableTween->IsCompleted(); });
    _blackScreenEnableTween->Object().SetActive(false);
    // Both are cleared before the quiet time, so the window can open again during it. It then
    // takes a lock of its own, and the counter keeps adverts away until each closing has released
    // one.
    _isShown = false;
    _closeRoutine = {};

    co_await Seconds(QUIET_SECONDS_AFTER_CLOSING);
    AdShower::DecrementLockCounter(1);
}

}  // namespace game
