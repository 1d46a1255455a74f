#pragma once

#include <string>
#include <vector>

#include "content/tables/Site.h"

namespace content {

struct PartRow;
struct WorldTables;

/// What the reader of a row may ask about the world part that it belongs to. The part's clouds are read first.
class PartReader {
public:
    PartReader(WorldTables& world, const PartRow& part) : _world(world), _part(part) {}

    /// Reads `name`, which nothing else in the world may have.
    std::string ReadName(const Row& row);
    /// Reads `name`, `at` and the optional `heading`. The site must not lie under a cloud of another part.
    Site ReadSite(const Row& row);
    /// Reads the name of something anywhere in the world. That it exists is checked once all parts are read.
    std::string ReadReference(const Row& row, std::string_view key);
    /// The same for a list of names.
    std::vector<std::string> ReadReferences(const Row& row, std::string_view key);
    /// Reads the name of a cloud anywhere in the world, checked once all parts are read: the clouds that must open
    /// before it lead back to open sky without coming round to one of them again.
    std::string ReadEarlierCloud(const Row& row, std::string_view key);
    /// Fails if another cloud has that id.
    void ClaimCloudId(const Row& row, int id);
    /// Keeps trees, rocks and hills away.
    void ClearGround(engine::Vec2 center, float radius);

private:
    void CheckLater(const Row& row, std::string_view key, std::string name);

    WorldTables& _world;
    const PartRow& _part;
};

}  // namespace content
