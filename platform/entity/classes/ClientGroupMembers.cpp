#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/rows/ClientGroupRows.h"
#include "platform/entity/rows/ClientRows.h"

#include <vector>

namespace {

constexpr int kNoRow = 100;

// The ids and names `read` finds (id, name), kNoRow when it finds none.
template <class Read>
int readIdsAndNames(Read read, std::list<unsigned long>& ids, std::list<std::string>& names) {
    std::vector<DbRow> rows;
    std::string error;
    if (long status = read(rows, error)) return static_cast<int>(status);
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
        [&](std::vector<DbRow>& rows, std::string& error) {
            return ClientGroupRows::members(static_cast<DBtran*>(tran), groupId, rows, error);
        },
        ids, names);
}

int ClientApplicationList::getClientList(std::list<unsigned long>& ids, std::list<std::string>& names, unsigned long,
                                         void* tran, int) {
    const int status = readIdsAndNames(
        [&](std::vector<DbRow>& rows, std::string& error) {
            return ClientRows::clients(rows, static_cast<DBtran*>(tran), &error);
        },
        ids, names);
    return status == kNoRow ? 0 : status;
}

int ClientApplicationList::getClientGroupList(std::list<unsigned long>& ids, std::list<std::string>& names,
                                              unsigned long, unsigned long clientId, void* tran, int) {
    return readIdsAndNames(
        [&](std::vector<DbRow>& rows, std::string& error) {
            return ClientGroupRows::groupsOf(static_cast<DBtran*>(tran), clientId, rows, error);
        },
        ids, names);
}
