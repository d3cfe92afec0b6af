#include "platform/entity/rows/VirtualServerRows.h"

#include "platform/db/DbSql.h"
#include "platform/entity/rows/RowQueries.h"

namespace VirtualServerRows {

using namespace RowQueries;

long childBackupSets(unsigned long parentBackupSetId, std::vector<unsigned long>& children, DBtran* tran,
                     std::string& error) {
    return numbers(tran, "SELECT ChildBackupSetId FROM APP_VMBackupSet WHERE ParentBackupSetId = ?1",
                   {parentBackupSetId}, children, &error);
}

long firstChildBackupSet(unsigned long parentBackupSetId, std::optional<unsigned long>& child, std::string& error) {
    return firstValue(
        nullptr,
        "SELECT ChildBackupSetId FROM APP_VMBackupSet WHERE ParentBackupSetId = ?1 AND ChildBackupSetId > 0 "
        "ORDER BY VMClientId LIMIT 1",
        {parentBackupSetId}, child, &error);
}

long templateInstances(long long instanceId, std::vector<unsigned long>& instances, std::string& error) {
    if (instanceId >= 1)
        return numbers(nullptr, "SELECT id FROM APP_InstanceName WHERE id = ?1", {instanceId}, instances, &error);
    return numbers(nullptr,
                   "SELECT n.id FROM APP_InstanceName n WHERE n.status = 0 "
                   "AND EXISTS (SELECT 1 FROM APP_Application a WHERE a.instance = n.id AND a.appTypeId = 106) "
                   "AND EXISTS (SELECT 1 FROM APP_InstanceProp p WHERE p.componentNameId = n.id "
                   "AND p.attrName = 'Virtual Server Instance Type' AND p.attrVal IN ('101', '102', '301', "
                   "'401', '402') AND p.modified = 0) "
                   "AND EXISTS (SELECT 1 FROM App_VMDataCenterMap m JOIN App_VmAllocationPolicy v "
                   "ON v.vDataCenterId = m.vDataCenterId WHERE m.instanceId = n.id AND v.alive = 1 "
                   "AND v.flags <> 1) ORDER BY n.id",
                   {}, instances, &error);
}

long eachBackupSetMachine(unsigned long appType, unsigned long backupSetId, long long propertyType,
                          const std::function<void(const DbResult&)>& each, DBtran* tran, std::string& error) {
    return dbEachRow(
        tran,
        "SELECT componentNameId, attrName, attrVal FROM APP_SubClientProp WHERE componentNameId IN (SELECT id FROM "
        "APP_Application WHERE appTypeId = ?1 AND backupSet = ?2) AND modified = 0 AND attrType = ?3 "
        "ORDER BY componentNameId, id",
        {static_cast<long long>(appType), static_cast<long long>(backupSetId), propertyType}, each, &error);
}

}  // namespace VirtualServerRows
