#pragma once
// The Quendal machine configurations of a client (APP_QuendalResponseFile),
// keyed by their file time within the client and agent. Each call runs on
// `tran` (null: the thread's connection) and answers 0 or the database's
// code, with its text in `error` when given.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace QuendalResponseFileRows {

// The client's configurations of `appType` (every type for 0), oldest first:
// fileTime, xml.
long filesAndTimes(unsigned long clientId, unsigned long appType, std::vector<DbRow>& found, DBtran* tran,
                   std::string* error);
// As filesAndTimes, the times alone: fileTime.
long times(unsigned long clientId, unsigned long appType, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The newest configuration of the time (any type for `appType` 0), at most one row: xml.
long fileAt(unsigned long clientId, unsigned long time, unsigned long appType, std::vector<DbRow>& found, DBtran* tran,
            std::string* error);
// Adds the configuration under the later of `now` and one past the newest
// time, key and row in one statement; one row: fileTime.
long add(unsigned long clientId, unsigned long appType, long long now, const std::string& xml,
         std::vector<DbRow>& found, DBtran* tran, std::string* error);
// Removes the configurations of the times, in one statement.
long remove(unsigned long clientId, unsigned long appType, const std::vector<long long>& fileTimes, DBtran* tran,
            std::string* error);

}  // namespace QuendalResponseFileRows
