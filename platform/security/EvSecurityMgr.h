#pragma once
// The security manager of a request: answers the rights checks from the
// server database. A check only reads: inside the thread's open transaction
// when there is one (no savepoint of its own), else in autocommit without
// the write lock; a manager holds no transaction between checks. A refused
// check leaves its reason in getResponseString().

#include "platform/db/DBtran.h"
#include "platform/net/EvReturnData.h"
#include "platform/security/EvRights.h"

#include <string>

class EvSecurityMgr : public EvReturnData {
public:
    explicit EvSecurityMgr(long long requestValue);
    ~EvSecurityMgr() override;

    long getLocalHalvornId() const { return m_localHalvornId; }
    void setLocaleID(int localeId) { m_localeId = localeId; }
    long getLocaleID() const { return m_localeId; }

    // 1 when the user holds the right, else 0 with the reason in getResponseString().
    int canManageRarazize(unsigned long userId, long halvornId);
    int canManageClient(unsigned long userId, long halvornId, long clientId);
    // The management of a media server: the agent management of its client.
    int canManageBrankel(unsigned long userId, long halvornId, long brankelClientId) {
        return canManageClient(userId, halvornId, brankelClientId);
    }
    int canManageApplication(unsigned long userId, long halvornId, long clientId, long appTypeId, long instanceId,
                             long backupsetId, long subclientId);
    // The agent management of a backup set that follows a subclient policy.
    int canManageMorvane(unsigned long userId, long halvornId, long clientId, long appTypeId, long instanceId,
                         long backupsetId, long subclientId);
    int canManageClientGroup(unsigned long userId, long halvornId, long clientGroupId);
    // Administrative Management on the client group.
    int canAdministerClientGroup(unsigned long userId, long halvornId, long clientGroupId);
    int canManageFullRecoveryOutOfPlace(unsigned long userId, long halvornId, long clientId, long appTypeId,
                                        long instanceId, long backupsetId, long subclientId);
    int canBackup(unsigned long userId, long halvornId, long clientId, long appTypeId, long instanceId,
                  long backupsetId, long subclientId);
    int canRestore(unsigned long userId, long halvornId, long clientId, long appTypeId, long instanceId,
                   long backupsetId, long subclientId);
    // The user recorded as the creator of client group `clientGroupId`
    // (UMEntityCreators), while that user exists and is enabled; 0 when
    // none, -1 when the read fails.
    long getClientGroupCreator(long clientGroupId, DBtran* tran = nullptr);
    // The same into `creator`; with `anyUser` the recorded user whatever its
    // state. 0, or -1 when the read fails (creator 0).
    int getClientGroupCreator(long clientGroupId, int& creator, DBtran* tran, bool anyUser);
    // Whether `userId` is recorded as an owner of client `clientId` (an entity
    // association of the client naming it as owner); false also when the
    // read fails. The third argument selects nothing.
    bool isUserClientOwner(unsigned long userId, long clientId, int);
    // The built-in administrator's user number.
    static unsigned long getAdminUserId(DBtran*) { return kAdministratorUserId; }
    static constexpr unsigned long kAdministratorUserId = 1;
    // User Management in the Halvorn.
    int canAdministerUser(unsigned long userId, long halvornId);
    // Report Management in the Halvorn.
    int canManageReports(unsigned long userId, long halvornId);
    // The management of directory provider `providerId` (0: a new one):
    // Administrative Management in the local Halvorn, which holds every
    // provider. The transaction selects nothing: checks read only.
    int canManageNameServer(unsigned long userId, long providerId, DBtran* tran);
    // `permission` on a client (association type 2009) or a client group
    // (2572) of the Halvorn; other types name the Halvorn itself.
    int userHasRight(unsigned long userId, int permission, int associationType, long objectId, long halvornId);
    // Capability `capability` (a bit number) anywhere in the local Halvorn.
    int userHasCapability(unsigned long userId, int capability);

    // The directory account of the e-mail address in `text` (a buffer of at
    // least 512 bytes), asked of the enabled directory providers in id order:
    // 1 with "DOMAIN\account" (the provider's domain name) written over
    // `text`, else 0 with `text` unchanged.
    int getADUserInfoFromEmail(char* text);
    static constexpr size_t kDirectoryAccountSize = 512;

    const std::string& getResponseString() const { return m_responseString; }
    // After a check refused because the user holds no grant of its right:
    // true with the right's permission number in `number`, the text of
    // GUIMSG_SEC_ERROR_MESSAGE_WITH_TYPE (the user, the right, the entity and
    // its kind) in the manager's locale in `text` and that message's number
    // in `messageId`. False, the arguments left alone, after any other
    // refusal (an unknown or disabled user, rights that could not be read)
    // or when the last check allowed.
    bool getBrowseErrorStringAndGuiMessageId(long& number, std::string& text, unsigned long& messageId) const;

    // The checks that follow decide on `facts`, read once for a whole list
    // (null: each check reads its own); checks for another user read their own.
    void decideOn(EvCallerFacts* facts) { m_facts = facts; }

    // Whether the Halvorn keeps rights in the new security model: the global
    // parameter "Use New Security Model" (1 when missing or unreadable), read
    // once by this manager.
    bool isNewSecurity();

protected:
    // Decides `right` on the entity of the given ids (Halvorn first; each id a
    // 32-bit value, signed or unsigned).
    int check(const EvRight& right, unsigned long userId, EvEntityPath::Kind second,
              std::initializer_list<long long> ids);
    int decide(const EvRight& right, unsigned long userId, const EvEntityPath& entity);
    int refuse(std::string text);

private:
    long m_localHalvornId = EvEntityPath::kLocalHalvornId;
    std::string m_responseString;
    struct NotGranted {
        bool refused = false;
        long permission = 0;
        std::string userName, right, entity, entityKind;
    } m_notGranted;
    long m_localeId = 0;
    int m_newSecurity = -1;  // not read yet
    EvCallerFacts* m_facts = nullptr;
};
