#include "platform/entity/rows/VmContentAssociationRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace VmContentAssociationRows {

using namespace RowQueries;

long subclientOfAgent(long long subclientId, long long appTypeId, std::vector<DbRow>& found, DBtran* tran,
                      std::string& error) {
    return rows(tran, "SELECT 1 FROM APP_Application WHERE id = ?1 AND appTypeId = ?2", {subclientId, appTypeId}, found,
                &error);
}

long removeAll(long long subclientId, DBtran* tran, std::string& error) {
    return execute(tran, "DELETE FROM APP_VMContentAssociation WHERE subclientId = ?1", {subclientId}, &error);
}

long add(long long subclientId, long long ruleType, const std::string& vmName, DBtran* tran, std::string& error) {
    return execute(tran,
                   "INSERT OR IGNORE INTO APP_VMContentAssociation (subclientId, ruleType, vmName) VALUES (?1, ?2, ?3)",
                   {subclientId, ruleType, vmName}, &error);
}

}  // namespace VmContentAssociationRows
