// The client lists of the mailbox-archiving screens: the clients of the
// Exchange archiver, and the clients of a mailbox search domain. Each client
// comes once, with its agent's first live subclient's instance and backup set.

#include "catalogue/AppType.h"
#include "platform/db/DbSql.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/stores/ServerInterfaceDB.h"

#include <vector>

namespace {

constexpr long long kDeletedSubclient = 4;
// The agent types of mailbox archiving.
constexpr unsigned long kMailboxArchivingAgents[] = {45, 56, 57, 82};

// Client, agent type, instance, backup set, client name, instance name of
// the agents that `where` picks (over the agent row j), one row per client.
std::string agentEntries(const std::string& where) {
    return "SELECT c.id, j.appTypeId, a.instance, a.backupSet, c.name, i.name FROM APP_JOVName j "
           "JOIN APP_Client c ON c.id = j.clientId "
           "JOIN APP_Application a ON a.id = (SELECT MIN(x.id) FROM APP_Application x WHERE x.clientId = j.clientId "
           "AND x.appTypeId = j.appTypeId AND (x.subclientStatus & ?1) = 0) "
           "LEFT JOIN APP_InstanceName i ON i.id = a.instance WHERE " +
           where + " GROUP BY c.id ORDER BY c.name, c.id";
}

}  // namespace

int ServerInterfaceDB::getExchangeArchiveClients(unsigned long, std::list<unsigned long>& clientIds,
                                                 std::list<std::string>& clientNames,
                                                 std::list<unsigned long>& appTypeIds,
                                                 std::list<unsigned long>& instanceIds,
                                                 std::list<unsigned long>& backupSetIds, std::string& text,
                                                 void* tran) {
    const std::vector<DbValue> params{kDeletedSubclient, static_cast<long long>(AppType::ExchangeArchiver),
                                      static_cast<long long>(AppType::ExchangeArchiverV2)};
    const std::string sql = agentEntries("j.appTypeId IN (?2, ?3)");
    std::vector<DbRow> rows;
    if (long rc = dbQuery(static_cast<DBtran*>(tran), sql, params, &rows, &text)) return static_cast<int>(rc);
    for (const DbRow& row : rows) {
        clientIds.push_back(static_cast<unsigned long>(row[0].asInt64()));
        appTypeIds.push_back(static_cast<unsigned long>(row[1].asInt64()));
        instanceIds.push_back(static_cast<unsigned long>(row[2].asInt64()));
        backupSetIds.push_back(static_cast<unsigned long>(row[3].asInt64()));
        clientNames.push_back(row[4].asText());
    }
    return 0;
}

int ClientApplicationList::getExDMClientDomainList(const std::string& domain, std::list<unsigned long>& clientIds,
                                                   std::list<unsigned long>& appTypeIds,
                                                   std::list<unsigned long>& instanceIds,
                                                   std::list<unsigned long>& backupSetIds,
                                                   std::list<std::string>& names, std::list<std::string>& instanceNames,
                                                   void* tran, int) {
    std::vector<DbValue> params{kDeletedSubclient, domain};
    std::string sets;
    for (unsigned long type : kMailboxArchivingAgents) {
        params.emplace_back(static_cast<long long>(type));
        sets += (sets.empty() ? "?" : ", ?") + std::to_string(params.size());
    }
    const std::string sql = agentEntries(
        "j.appTypeId IN (" + sets +
        ") AND EXISTS (SELECT 1 FROM APP_JOVProp p WHERE p.componentNameId = j.id AND p.attrName = 'Mailbox Domain' "
        "AND p.modified = 0 AND p.attrVal = ?2)");
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(static_cast<DBtran*>(tran), sql, params, &rows, &error)) return static_cast<int>(rc);
    for (const DbRow& row : rows) {
        clientIds.push_back(static_cast<unsigned long>(row[0].asInt64()));
        appTypeIds.push_back(static_cast<unsigned long>(row[1].asInt64()));
        instanceIds.push_back(static_cast<unsigned long>(row[2].asInt64()));
        backupSetIds.push_back(static_cast<unsigned long>(row[3].asInt64()));
        names.push_back(row[4].asText());
        instanceNames.push_back(row[5].asText());
    }
    return 0;
}
