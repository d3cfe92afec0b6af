// The quick-recovery snapshot items: the QR policy (which may move every
// volume of the subclient to another snapshot engine), the commands run
// around a snapshot, the account that runs them and the volume map. Every
// item refuses a subclient of another agent than the QR snapshot agents.

#include "catalogue/AppType.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/messages/Subclient.h"
#include "framework/LegacyFrame.h"
#include "platform/net/MessageInfo.h"
#include "platform/services/ReplicationMgr.h"
#include "subclient/ItemWriters.h"

#include <list>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
// Not given by the protocol: the change of the execution host, by client number.
constexpr uint32_t kExecHostChanged = 0x53000252;
constexpr uint32_t kUserNameChanged = 0x53000257;
constexpr size_t kReplyTextSize = 1024;

// Whether the request edits a QR subclient; otherwise `refusal` is logged.
bool qrAgent(SubclientEdit& edit, const char* refusal) {
    if (AppTypeSet::qrSnapshotAgents(edit.sc.m_appType)) return true;
    edit.event.Error(kTag, "%s", refusal);
    return false;
}

ReplicationSubclientConfiguration* qrSubclient(SubclientEdit& edit) {
    auto* qr = dynamic_cast<ReplicationSubclientConfiguration*>(edit.sc.m_appId.getSubclient());
    if (!qr) edit.event.Error(kTag, "Unable to get the QR subclient for item [%d]", static_cast<int>(edit.itemId));
    return qr;
}

void failureReply(SubclientEdit& edit, const char* text) { edit.sc.sendFailure(edit.request, text); }

// A text of the QR subclient: read, compared and written when it differs.
class QrText : public ItemWriter {
public:
    using Getter = int (ReplicationSubclientConfiguration::*)(std::string&, void*);
    using Setter = int (ReplicationSubclientConfiguration::*)(const std::string&, void*);

    QrText(Getter get, Setter set, uint32_t messageId, size_t offset, const char* refusal, const char* receipt,
           const char* failure)
        : m_get(get),
          m_set(set),
          m_messageId(messageId),
          m_offset(offset),
          m_refusal(refusal),
          m_receipt(receipt),
          m_failure(failure) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        if (!qrAgent(edit, m_refusal)) return ItemEnd::Fail;
        ReplicationSubclientConfiguration* qr = qrSubclient(edit);
        if (!qr) return ItemEnd::Fail;
        const std::string text = edit.text(m_offset);
        edit.event.DebugLvl(kTag, 7, m_receipt, text.c_str());
        std::string stored;
        (qr->*m_get)(stored, edit.tran());
        if (stored == text) return ItemEnd::Next;
        if (int rc = (qr->*m_set)(text, edit.tran())) {
            edit.event.Error(kTag, m_failure, rc);
            return ItemEnd::Fail;
        }
        edit.recordChange(m_messageId, stored, text);
        return ItemEnd::Next;
    }

private:
    Getter m_get;
    Setter m_set;
    uint32_t m_messageId;
    size_t m_offset;
    const char *m_refusal, *m_receipt, *m_failure;
};

#define QR_TEXT(NAME) &ReplicationSubclientConfiguration::get##NAME, &ReplicationSubclientConfiguration::set##NAME

const QrText kSnapCommand{QR_TEXT(SnapCommand),
                          0x53000253,
                          0,
                          "Only QRA subclients have a snap command.",
                          "Snapshot command received, %s",
                          "Unable to set the snap command, error [%d]"};
const QrText kUnsnapCommand{QR_TEXT(UnSnapCommand),
                            0x53000256,
                            0,
                            "Only QRA subclients have an unsnap command.",
                            "Unsnap command received, %s",
                            "Unable to set the unsnap command, error [%d]"};
const QrText kRecoveryScript{QR_TEXT(RecoveryScript),
                             0x53000254,
                             0,
                             "Only QRA subclients have a recovery script.",
                             "Recovery script received, %s",
                             "Unable to set the recovery script, error [%d]"};
const QrText kImportHost{QR_TEXT(DefaultImportHost),
                         0x53000255,
                         4,
                         "Only QRA subclients have a import snap default host.",
                         "Import Snapshot default host received, %s",
                         "Unable to set the import snap default host, error [%d]"};

#undef QR_TEXT

ItemEnd snapUserName(SubclientEdit& edit) {
    if (!qrAgent(edit, "Only QRA subclients have a snap user name.")) return ItemEnd::Fail;
    ReplicationSubclientConfiguration* qr = qrSubclient(edit);
    if (!qr) return ItemEnd::Fail;
    std::string name;
    unsigned long accountType = 0;
    if (!edit.names.decryptAndPrepForStorage(edit.request, edit.sc.m_itemBuffer.data(), edit.itemLength,
                                             EvExternal::kUserName, name, &accountType)) {
        edit.event.Error(kTag, "failed to decrypt the snap command user name");
        return ItemEnd::Fail;
    }
    edit.event.DebugLvl(kTag, 7, "Snap user name received, Acct Type = %ld", static_cast<long>(accountType));
    if (int rc = qr->setSnapCommandAccountType(accountType, edit.tran())) {
        edit.event.Error(kTag, "Unable to set the snap user acct. type, error [%d]", rc);
        return ItemEnd::Fail;
    }
    std::string stored;
    qr->getSnapCommandUserName(stored, edit.tran());
    if (stored == name) return ItemEnd::Next;
    // On the request's thread the write joins the request's transaction.
    if (int rc = qr->setSnapCommandUserName(name, nullptr)) {
        edit.event.Error(kTag, "Unable to set the snap user name, error [%d]", rc);
        return ItemEnd::Fail;
    }
    edit.recordChange(kUserNameChanged, stored, name);
    return ItemEnd::Next;
}

