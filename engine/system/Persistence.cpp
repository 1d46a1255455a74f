#include "engine/system/Persistence.h"

#include <chrono>
#include <vector>

#include "engine/base/RunLocal.h"
#include "engine/system/Preferences.h"

namespace engine::Persistence {
namespace {

RunLocal<std::vector<std::function<void()>>> writers;
RunLocal<std::chrono::steady_clock::duration> spent;

}  // namespace

void AddWriter(std::function<void()> writer) {
    writers->push_back(std::move(writer));
}

void WriteChanged() {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& write : *writers) write();
    Preferences::Flush();
    *spent += std::chrono::steady_clock::now() - start;
}

double SecondsSpent() {
    return std::chrono::duration<double>(*spent).count();
}

}  // namespace engine::Persistence
