#include "platform/security/EvSecurityNew.h"

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvOwnerCapabilities.h"
#include "platform/security/EvRights.h"

#include <vector>

namespace {

constexpr int kClientGroupEntity = 28, kClientGroupAssociation = 2572;
constexpr int kDirectoryProviderEntity = 61;
constexpr const char* kCreatorRole = "Client Group Creator";

// A create-as account: the user that becomes the creator, and the user
// group it stands for (0 for a user of its own).
struct CreateAsAccount {
    long long userId = 0;
    long long userGroupId = 0;
};

// The one id that `sql` answers for `key` (0 when none): 0, or the status with `error`.
long idOf(DBtran* tran, const char* sql, const DbValue& key, long long* id, std::string* error) {
    std::vector<DbRow> rows;
    *id = 0;
    if (long rc = dbQuery(tran, sql, {key}, &rows, error)) return rc;
    if (!rows.empty()) *id = rows[0][0].asInt64();
    return 0;
}

// The account `createAs` names, by id or else by name; `named` false when it names none.
long accountOf(DBtran* tran, App::CreateAsAccountInfo& createAs, CreateAsAccount* account, bool* named,
               std::string* error) {
    namespace Info = App::CreateAsAccountInfoFields;
    *named = true;
    if (createAs.isSet(Info::user)) {
        auto* user = createAs.getObjectAccessor<KzEntities::Record72>(true, Info::user)
                         ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::Record72Fields::user);
        const long long id = user->getint64(KzEntities::UserEntityFields::id);
        const std::string name = user->getstring(KzEntities::UserEntityFields::name);
        if (long rc = id != 0 ? idOf(tran, "SELECT id FROM UMUsers WHERE id = ?1 AND enabled != 0", id,
                                     &account->userId, error)
                              : idOf(tran,
                                     "SELECT id FROM UMUsers WHERE (name = ?1 OR login = ?1) AND enabled != 0 "
                                     "ORDER BY id LIMIT 1",
                                     name, &account->userId, error))
            return rc;
        if (account->userId == 0) {
            *error = "Create-as user [" + (id != 0 ? std::to_string(id) : name) + "] is not known or not enabled";
            return Msg::GUIMSG_SECURITYERR;
        }
        return 0;
    }
    if (createAs.isSet(Info::userGroup)) {
        auto* group = createAs.getObjectAccessor<KzEntities::UserGroupEntity>(true, Info::userGroup);
        const long long id = group->getint64(KzEntities::UserGroupEntityFields::userGroupId);
        const std::string name = group->getstring(KzEntities::UserGroupEntityFields::userGroupName);
        if (long rc = id != 0 ? idOf(tran, "SELECT id FROM UMGroups WHERE id = ?1", id, &account->userGroupId, error)
                              : idOf(tran, "SELECT id FROM UMGroups WHERE name = ?1 ORDER BY id LIMIT 1", name,
                                     &account->userGroupId, error))
            return rc;
        if (account->userGroupId != 0)
            if (long rc = idOf(tran,
                               "SELECT s.userId FROM UMGroupStandInUsers s JOIN UMUsers u ON u.id = s.userId AND "
                               "u.enabled != 0 WHERE s.groupId = ?1",
                               account->userGroupId, &account->userId, error))
                return rc;
        if (account->userId == 0) {
            *error = "Create-as user group [" + (id != 0 ? std::to_string(id) : name) +
                     "] is not known or has no create-as user";
            return Msg::GUIMSG_SECURITYERR;
        }
        return 0;
    }
    *named = false;
    return 0;
}

// The recorded creator of a client group: 0, or the status with `error`.
long recordedCreator(DBtran* tran, int groupId, CreateAsAccount* creator, std::string* error) {
    std::vector<DbRow> rows;
    if (long rc = dbQuery(tran,
                          "SELECT userId, userGroupId FROM UMEntityCreators WHERE type1 = ?1 AND id1 = ?2 AND "
                          "type2 = 0 AND id2 = 0",
                          {kClientGroupEntity, groupId}, &rows, error))
        return rc;
    if (!rows.empty()) *creator = {rows[0][0].asInt64(), rows[0][1].asInt64()};
    return 0;
}

