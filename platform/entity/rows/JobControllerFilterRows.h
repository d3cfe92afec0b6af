#pragma once
// The stored filters of the job controller and the console's tables
// (APP_JobCtrlFilter). Each call runs on `tran` (null: the thread's
// connection) and answers 0 or the database's code, with its text in
// `error`.

#include "platform/db/DbValue.h"

#include <cstdint>
#include <string>
#include <vector>

class DBtran;

namespace JobControllerFilterRows {

// A filter's stored fields.
struct Filter {
    std::string name, definition;
    int64_t flag = 0, userId = 0, number = 0;
};

// A row when the filter is stored.
long filter(DBtran* tran, int64_t filterId, std::vector<DbRow>& found, std::string& error);
long addFilter(DBtran* tran, const Filter& filter, std::string& error);
long updateFilter(DBtran* tran, int64_t filterId, const Filter& filter, std::string& error);
long removeFilter(DBtran* tran, int64_t filterId, std::string& error);
// Every filter in id order: id, userId, flag, name, definition, number.
long filters(DBtran* tran, std::vector<DbRow>& found, std::string& error);
// The user's filters of `flag` (only `filterId` unless it is 0), in id order: id, name, definition.
long userFilters(DBtran* tran, int flag, int userId, int filterId, std::vector<DbRow>& found, std::string& error);

}  // namespace JobControllerFilterRows
