#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/RunLocal.h"

namespace px {

/// The publisher's Android library. Without it, or when a call fails, each of these gives a safe default.
class PXAndroidLibrary {
public:
    static void Init();

    static std::string GetGaid();
    static bool IsAdLimited();
    static std::string GetCountryFromNetwork();
    static std::string GetCountryFromLocale();
    /// Empty until the library knows it.
    static std::string GetReferrer();
    /// 0 when unknown.
    static std::int64_t GetInstallTimeFromReferrer();

private:
    template <class Result>
    static Result Call(const char* method, Result fallback);

    /// The library's class, once it has been opened.
    static inline engine::RunLocal<std::optional<std::string>> sdk;
    static inline engine::RunLocal<std::string> cachedReferrer;
};

}  // namespace px
