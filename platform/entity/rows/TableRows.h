#pragma once
// Every row a generated table object selects, handed on as it is read.

#include <string>

// Reads every row that `table` selects, handing each record to `take`; 0 or
// the status with its text in `error`.
template <class Table, class Take>
int eachRow(Table& table, std::string& error, Take take) {
    constexpr int kNoRow = 100;
    int count = 0, status;
    while ((status = getNextRow(&table, &count, -1, 0)) == 0) take(*table.getDataPtr());
    if (status == kNoRow) return 0;
    error = table.getErrorStr(status);
    return status;
}
