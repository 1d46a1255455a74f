/*
 * Bridges to static methods of a Java class. Init must run first: it opens the class and records
 * its name, and until then Call returns the fallback it was given. Exceptions from the Android
 * side are logged here and do not reach the callers.
 */
#include "Packages/com.px.sdk/PXAndroidLibrary.h"

#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "clients/Clients.h"

namespace px {

constexpr const char* LIBRARY_CLASS = "com.pub.pxsdk.Sdk";

void PXAndroidLibrary::Init() try {
    clients::AndroidRuntime& android = *clients::Installed->android;
    const clients::Activity activity = android.CurrentActivity();
    // The name is recorded only after this succeeds, so a class that cannot be opened leaves later
    // calls on their fallbacks.
    android.OpenClass(LIBRARY_CLASS);
    *sdk = LIBRARY_CLASS;
    android.CallStatic(LIBRARY_CLASS, "init", {activity});
} catch (const std::exception& failure) {
    PXLog::LogError("{}", failure.what());
}

// An answer of another type than Result is not converted; it gives the fallback, without a log
// line.
template <class Result>
Result PXAndroidLibrary::Call(const char* method, Result fallback) try {
    if (!*sdk) return fallback;
    const clients::RuntimeValue answer = clients::Installed->android->CallStatic(**sdk, method, {});
    const Result* result = std::get_if<Result>(&answer);
    return result ? *result : fallback;
} catch (const std::exception& failure) {
    PXLog::LogError("{}", failure.what());
    return fallback;
}

std::string PXAndroidLibrary::GetGaid() {
    return Call<std::string>("getGaid", "");
}

bool PXAndroidLibrary::IsAdLimited() {
    // Unless the library says otherwise, tracking counts as limited.
    return Call("isAdLimited", true);
}

std::string PXAndroidLibrary::GetCountryFromNetwork() {
    PXLog::LogInfo("Getting country from network....");
    return Call<std::string>("getUserCountryFromNetwork", "");
}

std::string PXAndroidLibrary::GetCountryFromLocale() {
    PXLog::LogInfo("Getting country from locale...");
    return Call<std::string>("getUserCountryFromLocale", "");
}

std::string PXAndroidLibrary::GetReferrer() {
    // Only a non-empty answer is kept, so an early empty one is asked for again.
    if (cachedReferrer->empty()) *cachedReferrer = Call<std::string>("getReferrer", "");
    return *cachedReferrer;
}

std::int64_t PXAndroidLibrary::GetInstallTimeFromReferrer() {
    return Call<std::int64_t>("getInstallTimeFromReferrer", 0);
}

}  // namespace px
