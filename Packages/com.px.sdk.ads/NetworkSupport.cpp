/*
 * Gives the network wrappers a delayed reload and a partner call whose exceptions end in the log.
 */
#include "Packages/com.px.sdk.ads/NetworkSupport.h"

#include "Packages/com.px.sdk.core.utils/PXExecutor.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"

namespace px {

constexpr float RETRY_SECONDS = 30;

void RetryLater(const FullScreenAdPtr& ad, std::function<void()> load) {
    // Holds the pointer by reference, to test whichever advert it owns when the wait ends; the
    // pointer must outlive that wait.
    const auto retry = [&ad, load = std::move(load)] {
        if (!IsLoaded(ad)) load();
    };
    PXExecutor::Execute(retry, RETRY_SECONDS);
}

void CallPartner(const char* className, const char* method, const std::vector<clients::RuntimeValue>& arguments,
                 const char* successText, const char* failureText) try {
    clients::Installed->android->CallStatic(className, method, arguments);
    PXLog::LogInfo("{}", successText);
} catch (const std::exception& failure) {
    PXLog::LogInfo(fmt::runtime(failureText), failure.what());
}

}  // namespace px
