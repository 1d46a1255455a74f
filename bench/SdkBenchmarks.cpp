#include <fstream>

#include <benchmark/benchmark.h>

#include "Packages/com.px.sdk.core.utils/PXCrypto.h"
#include "Packages/com.px.sdk.core.utils/PXJson.h"
#include "Packages/com.px.sdk.core.utils/PXSettings.h"
#include "Packages/com.px.sdk/PXSdk.h"
#include "engine/Engine.h"
#include "engine/system/Persistence.h"
#include "engine/system/Preferences.h"
#include "tests/support/TemporaryFolder.h"

namespace bench {
namespace {

using namespace px;

constexpr int QUEUED = 1'000;
constexpr double FRAME = 1.0 / 60;

/// Switches the event service on. Its address is never reached: without a world-time host nothing is sent.
void Configure(const test::TemporaryFolder& resources) {
    Properties members;
    members.Set("ostrel_url", "http://127.0.0.1:1/events");
    members.Set("hash", PXCrypto::GetSHA256(Settings->identifiersSalt + "http://127.0.0.1:1/events"));
    std::ofstream(resources.Path() / "pxsdk-config.json") << PXJson::Serialize(members);
}

/// A paid impression while the event service waits for the world time and the queue is full: the call, and the
/// writing of the preferences at the end of its frame. `add` and `write` are the milliseconds of each part, `bytes`
/// the length of the stored queue.
void AddRecord(benchmark::State& state) {
    const test::TemporaryFolder data, resources;
    engine::Engine run({.application = {.dataFolder = data.Path(), .resourceFolder = resources.Path()},
                        .log = [](const engine::LogLine&) {}});
    Configure(resources);
    PXSdk::Init(PXConfig{.LogLevel = PXStructs::LogLevel::Debug, .ForcedUserConsent = PXStructs::UserConsent::Allowed});
    for (int frame = 0; frame < 300; ++frame) run.Tick(FRAME);
    if (!PXSdk::IsReady()) throw std::runtime_error("The SDK did not start");
    auto& backend = dynamic_cast<AbstractAnalyticsWithImpressionLevel&>(
        *PXSdk::Analytics->Backend(PXStructs::AnalyticNetwork::Ostrel));
    const auto impression = [&] { backend.TrackRevenue("yandex", 0.0012, "USD", "af_rewarded", "impression"); };
    for (int record = 0; record < QUEUED; ++record) impression();
    engine::Persistence::WriteChanged();

    using Clock = std::chrono::steady_clock;
    double adding = 0, writing = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        impression();
        const Clock::time_point added = Clock::now();
        engine::Persistence::WriteChanged();
        adding += std::chrono::duration<double, std::milli>(added - start).count();
        writing += std::chrono::duration<double, std::milli>(Clock::now() - added).count();
    }
    state.counters["add"] = adding / double(state.iterations());
    state.counters["write"] = writing / double(state.iterations());
    state.counters["bytes"] = double(engine::Preferences::GetString("q61j28qt400xpj1m58n74kd97_events").size());
}

BENCHMARK(AddRecord)->Name("Sdk/AddRecord")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
