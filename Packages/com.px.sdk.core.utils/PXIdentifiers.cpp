/*
 * Loads this application's identifiers from a JSON resource and checks them against the hash
 * stored among them. ParseIdentifiers keeps each value as text and builds the string to be hashed
 * in the same pass; Get then looks values up by key.
 */
#include "Packages/com.px.sdk.core.utils/PXIdentifiers.h"

#include "Packages/com.px.sdk.core.utils/PXConstants.h"
#include "Packages/com.px.sdk.core.utils/PXCrypto.h"
#include "Packages/com.px.sdk.core.utils/PXJson.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "engine/system/Files.h"

namespace px {

constexpr const char* HASH_KEY = "hash";

bool PXIdentifiers::ParseIdentifiers() {
    const auto text = engine::files::ReadResource(std::string(PXConstants::IdsFileName) + ".json");
    const auto members = PXJson::DeserializeObject(text.value_or(""));
    if (!members) return false;

    identifiers->clear();
    std::string covered = Salt();
    // The hash covers the salt and then the values in the map's order, without the keys or the
    // hash itself: values "a" and "b" are checked as the salt followed by "ab".
    for (const auto& [key, value] : *members) {
        const std::string& stored = (*identifiers)[key] = value.ToText();
        if (key != HASH_KEY) covered += stored;
    }
    if (!identifiers->contains(HASH_KEY)) PXLog::Exception("There is no hash in identifiers!");
    if (Get(HASH_KEY) != PXCrypto::GetSHA256(covered)) PXLog::Exception("Invalid data/hash in identifiers!");
    PXLog::LogInfo("Found {0} identifiers", identifiers->size());
    return true;
}

std::string PXIdentifiers::Get(const std::string& key) {
    const auto found = identifiers->find(key);
    return found == identifiers->end() ? "" : found->second;
}

}  // namespace px
