#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace clients {

struct Activity {
    std::string name;
    bool operator==(const Activity&) const = default;
};

/// An argument or result of a call into the runtime. The first alternative is its null.
using RuntimeValue = std::variant<std::monostate, bool, std::int64_t, std::string, Activity>;

struct DeviceInfo {
    std::string uniqueId;
    std::string name;
    std::string model;
    std::string operatingSystem;
    /// 0 when it cannot be read.
    int apiLevel = 0;
};

/// The bridge to the Android runtime's classes. An absent class, or a call that fails, throws.
class AndroidRuntime {
public:
    virtual ~AndroidRuntime() = default;

    virtual void OpenClass(const std::string& className) = 0;
    virtual RuntimeValue CallStatic(const std::string& className, const std::string& method,
                                    const std::vector<RuntimeValue>& arguments) = 0;
    /// A static object of the engine's Android player.
    virtual Activity PlayerField(const std::string& name) = 0;
    Activity CurrentActivity() { return PlayerField("currentActivity"); }

    virtual DeviceInfo Device() = 0;
    /// From the package manager; 0 when it cannot be read.
    virtual int VersionCode() = 0;
};

}  // namespace clients
