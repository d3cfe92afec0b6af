#include "platform/entity/rows/JobControllerFilterRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace JobControllerFilterRows {

using namespace RowQueries;

long filter(DBtran* tran, int64_t filterId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran, "SELECT 1 FROM APP_JobCtrlFilter WHERE id = ?1", {filterId}, found, &error);
}

long addFilter(DBtran* tran, const Filter& filter, std::string& error) {
    return execute(tran,
                   "INSERT INTO APP_JobCtrlFilter (name, flag, userId, number, definition) "
                   "VALUES (?1, ?2, ?3, ?4, ?5)",
                   {filter.name, filter.flag, filter.userId, filter.number, filter.definition}, &error);
}

long updateFilter(DBtran* tran, int64_t filterId, const Filter& filter, std::string& error) {
    return execute(tran,
                   "UPDATE APP_JobCtrlFilter SET name = ?2, flag = ?3, userId = ?4, number = ?5, "
                   "definition = ?6 WHERE id = ?1",
                   {filterId, filter.name, filter.flag, filter.userId, filter.number, filter.definition}, &error);
}

long removeFilter(DBtran* tran, int64_t filterId, std::string& error) {
    return execute(tran, "DELETE FROM APP_JobCtrlFilter WHERE id = ?1", {filterId}, &error);
}

long filters(DBtran* tran, std::vector<DbRow>& found, std::string& error) {
    return rows(tran, "SELECT id, userId, flag, name, definition, number FROM APP_JobCtrlFilter ORDER BY id", {}, found,
                &error);
}

long userFilters(DBtran* tran, int flag, int userId, int filterId, std::vector<DbRow>& found, std::string& error) {
    return rows(tran,
                "SELECT id, name, definition FROM APP_JobCtrlFilter WHERE flag = ?1 AND userId = ?2 "
                "AND (?3 = 0 OR id = ?3) ORDER BY id",
                {flag, userId, filterId}, found, &error);
}

}  // namespace JobControllerFilterRows
