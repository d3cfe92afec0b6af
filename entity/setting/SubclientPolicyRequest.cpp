// The subclient policy request: one policy created, cloned, modified or
// deleted, backup sets attached or released at the end item, answered by a
// short reply stream or by one failure status.

#include "Db/Proc/sec_deleteSecurityAssociationsForEntity.h"
#include "Db/Proc/sec_setCreatorForEntity.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/ArchivingLookups.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientPolicies.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/deletion/ControlFrame.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/SubclientPolicyRights.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "platform/db/DBsupport.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/rows/UserRows.h"
#include "platform/entity/stores/SubclientPolicyStore.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/EvSecurityNew.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetSubclientPolicy";
constexpr auto kSetSubclientPolicy = LegacyFrame<NoRecord>::tagged(kTag).checksSession();

enum Operation : uint32_t { Create = 1, Delete = 2, Modify = 3, Clone = 115 };
using namespace SubclientPolicyRights;

constexpr uint32_t kRenamed = 0x530000A1;
constexpr int kChangeAudit = 0x54000090, kCreateAudit = 0x5400008D, kCloneAudit = 0x5400008E, kDeleteAudit = 0x54000091;
constexpr int kPolicyParam = 0x55000112, kRenameParam = 0x55000113, kAttachParam = 0x5500040C,
              kReleaseParam = 0x5500040D;
constexpr long kPolicyAlert = 1020, kChangeCondition = 7, kRefusalCondition = 12;
constexpr const char* kOwnerRole = "Subclient Policy Owner";
constexpr int kOwnerRoleFlags = 3;
constexpr size_t kRecordSize = LegacyCall::kCopyBufferSize - 1;

// The attach and release record: client at bytes 8-11, agent type at 12-15,
// backup set at 20-23.
struct BackupSetRecord {
    uint32_t unused[2], clientId, appType, instanceId, backupSetId;
};

class SubclientPolicyRequest {
public:
    explicit SubclientPolicyRequest(LegacyCall& call)
        : m_call(call), m_event(call.event()), m_security(call.requestValue()), m_audit(nullptr) {
        m_user = call.userId();
        m_userName = call.userName();
        m_event.setLocaleId(call.requestValue());
        m_alert.setCondition(kChangeCondition);
        m_alert.setWhomId(static_cast<long>(m_user), nullptr);
        m_audit.setGUIAuditOperation(kChangeAudit, static_cast<int>(m_user));
    }

    void run() {
        unsigned id = 0, length = 0;
        for (char* item = m_call.firstItem(&id, &length); item; item = m_call.nextItem(&id, &length)) {
            m_value = item;
            m_length = length;
            if (!apply(id)) return;  // answered
        }
        m_event.DebugLvl(kTag, 7, "success");
        long modified = 0;
        BackupSet(m_policyId).getmodifiedTime(modified);
        const bool newPolicy = m_operation == Create || m_operation == Clone;
        m_call.sendReply(ReplyCode::InstalledAgentCheck, [&](LegacyItems& items) {
            items.addInt(Item::Status, newPolicy ? m_policyId : 1);
            items.addInt(Item::BackupSetModifiedTime, static_cast<uint32_t>(modified));
        });
        if (m_alert.getEventMsgCount() != 0) m_alert.sendAlert(0, 0, 0);
        if (m_auditOperation != kChangeAudit) {
            m_audit.setGUIAuditOperation(m_auditOperation, static_cast<int>(m_user));
            auditParam(kPolicyParam, {m_policyName});
            m_audit.guiAudit(0);
        } else if (m_audited) {
            m_audit.guiAudit(0);
        }
    }

private:
    // False when the request has been answered and ends.
    bool apply(uint32_t id) {
        if (id == itemId(Item::SubclientPolicy)) return policyRecord();
        if (id == itemId(Item::SubclientPolicyAgentType))
            m_agentType = number();
        else if (id == itemId(Item::Description))
            m_description = text(0);
        else if (id == itemId(Item::AppTypeHeader)) {
            m_halvornId = number();
            m_alert.setAlert(kPolicyAlert, nullptr);
        } else if (id == itemId(Item::Operation))
            return operation();
        else if (id == itemId(Item::AssociatedBackupSet))
            return association(true);
        else if (id == itemId(Item::DisassociatedBackupSet))
            return association(false);
        else if (id == itemId(Item::SubclientPolicyType))
            m_event.DebugLvl(kTag, 6, "Recvd SUBCLIENT_POLICY_TYPE_ITEM");
        else if (id == itemId(Item::End))
            return endItem();
        return true;
    }

