#pragma once

#include "content/tables/PartReader.h"

namespace content {

struct PortRow {
    /// On the waterline, facing the sea.
    Site site;
};

PortRow ReadPort(const Row& row, PartReader& part);

}  // namespace content
