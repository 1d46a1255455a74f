/*
 * Gives the SDK levelled logging through thin templates that pass their arguments to one Write,
 * which filters by level and adds the prefix. The level starts at Error, so info and debug lines
 * appear only once SetLogLevel has raised it. Exception bypasses the level and throws.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "Packages/com.px.sdk.core.utils/PXStructs.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"

namespace px {

/// The SDK's log. Main thread only.
class PXLog {
public:
    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        // The arguments are held by reference, which is enough because Write formats them before
        // it returns.
        Write(PXStructs::LogLevel::Error, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
        Write(PXStructs::LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
        Write(PXStructs::LogLevel::Debug, format, fmt::make_format_args(args...));
    }
    /// For errors of configuration, which stop the SDK's start-up.
    [[noreturn]] static void Exception(const std::string& message) { throw std::runtime_error(PREFIX + message); }

    static void SetLogLevel(PXStructs::LogLevel level) { *logLevel = level; }

private:
    static constexpr const char* PREFIX = "PXSdk: ";

    static void Write(PXStructs::LogLevel level, fmt::string_view format, fmt::format_args args);

    static inline engine::RunLocal<PXStructs::LogLevel> logLevel{[] { return PXStructs::LogLevel::Error; }};
};

}  // namespace px
