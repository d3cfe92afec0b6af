// The credentials of the apply request: user names and passwords the
// console sealed for its connection, one row per item, compared with the
// stored ones and stored when they changed (passwords in their stored form
// only, never logged, audited or commented).

#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/HalvornProperties.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "framework/LegacyFrame.h"
#include "halvorn/HalvornApply.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"

#include <string>

using namespace halvorn_apply;

namespace {

// How a row's failure ends its item.
enum class Failure { Collect, AnswerAndContinue, AnswerAndStop };

// A credential's getter and setter, on the settings or the Halvorn entity.
using Get = int (*)(ApplyRequest&, std::string&);
using Set = int (*)(ApplyRequest&, const std::string&);

template <auto Getter>
int settingsGet(ApplyRequest& request, std::string& value) {
    return (request.settings().*Getter)(value, nullptr);
}
template <auto Setter>
int settingsSet(ApplyRequest& request, const std::string& value) {
    return (request.settings().*Setter)(value, nullptr);
}
template <auto Getter, bool Record>
int recordGet(ApplyRequest& request, std::string& value) {
    return (request.settings().*Getter)(value, Record, nullptr);
}
template <auto Setter, bool Record>
int recordSet(ApplyRequest& request, const std::string& value) {
    return (request.settings().*Setter)(value, Record, nullptr);
}
template <auto Getter>
int halvornGet(ApplyRequest& request, std::string& value) {
    return (request.halvorn().*Getter)(value, nullptr);
}
template <auto Setter>
int halvornSet(ApplyRequest& request, const std::string& value) {
    return (request.halvorn().*Setter)(value);
}

enum class AuditArgs { UserName, OldNew, UserOldNew };

struct CredentialRow {
    ItemId item;
    bool password;
    Get get;
    Set set;
    bool staged;  // set on the Halvorn entity, stored when it is saved
    const char* decryptLine;
    const char* readLine;  // its %ld the getter's result
    int readLevel;         // 0: an error
    const char* storeLine;
    Failure failure;
    unsigned long text;      // what a failure collects or answers
    Failure compareFailure;  // passwords
    int audit;
    AuditArgs auditArgs;
    unsigned long alert;
};

#define VIA_SETTINGS(get, set) settingsGet<&KZGlobalParam::get>, settingsSet<&KZGlobalParam::set>, false
#define VIA_RECORD(get, set, record) \
    recordGet<&KZGlobalParam::get, record>, recordSet<&KZGlobalParam::set, record>, false
#define VIA_HALVORN(get, set) halvornGet<&KZHalvorn::get>, halvornSet<&KZHalvorn::set>, true

const CredentialRow kCredentialRows[] = {
    // User names.
    {Item::AltWebServerUserName, false, VIA_RECORD(getIISServerUserName, setIISServerUserName, false),
     "Failed to decrypt IIS Server User Name.", "Error [%ld] returned by getIISServerUserName.", 0,
     "Error [%ld] returned by setIISServerUserName.", Failure::Collect, Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_UNAME,
     Failure::Collect, 0x550002BC, AuditArgs::OldNew, 0x53000006},
    {Item::WebServerUserName, false, VIA_RECORD(getIISServerUserName, setIISServerUserName, true),
     "Failed to decrypt IIS Server User Name.", "Error [%ld] returned by getIISServerUserName.", 0,
     "Error [%ld] returned by setIISServerUserName.", Failure::Collect, Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_UNAME,
     Failure::Collect, 0x550002BC, AuditArgs::OldNew, 0x53000006},
    {Item::SupportPortalUserName, false, VIA_SETTINGS(getTollinderUserName, setTollinderUserName),
     "Failed to decrypt Tollinder User Name.", "Error [%ld] returned by getTollinderUserName.", 0,
     "Error [%ld] returned by setTollinderUserName.", Failure::Collect, Msg::GUIMSG_HJPROP_FAIL_TOLLR_SERVER_UNAME,
     Failure::Collect, 0x55000326, AuditArgs::UserOldNew, 0x53000008},
    {Item::KnowledgeBaseUserName, false, VIA_SETTINGS(getLinkToKBforJPRUsername, setLinkToKBforJPRUsername),
     "Failed to decrypt KB Link for JPR User Name.", "Error [%ld] returned by getLinkToKBforJPRUsername.", 0,
     "Error [%ld] returned by setLinkToKBforJPRUsername.", Failure::Collect, Msg::GUIMSG_HJPROP_FAIL_KB_FOR_JPR_UNAME,
     Failure::Collect, 0x55000327, AuditArgs::UserOldNew, 0x5300000A},
    {Item::ErUserName, false, VIA_HALVORN(getUserName, setUserName), "failed to decrypt er user name",
     "Error [%lu] returned by getUserName.", 0, "Error [%lu] returned by setUserName.", Failure::Collect,
     Msg::GUIMSG_HJPROP_FAIL_ERNAME, Failure::Collect, 0x5500032D, AuditArgs::UserOldNew, 0x5300001B},
    {Item::SqlUserName, false, VIA_SETTINGS(getMSSQLUserName, setMSSQLUserName), "failed to decrypt user name",
     "Unable to getMSSQLUserName, error [%d]", 8, "Unable to setMSSQLUserName, error [%d]", Failure::AnswerAndStop,
     Msg::GUIMSG_FAIL_MSSQL_AUTH, Failure::AnswerAndStop, 0x5500032B, AuditArgs::UserOldNew, 0x53000128},

    // Passwords.
    {Item::AltWebServerPassword, true, VIA_RECORD(getIISServerPassword, setIISServerPassword, false),
     "failed to decrypt iis server user password", "Error [%ld] returned by getIISServerPassword.", 0,
     "Error [%ld] returned by setIISServerPassword.", Failure::Collect, Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_UPASS,
     Failure::Collect, 0x550002BD, AuditArgs::UserName, 0x53000007},
    {Item::WebServerPassword, true, VIA_RECORD(getIISServerPassword, setIISServerPassword, true),
     "failed to decrypt iis server user password", "Error [%ld] returned by getIISServerPassword.", 0,
     "Error [%ld] returned by setIISServerPassword.", Failure::Collect, Msg::GUIMSG_HJPROP_FAIL_IIS_SERVER_UPASS,
     Failure::Collect, 0x550002BD, AuditArgs::UserName, 0x53000007},
    {Item::SupportPortalPassword, true, VIA_SETTINGS(getTollinderPassword, setTollinderPassword),
     "failed to decrypt Tollinder user password", "Error [%ld] returned by getTollinderPassword.", 0,
     "Error [%ld] returned by setTollinderPassword.", Failure::Collect, Msg::GUIMSG_HJPROP_FAIL_TOLLR_SERVER_UPASS,
     Failure::Collect, 0x550002BF, AuditArgs::UserName, 0x53000009},
    {Item::KnowledgeBasePassword, true, VIA_SETTINGS(getLinkToKBforJPRPassword, setLinkToKBforJPRPassword),
     "failed to decrypt KB Link for JPR user password", "Error [%ld] returned by getLinkToKBforJPRPassword.", 0,
     "Error [%ld] returned by setLinkToKBforJPRPassword.", Failure::Collect, Msg::GUIMSG_HJPROP_FAIL_KB_FOR_JPR_UPASS,
     Failure::Collect, 0x550002C1, AuditArgs::UserName, 0x5300000B},
    {Item::ErPassword, true, VIA_HALVORN(getUserPassword, setUserPassword), "failed to decrypt er password",
     "Error [%ld] returned by getUserPassword.", 0, "Error [%ld] returned by setUserPassword.", Failure::Collect,
     Msg::GUIMSG_HJPROP_FAIL_ERPASS, Failure::Collect, 0x550002D3, AuditArgs::UserName, 0x53000021},
    {Item::SmtpPassword, true, VIA_HALVORN(getSmtpPassword, setSmtpPassword), "failed to decrypt smtp user password",
     "Error [%ld] returned by getSmtpPassword.", 0, "Error [%ld] returned by setSmtpPassword.",
     Failure::AnswerAndContinue, Msg::GUIMSG_SMTP_PASSWORD_FAILED, Failure::AnswerAndContinue, 0x55000301,
     AuditArgs::UserName, 0x530003E0},
    {Item::SqlUserPassword, true, VIA_SETTINGS(getMSSQLUserPassword, setMSSQLUserPassword),
     "failed to decrypt password", "Error [%d] returned from getMSSQLUserPassword.", 8,
     "Error [%d] returned from setMSSQLUserPassword", Failure::AnswerAndStop, Msg::GUIMSG_FAIL_MSSQL_AUTH,
     Failure::AnswerAndStop, 0x550002FC, AuditArgs::UserName, 0x53000129},
};

#undef VIA_SETTINGS
#undef VIA_RECORD
#undef VIA_HALVORN

Flow fail(ApplyRequest& request, Failure failure, unsigned long text) {
    switch (failure) {
    case Failure::Collect: request.collect(text); break;
    case Failure::AnswerAndContinue: request.answerAndContinue(text); break;
    case Failure::AnswerAndStop:
        // The SQL Server answers name the Halvorn's level.
        request.event() << request.event().evPrintf(Msg::GUIMSG_SECURITY_HALVORN).c_str();
        return request.answerAndStop(text);
    }
    return Flow::Next;
}

Flow failed(ApplyRequest& request, const CredentialRow& row, const char* line, int level, int status, Failure failure) {
    if (level)
        EvDebug::DebugLvl(request.tag(), level, line, static_cast<long>(status));
    else
        EvDebug::Error(request.tag(), line, static_cast<long>(status));
    return fail(request, failure, row.text);
}

void comment(ApplyRequest& request, const CredentialRow& row, const std::string& old, const std::string& now) {
    if (row.password)
        request.alertChange(row.alert);
    else
        request.alertChange(row.alert, old.c_str(), now.c_str());
}

void audit(ApplyRequest& request, const CredentialRow& row, const std::string& old, const std::string& now) {
    const char* user = request.userName().c_str();
    switch (row.auditArgs) {
    case AuditArgs::UserName: request.auditChange(row.audit, user); break;
    case AuditArgs::OldNew: request.auditChange(row.audit, old.c_str(), now.c_str()); break;
    case AuditArgs::UserOldNew: request.auditChange(row.audit, user, old.c_str(), now.c_str()); break;
    }
}

// A row set on the Halvorn entity is recorded when the entity is saved, the others at once.
template <class Record>
void record(ApplyRequest& request, const CredentialRow& row, Record write) {
    if (row.staged)
        request.afterSave(write);
    else
        write();
}

Flow userName(ApplyRequest& request, const CredentialRow& row, const char* value, unsigned length) {
    std::string wanted;
    if (!EvExternal(0).decryptAndPrepForStorage(request.call().info(), value, length, EvExternal::kText, wanted)) {
        EvDebug::Error(request.tag(), "%s", row.decryptLine);
        return fail(request, row.failure, row.text);
    }
    std::string stored;
    if (int status = row.get(request, stored); status && status != KZGP_NOT_FOUND)
        return failed(request, row, row.readLine, row.readLevel, status, row.failure);
    if (stored == wanted) return Flow::Next;
    if (int status = row.set(request, wanted)) return failed(request, row, row.storeLine, 0, status, row.failure);
    record(request, row, [&request, &row, stored, wanted] {
        audit(request, row, stored, wanted);
        comment(request, row, stored, wanted);
    });
    return Flow::Next;
}

Flow password(ApplyRequest& request, const CredentialRow& row, const char* value, unsigned length) {
    SealedPassword password;
    if (!password.open(request, value, length)) {
        EvDebug::Error(request.tag(), "%s", row.decryptLine);
        return fail(request, row.failure, row.text);
    }
    std::string stored;
    if (int status = row.get(request, stored); status && status != KZGP_NOT_FOUND)
        return failed(request, row, row.readLine, row.readLevel, status, row.failure);
    bool same = false;
    if (!EvExternal(0).compareToOldPassword(stored, password.clear(), same)) {
        EvDebug::Error(request.tag(), "%s", "Unable to compare passwords.");
        return fail(request, row.compareFailure, row.text);
    }
    if (same) return Flow::Next;
    if (int status = row.set(request, password.storedForm()))
        return failed(request, row, row.storeLine, 0, status, row.failure);
    // Recorded after the store, so that no comment names a password that was not stored.
    record(request, row, [&request, &row] {
        audit(request, row, {}, {});
        comment(request, row, {}, {});
    });
    if (row.item == Item::SmtpPassword) EvDebug::Error(request.tag(), "%s", "SMTP password changed.");
    return Flow::Next;
}

Flow applyCredential(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const CredentialRow& row = *rowIn(kCredentialRows, itemId(item));
    return row.password ? password(request, row, value, length) : userName(request, row, value, length);
}

// 7139: the ER destination's account emptied.
Flow resetErCredentials(ApplyRequest& request, ItemId, const char*, unsigned) {
    if (int status = request.halvorn().setUserName("")) {
        EvDebug::Error(request.tag(), "Error [%lu] returned by setUserName.", static_cast<unsigned long>(status));
        request.collect(Msg::GUIMSG_HJPROP_FAIL_UPASS);
        return Flow::Next;
    }
    char stored[256] = {};
    unsigned long size = sizeof stored;
    const int status = KZPassword().encrypt("", stored, &size) ? request.halvorn().setUserPassword(stored) : -1;
    if (status) {
        EvDebug::Error(request.tag(), "Error [%lu] returned by setUserPassword.", static_cast<unsigned long>(status));
        request.collect(Msg::GUIMSG_HJPROP_FAIL_UPASS);
        return Flow::Next;
    }
    request.afterSave([&request] {
        request.auditChange(0x550002D2, request.userName().c_str());
        request.alertChange(0x53000020);
    });
    return Flow::Next;
}

// 16003: SQL Server's Windows authentication.
Flow sqlWindowsAuthentication(ApplyRequest& request, ItemId, const char* value, unsigned length) {
    const uint32_t wanted = itemNumber(value, length);
    int stored = 0;
    if (int status = request.settings().getMSSQLUseWindowsAuth(stored); status && status != KZGP_NOT_FOUND) {
        EvDebug::DebugLvl(request.tag(), 8, "Unable to getMSSQLUseWindowsAuth, error [%d]", status);
        return fail(request, Failure::AnswerAndStop, Msg::GUIMSG_FAIL_MSSQL_AUTH);
    }
    if (static_cast<uint32_t>(stored) == wanted) return Flow::Next;
    if (int status = request.settings().setMSSQLUseWindowsAuth(static_cast<int>(wanted))) {
        EvDebug::Error(request.tag(), "Unable to setMSSQLUseWindowsAuth, error [%d]", status);
        return fail(request, Failure::AnswerAndStop, Msg::GUIMSG_FAIL_MSSQL_AUTH);
    }
    request.auditChange(0x550002FA);
    request.alertChange(0x53000127);
    request.push(wanted == 1 ? 0x53000131u : 0x53000132u);
    return Flow::Next;
}

const ApplyItem kCredentialItems[] = {
    {Item::ErCredentialsReset, resetErCredentials},
    {Item::SqlUseWindowsAuth, sqlWindowsAuthentication},
};

}  // namespace

namespace halvorn_apply {

ItemHandler credentialItem(uint32_t id) {
    return rowIn(kCredentialRows, id) ? applyCredential : handlerIn(kCredentialItems, id);
}

}  // namespace halvorn_apply
