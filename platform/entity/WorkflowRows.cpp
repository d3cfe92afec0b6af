#include "platform/entity/WorkflowRows.h"

#include "platform/entity/RowQueries.h"

namespace WorkflowRows {

long remove(unsigned long workflowId, DBtran* tran, std::string& error) {
    return RowQueries::execute(tran, "DELETE FROM APP_ZIPWorkFlowName WHERE id = ?1", {workflowId}, &error);
}

}  // namespace WorkflowRows
