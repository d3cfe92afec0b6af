#pragma once
// One Halvorn's own row (APP_Halvorn) and its settings (APP_HalvornSetting:
// per name, the live values in position order; a write closes the live rows
// and adds new ones). Each call runs on `tran` (null: the thread's
// connection) and answers 0 or the database's code, with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace HalvornRows {

// A row when the Halvorn is stored.
long halvorn(DBtran* tran, unsigned long halvornId, std::vector<DbRow>& found, std::string* error);

enum class Column { Guid, Number, ClientId, AliasName };
// The one column of the Halvorn's row (no row when it has none).
long column(DBtran* tran, unsigned long halvornId, Column which, std::vector<DbRow>& found, std::string* error);
// The GUID of the local Halvorn (id 2).
long localGuid(DBtran* tran, std::vector<DbRow>& found, std::string* error);
long setAliasName(DBtran* tran, unsigned long halvornId, const std::string& aliasName, std::string* error);
// The agent types of every client, each once, in order.
long agentTypes(DBtran* tran, std::vector<DbRow>& found, std::string* error);

// The live values of the setting `name`, in position order.
long settingValues(DBtran* tran, unsigned long halvornId, const std::string& name, std::vector<DbRow>& found,
                   std::string* error);
// Ends the live values of the setting at `now`.
long closeSetting(DBtran* tran, unsigned long halvornId, const std::string& name, long long now, std::string* error);
long addSettingValue(DBtran* tran, unsigned long halvornId, const std::string& name, long long position,
                     const std::string& value, long long now, std::string* error);

}  // namespace HalvornRows
