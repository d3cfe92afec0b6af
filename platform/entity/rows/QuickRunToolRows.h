#pragma once
// Stored quick-run tools (APP_QuickRunTools) and the user groups and users
// a public tool is granted to (APP_QuickRunToolAssoc). Each operation runs on
// the caller's transaction (null: the thread's connection) and answers 0,
// kNoRow where it names one, or the database's code with its text in
// `error`.

#include <string>

class DBtran;

namespace QuickRunToolRows {

inline constexpr long kNoRow = 100;

struct StoredTool {
    long long id = 0;
    long long owner = 0;
    std::string commandInfo;
    std::string name;
    bool isPublic = false;
};

// The id of the tool named `name`: among every public tool, or among the
// private tools of `owner`; kNoRow when there is none.
long findByName(DBtran* tran, const std::string& name, long long owner, bool isPublic, long long& id,
                std::string& error);
// The tool `toolId` when `user` owns it or it is public; kNoRow otherwise.
long readOwnOrPublic(DBtran* tran, long long toolId, long long user, StoredTool& tool, std::string& error);
// A new tool of `owner`; its id into `id`.
long add(DBtran* tran, long long owner, const std::string& commandInfo, const std::string& name, bool isPublic,
         long long& id, std::string& error);
long update(DBtran* tran, long long toolId, const std::string& name, bool isPublic, const std::string& commandInfo,
            std::string& error);
// The tool's row; its grants go first (removeGrants).
long remove(DBtran* tran, long long toolId, std::string& error);

// One grant of the tool: a user group (userId 0) or a user (groupId 0).
long grant(DBtran* tran, long long toolId, long long groupId, long long userId, std::string& error);
long removeGrants(DBtran* tran, long long toolId, std::string& error);
// Whether the tool is granted to the user group `groupId`, or to the master
// group (the database function GetMasterGroupID()).
long grantedToGroup(DBtran* tran, long long toolId, long long groupId, bool& granted, std::string& error);
long grantedToMasterGroup(DBtran* tran, long long toolId, bool& granted, std::string& error);
// The master user group's id; kNoRow when no group is marked so.
long masterGroupId(DBtran* tran, long long& id, std::string& error);

}  // namespace QuickRunToolRows
