// The operating system of a client and its family, from SimOperatingSystem.

#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/rows/ClientRows.h"

#include <strings.h>
#include <vector>

namespace {

// Compares the whole name without regard to case: "windows" gives kWindowsFamily, while "Windows
// Server" or an empty text matches no entry and gives 0.
int familyOf(const std::string& type) {
    const struct {
        const char* type;
        int family;
    } families[] = {{"Windows", ClientApplicationList::kWindowsFamily},
                    {"Unix", ClientApplicationList::kUnixFamily},
                    {"NetWare", ClientApplicationList::kNetwareFamily}};
    for (const auto& known : families)
        if (strcasecmp(type.c_str(), known.type) == 0) return known.family;
    return 0;
}

}  // namespace

// The outputs are assigned only once a row is there, so a database error or kEntityNotFound leaves
// them untouched. An unknown type is no error: the call succeeds with `family` 0.
int ClientApplicationList::getSimOSType(unsigned long clientId, unsigned long& osId, std::string& name,
                                        std::string& release, std::string& type, int& family, void* tran) {
    std::vector<DbRow> rows;
    if (long status = ClientRows::operatingSystem(clientId, rows, static_cast<DBtran*>(tran), nullptr))
        return static_cast<int>(status);
    if (rows.empty()) return kEntityNotFound;
    // Columns are read by position, so the query must keep the order id, name, release, type.
    osId = static_cast<unsigned long>(rows[0][0].asInt64());
    name = rows[0][1].asText();
    release = rows[0][2].asText();
    type = rows[0][3].asText();
    family = familyOf(type);
    return 0;
}