// The creator's rows: the creator record, the one owner row, the role association.
long writeCreator(DBtran* tran, int groupId, const CreateAsAccount& creator, long long formerUser, int roleId,
                  std::string* error) {
    if (long rc = dbExecute(tran,
                            "INSERT OR REPLACE INTO UMEntityCreators (type1, id1, type2, id2, type3, id3, type4, id4, "
                            "type5, id5, userId, userGroupId, created) VALUES (?1, ?2, 0, 0, 0, 0, 0, 0, 0, 0, ?3, ?4, "
                            "strftime('%s', 'now'))",
                            {kClientGroupEntity, groupId, creator.userId, creator.userGroupId}, error))
        return rc;
    if (long rc = dbExecute(tran,
                            "DELETE FROM UMUserandGroupEntityAssociation WHERE entityType = ?1 AND objectId = ?2 AND "
                            "ownerUserId <> 0",
                            {kClientGroupAssociation, groupId}, error))
        return rc;
    if (long rc = dbExecute(tran,
                            std::string("INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, providerId, "
                                        "capabilities, entityType, objectId, ownerUserId) VALUES (0, 0, 0, ") +
                                kOwnerCapabilityBits + ", ?1, ?2, ?3)",
                            {kClientGroupAssociation, groupId, creator.userId}, error))
        return rc;
    if (roleId <= 0) return 0;
    const char* const sameRole =
        "FROM UMRoleAssociations WHERE userId = ?1 AND groupId = 0 AND roleId = ?2 AND halvornId = ?3 AND "
        "clientGroupId = ?4 AND clientId = 0";
    if (formerUser != 0 && formerUser != creator.userId)
        if (long rc = dbExecute(tran, std::string("DELETE ") + sameRole,
                                {formerUser, roleId, EvEntityPath::kLocalHalvornId, groupId}, error))
            return rc;
    return dbExecute(tran,
                     std::string("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId) "
                                 "SELECT ?1, 0, ?2, ?3, ?4 WHERE NOT EXISTS (SELECT 1 ") +
                         sameRole + ")",
                     {creator.userId, roleId, EvEntityPath::kLocalHalvornId, groupId}, error);
}

}  // namespace

EvSecurityNew::EvSecurityNew(DBtran* tran, int localeId) : m_localeId(localeId), m_tran(tran, "EvSecurityNew") {
    m_tranStatus = static_cast<int>(m_tran.ensureTran(&m_errorText));
    m_errorCode = m_tranStatus;
}

EvSecurityNew::~EvSecurityNew() {
    std::string ignored;
    m_tran.commitIfOwnTran(&ignored);
}

int EvSecurityNew::hasPermissionForUserOnEntity(bool& allowed, int permission, int userId, int type1, int id1,
                                                int type2, int id2, int type3, int id3, int type4, int id4, int type5,
                                                int id5) {
    allowed = false;
    if (m_tranStatus != 0) return m_tranStatus;
    m_errorText.clear();
    EvEntityPath entity = EvEntityPath::of(EvEntityPath::kLocalHalvornId);
    const std::pair<int, int> pairs[] = {{type1, id1}, {type2, id2}, {type3, id3}, {type4, id4}, {type5, id5}};
    for (const auto& [type, id] : pairs) {
        if (type == 0) break;
        switch (type) {
        case EvEntityPath::Halvorn: entity = EvEntityPath::of(static_cast<uint32_t>(id)); break;
        case EvEntityPath::Client:
        case EvEntityPath::Agent:
        case EvEntityPath::Instance:
        case EvEntityPath::BackupSet:
        case EvEntityPath::Subclient:
        case EvEntityPath::ClientGroup:
        case EvEntityPath::SchedulePolicy:
        case EvEntityPath::Library:
        case EvEntityPath::MediaAgent:
        case EvEntityPath::StoragePolicy:
        case EvEntityPath::StoragePolicyCopy:
        case EvEntityPath::DeduplicationStore:
            entity.add(static_cast<EvEntityPath::Kind>(type), static_cast<uint32_t>(id));
            break;
        case kDirectoryProviderEntity: break;  // a provider serves the whole Halvorn: decided there
        default: m_errorText = "Entity type [" + std::to_string(type) + "] is not known"; return -1;
        }
    }
    EvRight right{"hasPermissionForUserOnEntity", "Permission " + std::to_string(permission), permission};
    EvRightDecision decision = evDecideRight(m_tran, static_cast<uint32_t>(userId), right, entity);
    allowed = decision.allowed;
    m_errorText = decision.text;
    return 0;
}

int EvSecurityNew::canManageInstallation(int, int, bool& allowed, int userId, int halvornId, int clientId) {
    allowed = false;
    if (m_tranStatus != 0) return m_tranStatus;
    EvRightDecision decision =
        evDecideRight(m_tran, static_cast<uint32_t>(userId), evRightOf(EvCheck::ManageInstallation),
                      EvEntityPath::of(static_cast<uint32_t>(halvornId), static_cast<uint32_t>(clientId)));
    allowed = decision.allowed;
    m_errorText = decision.text;
    return 0;
}

int EvSecurityNew::fail(int code, std::string text) {
    m_errorCode = code;
    m_errorText = std::move(text);
    return code;
}

bool EvSecurityNew::hasCreateAsInfoChanged(int entityType, int entityId, App::CreateAsAccountInfo& createAs) {
    if (m_tranStatus != 0) return true;
    if (entityType != kClientGroupEntity) return false;
    CreateAsAccount account, stored;
    bool named = false;
    std::string error;
    if (long rc = accountOf(m_tran, createAs, &account, &named, &error)) return fail(static_cast<int>(rc), error), true;
    if (!named) return false;
    if (long rc = recordedCreator(m_tran, entityId, &stored, &error)) return fail(static_cast<int>(rc), error), true;
    return stored.userId != account.userId || stored.userGroupId != account.userGroupId;
}

