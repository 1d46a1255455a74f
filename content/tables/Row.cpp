/*
 * Reads TOML tables with checks, and reports every failure with file, line and key path. Load
 * parses a file into a Document that all rows from it share, and each Row points to one table
 * inside. Reading a value goes through Take, which notes the node as read, and then through the
 * Spelling of the wanted type, which accepts or refuses it. Once a file's readers are done,
 * RejectUnreadKeys compares those notes with the tables to find keys that nobody asked for.
 */
#include "content/tables/Row.h"

#include <charconv>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "engine/system/Files.h"

namespace content {

using namespace engine;

namespace {

struct Document {
    std::string file;
    toml::table root;
    // Nodes are known by their address, which holds because the tree is not changed after parsing.
    std::set<const toml::node*> read;
};

/// How one type is spelt in a table.
template <class T>
struct Spelling {
    static std::string Name() {
        // Completes the sentence "must be ..." in an error.
        return std::is_same_v<T, bool> ? "true or false" : std::is_same_v<T, int> ? "a whole number" : "a text";
    }
    static std::optional<T> Parse(const toml::node& node) {
        // toml++ would convert between booleans and numbers, so without this test `true` would
        // pass as the whole number 1.
        return node.is_boolean() == std::is_same_v<T, bool> ? node.value<T>() : std::nullopt;
    }
};

template <>
struct Spelling<float> {
    static std::string Name() { return "a number"; }
    static std::optional<float> Parse(const toml::node& node) {
        const auto value = node.value<double>();
        // TOML allows inf and nan. Both fail this comparison, as do numbers near or beyond a
        // float's range.
        return value && std::abs(*value) < 1e30 ? std::optional(float(*value)) : std::nullopt;
    }
};

template <class T>
struct Spelling<std::vector<T>> {
    static std::string Name() { return "a list, each entry " + Spelling<T>::Name(); }
    static std::optional<std::vector<T>> Parse(const toml::node& node) {
        if (!node.is_array()) return std::nullopt;
        std::vector<T> values;
        for (const toml::node& entry : *node.as_array()) {
            auto value = Spelling<T>::Parse(entry);
            // One bad entry refuses the whole list. An empty list is accepted.
            if (!value) return std::nullopt;
            values.push_back(std::move(*value));
        }
        return values;
    }
};

template <int count, class T>
struct Spelling<glm::vec<count, T>> {
    static std::string Name() { return fmt::format("a list of {} numbers", count); }
    static std::optional<glm::vec<count, T>> Parse(const toml::node& node) {
        const auto values = Spelling<std::vector<T>>::Parse(node);
        if (!values || values->size() != count) return std::nullopt;
        glm::vec<count, T> vector;
        for (int i = 0; i < count; ++i) vector[i] = (*values)[std::size_t(i)];
        return vector;
    }
};

template <>
struct Spelling<Color> {
    static std::string Name() { return "a colour such as \"#1fa9d6\""; }
    static std::optional<Color> Parse(const toml::node& node) {
        const std::string text = node.value_or("");
        std::uint32_t hex = 0;
        if (text.size() != 7 || text[0] != '#') return std::nullopt;
        // Parsing must reach the end of the text: "#12345g" stops at the g and is refused.
        return std::from_chars(text.data() + 1, text.data() + 7, hex, 16).ptr == text.data() + 7
                   ? std::optional(Rgb(hex))
                   : std::nullopt;
    }
};

}  // namespace

// Where a row stands in its file. Sharing the document keeps `table` valid, so an inner row may
// outlive the row it came from.
struct Row::Place {
    std::shared_ptr<Document> document;
    const toml::table* table;
    /// The keys that lead here, each followed by a point.
    std::string path;

    const toml::node& Take(const Row& row, std::string_view key) const {
        const toml::node* node = table->get(key);
        // Fail throws, so the node below is never null.
        if (!node) row.Fail(key, "is missing");
        document->read.insert(node);
        return *node;
    }

