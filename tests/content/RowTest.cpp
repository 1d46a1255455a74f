/*
 * Writes small broken tables to a temporary file, loads them through Row and compares the
 * complaint's line, key and reason with what is expected. A table without faults yields "none".
 */
#include <fstream>

#include "content/tables/Row.h"
#include "tests/support/TestEngine.h"

namespace content {
namespace {

TEST(RowTest, ABadTableIsReportedWithItsFileKeyAndReason) {
    const test::TemporaryFolder folder;
    const auto complaintAbout = [&](const char* text) -> std::string {
        std::ofstream(folder.Path() / "part.toml") << "[[port]]\n" << text;
        try {
            const Row file = Row::Load(folder.Path() / "part.toml");
            file.ReadEach(
                "port", [](const Row& port) { return port.Get<engine::Vec2>("at") * float(port.AtLeast("price", 1)); });
            // Has to follow the reading, since a key counts as known only once something has asked
            // for it.
            file.RejectUnreadKeys();
        } catch (const TableError& error) {
            const std::string text = error.what(), folderPath = folder.Path().native() + "/";
            EXPECT_THAT(text, testing::StartsWith(folderPath)) << "the table is named by its path";
            return text.substr(text.starts_with(folderPath) ? folderPath.size() : 0);
        }
        return "none";
    };
    // No case has more than one fault, so it does not matter which operand of the product above is
    // read first.
    const std::pair<const char*, const char*> cases[]{
        {"at = [1, 2.5]\nprice = 1", "none"},
        {"at = [1, 2]", "part.toml:1: port[0].price is missing"},
        {"at = [1]\nprice = 1", "part.toml:2: port[0].at must be a list of 2 numbers"},
        {"at = [1, nan]\nprice = 1", "part.toml:2: port[0].at must be"},
        {"at = [1, 2]\nprice = 1.5", "part.toml:3: port[0].price must be a whole number"},
        {"at = [1, 2]\nprice = 0", "part.toml:3: port[0].price is too small"},
        {"at = [1, 2]\nprice = 1\nprize = 2", "part.toml:4: port[0].prize is not a known key"},
        {"at = [", "part.toml:2: "},
    };
    for (const auto& [text, complaint] : cases) EXPECT_THAT(complaintAbout(text), testing::StartsWith(complaint));
}

}  // namespace
}  // namespace content