    uint32_t number() const {
        uint32_t value = 0;
        std::memcpy(&value, m_value, std::min<size_t>(m_length, sizeof value));
        return value;
    }
    std::string text(size_t offset) const {
        if (m_length <= offset) return {};
        return std::string(m_value + offset, strnlen(m_value + offset, m_length - offset));
    }

    bool policyRecord() {
        if (m_length > kRecordSize) {
            m_event.Error(kTag, "Subclient policy record of [%u] bytes is refused", m_length);
            return answer(m_event.evPrintf(Msg::SubclientPolicyRecordTooLong));
        }
        m_policyId = number();
        m_policyName = text(sizeof(uint32_t));
        auditParam(kPolicyParam, {m_policyName});
        return true;
    }

    bool operation() {
        m_operation = number();
        switch (m_operation) {
        case Create: return create();
        case Clone: return clone();
        case Delete: return remove();
        case Modify: return modify();
        default: return true;
        }
    }

    void auditParam(int messageId, std::initializer_list<std::string> texts) {
        EvMessageContainer container;
        container.SetMessageID(messageId, true);
        for (const std::string& t : texts) container << t.c_str();
        m_audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    }

    bool answer(const std::string& text) {
        m_call.answerStatus(0, text);
        return false;
    }
    bool operationFailed(const std::string& policyName) {
        m_event << getDBOperationName(m_operation).c_str() << policyName.c_str();
        return answer(m_event.evPrintf(Msg::SubclientPolicyOperationFailed));
    }
    // The texts are rendered before the arguments are given: rendering one takes the event's arguments.
    bool halvornRefused(unsigned long right) {
        const std::string rightText = m_event.evPrintf(right),
                          halvornText = m_event.evPrintf(Msg::GUIMSG_SECURITY_HALVORN);
        m_event << m_userName.c_str() << rightText.c_str() << halvornText.c_str();
        return answer(m_event.evPrintf(Msg::UserLacksPermission));
    }
    bool policyRefused(unsigned long right, const std::string& policyName) {
        return answer(refusal(m_event, m_userName, right, policyName));
    }

    bool allowedOnHalvorn() {
        bool permitted = false;
        EvSecurityNew(nullptr, static_cast<int>(m_event.getLocaleId()))
            .hasPermissionForUserOnEntity(permitted, CreatePolicy, static_cast<int>(m_user), 1,
                                          static_cast<int>(m_halvornId), 0, 0, 0, 0, 0, 0, 0, 0);
        return permitted;
    }
    bool allowedOnPolicy(int permission) { return allowed(permission, m_user, m_policyId, m_event.getLocaleId()); }

    bool createRefused() {
        m_event.Error(kTag, "User [%s] doesn't have [Create Subclient Policy] permission on [Halvorn] entity.",
                      m_userName.c_str());
        return halvornRefused(Msg::CreateSubclientPolicy);
    }
    // A new policy's name that another policy holds is refused: it would take
    // over that policy's creator record.
    bool storeFailed(int rc, const std::string& failureName) {
        if (rc != SubclientPolicyStore::kPolicyExists) return operationFailed(failureName);
        m_event << m_policyName.c_str();
        return answer(m_event.evPrintf(Msg::SubclientPolicyNameExists));
    }

    // A new policy commits with its creator and owner records, or leaves
    // nothing: `steps` answer their own failure.
    template <class Steps>
    bool wholly(const std::string& failureName, Steps&& steps) {
        FrameTransaction& tran = m_call.transaction();
        const TransactionScope scope(tran);
        if (int rc = tran.start()) {
            m_event.Error(kTag, "Failed to start transaction [%d]", rc);
            return answer(m_event.evPrintf(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT));
        }
        if (!steps()) return false;  // the transaction rolls back as it goes
        if (int rc = tran.commit()) {
            m_event.Error(kTag, "Error [%d] committing the new subclient policy [%s]", rc, m_policyName.c_str());
            return operationFailed(failureName);
        }
        return true;
    }

