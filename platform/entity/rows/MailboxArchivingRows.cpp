#include "platform/entity/rows/MailboxArchivingRows.h"

#include "catalogue/AppType.h"
#include "platform/entity/rows/RowQueries.h"

namespace MailboxArchivingRows {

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

long archiverClients(DBtran* tran, std::vector<DbRow>& found, std::string& error) {
    return RowQueries::rows(tran, agentEntries("j.appTypeId IN (?2, ?3)"),
                            {kDeletedSubclient, static_cast<long long>(AppType::ExchangeArchiver),
                             static_cast<long long>(AppType::ExchangeArchiverV2)},
                            found, &error);
}

long domainClients(DBtran* tran, const std::string& domain, std::vector<DbRow>& found, std::string& error) {
    std::vector<DbValue> params{kDeletedSubclient, domain};
    std::string sets;
    for (unsigned long type : kMailboxArchivingAgents) {
        params.emplace_back(static_cast<long long>(type));
        sets += (sets.empty() ? "?" : ", ?") + std::to_string(params.size());
    }
    return RowQueries::rows(
        tran,
        agentEntries("j.appTypeId IN (" + sets +
                     ") AND EXISTS (SELECT 1 FROM APP_JOVProp p WHERE p.componentNameId = j.id AND p.attrName = "
                     "'Mailbox Domain' AND p.modified = 0 AND p.attrVal = ?2)"),
        params, found, &error);
}

}  // namespace MailboxArchivingRows
