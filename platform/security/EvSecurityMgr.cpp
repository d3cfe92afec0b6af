/*
 * Answers permission questions with 1 or 0 and keeps the reason for a refusal in the object. Most
 * checks pass a row of the rights table and their ids to check, which builds an entity path;
 * decide then gets the verdict from evDecideRight and records it.
 * getBrowseErrorStringAndGuiMessageId turns a recorded refusal into a localized message, so ask it
 * on the same object, after the check and before the next one. A few methods read creators, owners
 * or a global parameter straight from the database instead.
 */
#include "platform/security/EvSecurityMgr.h"

#include "catalogue/messages/Common.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"
#include "platform/security/EvCallerFacts.h"

#include <vector>

EvSecurityMgr::EvSecurityMgr(long long requestValue)
    : EvReturnData(0, 0, nullptr, 0, nullptr), m_localeId(static_cast<long>(returnLocaleId(requestValue))) {}

EvSecurityMgr::~EvSecurityMgr() = default;

// Returns 0, the checks' answer for "no", so that a caller can store the reason and leave in one
// statement.
int EvSecurityMgr::refuse(std::string text) {
    m_responseString = std::move(text);
    return 0;
}

// Clears the text and the refusal record of an earlier decision first, so an allowed one leaves
// neither behind. Preloaded facts are used only if they belong to this very user; for another user
// the rights are read from the database.
int EvSecurityMgr::decide(const EvRight& right, unsigned long userId, const EvEntityPath& entity) {
    m_responseString.clear();
    m_notGranted = {};
    uint32_t user;
    // The comparison catches an id that changes in conversion. Where unsigned long has 64 bits,
    // 18446744073709551615 becomes -1 in the cast; even if that converted to 4294967295, the
    // values differ and the user is refused.
    if (!evEntityId(static_cast<long long>(userId), &user) || user != userId)
        return refuse("User [" + std::to_string(userId) + "] is not known");
    // Read-only: inside the thread's open transaction when there is one,
    // else in autocommit, which takes no write lock.
    EvRightDecision decision = m_facts && m_facts->userId() == user ? evDecideRight(*m_facts, right, entity)
                                                                    : evDecideRight(nullptr, user, right, entity);
    if (decision.allowed) return 1;
    // Filled only for a known, enabled user without the grant. Unknown users and database errors
    // leave it empty, so they produce a text but no localized message.
    if (decision.notGranted)
        m_notGranted = {true, right.permission, decision.userName, right.name, entity.describe(), decision.entityKind};
    return refuse(std::move(decision.text));
}

bool EvSecurityMgr::getBrowseErrorStringAndGuiMessageId(long& number, std::string& text,
                                                        unsigned long& messageId) const {
    // Without a recorded refusal the three outputs keep the caller's values.
    if (!m_notGranted.refused) return false;
    EvEvent event;
    // The locale goes into the top 16 bits of the 64-bit value: locale 1 becomes 281474976710656.
    // Shifting as unsigned avoids signed overflow.
    event.setLocaleId(static_cast<long long>(static_cast<unsigned long long>(m_localeId) << 48));
    event << m_notGranted.userName.c_str() << m_notGranted.right.c_str() << m_notGranted.entity.c_str()
          << m_notGranted.entityKind.c_str();
    number = m_notGranted.permission;
    text = event.evPrintf(Msg::GUIMSG_SEC_ERROR_MESSAGE_WITH_TYPE);
    messageId = Msg::GUIMSG_SEC_ERROR_MESSAGE_WITH_TYPE;
    return true;
}

