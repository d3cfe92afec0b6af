// The subclient policy of a list of backup sets: each entry moves its backup
// set to the policy it names, or releases it (policy 0). Entries before a
// refused one keep their change; each entry's change is whole.

#include "catalogue/messages/EntitySetting.h"
#include "entity/deletion/ControlFrame.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/SubclientPolicyRights.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/stores/SubclientPolicyStore.h"
#include "platform/event/EvAlertEx.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgAssociateSubclientPolicy";
constexpr auto kAssociateSubclientPolicy =
    XmlFrame::console(kTag).sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem);

constexpr long kHalvorn = 2, kRefusalCondition = 12, kRefused = 12;
constexpr uint32_t kModify = 3;

using Entry = EVGui::BackupsetSCPolicyAssociation;
namespace EntryField = EVGui::BackupsetSCPolicyAssociationFields;
namespace SubclientField = KzEntities::SubClientEntityFields;

class PolicyAssociation {
public:
    explicit PolicyAssociation(XmlCall& call)
        : m_call(call), m_userName(call.info->userName, strnlen(call.info->userName, sizeof call.info->userName)) {}

    // 0 when every entry was applied or skipped, else the entry's answer.
    long apply(Entry& entry) {
        auto* subclient = entry.getObjectAccessor<KzEntities::SubClientEntity>(false, EntryField::subclient);
        if (!subclient || !subclient->isSet(SubclientField::backupSetId)) {
            EvDebug::Error(kTag, "Error missing backupset Id");
            return 0;
        }
        const auto backupSetId = static_cast<unsigned long>(subclient->getint64(SubclientField::backupSetId));
        auto* policy = entry.getObjectAccessor<KzEntities::SubclientPolicyEntity>(false, EntryField::subclientPolicy);
        const unsigned long policyId = policy ? static_cast<unsigned long>(policy->getint64(
                                                    KzEntities::SubclientPolicyEntityFields::subclientPolicyId))
                                              : 0;
        // The rights are those on the backup set's own client, not the entry's.
        unsigned long clientId = 0, appType = 0;
        if (!SubclientPolicyRights::backupSetOwner(backupSetId, clientId, appType)) {
            m_call.event << std::to_string(backupSetId).c_str();
            return m_call.fail(Msg::BackupSetNotExist);
        }
        if (policyId != 0 && !SubclientPolicyStore::exists(policyId, nullptr)) {
            m_call.event << std::to_string(policyId).c_str();
            return m_call.fail(Msg::SubclientPolicyNotExist);
        }
        if (!m_call.security.canManageMorvane(m_call.userId, kHalvorn, static_cast<long>(clientId),
                                              static_cast<long>(appType), KZ_DEFAULT_INSTANCE_ID,
                                              static_cast<long>(backupSetId), 0))
            return refuse(m_call.security.getResponseString());
        int following = 0;
        if (int rc = BackupSet(backupSetId).getSubclientPolicyId(following)) {
            EvDebug::Error(kTag, "Error [%d] reading the subclient policy of backup set [%lu]", rc, backupSetId);
            m_call.event << getDBOperationName(kModify).c_str() << policyName(policyId).c_str();
            return m_call.fail(Msg::SubclientPolicyOperationFailed);
        }
        const auto current = static_cast<unsigned long>(following);
        for (unsigned long touched : {current, policyId}) {
            if (touched == 0 || mayAssociate(touched)) continue;
            return refuse(SubclientPolicyRights::refusal(m_call.event, m_userName, Msg::EditSubclientPolicyAssociations,
                                                         policyName(touched)));
        }
        return move(backupSetId, current, policyId);
    }

private:
    bool mayAssociate(unsigned long policyId) {
        return SubclientPolicyRights::allowed(SubclientPolicyRights::EditAssociations, m_call.userId, policyId,
                                              m_call.event.getLocaleId());
    }

    static std::string policyName(unsigned long policyId) {
        std::string name;
        BackupSet policy(policyId);
        policy.lookup();
        policy.getBackupSetName(name);
        return name;
    }

    // A backup set that follows another policy is released from it first;
    // both writes stand or fall together.
    long move(unsigned long backupSetId, unsigned long current, unsigned long policyId) {
        if (current == policyId) return 0;
        FrameTransaction& tran = m_call.transaction();
        int rc = tran.start();
        if (rc == 0 && current != 0) rc = BackupSet(backupSetId).setSubclientPolicyId(0);
        if (rc == 0 && policyId != 0) rc = BackupSet(backupSetId).setSubclientPolicyId(static_cast<int>(policyId));
        if (rc == 0) rc = tran.commit();
        if (rc == 0) return 0;
        tran.rollback();
        EvDebug::Error(kTag, "Error [%d] setting the subclient policy [%lu] of backup set [%lu]", rc, policyId,
                       backupSetId);
        m_call.event << getDBOperationName(kModify).c_str() << policyName(policyId ? policyId : current).c_str();
        return m_call.fail(Msg::SubclientPolicyOperationFailed);
    }

    long refuse(const std::string& text) {
        EvDebug::Error(kTag, "%s", text.c_str());
        EvAlertEx alert;
        alert.setCondition(kRefusalCondition);
        alert.setWhomId(static_cast<long>(m_call.userId), nullptr);
        alert.setComment(text);
        alert.sendAlert(0, 0, 0);
        return m_call.answerFailure(kRefused, text);
    }

    XmlCall& m_call;
    std::string m_userName;
};

}  // namespace

long EntitySettingHandlers::onMsgAssociateSubclientPolicy(MessageInfo* info, std::string& xml) {
    EVGui::SetBackupsetSCPolicyAssociation request;
    runXmlFrame(kAssociateSubclientPolicy, info, xml, &request, [&](XmlCall& call) -> long {
        PolicyAssociation association(call);
        auto* entries = request.getlistobject<Entry>(EVGui::SetBackupsetSCPolicyAssociationFields::associations, false);
        if (entries)
            for (Entry& entry : *entries)
                if (long rc = association.apply(entry); rc || call.failureAnswered) return rc;
        return call.respondGeneric();
    });
    return 0;
}