    Row Below(const toml::table& inner, std::string_view key) const {
        // The third table under `parts` gets the path "parts[2].", and its key `name` is then
        // reported as "parts[2].name".
        return Row(std::make_shared<Place>(Place{document, &inner, fmt::format("{}{}.", path, key)}));
    }
};

TableError::TableError(std::string_view what, std::string_view quoted)
    : std::runtime_error(std::string(what) + files::Readable(quoted)) {}

Row Row::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = files::ReadNeeded(file);
    } catch (const files::InstallError& error) {
        // Callers have a single exception type to catch, whether the file cannot be read or cannot
        // be parsed.
        throw TableError(error.what());
    }
    try {
        const auto document = std::make_shared<Document>(Document{file.native(), toml::parse(text, file.native())});
        // The address of the root is taken only now that the document has reached its final place
        // on the heap.
        return Row(std::make_shared<Place>(Place{document, &document->root}));
    } catch (const toml::parse_error& error) {
        throw TableError(
            fmt::format("{}:{}: {}", file.native(), error.source().begin.line, files::Readable(error.description())));
    }
}

bool Row::Has(std::string_view key) const {
    return _place->table->contains(key);
}

template <class T>
T Row::Get(std::string_view key) const {
    auto value = Spelling<T>::Parse(_place->Take(*this, key));
    if (!value) Fail(key, "must be " + Spelling<T>::Name());
    return std::move(*value);
}

// The template's body is in this file alone, so a type that is not listed here fails to link. A
// new one needs a line here, and a Spelling if none fits.
template bool Row::Get(std::string_view) const;
template int Row::Get(std::string_view) const;
template float Row::Get(std::string_view) const;
template std::string Row::Get(std::string_view) const;
template Vec2 Row::Get(std::string_view) const;
template Vec3 Row::Get(std::string_view) const;
template Int3 Row::Get(std::string_view) const;
template Color Row::Get(std::string_view) const;
template std::vector<int> Row::Get(std::string_view) const;
template std::vector<float> Row::Get(std::string_view) const;
template std::vector<std::string> Row::Get(std::string_view) const;
template std::vector<Vec2> Row::Get(std::string_view) const;
template std::vector<Int3> Row::Get(std::string_view) const;

int Row::IndexAmong(std::string_view key, std::initializer_list<std::string_view> names) const {
    // Upper and lower case count. "Tropical" among "Urban", "Tropical" and "Discovery" gives 1, so
    // the order of the names must match the enumerators.
    const auto* found = std::ranges::find(names, Get<std::string>(key));
    if (found == names.end()) Fail(key, fmt::format("must be one of {}", fmt::join(names, ", ")));
    return int(found - names.begin());
}

Row Row::Table(std::string_view key) const {
    const toml::table* table = _place->Take(*this, key).as_table();
    if (!table) Fail(key, "must be a table");
    return _place->Below(*table, key);
}

std::vector<std::string> Row::Keys() const {
    std::vector<std::string> keys;
    // Listing the keys does not mark them as read; each must still be fetched.
    for (const auto& [key, value] : *_place->table) keys.emplace_back(key.str());
    return keys;
}

std::vector<Row> Row::Rows(std::string_view key) const {
    if (!Has(key)) return {};
    const toml::array* array = _place->Take(*this, key).as_array();
    // toml++ does not count an empty array as an array of tables, so that case is let through by
    // itself.
    if (!array || (!array->empty() && !array->is_array_of_tables())) Fail(key, "must be a list of tables");
    std::vector<Row> rows;
    for (const toml::node& entry : *array)
        rows.push_back(_place->Below(*entry.as_table(), fmt::format("{}[{}]", key, rows.size())));
    return rows;
}

void Row::Fail(std::string_view key, std::string_view reason) const {
    // A missing key has no line of its own, so the error points to the table that lacks it.
    const toml::node* node = Has(key) ? _place->table->get(key) : _place->table;
    throw TableError(fmt::format("{}:{}: {} {}", _place->document->file, node->source().begin.line,
                                 files::Readable(_place->path + std::string(key)), reason));
}

void Row::RejectUnreadKeys() const {
    for (const auto& [key, value] : *_place->table) {
        // Tested before going deeper, since Table and Rows below mark the key as read themselves.
        // A key that was only asked about with Has still counts as unread.
        if (!_place->document->read.contains(&value)) Fail(key, "is not a known key");
        if (value.is_table()) Table(key).RejectUnreadKeys();
        if (!value.is_array_of_tables()) continue;
        for (const Row& row : Rows(key)) row.RejectUnreadKeys();
    }
}

}  // namespace content
