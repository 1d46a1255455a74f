#include "engine/system/Persistence.h"

#include <chrono>
#include <vector>

#include "engine/base/Log.h"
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
    // A write that fails, for want of memory say, has written nothing, since files are replaced whole. It must stop
    // neither the others nor an orderly stop, which writes too.
    for (const auto& write : *writers) Guarded("writing a file", write);
    Guarded("writing the preferences", &Preferences::Flush);
    *spent += std::chrono::steady_clock::now() - start;
}

double SecondsSpent() {
    return std::chrono::duration<double>(*spent).count();
}

}  // namespace engine::Persistence
