// The audit of external-group operations: the group's properties as XML,
// taken before a modify and after an add or a modify, and the record.

#include "Db/Cursor/sec_UMDSAssociatedExternalGroupsReq.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Security.h"
#include "framework/XmlErrors.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "platform/log/EvDebug.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsBatchQuery.h"

#include <string>
#include <vector>

namespace {

constexpr long kAdd = 1, kModify = 3;

}  // namespace

long EvAppUMDS::getUMDSUserGroupPropertiesForAudit(unsigned long groupId, std::string& xml, DBtran* tran) {
    const char* tag = "getUMDSUserGroupPropertiesForAudit";
    EVGui::UMDSAssociatedExternalGroupsReq request;
    request
        .getObjectAccessor<KzEntities::UserGroupEntity>(true, EVGui::UMDSAssociatedExternalGroupsReqFields::userGroup)
        ->setint64(KzEntities::UserGroupEntityFields::userGroupId, groupId);
    std::string requestText;
    if (request.serialize(requestText, true) != 0) {
        EvDebug::Error(tag, "Failed to serialize XML");
        return kXmlUnserializeFailed;
    }
    EvDebug::DebugLvl(tag, 10,
                      "Calling sec_UMDSAssociatedExternalGroups stored procedure with input XML for auditing [%s]",
                      requestText.c_str());
    std::string answer, error;
    if (const int rc = umdsRunBatch<Sec_UMDSAssociatedExternalGroupsReq>(
            tag, tran, [&](Sec_UMDSAssociatedExternalGroupsReq& batch) { batch.setValues(1, 0, requestText.c_str()); },
            answer, error)) {
        EvDebug::Error(tag, "SP sec_UMDSAssociatedExternalGroups failed with error string %s", error.c_str());
        return rc;
    }
    EvDebug::DebugLvl(tag, 10, "Output of sec_UMDSAssociatedExternalGroups stored procedure with for auditing [%s]",
                      answer.c_str());
    EVGui::UMDSAssociatedExternalGroupsResp groups;
    if (groups.unserialize(answer) != 0) {
        EvDebug::Error(tag, "Cannot unserialize the XML from sec_UMDSAssociatedExternalGroups.sp [%s]", answer.c_str());
        return kXmlUnserializeFailed;
    }
    const auto* listed = groups.getlistobject<EVGui::UMDSLocalGroupsForExternalGroup>(
        EVGui::UMDSAssociatedExternalGroupsRespFields::groups, false);
    if (!listed || listed->empty()) return 0;
    if (listed->front().serialize(xml, true) != 0) {
        EvDebug::Error(tag, "Failed when serializing the response XML");
        return Msg::GUIMSG_GENERIC_FAILURE;
    }
    return 0;
}

void EvAppUMDS::auditExternalGroupOperation(long operationType, unsigned long groupId, const std::string& groupName,
                                            const std::string& propertiesBefore, DBtran* tran) {
    EvGuiAudit audit(nullptr);
    EvMessageContainer container;
    container.SetMessageID(static_cast<int>(Msg::ExternalGroupAudit), true);
    container << FXString::ToWString(groupName).c_str();
    const int user = static_cast<int>(userId);
    if (operationType != kAdd && operationType != kModify) {
        audit.setGUIAuditOperation(static_cast<int>(Msg::ExternalGroupDeleted), user);
        audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
        audit.guiAudit(0);
        return;
    }
    std::string propertiesAfter;
    getUMDSUserGroupPropertiesForAudit(groupId, propertiesAfter, tran);
    EvDebug::DebugLvl("EvAppUMDS::auditExternalGroupOperation", 10,
                      "New properties XML before updating external group properties [%s]", propertiesAfter.c_str());
    const int operation =
        static_cast<int>(operationType == kAdd ? Msg::ExternalGroupAdded : Msg::ExternalGroupModified);
    audit.setGUIAuditOperation(operation, user);
    audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    // The difference audit writes the record when the texts differ; an
    // unchanged group's record is written here.
    if (propertiesBefore == propertiesAfter)
        audit.guiAudit(0);
    else
        KzXmlDiffManagedAudit(operation, static_cast<unsigned long>(userId), propertiesBefore.c_str(),
                              propertiesAfter.c_str(), &audit, 1, 0);
}
