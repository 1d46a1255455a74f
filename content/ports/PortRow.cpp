#include "content/ports/PortRow.h"

namespace content {

PortRow ReadPort(const Row& row, PartReader& part) {
    PortRow port{part.ReadSite(row)};
    part.ClearGround(port.site.ToMap({0, -60}), 230);
    return port;
}

}  // namespace content
