/*
 * Puts an engine, a temporary resource folder and a validly hashed configuration in place before
 * each test body runs, and offers ways to start the SDK and wait for it. Waiting goes through
 * Await, which ticks the engine in real time and decides how much game time passes with each tick.
 */
#include "tests/Packages/SdkTest.h"

#include <fstream>
#include <thread>

#include "Packages/com.px.sdk.core.utils/PXCrypto.h"
#include "Packages/com.px.sdk.core.utils/PXJson.h"
#include "engine/net/Http.h"

namespace test {

using namespace px;

SdkTest::SdkTest() {
    options.application.resourceFolder = _resources.Path();
    Restart();
    Configure({});
}

void SdkTest::WriteResource(const std::string& text) const {
    std::ofstream(_resources.Path() / "pxsdk-config.json") << text;
}

void SdkTest::Configure(const Identifiers& identifiers) const {
    Properties members;
    std::string covered = Settings->identifiersSalt;
    for (const auto& [key, value] : identifiers) {
        members.Set(key, value);
        // Only the values enter the hash, after the salt and in the given order: a=1 and b=2 hash
        // the salt followed by "12".
        covered += value;
    }
    members.Set("hash", PXCrypto::GetSHA256(covered));
    WriteResource(PXJson::Serialize(members));
}

void SdkTest::Start(PXStructs::UserConsent consent, PXConfig config) {
    // The level and the consent given here override those in the passed config. A failed assertion
    // below leaves only this method, and the test body carries on.
    config.LogLevel = PXStructs::LogLevel::Debug;
    config.ForcedUserConsent = consent;
    PXSdk::Init(config);
    ASSERT_TRUE(AdvanceUntil(PXSdk::IsReady));
}

namespace {

constexpr double HELD_FRAME = 1e-6;

bool Await(std::optional<engine::Engine>& run, const std::function<bool()>& condition, double frame,
           std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        // However long an exchange takes for real, the game's clock stands still until its outcome is in.
        run->Tick(engine::http::Unanswered() ? HELD_FRAME : frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so that a condition met by the very last frame still counts.
    return condition();
}

}  // namespace

bool SdkTest::AwaitNetwork(const std::function<bool()>& condition) {
    return Await(run, condition, HELD_FRAME);
}

bool SdkTest::AwaitRetries(const std::function<bool()>& condition) {
    return Await(run, condition, FRAME);
}

void SdkTest::Settle() {
    // The condition is never met, so the full 300 milliseconds pass, and the result means nothing.
    Await(
        run, [] { return false; }, HELD_FRAME, std::chrono::milliseconds(300));
}

int SdkTest::Logged(std::string_view text) const {
    return int(std::ranges::count_if(log, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace test
