#include "tests/Packages/SdkTest.h"

#include <fstream>
#include <thread>

#include "Packages/com.px.sdk.core.utils/PXCrypto.h"
#include "Packages/com.px.sdk.core.utils/PXJson.h"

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
        covered += value;
    }
    members.Set("hash", PXCrypto::GetSHA256(covered));
    WriteResource(PXJson::Serialize(members));
}

void SdkTest::Start(PXStructs::UserConsent consent, PXConfig config) {
    config.LogLevel = PXStructs::LogLevel::Debug;
    config.ForcedUserConsent = consent;
    PXSdk::Init(config);
    ASSERT_TRUE(AdvanceUntil(PXSdk::IsReady));
}

bool SdkTest::AwaitNetwork(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        run->Tick(1e-6);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

int SdkTest::Logged(std::string_view text) const {
    return int(std::ranges::count_if(log, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace test
