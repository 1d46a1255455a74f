#include "content/clouds/CloudRow.h"

#include "content/terrain/Geography.h"

namespace content {

CloudRow ReadCloud(const Row& row, PartReader& part) {
    return {.name = part.ReadName(row),
            .id = row.AtLeast("id", 0),
            .outline = ReadOutline(row),
            .after = row.Has("after") ? part.ReadReference(row, "after") : "",
            .payAt = row.Get<engine::Vec2>("pay_at"),
            .coins = row.AtLeast("coins", 0)};
}

}  // namespace content
