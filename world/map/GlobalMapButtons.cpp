/*
 * Passes button presses on to GlobalMapLogic: one button sets the map's state, the other parses a
 * number and sets the pan speed of a pinch.
 */
#include "world/map/GlobalMapButtons.h"

#include <charconv>

#include "engine/ui/InputField.h"
#include "world/map/GlobalMapLogic.h"

namespace game {

void GlobalMapStateButton::OnButtonClick() {
    GlobalMapLogic::Instance->SetMapState(isEnable);
}

void GlobalMapCoeffButton::OnButtonClick() {
    // Either decimal mark is taken, whatever the device's language.
    std::string text = field->Value();
    std::erase(text, ' ');
    std::ranges::replace(text, ',', '.');

    float coeff = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, coeff);
    // The whole text must be one finite number: "1, 5" becomes 1.5, while an empty field, "1.5x"
    // or "inf" leaves the old speed in place.
    if (error == std::errc() && stop == end && std::isfinite(coeff)) GlobalMapLogic::Instance->SetZoomDragCoeff(coeff);
}

}  // namespace game
