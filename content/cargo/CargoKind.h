#pragma once

#include "content/tables/Row.h"
#include "core/cargo/ContainerTypes.h"

namespace content {

/// A kind of cargo by its name, such as "Red".
inline game::ContainerTypes ReadCargoKind(const Row& row, std::string_view key) {
    const auto& names = game::CONTAINER_TYPE_NAMES;
    const auto kind =
        game::SavedContainerType(int(std::ranges::find(names, row.Get<std::string>(key)) - names.begin()));
    if (!kind) row.Fail(key, "is no kind of cargo");
    return *kind;
}

}  // namespace content
