#pragma once
// The checks shared by the requests that keep the console's saved filters
// (APP_JobCtrlFilter): names unique per flag and owner, and changes only by
// a filter's creator or the Halvorn's administrator.

#include <cstdint>
#include <string>

class DBtran;

// The alert of a filter change.
constexpr unsigned long kFilterChangeAlertId = 1020;
constexpr long kFilterChangeCondition = 7;

// The lookup of the filter `userId` owns under `name` and `flag`: 0 with its
// id in `id`, 100 when there is none, else the database's code.
int findFilterByName(DBtran* tran, const std::string& name, int flag, int userId, int64_t& id);

// 0 when `userId` administers the Halvorn or created filter `filterId`, else
// the message id of the refusal.
long filterChangeRefusal(DBtran* tran, int localeId, int userId, int filterId);

// Records `userId` as the creator of filter `filterId`, with the creator's
// permissions. 0, or the failure's code with its text in `text`.
long recordFilterCreator(DBtran* tran, const char* tag, int userId, int filterId, std::string& text);