    bool create() {
        if (!allowedOnHalvorn()) return createRefused();
        if (m_agentType == 0) {
            m_event.Error(kTag, "Cannot create Subclient Policy without jOV type from GUI.");
            return operationFailed(m_policyName);
        }
        const bool created = wholly(m_policyName, [&] {
            std::string error;
            unsigned long id = 0;
            if (int rc = SubclientPolicyStore::create(m_policyName, m_agentType, id, nullptr, error)) {
                m_event.Error(kTag, "Failed to create ApplicationId; error [%d] %s", rc, error.c_str());
                return storeFailed(rc, m_policyName);
            }
            if (!takeNewPolicy(id, m_policyName)) return false;
            if (!m_description.empty()) {
                m_policy.setUserDescritpion(m_description);
                if (int rc = m_policy.update()) {
                    m_event.Error(kTag, "Error [%d] returned from setUserDescritpion.", rc);
                    return operationFailed(m_policyName);
                }
            }
            return recordCreator("Failed to set creator permissions for subclient policy[%s]", m_policyName);
        });
        if (created) m_auditOperation = kCreateAudit;
        return created;
    }

    bool clone() {
        const unsigned long sourceId = m_policyId;
        std::string sourceName;
        BackupSet source(sourceId);
        source.lookup();
        source.getBackupSetName(sourceName);
        if (!allowedOnHalvorn()) return createRefused();
        const bool cloned = wholly(sourceName, [&] {
            std::string error;
            unsigned long id = 0;
            if (int rc = SubclientPolicyStore::clone(sourceId, m_policyName, id, nullptr, error)) {
                m_event.Error(kTag, "Error [%d] returned from CloneSubclientPolicy. %s", rc, error.c_str());
                return storeFailed(rc, sourceName);
            }
            return takeNewPolicy(id, sourceName) &&
                   recordCreator("Failed to set creator permissions for cloned subclient policy[%s]", sourceName);
        });
        if (cloned) m_auditOperation = kCloneAudit;
        return cloned;
    }

    // The policy just stored becomes the request's, its creator the caller.
    bool takeNewPolicy(unsigned long id, const std::string& failureName) {
        m_policyId = static_cast<uint32_t>(id);
        m_policy = SubclientPolicy(id);
        if (int rc = m_policy.lookup()) {
            m_event.Error(kTag, "Error [%d] returned from lookup.", rc);
            return operationFailed(failureName);
        }
        std::string error;
        if (int rc = SubclientPolicyStore::setCreatorId(id, m_user, nullptr, error)) {
            m_event.Error(kTag, "Error [%d] returned from setSubclientPolicyCreatorId.", rc);
            return operationFailed(failureName);
        }
        return true;
    }

    bool recordCreator(const char* failureLine, const std::string& failureName) {
        std::optional<long long> role;
        std::string error;
        if (UserRows::roleId(kOwnerRoleFlags, kOwnerRole, role, error) || !role) {
            m_event.Error(kTag, "Failed to get role id from DB for '%s' role.", kOwnerRole);
            return operationFailed(failureName);
        }
        Sec_setCreatorForEntity creator(nullptr);
        creator.setValues(static_cast<int>(m_user), static_cast<int>(*role), "", 0, "", 3,
                          static_cast<int>(SubclientPolicyStore::kPolicyClient), 4, AppType::SubclientPolicy, 5,
                          KZ_DEFAULT_INSTANCE_ID, 6, static_cast<int>(m_policyId), 0, 0, 0, 0, 0);
        const int status = getOneRow(&creator, false, -1, 0);
        if ((status != 0 && status != 100) || (status == 0 && creator.getDataPtr()->errorCodeOutput != 0)) {
            m_event.Error(kTag, failureLine, m_policyName.c_str());
            return operationFailed(failureName);
        }
        return true;
    }

