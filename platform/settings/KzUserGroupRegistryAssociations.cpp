// The users that receive the additional settings of a user group.

#include "platform/db/DbSql.h"
#include "platform/db/TranWrapper.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KzRegistryManagerSvr.h"

#include <string>

namespace {

constexpr const char* kTag = "KzRegistryManagerSvr";
constexpr long long kUserGroupEntity = 15;

int failed(const char* what, uint64_t groupId, const std::string& error) {
    EvDebug::Error(kTag, "%s of user group [%llu] failed: %s", what, static_cast<unsigned long long>(groupId),
                   error.c_str());
    return KzRegistryManagerSvr::kFailed;
}

}  // namespace

int KzRegistryManagerSvr::modifyUserGroupAssociation(uint64_t groupId, const std::list<unsigned long>& usersToReceive,
                                                     const std::list<unsigned long>& usersToLose, bool deleted, int) {
    const long long group = static_cast<long long>(groupId);
    std::string error;
    const int rc = wholeOrNothing(m_tran, kTag, error, [&](DBtran* tran) -> int {
        for (unsigned long user : usersToReceive)
            if (long status = dbExecute(tran,
                                        "INSERT OR IGNORE INTO KzUserGroupRegistryUsers (groupId, userId) "
                                        "VALUES (?1, ?2)",
                                        {group, static_cast<long long>(user)}, &error))
                return static_cast<int>(status);
        for (unsigned long user : usersToLose)
            if (long status = dbExecute(tran, "DELETE FROM KzUserGroupRegistryUsers WHERE groupId = ?1 AND userId = ?2",
                                        {group, static_cast<long long>(user)}, &error))
                return static_cast<int>(status);
        if (!deleted) return 0;
        if (long status = dbExecute(tran, "DELETE FROM KzUserGroupRegistryUsers WHERE groupId = ?1", {group}, &error))
            return static_cast<int>(status);
        return static_cast<int>(dbExecute(tran,
                                          "DELETE FROM KzEntityRegistryKeys WHERE entityType = ?1 AND entityId = ?2",
                                          {kUserGroupEntity, group}, &error));
    });
    return rc == 0 ? 0 : failed("Changing the settings' users", groupId, error);
}

int KzRegistryManagerSvr::addAdditionalSettingsForUserGroup(uint64_t groupId) {
    std::string error;
    if (dbExecute(m_tran,
                  "INSERT OR IGNORE INTO KzUserGroupRegistryUsers (groupId, userId) SELECT ?1, userId FROM "
                  "UMUserGroupMembers WHERE groupId = ?1",
                  {static_cast<long long>(groupId)}, &error) != 0)
        return failed("Adding the settings' users", groupId, error);
    return 0;
}
