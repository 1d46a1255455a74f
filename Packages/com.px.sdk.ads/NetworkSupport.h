#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clients/Clients.h"

// What the network wrappers have in common.
namespace px {

using FullScreenAdPtr = std::unique_ptr<clients::FullScreenAd>;

inline bool IsLoaded(const FullScreenAdPtr& ad) {
    return ad && ad->IsLoaded();
}

/// After a failed load: waits, then loads again unless `ad` has been loaded meanwhile.
void RetryLater(const FullScreenAdPtr& ad, std::function<void()> load);

/// Calls a static method of an advert partner's class in the Android runtime, and logs how it went.
/// `failureText` is a format that takes the error.
void CallPartner(const char* className, const char* method, const std::vector<clients::RuntimeValue>& arguments,
                 const char* successText, const char* failureText);

}  // namespace px