    bool remove() {
        if (!allowedOnPolicy(DeletePolicy)) {
            m_event.Error(kTag,
                          "User [%s] doesn't have [Delete Subclient Policy] permission on [%s] [Subclient Policy].",
                          m_userName.c_str(), m_policyName.c_str());
            return policyRefused(Msg::DeleteSubclientPolicy, m_policyName);
        }
        m_policy = SubclientPolicy(m_policyId);
        FrameTransaction& tran = m_call.transaction();
        const TransactionScope scope(tran);
        if (int rc = tran.start()) {
            m_event.Error(kTag, "Failed to start transaction [%d]", rc);
            return answer(m_event.evPrintf(Msg::GUIMSG_APPMGR_DEL_SUBCLIENT));
        }
        std::vector<unsigned long> followers;
        std::string error;
        if (int rc = SubclientPolicyStore::followers(m_policyId, followers, tran, error)) {
            m_event.Error(kTag, "Error [%d] reading the backup sets of subclient policy [%s]: %s", rc,
                          m_policyName.c_str(), error.c_str());
            tran.rollback();
            return operationFailed(m_policyName);
        }
        if (!followers.empty()) {
            m_event.Error(kTag, "Subclient policy [%s] is followed by [%d] backup sets", m_policyName.c_str(),
                          static_cast<int>(followers.size()));
            tran.rollback();
            m_event << m_policyName.c_str();
            return answer(m_event.evPrintf(Msg::SubclientPolicyFollowedByBackupSets));
        }
        if (int rc = SubclientPolicyStore::remove(m_policyId, tran, error)) {
            m_event.Error(kTag, "Error [%d] returned from remove: %s", rc, error.c_str());
            tran.rollback();
            return operationFailed(m_policyName);
        }
        Sec_deleteSecurityAssociationsForEntity associations(tran);
        associations.setValues(3, static_cast<int>(SubclientPolicyStore::kPolicyClient), 4, AppType::SubclientPolicy, 5,
                               KZ_DEFAULT_INSTANCE_ID, 6, static_cast<int>(m_policyId), 0, 0);
        const int status = getOneRow(&associations, false, -1, 0);
        if (status != 0 && status != 100) {
            m_event.Error(kTag, "Failed to delete security entry from DB for subclient policy[%s]",
                          m_policyName.c_str());
            tran.rollback();
            return operationFailed(m_policyName);
        }
        if (int rc = tran.commit()) {
            m_event.Error(kTag, "Error [%d] committing the removal of subclient policy [%s]", rc, m_policyName.c_str());
            return operationFailed(m_policyName);
        }
        m_auditOperation = kDeleteAudit;
        return true;
    }

    bool modify() {
        if (m_policyId == 0) return true;
        m_mayEdit = allowedOnPolicy(EditPolicy);
        m_mayAssociate = allowedOnPolicy(EditAssociations);
        m_policy = SubclientPolicy(m_policyId);
        std::string storedName, storedDescription;
        if (int rc = m_policy.lookup(); rc || (rc = m_policy.getBackupSetName(storedName))) {
            m_event.Error(kTag, "Error [%d] returned from getSubclientPolicyName.", rc);
            return operationFailed(m_policyName);
        }
        if (int rc = m_policy.getUserDescritpion(storedDescription); rc && rc != kEntityNotFound) {
            m_event.Error(kTag, "Error [%d] returned from getUserDescritpion.", rc);
            return operationFailed(storedName);
        }
        const bool renamed = m_policyName != storedName, described = m_description != storedDescription;
        if ((renamed || described) && !m_mayEdit) {
            m_event.Error(kTag, "User [%s] doesn't have [Edit Subclient Policy] permission on [%s] [Subclient Policy].",
                          m_userName.c_str(), storedName.c_str());
            return policyRefused(Msg::GUIMSG_PERMISSION_SUBCLIENT_POLICY_EDIT, storedName);
        }
        if (renamed) {
            if (int rc = m_policy.setBackupSetName(m_policyName)) {
                m_event.Error(kTag, "Error [%d] returned from setSubclientPolicyName.", rc);
                return operationFailed(storedName);
            }
            m_alert.SetComments(kRenamed);
            m_alert << m_policyName << storedName;
            auditParam(kRenameParam, {storedName, m_policyName});
            m_audited = true;
        }
        if (described) {
            if (int rc = m_policy.setUserDescritpion(m_description)) {
                m_event.Error(kTag, "Error [%d] returned from setUserDescritpion.", rc);
                return operationFailed(storedName);
            }
        }
        return true;
    }

