/*
 * Imitates the Android runtime with a table of classes, their static methods and the value each
 * returns. The constructor fills the table, and CallStatic checks class and method against it,
 * records the arguments and returns the stored value. The table is public, so entries can be
 * changed before a call.
 */
#include "clients/android/LocalAndroid.h"

#include <stdexcept>

#include "clients/InstallationIds.h"
#include "engine/system/Application.h"

namespace clients {
namespace {

/// The engine knows only the locale's language, so this is a best guess.
std::string LocaleCountry() {
    const std::map<std::string, std::string> countries{
        {"en", "US"}, {"ru", "RU"}, {"fr", "FR"}, {"pl", "PL"}, {"de", "DE"}, {"es", "ES"}, {"it", "IT"},
        {"pt", "PT"}, {"ro", "RO"}, {"hu", "HU"}, {"cs", "CZ"}, {"nl", "NL"}, {"da", "DK"}, {"sv", "SE"}};
    const auto found = countries.find(engine::Application->language);
    // A language outside the table gives an empty country; "da" gives "DK".
    return found == countries.end() ? "" : found->second;
}

}  // namespace

LocalAndroid::LocalAndroid() {
    classes[PUBLISHER_CLASS] = {
        {"init", {}},
        {"isAdLimited", false},
        {"getUserCountryFromNetwork", ""},
        {"getUserCountryFromLocale", LocaleCountry()},
        {"getReferrer", "utm_source=desktop&utm_medium=organic"},
        {"getInstallTimeFromReferrer", std::int64_t(0)},
    };
    // An empty value is the runtime's null. The entry must still exist, or CallStatic would throw.
    classes["com.mbrg.adapter.custom.common.MBridgePrivacySettings"]["setHasUserConsent"] = {};
    classes["com.my.target.common.MyTargetManager"]["initSdk"] = {};
    classes["com.my.target.common.MyTargetPrivacy"]["setUserConsent"] = {};
}

void LocalAndroid::OpenClass(const std::string& className) {
    if (!classes.contains(className)) throw std::runtime_error("No class " + className);
}

RuntimeValue LocalAndroid::CallStatic(const std::string& className, const std::string& method,
                                      const std::vector<RuntimeValue>& arguments) {
    OpenClass(className);
    // The id is made only if no entry exists, so a value put in the table beforehand wins.
    if (className == PUBLISHER_CLASS && method == "getGaid" && !classes[className].contains(method)) {
        classes[className][method] = InstallationId("LocalDevice AdvertisingId");
    }
    if (!classes[className].contains(method)) throw std::runtime_error("No method " + method + " in " + className);
    // Keyed by method name alone: methods of the same name in two classes share one entry. A call
    // that throws is not recorded.
    calls[method] = arguments;
    return classes[className][method];
}

}  // namespace clients
