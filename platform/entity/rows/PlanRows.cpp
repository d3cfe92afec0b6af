#include "platform/entity/rows/PlanRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace PlanRows {

using namespace RowQueries;

long storagePolicy(int planId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT p.id, (SELECT attrVal FROM App_PlanProp WHERE componentNameId = p.id AND attrName = 'Storage "
                "Policy Id' AND modified = 0) FROM App_Plan p WHERE p.id = ?1",
                {planId}, found, &error);
}

long defaults(int planId, std::vector<DbRow>& found, DBtran* tran, std::string& error) {
    return rows(tran,
                "SELECT attrName, attrVal FROM App_PlanProp WHERE componentNameId = ?1 AND modified = 0 AND attrName "
                "IN ('Storage Policy Id', 'Default Brankel') AND EXISTS (SELECT 1 FROM App_Plan WHERE id = ?1)",
                {planId}, found, &error);
}

}  // namespace PlanRows
