// The pre- and post-process commands of a subclient and the account they run
// under. The commands are stored through the request's application id, once
// all six entity items named the subclient; the run-as account through the
// agent's configuration. Secrets arrive sealed for the console's connection
// and are never logged or recorded.

#include "catalogue/AppType.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientLookup.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/DatabaseItemSupport.h"
#include "subclient/EditorItems.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Pre- and post-process command items";

// Resolves the request's application id from the six entity items; false
// drops the item, `failed` takes the failure exit.
bool resolveSubclient(SubclientEdit& edit, const char* logName, bool& failed) {
    EvSubClient& sc = edit.sc;
    failed = false;
    if (sc.m_appIdResolved) return true;
    const struct {
        bool got;
        const char* what;
    } marks[] = {
        {sc.m_gotCell, "halvorn"},      {sc.m_gotClient, "client"},          {sc.m_gotAppType, "application type"},
        {sc.m_gotInstance, "instance"}, {sc.m_gotBackupSetId, "backup set"}, {sc.m_gotSubclientId, "sub-client"}};
    for (const auto& mark : marks) {
        if (!mark.got) {
            edit.event.Error(kTag, "No %s specified (%s).", mark.what, logName);
            return false;
        }
    }
    sc.setIdentity(sc.requestNumbers(true));
    if (sc.m_appId.getApplicationId(sc.tran()) != 0) {
        logApplicationIdFailure(edit.event, kTag, sc);
        failed = true;
        return false;
    }
    sc.m_appIdResolved = 1;
    return true;
}

// One of the four command items: its kind, whether it is a post command,
// its record id and its names in the log texts.
class CommandItem : public ItemWriter {
public:
    CommandItem(int kind, bool post, uint32_t messageId, const char* logName, const char* failure)
        : m_kind(kind), m_post(post), m_messageId(messageId), m_logName(logName), m_failure(failure) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        EvSubClient& sc = edit.sc;
        if (edit.subclientPolicyId != 0) return ItemEnd::Next;
        // The command and its NUL must fit a text buffer of the request.
        if (edit.itemLength >= EvSubClient::kTextSize) {
            edit.event.Error(kTag, "Command of %u bytes does not fit its buffer (%s); the item is ignored.",
                             edit.itemLength, m_logName);
            return ItemEnd::Next;
        }
        bool failed = false;
        if (!resolveSubclient(edit, m_logName, failed)) return failed ? ItemEnd::Fail : ItemEnd::Next;
        const std::string command = edit.text(4);
        std::string stored;
        if (m_post)
            sc.m_appId.getPostCommand(m_kind, stored, sc.tran());
        else
            sc.m_appId.getPreCommand(m_kind, stored, sc.tran());
        if (stored == command) return ItemEnd::Next;
        int changed = 0;
        const int rc = m_post ? sc.m_appId.addPostCommand(m_kind, command, sc.tran(), &changed)
                              : sc.m_appId.addPreCommand(m_kind, command, sc.tran(), &changed);
        if (rc) edit.event.Error(kTag, "%s", m_failure);
        if (sc.m_gotSubclientId && changed) edit.recordChange(m_messageId, stored.c_str(), command.c_str());
        return ItemEnd::Next;
    }

private:
    int m_kind;
    bool m_post;
    uint32_t m_messageId;
    const char* m_logName;
    const char* m_failure;
};

const CommandItem kPreScan{KZ_PRECOMMAND_IFIND, false, 0x5300025B, "SUB_CLIENT_PREIFIND_SET_ITEM",
                           "Add PreIFind Command Failed\n"};
const CommandItem kPostScan{KZ_POSTCOMMAND_IFIND, true, 0x5300025C, "SUB_CLIENT_POSTIFIND_SET_ITEM",
                            "Add PostIFind Command Failed\n"};
const CommandItem kPreBackup{KZ_PRECOMMAND_BACKUP, false, 0x5300025D, "SUB_CLIENT_PREBACKUP_SET_ITEM",
                             "Add PreBackup Command Failed\n"};
const CommandItem kPostBackup{KZ_POSTCOMMAND_BACKUP, true, 0x5300025E, "SUB_CLIENT_POSTBACKUP_SET_ITEM",
                              "Add PostBackup Command Failed\n"};

// The configuration that keeps the run-as account.
SubclientConf* runAsConf(SubclientEdit& edit) {
    return edit.sc.returnSubclientConfByApptype(edit.sc.m_appType, edit.sc.m_backupSetId);
}

