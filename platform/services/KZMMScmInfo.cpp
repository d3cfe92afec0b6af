#include "platform/services/KZMMScmInfo.h"

#include "platform/base/Utf8Cut.h"
#include "platform/db/DbSql.h"

#include <cstring>
#include <string>

int KZMMScmInfo::getScmInfoListByClient(unsigned long clientId, std::vector<MMScmInfoMsg>& entries, int& count) {
    entries.clear();
    count = 0;
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(nullptr, "SELECT id, clientId, entry FROM MMScmInfo WHERE clientId = ?1 ORDER BY id",
                          {clientId}, &rows, &error))
        return static_cast<int>(rc);
    for (const DbRow& row : rows) {
        MMScmInfoMsg record;
        record.id = static_cast<int32_t>(row[0].asInt64());
        record.clientId = static_cast<int32_t>(row[1].asInt64());
        const std::string text(utf8PrefixWithin(row[2].asText(), sizeof record.entry - 1));
        std::memcpy(record.entry, text.data(), text.size());
        entries.push_back(record);
    }
    count = static_cast<int>(entries.size());
    return 0;
}
