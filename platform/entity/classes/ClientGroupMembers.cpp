#include "platform/db/DbSql.h"
#include "platform/entity/classes/ClientApplicationList.h"

#include <vector>

namespace {

constexpr int kNoRow = 100;

int readIdsAndNames(const char* sql, unsigned long owner, std::list<unsigned long>& ids, std::list<std::string>& names,
                    void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = dbQuery(static_cast<DBtran*>(tran), sql, {owner}, &rows, &error)) return static_cast<int>(status);
    ids.clear();
    names.clear();
    for (const DbRow& row : rows) {
        ids.push_back(static_cast<unsigned long>(row[0].asInt64()));
        names.push_back(row[1].asText());
    }
    return rows.empty() ? kNoRow : 0;
}

}  // namespace

int ClientApplicationList::getClientList(std::list<unsigned long>& ids, std::list<std::string>& names, unsigned long,
                                         unsigned long groupId, void* tran, int) {
    return readIdsAndNames(
        "SELECT c.id, c.name FROM APP_ClientGroupAssoc a JOIN APP_Client c ON c.id = a.clientId "
        "WHERE a.clientGroupId = ?1 GROUP BY c.id ORDER BY c.id",
        groupId, ids, names, tran);
}

int ClientApplicationList::getClientList(std::list<unsigned long>& ids, std::list<std::string>& names, unsigned long,
                                         void* tran, int) {
    const int status =
        readIdsAndNames("SELECT id, name FROM APP_Client WHERE id > ?1 ORDER BY id", 0, ids, names, tran);
    return status == kNoRow ? 0 : status;
}

int ClientApplicationList::getClientGroupList(std::list<unsigned long>& ids, std::list<std::string>& names,
                                              unsigned long, unsigned long clientId, void* tran, int) {
    return readIdsAndNames(
        "SELECT g.id, g.name FROM APP_ClientGroupAssoc a JOIN APP_ClientGroup g ON g.id = a.clientGroupId "
        "WHERE a.clientId = ?1 GROUP BY g.id ORDER BY g.id",
        clientId, ids, names, tran);
}