// Takes at most six ids, from the Halvorn down. The first one that is no 32-bit id refuses the
// whole check; cutting 4294967301 down to 32 bits would ask about entity 5 instead.
int EvSecurityMgr::check(const EvRight& right, unsigned long userId, EvEntityPath::Kind second,
                         std::initializer_list<long long> ids) {
    // Levels the caller leaves out stay 0, and EvEntityPath::of ends the path at the first 0. So
    // {2, 5} asks about client 5 of Halvorn 2, not about anything below it.
    uint32_t values[6] = {};
    size_t count = 0;
    for (long long id : ids) {
        if (!evEntityId(id, &values[count]))
            return refuse("Entity id [" + std::to_string(id) + "] is not valid for [" + right.name + "]");
        ++count;
    }
    // Client groups and storage arrays use just the first two ids. Every other kind is read as a
    // path down the agent tree.
    EvEntityPath entity = second == EvEntityPath::ClientGroup ? EvEntityPath::ofClientGroup(values[0], values[1])
                          : second == EvEntityPath::StorageArray
                              ? EvEntityPath::ofStorageArray(values[0], values[1])
                              : EvEntityPath::of(values[0], values[1], values[2], values[3], values[4], values[5]);
    return decide(right, userId, entity);
}

int EvSecurityMgr::canManageRarazize(unsigned long userId, long halvornId) {
    return check(evRightOf(EvCheck::ManageRarazize), userId, EvEntityPath::Client, {halvornId});
}

int EvSecurityMgr::canManageClient(unsigned long userId, long halvornId, long clientId) {
    return check(evRightOf(EvCheck::ManageClient), userId, EvEntityPath::Client, {halvornId, clientId});
}

int EvSecurityMgr::canManageApplication(unsigned long userId, long halvornId, long clientId, long appTypeId,
                                        long instanceId, long backupsetId, long subclientId) {
    return check(evRightOf(EvCheck::ManageApplication), userId, EvEntityPath::Client,
                 {halvornId, clientId, appTypeId, instanceId, backupsetId, subclientId});
}

int EvSecurityMgr::canManageMorvane(unsigned long userId, long halvornId, long clientId, long appTypeId,
                                    long instanceId, long backupsetId, long subclientId) {
    return check(evRightOf(EvCheck::ManageMorvane), userId, EvEntityPath::Client,
                 {halvornId, clientId, appTypeId, instanceId, backupsetId, subclientId});
}

int EvSecurityMgr::canManageFullRecoveryOutOfPlace(unsigned long userId, long halvornId, long clientId, long appTypeId,
                                                   long instanceId, long backupsetId, long subclientId) {
    return check(evRightOf(EvCheck::FullRecoveryOutOfPlace), userId, EvEntityPath::Client,
                 {halvornId, clientId, appTypeId, instanceId, backupsetId, subclientId});
}

int EvSecurityMgr::canBackup(unsigned long userId, long halvornId, long clientId, long appTypeId, long instanceId,
                             long backupsetId, long subclientId) {
    return check(evRightOf(EvCheck::Backup), userId, EvEntityPath::Client,
                 {halvornId, clientId, appTypeId, instanceId, backupsetId, subclientId});
}

int EvSecurityMgr::canRestore(unsigned long userId, long halvornId, long clientId, long appTypeId, long instanceId,
                              long backupsetId, long subclientId) {
    return check(evRightOf(EvCheck::Restore), userId, EvEntityPath::Client,
                 {halvornId, clientId, appTypeId, instanceId, backupsetId, subclientId});
}

int EvSecurityMgr::canManageClientGroup(unsigned long userId, long halvornId, long clientGroupId) {
    return check(evRightOf(EvCheck::ManageClientGroup), userId, EvEntityPath::ClientGroup, {halvornId, clientGroupId});
}

int EvSecurityMgr::canAdministerClientGroup(unsigned long userId, long halvornId, long clientGroupId) {
    return check(evRightOf(EvCheck::AdministerClientGroup), userId, EvEntityPath::ClientGroup,
                 {halvornId, clientGroupId});
}

// Builds its right on the spot, taking the capability number as a permission number, not as a bit
// mask. It asks on the local Halvorn, so a role held just on one client does not satisfy it.
int EvSecurityMgr::userHasCapability(unsigned long userId, int capability) {
    EvRight right{"userHasCapability", "Capability " + std::to_string(capability), capability};
    return decide(right, userId, EvEntityPath::of(m_localHalvornId));
}

// Gives the creator's id, 0 when there is none or the creator is disabled, and -1 when the read
// fails.
long EvSecurityMgr::getClientGroupCreator(long clientGroupId, DBtran* tran) {
    int creator = 0;
    return getClientGroupCreator(clientGroupId, creator, tran, false) != 0 ? -1 : creator;
}

