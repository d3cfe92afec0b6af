// The client lists of the mailbox-archiving screens: the clients of the
// Exchange archiver, and the clients of a mailbox search domain. Each client
// comes once, with its agent's first live subclient's instance and backup set.

#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/rows/MailboxArchivingRows.h"
#include "platform/entity/stores/ServerInterfaceDB.h"

#include <vector>

namespace {

// The first five columns of both lists: client, agent type, instance, backup
// set and client name.
struct ClientColumns {
    std::list<unsigned long>& clientIds;
    std::list<unsigned long>& appTypeIds;
    std::list<unsigned long>& instanceIds;
    std::list<unsigned long>& backupSetIds;
    std::list<std::string>& names;

    void add(const DbRow& row) const {
        clientIds.push_back(static_cast<unsigned long>(row[0].asInt64()));
        appTypeIds.push_back(static_cast<unsigned long>(row[1].asInt64()));
        instanceIds.push_back(static_cast<unsigned long>(row[2].asInt64()));
        backupSetIds.push_back(static_cast<unsigned long>(row[3].asInt64()));
        names.push_back(row[4].asText());
    }
};

}  // namespace

int ServerInterfaceDB::getExchangeArchiveClients(unsigned long, std::list<unsigned long>& clientIds,
                                                 std::list<std::string>& clientNames,
                                                 std::list<unsigned long>& appTypeIds,
                                                 std::list<unsigned long>& instanceIds,
                                                 std::list<unsigned long>& backupSetIds, std::string& text,
                                                 void* tran) {
    std::vector<DbRow> rows;
    if (long rc = MailboxArchivingRows::archiverClients(static_cast<DBtran*>(tran), rows, text))
        return static_cast<int>(rc);
    const ClientColumns columns{clientIds, appTypeIds, instanceIds, backupSetIds, clientNames};
    for (const DbRow& row : rows) columns.add(row);
    return 0;
}

int ClientApplicationList::getExDMClientDomainList(const std::string& domain, std::list<unsigned long>& clientIds,
                                                   std::list<unsigned long>& appTypeIds,
                                                   std::list<unsigned long>& instanceIds,
                                                   std::list<unsigned long>& backupSetIds,
                                                   std::list<std::string>& names, std::list<std::string>& instanceNames,
                                                   void* tran, int) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = MailboxArchivingRows::domainClients(static_cast<DBtran*>(tran), domain, rows, error))
        return static_cast<int>(rc);
    const ClientColumns columns{clientIds, appTypeIds, instanceIds, backupSetIds, names};
    for (const DbRow& row : rows) {
        columns.add(row);
        instanceNames.push_back(row[5].asText());
    }
    return 0;
}
