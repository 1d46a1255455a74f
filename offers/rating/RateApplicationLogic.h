#pragma once

#include "engine/base/Event.h"
#include "engine/base/RunLocal.h"

namespace game {

/// The request for a rating in the store.
class RateApplicationLogic {
public:
    static inline engine::RunLocal<engine::Event<>> OnNeedToShowWindowAndroid;

    static void ShowRateUsWindow();
    static void OpenAppStorePage();
    /// Saves that the player has been asked, which is also what lets interstitials in.
    static void MarkAsShown();
};

}  // namespace game
