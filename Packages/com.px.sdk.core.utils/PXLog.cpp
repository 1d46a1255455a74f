/*
 * Drops messages above the current level before formatting them, and writes debug ones as Info.
 */
#include "Packages/com.px.sdk.core.utils/PXLog.h"

namespace px {

using namespace engine;

void PXLog::Write(PXStructs::LogLevel level, fmt::string_view format, fmt::format_args args) {
    // With Error (1) set, Info (2) is dropped.
    if (level > *logLevel) return;
    Log::Write(
        {level == PXStructs::LogLevel::Error ? LogKind::Error : LogKind::Info, PREFIX + fmt::vformat(format, args)});
}

}  // namespace px