// Unless anyUser is set, the join drops creators who are disabled or have no user row, and creator
// stays 0 as if none were recorded. A return of 0 therefore means the read worked, not that a
// creator was found.
int EvSecurityMgr::getClientGroupCreator(long clientGroupId, int& creator, DBtran* tran, bool anyUser) {
    creator = 0;
    std::vector<DbRow> rows;
    std::string error;
    const std::string users = anyUser ? "" : " JOIN UMUsers u ON u.id = c.userId AND u.enabled != 0";
    if (dbQuery(tran,
                "SELECT c.userId FROM UMEntityCreators c" + users +
                    " WHERE c.type1 = ?1 AND c.id1 = ?2 AND c.type2 = 0 AND c.id2 = 0",
                {static_cast<int>(EvEntityPath::ClientGroup), clientGroupId}, &rows, &error) != 0) {
        m_responseString = error;
        return -1;
    }
    if (!rows.empty()) creator = static_cast<int>(rows[0][0].asInt64());
    return 0;
}

// Looks for an owner row naming the user directly; groups and administrator status do not count
// here. A failed read also answers false, with the error as the response text.
bool EvSecurityMgr::isUserClientOwner(unsigned long userId, long clientId, int) {
    constexpr int kClientAssociation = 2009;
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr,
                "SELECT 1 FROM UMUserandGroupEntityAssociation WHERE entityType = ?1 AND objectId = ?2 "
                "AND ownerUserId = ?3 LIMIT 1",
                {kClientAssociation, clientId, static_cast<long long>(userId)}, &rows, &error) != 0) {
        m_responseString = error;
        return false;
    }
    return !rows.empty();
}

int EvSecurityMgr::canAdministerUser(unsigned long userId, long halvornId) {
    return check(evRightOf(EvCheck::AdministerUser), userId, EvEntityPath::Client, {halvornId});
}

int EvSecurityMgr::canManageReports(unsigned long userId, long halvornId) {
    return check(evRightOf(EvCheck::ManageReports), userId, EvEntityPath::Client, {halvornId});
}

// Ignores the Halvorn and transaction passed in and asks about the local Halvorn.
int EvSecurityMgr::canManageNameServer(unsigned long userId, long, DBtran*) {
    return check(evRightOf(EvCheck::ManageNameServer), userId, EvEntityPath::Client, {m_localHalvornId});
}

// The association type picks the entity: 2572 with object 7 asks about client group 7, 2009 with
// object 5 about client 5. For other types objectId is ignored and the right must hold on the
// Halvorn itself.
int EvSecurityMgr::userHasRight(unsigned long userId, int permission, int associationType, long objectId,
                                long halvornId) {
    constexpr int kClientAssociation = 2009, kClientGroupAssociation = 2572;
    EvRight right{"userHasRight", "Permission " + std::to_string(permission), permission};
    if (associationType == kClientGroupAssociation)
        return check(right, userId, EvEntityPath::ClientGroup, {halvornId, objectId});
    if (associationType == kClientAssociation) return check(right, userId, EvEntityPath::Client, {halvornId, objectId});
    return check(right, userId, EvEntityPath::Client, {halvornId});
}

// A negative m_newSecurity means not read yet; the first call settles the answer for the object's
// lifetime.
bool EvSecurityMgr::isNewSecurity() {
    if (m_newSecurity < 0) {
        std::vector<DbRow> rows;
        // Set before the query so that a failed read, a missing row or a value other than exactly
        // "0" leaves the new model on. A failure is remembered too and not retried.
        m_newSecurity = 1;
        if (dbQuery(nullptr,
                    "SELECT value FROM QZGlobalParam WHERE name = 'Use New Security Model' COLLATE NOCASE ORDER BY id "
                    "LIMIT 1",
                    {}, &rows, nullptr) == 0 &&
            !rows.empty() && rows[0][0].asText() == "0")
            m_newSecurity = 0;
    }
    return m_newSecurity == 1;
}
