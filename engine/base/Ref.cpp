#include "engine/base/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/base/TypeName.h"

namespace engine {
namespace {

/// Generation counters. They are reused but never freed, so a stale Lifetime can always be asked.
struct Cells {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;

    std::uint32_t* Take() {
        if (unused.empty()) return &all.emplace_back();
        std::uint32_t* cell = unused.back();
        unused.pop_back();
        return cell;
    }
};

Cells& TheCells() {
    static auto* const cells = new Cells;
    return *cells;
}

}  // namespace

Trackable::Trackable() : _cell(TheCells().Take()), _generation(*_cell) {}

Trackable::~Trackable() {
    Expire();
    TheCells().unused.push_back(_cell);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error("Used an empty reference to a " + name);
}

}  // namespace engine