ItemEnd runAsUserItem(SubclientEdit& edit) {
    constexpr uint32_t kUserChanged = 0x530002BB, kUseUserOn = 0x530002BE, kUseUserOff = 0x530002BF;
    if (edit.subclientPolicyId != 0 || edit.sc.m_appType == AppType::Documentum) return ItemEnd::Next;
    std::string name;
    unsigned long useUser = 0;
    if (!edit.names.decryptAndPrepForStorage(edit.request, edit.sc.m_itemBuffer.data(), edit.itemLength,
                                             EvExternal::kUserName, name, &useUser)) {
        edit.event.Error(kTag, "failed to decrypt user name");
        return ItemEnd::Next;
    }
    SubclientConf* conf = runAsConf(edit);
    if (!conf) return ItemEnd::Next;
    std::string stored;
    if (int rc = conf->getPrePostUserName(stored, edit.tran()); rc && rc != kEntityNotFound)
        edit.event.Error(kTag, "Error [%d] returned from getPrePostUserName.", rc);
    // A refused write is undone and logged, and the edit goes on with nothing recorded.
    if (stored != name) {
        if (edit.undoneIfRefused([&] { return conf->setPrePostUserName(name, edit.tran()); }))
            edit.event.Error(kTag, "Unable to set [%d] [%s] = [%s]", static_cast<int>(edit.itemId),
                             getMessageName(static_cast<int>(edit.itemId)), name.c_str());
        else
            edit.recordChange(kUserChanged, stored.c_str(), name.c_str());
    }
    bool storedUse = false;
    if (int rc = conf->getUsePrePostUser(storedUse, edit.tran()); rc && rc != kEntityNotFound)
        edit.event.Error(kTag, "Error [%d] returned from getUsePrePostUser.", rc);
    if (static_cast<unsigned long>(storedUse) == useUser) return ItemEnd::Next;
    if (int rc = edit.undoneIfRefused([&] { return conf->setUsePrePostUser(static_cast<int>(useUser), edit.tran()); }))
        edit.event.Error(kTag, "Error [%d] returned from setUsePrePostUser.", rc);
    else
        edit.recordFlag(useUser ? kUseUserOn : kUseUserOff, true);
    return ItemEnd::Next;
}

ItemEnd runAsPasswordItem(SubclientEdit& edit) {
    constexpr uint32_t kPasswordChanged = 0x530002C0;
    if (edit.subclientPolicyId != 0 || edit.sc.m_appType == AppType::Documentum) return ItemEnd::Next;
    database_items::PreparedPassword password(edit);
    if (!password.prepared) return ItemEnd::Next;
    SubclientConf* conf = runAsConf(edit);
    if (!conf) return ItemEnd::Next;
    std::string stored;
    if (int rc = conf->getPrePostUserPassword(stored, edit.tran()); rc && rc != kEntityNotFound) {
        edit.event.Error(kTag, "Error [%d] returned from getPrePostUserPassword.", rc);
        return ItemEnd::Next;
    }
    bool same = false;
    if (!edit.names.compareToOldPassword(stored, password.clear, same)) {
        edit.event.Error(kTag, "Unable to compare passwords.");
        return ItemEnd::Next;
    }
    if (same) return ItemEnd::Next;
    if (int rc = edit.undoneIfRefused([&] { return conf->setPrePostUserPassword(password.storedForm, edit.tran()); })) {
        edit.event.Error(kTag, "Error [%d] returned from setPrePostUserPassword", rc);
        return ItemEnd::Next;
    }
    // The change is recorded by its message alone.
    edit.sc.m_alert.SetComments(kPasswordChanged);
    edit.sc.m_alert << 0;
    edit.auditContainer.SetMessageID(static_cast<int>(kPasswordChanged), true);
    edit.sc.m_audit.addGUIAuditParam(edit.auditContainer, 0, 0, nullptr, nullptr);
    return ItemEnd::Next;
}

const ItemBody kRunAsUser{runAsUserItem}, kRunAsPassword{runAsPasswordItem};

}  // namespace

std::vector<EditorItem> commandItemRows() {
    return {
        {Item::SetPreScanCommand, "SUB_CLIENT_PREIFIND_SET_ITEM", kFamily, &kPreScan},
        {Item::SetPostScanCommand, "SUB_CLIENT_POSTIFIND_SET_ITEM", kFamily, &kPostScan},
        {Item::SetPreBackupCommand, "SUB_CLIENT_PREBACKUP_SET_ITEM", kFamily, &kPreBackup},
        {Item::SetPostBackupCommand, "SUB_CLIENT_POSTBACKUP_SET_ITEM", kFamily, &kPostBackup},
        {Item::PrePostUser, "SUB_CLIENT_PRE_POST_USER_NAME_ITEM", kFamily, &kRunAsUser},
        {Item::PrePostUserPassword, "SUB_CLIENT_PRE_POST_USER_PASSWORD_ITEM", kFamily, &kRunAsPassword},
    };
}
