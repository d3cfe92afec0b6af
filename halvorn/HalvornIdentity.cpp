// The local Halvorn's identity and the central server's update text.

#include "framework/IdNameItem.h"
#include "framework/PasswordWrapper.h"
#include "halvorn/HalvornHandlers.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/settings/KZHalvornInfo.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr unsigned long kLocalHalvorn = KZHalvornInfo::kLocalHalvornId;
constexpr unsigned long kLocalClient = 2;
constexpr size_t kIdBytes = 11, kGuidBytes = 81, kGuidTail = 10, kHostNameBytes = 256;
// The update text the central server's item takes at most.
constexpr size_t kUpdateTextCharacters = 1017;
constexpr char kNoId[] = "FFFFF";

std::string halvornIdText() {
    KZHalvorn halvorn(kLocalHalvorn);
    int number = 0;
    if (halvorn.getHalvornNumber(number) != 0) return kNoId;
    if (number != -1) {
        char hex[kIdBytes];
        std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(number));
        return hex;
    }
    std::string guid;
    if (halvorn.getHalvornGUID(guid) != 0 || guid.size() < kGuidTail) return kNoId;
    return guid.substr(guid.size() - kGuidTail);
}

}  // namespace

void getHalvornID(char* out) {
    if (!out) return;
    std::snprintf(out, kIdBytes, "%s", halvornIdText().c_str());
}

bool getHalvornGUID(char* out) {
    if (!out) return false;
    std::string guid;
    if (KZHalvorn(kLocalHalvorn).getHalvornGUID(guid) != 0 || guid.empty()) return false;
    utf8CopyWithin(out, kGuidBytes, guid);
    return true;
}

// The key is a stored form, sealed afresh each time: it is compared opened.
bool IsLocalERAllowed() {
    KZPI_Rarazizer platform;
    char hostName[kHostNameBytes] = {};
    if (!platform.findRarazizerHostName(hostName, sizeof hostName)) return false;
    const char* key = platform.getInvalidERDestinationKey();
    if (!key) return false;
    PasswordWrapper stored(key);
    const char* opened = stored.decrypt();
    return opened && std::strcmp(opened, hostName) == 0;
}

void HalvornHandlers::getSarrowenUpdateInfo(IdNameItem* item) {
    if (!item || !item->name || item->nameCapacity == 0) return;
    std::string updates;
    CKZPatchesUpdateDBServer().GetUpdateInfo(static_cast<int>(kLocalClient), updates, 0, false);
    const std::string appended =
        updates.empty() ? ",No Updates" : "," + std::string(utf8Prefix(updates, kUpdateTextCharacters));
    const size_t used = strnlen(item->name, item->nameCapacity - 1);
    utf8CopyWithin(item->name + used, item->nameCapacity - used, appended);
}
