// The apply request's items of the DR backup subclient (the central
// server's subclient of application type 1000): its four pre and post
// commands, the user that runs them and its password, the pre/post options
// and the VSS switch. The subclient is found once per request.

#include "Db/Tbl/APP_Application.h"
#include "catalogue/AppType.h"
#include "catalogue/items/HalvornProperties.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Halvorn.h"
#include "framework/LegacyFrame.h"
#include "halvorn/HalvornApply.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"

#include <string>

using namespace halvorn_apply;

namespace {

// The DR backup subclient, looked up on first use; 0, after the failure is
// collected with `text`, when there is none.
unsigned long drBackupSubclient(ApplyRequest& request, unsigned long text, const char* missingLine) {
    unsigned long& subclient = request.drBackupSubclient();
    if (subclient) return subclient;
    APP_Application applications(nullptr);
    applications.setWhere("(appTypeId = %d)", static_cast<int>(AppType::DisasterRecovery));
    if (int status = applications.openCursor()) {
        EvDebug::Error(request.tag(), "APP_application::openCursor() failed error [%d/%s].", status,
                       applications.getErrorStr(status).c_str());
        request.collect(text);
        return 0;
    }
    if (int status = applications.fetchCursor(); status && status != 100) {
        EvDebug::Error(request.tag(), "APP_application::fetchCursor() failed error [%d/%s].", status,
                       applications.getErrorStr(status).c_str());
        applications.closeCursor();
        request.collect(text);
        return 0;
    } else if (status == 0) {
        subclient = static_cast<unsigned long>(applications.getDataPtr()->id);
    }
    applications.closeCursor();
    if (!subclient) {
        EvDebug::Error(request.tag(), "%s", missingLine);
        request.collect(text);
    }
    return subclient;
}

constexpr const char* kNoPrePostSubclient =
    "Unable to get default subclient for DR Backup.  Cannot save PrePost Props.";

unsigned long prePostSubclient(ApplyRequest& request) {
    return drBackupSubclient(request, Msg::GUIMSG_HJPROP_FAIL_DR_BACKUP_PREPOST, kNoPrePostSubclient);
}

struct CommandRow {
    ItemId item;
    int kind;
    bool post;
    int audit;
    unsigned long alert;
};

const CommandRow kCommandRows[] = {
    {Item::SetPreScanCommand, KZ_PRECOMMAND_IFIND, false, 0x550002F2, 0x5300003D},
    {Item::SetPostScanCommand, KZ_POSTCOMMAND_IFIND, true, 0x550002F3, 0x5300003E},
    {Item::SetPreBackupCommand, KZ_PRECOMMAND_BACKUP, false, 0x550002F4, 0x5300003F},
    {Item::SetPostBackupCommand, KZ_POSTCOMMAND_BACKUP, true, 0x550002F5, 0x53000040},
};

Flow command(ApplyRequest& request, ItemId item, const char* value, unsigned length) {
    const CommandRow* row = rowIn(kCommandRows, itemId(item));
    const std::string wanted = length > 4 ? itemText(value + 4, length - 4, length) : std::string();
    const unsigned long id = prePostSubclient(request);
    if (!id) return Flow::Next;
    SubclientConf subclient(id);
    std::string stored;
    const int read =
        row->post ? subclient.getPostCommand(row->kind, stored) : subclient.getPreCommand(row->kind, stored);
    if (read && read != kEntityNotFound) {
        EvDebug::Error(request.tag(),
                       row->post ? "Unable to getPostCommand, error [%d]" : "Unable to getPreCommand, error [%d]",
                       read);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_DR_BACKUP_PREPOST);
        return Flow::Next;
    }
    if (stored == wanted) return Flow::Next;
    if (int status =
            row->post ? subclient.addPostCommand(row->kind, wanted) : subclient.addPreCommand(row->kind, wanted)) {
        EvDebug::Error(request.tag(),
                       row->post ? "Unable to addPostCommand, error [%d]" : "Unable to addPreCommand, error [%d]",
                       status);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_DR_BACKUP_PREPOST);
        return Flow::Next;
    }
    request.auditChange(row->audit, stored.c_str(), wanted.c_str());
    request.alertChange(row->alert, stored, wanted);
    return Flow::Next;
}

// The pre/post user's failures answer and stop the request.
Flow userFailed(ApplyRequest& request, const char* line, int status) {
    EvDebug::Error(request.tag(), line, status);
    return request.answerAndStop(Msg::GUIMSG_FLR_CONFIG_FAILED);
}