int EvSecurityNew::getClientGroupCreatorRoleId() {
    long long role = 0;
    std::string error;
    idOf(m_tran, "SELECT id FROM UMRoles WHERE name = ?1 AND disabled = 0 ORDER BY id LIMIT 1", kCreatorRole, &role,
         &error);
    return static_cast<int>(role);
}

bool EvSecurityNew::validateCreateAsInfoForEntity(unsigned long userId, App::CreateAsAccountInfo* createAs,
                                                  unsigned long) {
    namespace Info = App::CreateAsAccountInfoFields;
    m_errorCode = 0;
    m_errorText.clear();
    if (m_tranStatus != 0 || !createAs) return false;
    auto* userRecord = createAs->getObjectAccessor<KzEntities::Record72>(false, Info::user);
    auto* user = userRecord
                     ? userRecord->getObjectAccessor<KzEntities::UserEntity>(false, KzEntities::Record72Fields::user)
                     : nullptr;
    auto* group = createAs->getObjectAccessor<KzEntities::UserGroupEntity>(false, Info::userGroup);
    const long long asUser = user ? user->getint64(KzEntities::UserEntityFields::id) : 0;
    const long long asGroup = group ? group->getint64(KzEntities::UserGroupEntityFields::userGroupId) : 0;
    if (asUser == 0 && asGroup == 0) return true;
    const auto refuse = [this](int code, std::string text) {
        fail(code, std::move(text));
        return false;
    };
    EvCallerFacts facts(m_tran, static_cast<long long>(userId));
    const EvCallerFacts::User* caller = nullptr;
    bool administrator = false;
    std::string error;
    long rc = facts.user(&caller, &error);
    if (rc == 0) rc = evIsAdministrator(facts, &administrator, &error);
    if (rc != 0) return refuse(static_cast<int>(rc), error);
    if (!caller->known || !caller->enabled)
        return refuse(Msg::GUIMSG_SECURITYERR, "User [" + std::to_string(userId) + "] is not known or not enabled");
    if (administrator) return true;
    if (asUser != 0 && asUser != static_cast<long long>(userId))
        return refuse(Msg::GUIMSG_SECURITYERR,
                      "User [" + std::to_string(userId) + "] may not create as user [" + std::to_string(asUser) + "]");
    if (asGroup == 0) return true;
    std::vector<DbRow> rows;
    if ((rc = dbQuery(m_tran, "SELECT 1 FROM UMUserGroupMembers WHERE userId = ?1 AND groupId = ?2",
                      {static_cast<long long>(userId), asGroup}, &rows, &error)) != 0)
        return refuse(static_cast<int>(rc), error);
    if (rows.empty())
        return refuse(Msg::GUIMSG_SECURITYERR, "User [" + std::to_string(userId) + "] may not create as user group [" +
                                                   std::to_string(asGroup) + "]");
    return true;
}

int EvSecurityNew::configureCreateAsForEntity(int userId, int entityType, int entityId,
                                              App::CreateAsAccountInfo& createAs, int roleId, int operationType,
                                              const long long* owner) {
    if (m_tranStatus != 0) return m_tranStatus;
    m_errorCode = 0;
    m_errorText.clear();
    if (entityType != kClientGroupEntity)
        return fail(Msg::GUIMSG_SECURITYERR,
                    "Entity type [" + std::to_string(entityType) + "] keeps no create-as accounts");
    if (operationType != kCreateAsSetUp && operationType != kCreateAsUpdate)
        return fail(Msg::GUIMSG_SECURITYERR,
                    "Create-as operation [" + std::to_string(operationType) + "] is not known");
    CreateAsAccount creator, former;
    bool named = false;
    std::string error;
    if (long rc = accountOf(m_tran, createAs, &creator, &named, &error)) return fail(static_cast<int>(rc), error);
    if (!named) {
        if (operationType == kCreateAsUpdate) return 0;
        creator = {owner && *owner != 0 ? *owner : userId, 0};
    }
    if (long rc = recordedCreator(m_tran, entityId, &former, &error)) return fail(static_cast<int>(rc), error);
    if (operationType == kCreateAsUpdate && former.userId == creator.userId &&
        former.userGroupId == creator.userGroupId)
        return 0;
    // Whole or nothing, inside the caller's transaction.
    DBtran step;
    if (long rc = step.startTran()) return fail(static_cast<int>(rc), "The create-as rows cannot be written");
    if (long rc = writeCreator(&step, entityId, creator, former.userId, roleId, &error)) {
        step.rollbackTran();
        return fail(static_cast<int>(rc), error);
    }
    if (long rc = step.commitTran()) return fail(static_cast<int>(rc), "The create-as rows cannot be written");
    return 0;
}
