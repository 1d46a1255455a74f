/*
 * Loads the world's tables from a folder and refuses data that does not hold together. The map
 * comes first, then the parts in their listed order; while a part is read, its names, cloud ids,
 * clearings and pending checks gather in the shared WorldTables. References may point forward to a
 * part not yet read, so their checks wait until the last part is in. The code counts on Row::Fail
 * not returning.
 */
#include "content/tables/WorldTables.h"

#include "content/tables/PartReader.h"
#include "core/startup/GameLoader.h"
#include "engine/system/Application.h"

namespace content {

using namespace engine;

namespace {

// Parts take consecutive scenes from here in the order of `parts` in map.toml: the third, at index
// 2, gets FIRST_PART_SCENE + 2.
constexpr int FIRST_PART_SCENE = game::GameLoader::UI_SCENE_INDEX + 1;

// Where outlines overlap, the first cloud in the part's list wins. The pointer goes into
// part.clouds.
const CloudRow* CloudOver(const PartRow& part, Vec2 point) {
    const auto found = std::ranges::find_if(
        part.clouds, [&](const CloudRow& cloud) { return polygon::Contains(cloud.outline, point); });
    return found == part.clouds.end() ? nullptr : &*found;
}

// Neighbours are looked up in partFiles, not among the parts already loaded, so a part may name
// one that comes after it.
game::WorldPart ReadAsset(const Row& file, const std::vector<std::string>& partFiles, int index) {
    const Rect area = Rect::Between(file.Get<Vec2>("from"), file.Get<Vec2>("to"));
    game::WorldPart asset{._unlockReward = file.AtLeast("reward", 0),
                          ._worldPartName = file.Get<std::string>("name"),
                          ._sceneBuildIndex = FIRST_PART_SCENE + index,
                          ._worldUpperRightCorner = AtHeight(area.Max()),
                          ._worldDownLeftCorner = AtHeight(area.Min()),
                          ._worldPartRect = area};
    for (const std::string& neighbour : file.Get<std::vector<std::string>>("neighbours")) {
        const auto found = std::ranges::find(partFiles, neighbour);
        if (found == partFiles.end()) file.Fail("neighbours", "names no part: " + neighbour);
        asset._neighbourScenes.push_back(FIRST_PART_SCENE + int(found - partFiles.begin()));
    }
    return asset;
}

// Clouds must be read first: ReadSite looks in part.clouds to find what hides a thing, and would
// see open sky everywhere. ReadOffers is handed the part with all but its pirates filled in.
void ReadContents(const Row& file, PartRow& part, PartReader& reader) {
    part.clouds = file.ReadEach("cloud", ReadCloud, reader);
    part.flotsam = file.ReadEach("flotsam", ReadFlotsam, reader);
    part.ports = ReadPorts(file, reader);
    part.converters = file.ReadEach("converter", ReadConverter, reader);
    part.farms = file.ReadEach("farm", ReadFarm, reader);
    part.decor = file.ReadEach("decor", ReadDecor, reader);
    part.quest = ReadQuest(file, reader);
    part.offers = ReadOffers(file, part, reader);
    part.pirates = file.ReadEach("pirates", ReadPirateZone, reader);
}

RunLocal<WorldTables> shipped{[] { return WorldTables::Load(Application->resourceFolder / "world"); }};

}  // namespace

WorldTables WorldTables::Load(const std::filesystem::path& folder) {
    WorldTables world;
    const Row map = Row::Load(folder / "map.toml");
    // Must precede the parts, whose sites are checked against its bounds and whose buildings add
    // clearings to it.
    world.geography = ReadGeography(map);
    world.themes = map.ReadEach("theme", ReadTheme);
    const auto partFiles = map.Get<std::vector<std::string>>("parts");
    map.RejectUnreadKeys();
    world.battle = ReadBattleTable(folder / "battle.toml");
    world.upgrades = ReadUpgrades(Row::Load(folder / "upgrades.toml"));

    for (const std::string& name : partFiles) {
        const Row file = Row::Load(folder / "parts" / (name + ".toml"));
        // The place in the list is the value: America is 0, or false, and Europe 1, or true. The
        // count of parts read so far is this part's index, as each is added at the end of its
        // turn.
        PartRow part{.isInEurope = file.Choice<bool>("continent", {"America", "Europe"}),
                     .asset = MakeAsset(ReadAsset(file, partFiles, int(world.parts.size())))};
        part.name = part.asset->WorldPartName();
        PartReader reader(world, part);
        ReadContents(file, part, reader);
        file.RejectUnreadKeys();
        world.parts.push_back(std::move(part));
    }
    // The exchange leaves lateChecks empty, so the finished tables don't carry the rows that the
    // checks hold.
    for (const auto& check : std::exchange(world.lateChecks, {})) check(world);
    return world;
}

const CloudRow* WorldTables::CloudOver(Vec2 point) const {
    for (const PartRow& part : parts) {
        // Qualified, since the method's own name hides the free function.
        if (const CloudRow* cloud = content::CloudOver(part, point)) return cloud;
    }
    return nullptr;
}

const CloudRow* WorldTables::FindCloud(std::string_view name) const {
    for (const PartRow& part : parts) {
        const auto found = std::ranges::find(part.clouds, name, &CloudRow::name);
        if (found != part.clouds.end()) return &*found;
    }
    return nullptr;
}

const WorldTables& Tables() {
    return *shipped;
}

// The set is shared by all parts, so a name taken in another file fails too.
std::string PartReader::ReadName(const Row& row) {
    auto name = row.Get<std::string>("name");
    if (!_world.names.insert(name).second) row.Fail("name", "is taken: " + name);
    return name;
}

Site PartReader::ReadSite(const Row& row) {
    Site site{ReadName(row), row.Get<Vec2>("at"), row.Get("heading", 0.f)};
    if (!_world.geography.bounds.Contains(site.at)) row.Fail("at", "is off the map");
    if (const CloudRow* cloud = CloudOver(_part, site.at)) site.cloud = cloud->name;
    // Clouds of later parts aren't known yet. Row and site are captured by value, as the check
    // outlives this call. A site with a cloud of its own passes even if a foreign one overlaps it.
    _world.lateChecks.emplace_back([row, site](const WorldTables& world) {
        const CloudRow* cloud = world.CloudOver(site.at);
        if (cloud && site.cloud.empty()) row.Fail("at", "lies under a cloud of another part: " + cloud->name);
    });
    return site;
}

std::string PartReader::ReadReference(const Row& row, std::string_view key) {
    auto name = row.Get<std::string>(key);
    CheckLater(row, key, name);
    return name;
}

std::vector<std::string> PartReader::ReadReferences(const Row& row, std::string_view key) {
    auto names = row.Get<std::vector<std::string>>(key);
    for (const std::string& name : names) CheckLater(row, key, name);
    return names;
}

std::string PartReader::ReadEarlierCloud(const Row& row, std::string_view key) {
    auto name = row.Get<std::string>(key);
    _world.lateChecks.emplace_back([row, key = std::string(key), name](const WorldTables& world) {
        // Follows `after` back to a cloud that has none. If A comes after B and B after A, the
        // check for A passes B, then A, and fails on meeting B again; without the set it would go
        // round for ever.
        std::set<std::string> passed;
        for (std::string earlier = name; !earlier.empty();) {
            const CloudRow* cloud = world.FindCloud(earlier);
            if (!cloud) row.Fail(key, "names no cloud: " + earlier);
            if (!passed.insert(earlier).second) row.Fail(key, "comes round to itself by way of " + earlier);
            earlier = cloud->after;
        }
    });
    return name;
}

void PartReader::CheckLater(const Row& row, std::string_view key, std::string name) {
    // The key is copied into a string because a view might not last until the check runs.
    _world.lateChecks.emplace_back([row, key = std::string(key), name](const WorldTables& world) {
        if (!world.names.contains(name)) row.Fail(key, "names nothing in the world: " + name);
    });
}

void PartReader::ClaimCloudId(const Row& row, int id) {
    if (!_world.cloudIds.insert(id).second) row.Fail("id", "is taken");
}

void PartReader::ClearGround(Vec2 center, float radius) {
    _world.geography.clearings.push_back({center, radius});
}

}  // namespace content
