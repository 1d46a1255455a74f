/*
 * Turns the number of failures in a row into a wait, and schedules the callback that ends it.
 */
#include "Packages/com.px.sdk/analytics/Backoff.h"

#include <cmath>

#include "Packages/com.px.sdk.core.utils/PXExecutor.h"

namespace px {

float Backoff::Failed(float retryAfter, std::function<void()> over) {
    // Gives 2, 4, 8 and so on to 256 seconds, then 300; a retryAfter of 600 makes it 600.
    const float doubled = FIRST_WAIT * std::exp2(float(std::min(_failures, 16)));
    ++_failures;
    const float seconds = std::max(std::min(doubled, LONGEST_WAIT), retryAfter);
    _isWaiting = true;
    PXExecutor::Execute(
        [this, over = std::move(over)] {
            // Cleared before the callback, which may want to send at once and would be refused
            // while IsWaiting is true.
            _isWaiting = false;
            over();
        },
        seconds);
    return seconds;
}

}  // namespace px
