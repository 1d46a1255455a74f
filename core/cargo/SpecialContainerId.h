#pragma once

#include <string>
#include <vector>

namespace game {

/// The ids by which pieces of special cargo, such as artifacts, are known.
struct SpecialContainerId {
    std::vector<std::string> ids;
};

}  // namespace game
