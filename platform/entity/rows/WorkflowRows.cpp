#include "platform/entity/rows/WorkflowRows.h"

#include "platform/entity/rows/RowQueries.h"

#include <vector>

namespace WorkflowRows {

namespace {

long long number(unsigned long value) { return static_cast<long long>(value); }

}  // namespace

long read(unsigned long workflowId, WorkflowRow& row, bool& found, DBtran* tran, std::string& error) {
    std::vector<DbRow> rows;
    if (long rc = RowQueries::rows(tran,
                                   "SELECT id, name, ZIPVolUnit, property, volProperty, flag, status "
                                   "FROM APP_ZIPWorkFlowName WHERE id = ?1",
                                   {number(workflowId)}, rows, &error))
        return rc;
    found = !rows.empty();
    if (!found) return 0;
    const DbRow& r = rows.front();
    row.id = static_cast<unsigned long>(r[0].asInt64());
    row.name = r[1].asText();
    row.unitId = static_cast<unsigned long>(r[2].asInt64());
    row.property = r[3].asText();
    row.volProperty = r[4].asText();
    row.flags = static_cast<unsigned long long>(r[5].asInt64());
    row.status = static_cast<unsigned long>(r[6].asInt64());
    return 0;
}

long idOfName(unsigned long unitId, const std::string& name, unsigned long& workflowId, DBtran* tran,
              std::string& error) {
    std::vector<unsigned long> ids;
    workflowId = 0;
    if (long rc = RowQueries::numbers(tran,
                                      "SELECT id FROM APP_ZIPWorkFlowName WHERE ZIPVolUnit = ?1 AND name = ?2 "
                                      "COLLATE NOCASE ORDER BY id LIMIT 1",
                                      {number(unitId), name}, ids, &error))
        return rc;
    if (!ids.empty()) workflowId = ids.front();
    return 0;
}

long insert(unsigned long unitId, const std::string& name, unsigned long& workflowId, DBtran* tran,
            std::string& error) {
    std::vector<unsigned long> ids;
    if (long rc = RowQueries::numbers(tran,
                                      "INSERT INTO APP_ZIPWorkFlowName (name, ZIPVolUnit, property, volProperty, flag, "
                                      "status) VALUES (?2, ?1, '', '', 0, 0) RETURNING id",
                                      {number(unitId), name}, ids, &error))
        return rc;
    workflowId = ids.empty() ? 0 : ids.front();
    return 0;
}

long write(const WorkflowRow& row, DBtran* tran, std::string& error) {
    return RowQueries::execute(
        tran,
        "UPDATE APP_ZIPWorkFlowName SET name = ?2, flag = ?3, property = ?4, volProperty = ?5 "
        "WHERE id = ?1",
        {number(row.id), row.name, static_cast<long long>(row.flags), row.property, row.volProperty}, &error);
}

long ofUnit(unsigned long unitId, std::list<std::pair<unsigned long, std::string>>& workflows, DBtran* tran,
            std::string& error) {
    std::vector<DbRow> rows;
    if (long rc = RowQueries::rows(tran, "SELECT id, name FROM APP_ZIPWorkFlowName WHERE ZIPVolUnit = ?1 ORDER BY id",
                                   {number(unitId)}, rows, &error))
        return rc;
    workflows.clear();
    for (const DbRow& row : rows) workflows.emplace_back(static_cast<unsigned long>(row[0].asInt64()), row[1].asText());
    return 0;
}

long ofClient(unsigned long clientId, std::list<unsigned long>& workflowIds, DBtran* tran, std::string& error) {
    std::vector<unsigned long> ids;
    if (long rc = RowQueries::numbers(tran,
                                      "SELECT w.id FROM APP_ZIPWorkFlowName w JOIN APP_Application a ON a.id = "
                                      "w.ZIPVolUnit WHERE a.clientId = ?1 ORDER BY w.id",
                                      {number(clientId)}, ids, &error))
        return rc;
    workflowIds.assign(ids.begin(), ids.end());
    return 0;
}

long remove(unsigned long workflowId, DBtran* tran, std::string& error) {
    return RowQueries::execute(tran, "DELETE FROM APP_ZIPWorkFlowName WHERE id = ?1", {number(workflowId)}, &error);
}

}  // namespace WorkflowRows
