/*
 * Supplies defaults for ApplicationInfo, from build settings and the program's own location.
 */
#include "engine/system/Application.h"

namespace engine {

std::string ApplicationInfo::BuiltVersion() {
    return TIDEHAUL_VERSION;
}

std::filesystem::path ApplicationInfo::ResourcesBesideProgram() {
    // Linux's link to the running program: /opt/game/bin gives /opt/game/Resources.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Resources";
}

std::filesystem::path ApplicationInfo::InstalledFont() {
    return TIDEHAUL_FONT;
}

}  // namespace engine