Flow prePostUser(ApplyRequest& request, ItemId, const char* value, unsigned length) {
    std::string wantedName;
    unsigned long wantedUse = 0;
    if (!EvExternal(0).decryptAndPrepForStorage(request.call().info(), value, length, EvExternal::kUserName, wantedName,
                                                &wantedUse)) {
        EvDebug::Error(request.tag(), "%s", "failed to decrypt user name");
        return request.answerAndStop(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    const unsigned long id = prePostSubclient(request);
    if (!id) return Flow::Next;
    SubclientConf subclient(id);
    std::string storedName;
    if (int status = subclient.getPrePostUserName(storedName); status && status != kEntityNotFound)
        return userFailed(request, "Unable to getPrePostUserName, error [%d]", status);
    if (storedName != wantedName) {
        if (int status = subclient.setPrePostUserName(wantedName))
            return userFailed(request, "Unable to setPrePostUserName, error [%d]", status);
        request.alertChange(0x53000041);
    }
    int storedUse = 0;
    if (int status = subclient.getUsePrePostUser(storedUse); status && status != kEntityNotFound)
        return userFailed(request, "Unable to getUsePrePostUser, error [%d]", status);
    if (static_cast<unsigned long>(storedUse) == wantedUse) return Flow::Next;
    if (int status = subclient.setUsePrePostUser(static_cast<int>(wantedUse)))
        return userFailed(request, "Unable to setUsePrePostUser, error [%d]", status);
    request.auditChange(0x550002F6, request.userName().c_str());
    request.alertChange(0x53000042);
    request.push(wantedUse ? 0x53000059 : 0x5300005A);
    return Flow::Next;
}

Flow prePostPassword(ApplyRequest& request, ItemId, const char* value, unsigned length) {
    SealedPassword password;
    if (!password.open(request, value, length)) {
        EvDebug::Error(request.tag(), "%s", "failed to decrypt password");
        return request.answerAndStop(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    const unsigned long id = prePostSubclient(request);
    if (!id) return Flow::Next;
    SubclientConf subclient(id);
    std::string stored;
    if (int status = subclient.getPrePostUserPassword(stored); status && status != kEntityNotFound)
        return userFailed(request, "Error [%d] returned from getPrePostUserPassword.", status);
    bool same = false;
    if (!EvExternal(0).compareToOldPassword(stored, password.clear(), same)) {
        // A stored password that cannot be compared is not silently kept.
        EvDebug::Error(request.tag(), "%s", "Unable to compare passwords.");
        return request.answerAndStop(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    if (same) return Flow::Next;
    if (int status = subclient.setPrePostUserPassword(password.storedForm()))
        return userFailed(request, "Error [%d] returned from setPrePostUserPassword", status);
    request.auditChange(0x550002F7, request.userName().c_str());
    request.alertChange(0x53000043);
    return Flow::Next;
}

Flow prePostOptions(ApplyRequest& request, ItemId, const char* value, unsigned length) {
    const uint32_t bits = itemNumber(value, length);
    const int option = (bits & 0x1 ? 1 : 0) + (bits & 0x2 ? 2 : 0);
    const unsigned long id = prePostSubclient(request);
    if (!id) return Flow::Next;
    SubclientConf subclient(id);
    // The option is staged on the entity; update() writes it.
    int status = subclient.setPrePostOption(option);
    if (status == 0) status = subclient.update();
    if (status) {
        EvDebug::Error(request.tag(), "Error [%lu] returned from setPrePostOption", static_cast<unsigned long>(status));
        request.collect(Msg::GUIMSG_HJPROP_FAIL_DR_BACKUP_PREPOST);
        return Flow::Next;
    }
    request.auditChange(0x550002F8, request.userName().c_str());
    return Flow::Next;
}

Flow useVss(ApplyRequest& request, ItemId, const char* value, unsigned length) {
    const bool wanted = itemNumber(value, length) != 0;
    const unsigned long id =
        drBackupSubclient(request, Msg::GUIMSG_HJPROP_FAIL_DR_BACKUP_USEVSS,
                          "Unable to get subclient for DR Backup.  Cannot save isUseVSSEnabled Props.");
    if (!id) return Flow::Next;
    Subclient subclient(id);
    bool stored = false;
    if (int status = subclient.isUseVSSEnabled(stored); status && status != kEntityNotFound) {
        EvDebug::Error(request.tag(), "Unable to isUseVSSEnabled, error [%d]", status);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_DR_BACKUP_USEVSS);
        return Flow::Next;
    }
    if (stored == wanted) return Flow::Next;
    if (int status = subclient.setUseVSSEnabled(wanted)) {
        EvDebug::Error(request.tag(), "Unable to setUseVSSEnabled, error [%d]", status);
        request.collect(Msg::GUIMSG_HJPROP_FAIL_DR_BACKUP_USEVSS);
        return Flow::Next;
    }
    request.auditChange(0x55000572, stored ? 1 : 0, wanted ? 1 : 0);
    request.alertChange(0x530005DA, stored ? 1 : 0, wanted ? 1 : 0);
    return Flow::Next;
}

const ApplyItem kDrBackupItems[] = {
    {Item::SetPreScanCommand, command},
    {Item::SetPostScanCommand, command},
    {Item::SetPreBackupCommand, command},
    {Item::SetPostBackupCommand, command},
    {Item::PrePostUser, prePostUser},
    {Item::PrePostUserPassword, prePostPassword},
    {Item::DrBackupPrePostOptions, prePostOptions},
    {Item::DrBackupUsesVss, useVss},
};

}  // namespace

namespace halvorn_apply {

ItemHandler drBackupItem(uint32_t id) { return handlerIn(kDrBackupItems, id); }

}  // namespace halvorn_apply
