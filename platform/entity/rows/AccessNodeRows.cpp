#include "platform/entity/rows/AccessNodeRows.h"

#include "platform/db/DbIdList.h"
#include "platform/entity/rows/RowQueries.h"

namespace AccessNodeRows {

using namespace RowQueries;

long hostName(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT net_hostname FROM APP_Client WHERE id = ?1", {static_cast<long long>(clientId)}, found,
                error);
}

long groupClients(long long groupId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1 ORDER BY clientId",
                {groupId}, found, error);
}

long memberTexts(Instances instances, long long id, std::vector<DbRow>& found, std::string* error) {
    const std::string selected =
        instances == Instances::OfClient ? "SELECT instance FROM APP_Application WHERE clientId = ?1" : "?1";
    return rows(nullptr,
                "SELECT p.componentNameId, p.attrName, p.attrVal FROM APP_InstanceProp p JOIN APP_InstanceName n ON "
                "n.id = p.componentNameId WHERE p.componentNameId IN (" +
                    selected +
                    ") AND p.componentNameId <> 0 AND p.modified = 0 AND p.attrName IN ('VS Member Servers', "
                    "'Proxy Servers') ORDER BY p.componentNameId, p.id",
                {id}, found, error);
}

long clientsWithAgent(const std::list<unsigned long long>& clientIds, unsigned long appType, std::vector<DbRow>& found,
                      std::string* error) {
    return rows(nullptr,
                "SELECT DISTINCT clientId FROM APP_JOVName WHERE appTypeId = ?2 AND clientId IN (SELECT value FROM "
                "json_each(?1))",
                {dbIdList(clientIds), static_cast<long long>(appType)}, found, error);
}

}  // namespace AccessNodeRows