ItemEnd snapUserPassword(SubclientEdit& edit) {
    if (!qrAgent(edit, "Only QRA subclients have an snap password.")) return ItemEnd::Fail;
    ReplicationSubclientConfiguration* qr = qrSubclient(edit);
    if (!qr) return ItemEnd::Fail;
    edit.event.DebugLvl(kTag, 7, "Snap user password received");
    std::string clear;
    EvSubClient::TextBuffer stored{};
    unsigned long capacity = stored.size();
    const bool opened =
        edit.names.decryptAndPrepForStorage(edit.request, edit.sc.m_itemBuffer.data(), edit.itemLength,
                                            EvExternal::kPassword, clear, nullptr, &capacity, stored.data()) != 0;
    clear.assign(clear.size(), '\0');
    if (!opened) {
        edit.event.Error(kTag, "failed to decrypt the password");
        return ItemEnd::Fail;
    }
    if (int rc = qr->setSnapCommandPassword(stored.data(), edit.tran())) {
        edit.event.Error(kTag, "Unable to set the snap user password, error [%d]", rc);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

ItemEnd snapExecHost(SubclientEdit& edit) {
    if (!qrAgent(edit, "Only QRA subclients have a snap exec host.")) return ItemEnd::Fail;
    const int host = static_cast<int>(edit.number());
    edit.event.DebugLvl(kTag, 7, "Snap exec host received, Client Id = %d", host);
    ReplicationSubclientConfiguration* qr = qrSubclient(edit);
    if (!qr) return ItemEnd::Fail;
    int stored = 0;
    qr->getSnapCommandExecHost(stored, edit.tran());
    if (stored == host) return ItemEnd::Next;
    if (int rc = qr->setSnapCommandExecHost(host, edit.tran())) {
        edit.event.Error(kTag, "Unable to set the snap exec host, error [%d]", rc);
        return ItemEnd::Fail;
    }
    edit.recordChange(kExecHostChanged, stored, host);
    return ItemEnd::Next;
}

ItemEnd replicatedVolume(SubclientEdit& edit) {
    constexpr const char* refusal = "Only QRA subclients have an SNRVolume to Application mapping.";
    if (!qrAgent(edit, refusal)) {
        failureReply(edit, refusal);
        return ItemEnd::Fail;
    }
    EvSubClient::TextBuffer value{};
    const size_t length = std::min<size_t>(edit.itemLength + 1u, value.size());
    std::memcpy(value.data(), edit.sc.m_itemBuffer.data(), length);
    value[value.size() - 1] = '\0';
    ReplicationSubclientConfiguration* qr = qrSubclient(edit);
    if (!qr) return ItemEnd::Fail;
    char* text = value.data() + 4;
    char reason[kReplyTextSize] = "";
    // A map written in part is undone: the stored map stays whole.
    if (edit.undoneIfRefused([&] {
            return edit.sc.setVolumesForSubclient(qr, &edit.sc.m_volumeMapNotCleared, static_cast<int>(edit.number()),
                                                  text, static_cast<int>(std::strlen(text)), reason, nullptr, nullptr)
                       ? 0
                       : 1;
        }))
        failureReply(edit, reason);
    return ItemEnd::Next;
}

// The snapshot engine of QR policy `policyId`; false when it cannot be read.
bool policyEngine(int policyId, int32_t& engine) {
    QueryReplicationPolicyByIdArgs_t args;
    args.policyId = policyId;
    QueryReplicationPolicyByIdRet_t result;
    if (!ReplicationMgr::QueryReplicationPolicy(args, result)) return false;
    engine = result.policy.snapEngineId;
    return true;
}

// Every volume of the subclient's map gets the parameters of `engine`.
ItemEnd moveVolumesToEngine(SubclientEdit& edit, ReplicationSubclientConfiguration& qr, int32_t engine) {
    QuerySnapEngineInfo42Args_t engineArgs;
    engineArgs.snapEngineId = engine;
    QuerySnapEngineInfo42Ret_t engineInfo;
    if (!ReplicationMgr::QuerySnapEngineInfo(engineArgs, engineInfo)) {
        edit.event.Error(kTag, "Could not query Snap Engine information");
        return ItemEnd::Fail;
    }
    if (int rc = qr.initContent(edit.tran(), true, false)) {
        edit.event.Error(kTag, "Unable to retrieve the QR volume map, error [%d]", rc);
        return ItemEnd::Fail;
    }
    for (auto volume = qr.begin(); volume != qr.end(); qr.getNextVolItem(volume)) {
        QueryVolSnapParamsArgs_t args;
        args.volumeId = volume->first;
        QueryVolSnapParamsRet_t params;
        if (!ReplicationMgr::QueryVolSnapParams(args, params)) {
            edit.event.Error(kTag, "%s", params.errorText.c_str());
            return ItemEnd::Fail;
        }
        UpdateVolSnapParamsArgs_t update;
        update.params = params.params;
        update.params.snapEngineId = engine;
        std::string* texts[] = {&update.params.text1, &update.params.text2, &update.params.text3,
                                &update.params.text4, &update.params.text5, &update.params.text6};
        for (size_t i = 0; i < 6; ++i) *texts[i] = engineInfo.engine.texts[i];
        UpdateVolSnapParamsRet_t updated;
        if (!ReplicationMgr::UpdateVolSnapParam(update, updated, edit.sc.tran())) {
            edit.event.Error(kTag, "%s", updated.errorText.c_str());
            return ItemEnd::Fail;
        }
    }
    return ItemEnd::Next;
}

// The QR policy, on the request's transaction (the editor always holds one).
ItemEnd qrPolicy(SubclientEdit& edit) {
    if (!qrAgent(edit, "Only QRA subclients may have QR policies.")) return ItemEnd::Fail;
    ReplicationSubclientConfiguration* qr = qrSubclient(edit);
    if (!qr) return ItemEnd::Fail;
    std::list<unsigned long long> overlapping;
    if (int rc = qr->getOverlappingSubclients(overlapping, edit.tran())) {
        edit.event.Error(kTag, "Unable to retrieve list of subclients with overlapping content. Error [%d]", rc);
        return ItemEnd::Fail;
    }
    int current = 0;
    if (int rc = qr->getQRPolicyId(current, edit.tran()); rc && rc != kEntityNotFound) {
        edit.event.Error(kTag, "Unable to retrieve the subclient's QR Policy, error [%d]", rc);
        return ItemEnd::Fail;
    }
    const uint32_t wanted = edit.number();
    int32_t oldEngine = 0, newEngine = 0;
    if (current >= 1) {
        if (!policyEngine(current, oldEngine)) {
            edit.event.Error(kTag, "Could not retrieve QR policy information");
            return ItemEnd::Fail;
        }
        if (!policyEngine(static_cast<int>(wanted), newEngine)) {
            edit.event.Error(kTag, "Could not retrieve QR Policy information");
            return ItemEnd::Fail;
        }
        if (!overlapping.empty() && newEngine != oldEngine) {
            edit.event.Error(kTag, "Cannot update subclient's QR Policy because overlapping content was detected");
            char text[kReplyTextSize];
            edit.event.evPrintf(Msg::SnapshotEngineNotPolicyEngine, text, sizeof text, 0);
            failureReply(edit, text);
            return ItemEnd::Fail;
        }
    }
    if (int rc = qr->setQRPolicyId(wanted, edit.tran())) {
        edit.event.Error(kTag, "Unable to set the QR policy, error [%d]", rc);
        return ItemEnd::Fail;
    }
    if (oldEngine < 1 || oldEngine == newEngine) return ItemEnd::Next;
    return moveVolumesToEngine(edit, *qr, newEngine);
}

const ItemBody kQrPolicy{qrPolicy}, kSnapUserName{snapUserName}, kSnapUserPassword{snapUserPassword},
    kSnapExecHost{snapExecHost}, kReplicatedVolume{replicatedVolume};

constexpr const char* kFamily = "QR snapshot subclient items";

}  // namespace

std::vector<EditorItem> qrSnapshotItemRows() {
    return {
        {Item::QrPolicy, "QR_POLICY_ITEM", kFamily, &kQrPolicy},
        {Item::SnapCommand, "QR_SNAP_COMMAND_ITEM", kFamily, &kSnapCommand},
        {Item::UnsnapCommand, "QR_UNSNAP_COMMAND_ITEM", kFamily, &kUnsnapCommand},
        {Item::RecoveryScript, "QR_RECOVERY_SCRIPT_ITEM", kFamily, &kRecoveryScript},
        {Item::DefaultImportHost, "QR_IMPORT_SNAP_DEFAULT_HOST_ITEM", kFamily, &kImportHost},
        {Item::SnapCommandUser, "QR_SNAP_COMMAND_USER_NAME_ITEM", kFamily, &kSnapUserName},
        {Item::SnapCommandPassword, "QR_SNAP_COMMAND_USER_PASSWORD_ITEM", kFamily, &kSnapUserPassword},
        {Item::SnapCommandHost, "QR_SNAP_COMMAND_EXEC_HOST_ITEM", kFamily, &kSnapExecHost},
        {Item::ReplicatedVolume, "SNR_VOLUME_TO_APP_MAPPING_ITEM", kFamily, &kReplicatedVolume},
    };
}
