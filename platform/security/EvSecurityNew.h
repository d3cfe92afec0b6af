#pragma once
// The newer rights checker: permissions on an entity path, on the caller's
// transaction or on one of its own.

#include "platform/db/TranWrapper.h"
#include "platform/event/EvEvent.h"

#include <string>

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

    std::string getErrorMessage() const { return m_errorText; }
    std::string getUTF8ErrorMessage() const { return m_errorText; }
    int getErrorCode() const { return m_errorCode; }

private:
    int m_errorCode = 0;
    int m_localeId;
    std::string m_errorText;
    EvEvent m_event;
    TranWrapper m_tran;
};
