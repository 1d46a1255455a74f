#pragma once

#include <map>

#include "clients/android/AndroidRuntime.h"

namespace clients {

/// The Android runtime as a desktop can offer it: no mobile network, no store, and ids that identify nobody but
/// an installation.
class LocalAndroid : public AndroidRuntime {
public:
    static constexpr const char* PUBLISHER_CLASS = "com.pub.pxsdk.Sdk";

    LocalAndroid();

    /// What each static method of each class returns. Whatever is not listed is absent, except the publisher's
    /// "getGaid": its advertising id is made at the first call and kept in the preference store.
    std::map<std::string, std::map<std::string, RuntimeValue>> classes;
    /// The latest arguments of each method called so far.
    std::map<std::string, std::vector<RuntimeValue>> calls;

    void OpenClass(const std::string& className) override;
    RuntimeValue CallStatic(const std::string& className, const std::string& method,
                            const std::vector<RuntimeValue>& arguments) override;
    Activity PlayerField(const std::string& name) override { return {name}; }
    DeviceInfo Device() override { return {"local-device", "Local device", "Desktop", "Linux"}; }
    int VersionCode() override { return 0; }
};

}  // namespace clients
