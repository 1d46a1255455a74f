/*
 * Numbers the stars from 0 in the order they are found, and turns a press on one into a rating
 * that lights the row up to it.
 */
#include "offers/rating/RateStarsLogic.h"

#include "engine/ui/Graphic.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

void StarUI::SetStarState(bool isEnabled) {
    _starImage->SetEnabled(isEnabled);
}

void StarUI::PushStar() {
    _scaleTween->Execute(true);
}

void RateStarsLogic::ChangeRating(int newRating) {
    _curStarIndex = newRating;
    for (const auto& star : _stars) {
        // Pressing index 2 lights stars 0, 1 and 2 and darkens the rest, and Rating then gives 3.
        // Stars that were already lit are pushed again too.
        const bool isLit = star->StarIndex <= _curStarIndex;
        star->SetStarState(isLit);
        if (isLit) star->PushStar();
    }
}

void RateStarsLogic::SetStarsState(bool isEnabled) {
    for (const auto& star : _stars) star->SetStarState(isEnabled);
}

void RateStarsLogic::Created() {
    _stars = Object().GetAllInChildren<StarUI>();
    for (int index = 0; const auto& star : _stars) {
        star->StarIndex = index++;
        star->OnStarPressed.Add(this, &RateStarsLogic::ChangeRating);
    }
    SetStarsState(false);
}

}  // namespace game
