#pragma once

namespace content {

struct PartScene;

/// Places a part's chests and gift boxes, and gives its clouds, ports and converters their offers.
void MakeOffers(const PartScene& part);

}  // namespace content