    bool association(bool attach) {
        if (!m_mayAssociate) {
            m_event.Error(kTag,
                          "User [%s] doesn't have [Edit Subclient Policy Associations] permission on [%s] [Subclient "
                          "Policy].",
                          m_userName.c_str(), m_policyName.c_str());
            return policyRefused(Msg::EditSubclientPolicyAssociations, m_policyName);
        }
        BackupSetRecord record{};
        std::memcpy(&record, m_value, std::min<size_t>(m_length, sizeof record));
        if (attach)
            m_event.DebugLvl(kTag, 6, "Recvd SCHED_ASSOC_ITEM for backupset [%d] scp [%d]",
                             static_cast<int>(record.backupSetId), static_cast<int>(m_policyId));
        else
            m_event.DebugLvl(kTag, 6, "Recvd SCHED_DISASSOC_ITEM for backupset [%d]",
                             static_cast<int>(record.backupSetId));
        // The backup set's own client and agent, not the item's.
        unsigned long clientId = 0, appType = 0;
        if (!backupSetOwner(record.backupSetId, clientId, appType)) {
            m_event.Error(kTag, "Failed to get apptype id from DB for backupset [%d].",
                          static_cast<int>(record.backupSetId));
            m_event << getDBOperationName(m_operation).c_str() << m_policyName.c_str();
            return answer(m_event.evPrintf(Msg::SubclientPolicyOperationFailed));
        }
        if (!m_security.canManageMorvane(m_user, static_cast<long>(m_halvornId), static_cast<long>(clientId),
                                         static_cast<long>(appType), KZ_DEFAULT_INSTANCE_ID,
                                         static_cast<long>(record.backupSetId), 0)) {
            const std::string refusal = m_security.getResponseString();
            m_event.Error(kTag, "%s", refusal.c_str());
            m_call.answerStatus(0, refusal);
            m_alert.setCondition(kRefusalCondition);
            m_alert.setComment(refusal);
            m_alert.sendAlert(0, 0, 0);
            return false;
        }
        BackupSet backupSet(record.backupSetId);
        backupSet.lookup();
        std::string clientName, backupSetName;
        KZClient(clientId).getName(clientName);
        backupSet.getBackupSetName(backupSetName);
        if (attach) {
            int following = 0;
            backupSet.getSubclientPolicyId(following);
            if (following == 0) m_attach.push_back(record.backupSetId);
        } else {
            m_release.push_back(record.backupSetId);
        }
        auditParam(attach ? kAttachParam : kReleaseParam, {clientName, backupSetName});
        m_audited = true;
        return true;
    }

    bool endItem() {
        if (m_policyId == 0) return true;
        if (!setPolicyOf(m_attach, m_policyId) || !setPolicyOf(m_release, 0)) return operationFailed(m_policyName);
        if (m_operation != Delete) {
            if (int rc = m_policy.update()) {
                m_event.Error(kTag, "Error [%d] returned from update.", rc);
                return operationFailed(m_policyName);
            }
        }
        return true;
    }

    // False when a backup set's policy cannot be stored; the ones before it keep theirs.
    bool setPolicyOf(const std::vector<unsigned long>& backupSets, unsigned long policyId) {
        for (unsigned long id : backupSets) {
            BackupSet backupSet(id);
            backupSet.lookup();
            int rc = backupSet.setSubclientPolicyId(static_cast<int>(policyId));
            if (rc == 0) rc = backupSet.update();
            if (rc != 0) {
                m_event.Error(kTag, "Error [%d] setting the subclient policy [%lu] of backup set [%lu]", rc, policyId,
                              id);
                return false;
            }
        }
        return true;
    }

    LegacyCall& m_call;
    EvEvent& m_event;
    EvSecurityCheck m_security;
    EvAlertEx m_alert;
    EvGuiAudit m_audit;
    unsigned long m_user = 0;
    std::string m_userName;
    const char* m_value = nullptr;
    unsigned m_length = 0;
    uint32_t m_policyId = 0, m_agentType = 0, m_halvornId = 0, m_operation = 0;
    std::string m_policyName, m_description;
    SubclientPolicy m_policy{0};
    bool m_mayEdit = false, m_mayAssociate = false, m_audited = false;
    int m_auditOperation = kChangeAudit;
    std::vector<unsigned long> m_attach, m_release;
};

}  // namespace

void EntitySettingHandlers::onMsgSetSubclientPolicy(MessageInfo* info) {
    runLegacyFrame(*this, kSetSubclientPolicy, info, [&](LegacyCall& call, const NoRecord&) {
        SubclientPolicyRequest(call).run();
        return 0L;
    });
}
