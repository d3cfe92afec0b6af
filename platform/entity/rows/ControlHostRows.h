#pragma once
// The entries of the snapshot control hosts (SMControlHost) as the
// snapshot-array library reads and changes them. Each call runs on `tran`
// (null: the thread's connection) and answers 0 or the database's code,
// with its text in `error`.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace ControlHostRows {

// The first entry by number of the selection: ControlHostId, SnapShotEngineId,
// SnapVendorName, SMArrayId, SMHostIP, SMHostName, SMHostUserName,
// SMHostPassword, SMHostFlags, SMHostDescription, SMHostOption, SourceId,
// ClientId, Flags, UniqueIdentifier, CredentialId (no row when none). Names
// compare as stored, case and all.
long byId(int controlHostId, std::vector<DbRow>& found, DBtran* tran, std::string& error);
long byArray(const std::string& arrayName, std::vector<DbRow>& found, DBtran* tran, std::string& error);
long byArrayAndUniqueId(const std::string& arrayName, const std::string& uniqueIdentifier, std::vector<DbRow>& found,
                        DBtran* tran, std::string& error);
long byHostName(const std::string& hostName, std::vector<DbRow>& found, DBtran* tran, std::string& error);
long byClient(int clientId, std::vector<DbRow>& found, DBtran* tran, std::string& error);

// Set the entry's host flags or credential association, modified now;
// `changed` whether the entry exists.
long setHostFlags(int controlHostId, long long flags, bool& changed, DBtran* tran, std::string& error);
long setCredential(int controlHostId, long long associationId, bool& changed, DBtran* tran, std::string& error);
// Sets the login of every entry of the array, modified now.
long setArrayLogin(const std::string& arrayName, const std::string& userName, const std::string& storedPassword,
                   DBtran* tran, std::string& error);
// Sets the entry's login (the password in its stored form).
long setLogin(int controlHostId, const std::string& userName, const std::string& storedPassword, DBtran* tran,
              std::string& error);

}  // namespace ControlHostRows
