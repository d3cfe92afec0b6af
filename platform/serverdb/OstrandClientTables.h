#pragma once
// The tables of a central server's client capture (OstrandClientData): the
// client row, its Halvorn row and its platform rows (platform type 2 left
// out), with the columns the capture carries, in its order; and the steps
// the merges share.

#include "platform/db/DbValue.h"

#include <functional>
#include <string>
#include <vector>

class ProcedureCall;
namespace pugi {
class xml_node;
}

struct OstrandClientTable {
    const char* name;
    std::vector<const char*> columns;
    std::string where;
};

extern const OstrandClientTable kOstrandClient;
extern const OstrandClientTable kOstrandHalvorn;
extern const OstrandClientTable kOstrandPlatform;

// Inserts the captured `row` into `table`: `columns` with `values`, then the
// columns of the table the row carries, but `skipped`.
int insertCaptured(ProcedureCall& call, const OstrandClientTable& table, const pugi::xml_node& row,
                   const std::vector<const char*>& skipped, std::vector<std::string> columns,
                   std::vector<DbValue> values);
// The id of the row inserted last, with the query's status in `status`.
long long lastInsertedId(ProcedureCall& call, int* status);
// The first column of the first row of `sql` in `id`, 0 when none.
int firstIdOf(ProcedureCall& call, const std::string& sql, const std::vector<DbValue>& params, long long* id);

// What a merge decided: its code and text, and the number it answers.
struct MergeOutcome {
    int code = -1;
    std::string text;
    long long value = 0;
};
// Runs `merge` (0, or the database's code) in one savepoint, kept only when
// it decided code 0, and answers one row: code, text and value. A database
// failure fails the call with its text.
int answerMerge(ProcedureCall& call, const std::function<int(MergeOutcome*)>& merge, std::string* error);
