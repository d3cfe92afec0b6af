#include "platform/entity/configuration/OstrandClient.h"

#include "platform/entity/rows/ClientRows.h"
#include "platform/settings/KZPlatformInfo.h"

#include <string>
#include <vector>

bool GetOstrandClientId(unsigned long& clientId) {
    char name[256] = {};
    if (!KZPlatformInfo().getRarazizerClientName(name, sizeof name)) return false;
    std::vector<DbRow> rows;
    std::string error;
    if (ClientRows::firstNamed(name, false, rows, nullptr, &error) != 0 || rows.empty()) return false;
    clientId = static_cast<unsigned long>(rows[0][0].asInt64());
    return true;
}
