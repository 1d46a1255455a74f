#pragma once

#include "content/ports/PortRow.h"
#include "content/zones/Zones.h"

namespace content {

/// Where things go in a port's own space: X along the quay, Z out to sea, the origin on the waterline.
/// The quay is a row of berths. Each has a zone on the water and a yard behind it.
class PortLayout {
public:
    static constexpr float DECK_HEIGHT = 12;
    static constexpr float QUAY_FRONT = 26, QUAY_BACK = -56;
    static constexpr float YARD_Z = 0, BUILDINGS_Z = -38;
    static constexpr float MOLE_RADIUS = 42;
    static constexpr float ZONES_Z = 82;
    /// Far enough out for the longest ship to touch no zone.
    static constexpr float ANCHORAGE_Z = 245;

    /// The berths run: imports, the harbour office (building and levels), the city hall, exports.
    explicit PortLayout(const PortRow& row)
        : _north(engine::Euler(0, -row.site.heading, 0) * engine::FORWARD),
          _office(int(row.imports.size())),
          _hasOfficeBerth(row.NeedsBuilding() || !row.levels.empty()),
          _firstExport(_office + _hasOfficeBerth + !row.cityLevels.empty()),
          _berthCount(_firstExport + int(row.exports.size())) {}

    int BerthCount() const { return _berthCount; }
    bool HasOfficeBerth() const { return _hasOfficeBerth; }
    float QuayLength() const { return ZONE_SPACING * float(_berthCount); }
    /// Half a berth more or less is the gap between two.
    float BerthX(float berth) const { return QuayLength() / 2 - ZONE_SPACING * (berth + 0.5f); }
    float ImportX(std::size_t index) const { return BerthX(float(index)); }
    float ExportX(std::size_t index) const { return BerthX(float(_firstExport) + float(index)); }
    /// Without a berth of its own, the office stands in the gap between imports and exports.
    float OfficeX() const { return BerthX(float(_office) - (_hasOfficeBerth ? 0 : 0.5f)); }
    float CityX() const { return BerthX(float(_office + 1)); }

    /// The landmark stands on a round mole at the northern end of the quay, where it is in view from every berth.
    engine::Vec2 MoleAt() const { return {std::copysign(QuayLength() / 2 + MOLE_RADIUS - 14, _north.x), -14}; }
    /// Beyond the top or the bottom of the port as the player sees it, whichever way that faces.
    engine::Vec3 NamePlateAt() const {
        if (std::abs(_north.z) > std::abs(_north.x)) return {0, _north.z < 0 ? 70 : 0, -225};
        return {MoleAt().x, 140, 10};
    }

    /// Over the open water beyond its zone, where a price hides nothing of the port.
    static engine::Vec3 PanelAt(float x) { return {x, 0, ZONES_Z + ZONE_SIZE + 14}; }
    static engine::Vec3 ZoneAt(float x) { return {x, 0, ZONES_Z}; }
    static engine::Vec3 YardAt(float x) { return {x, DECK_HEIGHT + 0.3f, YARD_Z}; }

private:
    engine::Vec3 _north;
    int _office;
    bool _hasOfficeBerth;
    int _firstExport, _berthCount;
};

}  // namespace content
