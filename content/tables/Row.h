#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace content {

/// A bad table: its text names the file by its path, the key and the reason.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
    /// `what`, then `quoted` from a table, cut to a line however long it is there.
    TableError(std::string_view what, std::string_view quoted);
};

/// One table of a TOML file, read with checks. Every failure throws a TableError.
class Row {
public:
    static Row Load(const std::filesystem::path& file);

    bool Has(std::string_view key) const;
    /// For bool, int, float, std::string, Vec2, Vec3, Int3, Color ("#rrggbb"), and vectors of int, float,
    /// std::string, Vec2 and Int3.
    template <class T>
    T Get(std::string_view key) const;
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }
    /// A number that must not be below `least`.
    template <class T>
    T AtLeast(std::string_view key, T least) const {
        const T value = Get<T>(key);
        if (value < least) Fail(key, "is too small");
        return value;
    }
    /// A text that must be one of `names`, as the enumerator with the same position.
    template <class Enum>
    Enum Choice(std::string_view key, std::initializer_list<std::string_view> names) const {
        return Enum(IndexAmong(key, names));
    }

    Row Table(std::string_view key) const;
    /// In alphabetical order.
    std::vector<std::string> Keys() const;
    /// Each table of an array of tables; none when the key is absent.
    std::vector<Row> Rows(std::string_view key) const;
    /// Each of them as `read(row, context...)` makes it.
    template <class Reader, class... Context>
    auto ReadEach(std::string_view key, Reader read, Context&... context) const {
        std::vector<decltype(read(*this, context...))> all;
        for (const Row& row : Rows(key)) all.push_back(read(row, context...));
        return all;
    }

    [[noreturn]] void Fail(std::string_view key, std::string_view reason) const;
    /// Fails on a key, here or below, that nothing has read: most likely a slip of the pen.
    void RejectUnreadKeys() const;

private:
    struct Place;
    explicit Row(std::shared_ptr<const Place> place) : _place(std::move(place)) {}
    int IndexAmong(std::string_view key, std::initializer_list<std::string_view> names) const;

    std::shared_ptr<const Place> _place;
};

}  // namespace content
