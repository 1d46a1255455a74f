#include "engine/system/Persistence.h"

#include <vector>

#include "engine/base/RunLocal.h"
#include "engine/system/Preferences.h"

namespace engine::Persistence {
namespace {

RunLocal<std::vector<std::function<void()>>> writers;

}  // namespace

void AddWriter(std::function<void()> writer) {
    writers->push_back(std::move(writer));
}

void WriteChanged() {
    for (const auto& write : *writers) write();
    Preferences::Flush();
}

}  // namespace engine::Persistence
