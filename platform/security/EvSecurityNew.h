#pragma once
// The newer rights checker: permissions on an entity path, on the caller's
// transaction or on one of its own.

#include "platform/db/TranWrapper.h"
#include "platform/event/EvEvent.h"

#include <string>

namespace App {
class CreateAsAccountInfo;
}

class EvSecurityNew {
public:
    EvSecurityNew(DBtran* tran, int localeId);
    virtual ~EvSecurityNew();

    // Sets `allowed` for `permission` of the user on the entity path given as
    // (entity type, id) pairs, ending at the first type 0. 0 when decided,
    // else an error code with getErrorMessage(); the refusal text also goes
    // to getErrorMessage().
    int hasPermissionForUserOnEntity(bool& allowed, int permission, int userId, int type1, int id1, int type2, int id2,
                                     int type3, int id3, int type4, int id4, int type5, int id5);

    // Sets `allowed` when the user may install clients (capability 7,
    // "Install Client") on the Halvorn, or on client `clientId` when it is
    // not 0. The first two numbers name the install right's form; the
    // callers pass 1, 1, the one form there is. 0 when decided, else an
    // error code with getErrorMessage(); a refusal's text also goes there.
    int canManageInstallation(int installKind, int installScope, bool& allowed, int userId, int halvornId,
                              int clientId);

    // How a create-as configuration treats the entity's ownership: set up
    // anew, or kept unless the accounts name another.
    enum OperationTypesForCreateAs { kCreateAsSetUp = 1, kCreateAsUpdate = 2 };

    // Whether `createAs` names an account (a user, or a user group through
    // the user that stands for it) other than the entity's recorded creator;
    // an empty one changes nothing. Only client groups (28) keep create-as
    // accounts. An account that cannot be read counts as changed, with
    // getErrorMessage() set.
    bool hasCreateAsInfoChanged(int entityType, int entityId, App::CreateAsAccountInfo& createAs);
    // Whether `userId` may have a task run as the account of `createAs`: an
    // administrator may name any account; anyone else only an enabled user
    // that is the caller itself, and a user group the caller belongs to.
    // Nothing named is allowed. False also when the accounts cannot be read
    // (getErrorMessage() says why) and for a caller that is not an enabled
    // user.
    bool validateCreateAsInfoForEntity(unsigned long userId, App::CreateAsAccountInfo* createAs,
                                       unsigned long localeValue);
    // The role ("Client Group Creator") that a client group's creator gets on
    // the group; 0 when there is none.
    int getClientGroupCreatorRoleId();
    // Makes the account of `createAs` the entity's creator and owner; an
    // empty one makes the owner (when given and not 0), else `userId`, the
    // creator on a set-up, and leaves the entity as it is on an update. The
    // creator gets role `roleId` on the entity (none for 0), the former
    // creator loses it. 0, or the error code with getErrorMessage().
    int configureCreateAsForEntity(int userId, int entityType, int entityId, App::CreateAsAccountInfo& createAs,
                                   int roleId, int operationType, const long long* owner);

    std::string getErrorMessage() const { return m_errorText; }
    std::string getUTF8ErrorMessage() const { return m_errorText; }
    int getErrorCode() const { return m_errorCode; }

private:
    int fail(int code, std::string text);

    int m_tranStatus = 0;
    int m_errorCode = 0;
    // Kept as given; the refusal texts are not localized.
    [[maybe_unused]] int m_localeId;
    std::string m_errorText;
    EvEvent m_event;
    TranWrapper m_tran;
};
