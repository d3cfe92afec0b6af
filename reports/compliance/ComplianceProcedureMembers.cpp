// The compliance members that run one procedure on the request: one row
// each, one worker. The request is decoded only to check it (and re-encoded
// for the procedures that take it as the message library writes it); the
// procedure's document is the answer. A procedure that refuses answers a
// generic response of its code and text, which becomes the member's status.

#include "Db/Proc/Qr8GetComplianceUserList.h"
#include "Db/Proc/Qr8GetContainerList.h"
#include "Db/Proc/Qr8GetLegalHoldList.h"
#include "Db/Proc/Qr8GetRecordCenterList.h"
#include "Db/Proc/Qr8GetRecordConnectorList.h"
#include "Db/Proc/Qr8GetTagList.h"
#include "Db/Proc/Qr8PerformContainerDelete.h"
#include "Db/Proc/Qr8PerformContainerOperation.h"
#include "Db/Proc/Qr8PerformLegalHoldDelete.h"
#include "Db/Proc/Qr8PerformLegalHoldOperation.h"
#include "Db/Proc/Qr8PerformRecordCenterOperation.h"
#include "Db/Proc/Qr8PerformRecordConnectorCreate.h"
#include "Db/Proc/Qr8PerformRecordConnectorOperation.h"
#include "Db/Proc/Qr8PerformTagDelete.h"
#include "Db/Proc/Qr8PerformTagOperation.h"
#include "Db/Proc/SchedComplianceDirector.h"
#include "Db/Proc/SchedDeleteComplianceDirectorList.h"
#include "Db/Proc/SchedGetComplianceDirectorDetail.h"
#include "Db/Proc/SchedGetComplianceDirectorList.h"
#include "Db/Proc/sec_getComplianceUsersAndGroupsList.h"
#include "Db/Proc/sec_getQr8UserAndGroupListSharingCap.h"
#include "Db/Proc/sec_updateQr8CapabilitesAndAssociations.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlErrors.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/msg/GenericResponse.h"
#include "platform/security/EvCallerFacts.h"
#include "reports/compliance/ComplianceRoutes.h"
#include "reports/compliance/PolicyReferenceCopyClient.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr int kCompliance = 14;
constexpr int kLocaleShift = 48;  // where a request value carries the locale

// The procedure of a member on its inputs, its document into `xml`
// (declaration first, nothing for an empty one): 0, or -1 when it failed.
using ProcedureRun = long (*)(const char* tag, const ComplianceRequest& request, const std::string& text);

template <class Procedure, class Record>
long answerOf(SprocWrapper<Procedure, Record>& procedure, std::string& xml) {
    xml.clear();
    return procedure.getXMLFromCursor(xml, nullptr, false, true);
}

// Inputs: the caller, the locale, the text.
template <class Procedure, class Record>
long userLocaleText(const char* tag, const ComplianceRequest& r, const std::string& text) {
    SprocWrapper<Procedure, Record> procedure(tag, r.tran);
    procedure.getCursor()->setValues(static_cast<int>(r.userId), static_cast<int>(r.localeId), text.c_str());
    return answerOf(procedure, r.xml);
}

// Inputs: the caller and the text.
template <class Procedure, class Record>
long userText(const char* tag, const ComplianceRequest& r, const std::string& text) {
    SprocWrapper<Procedure, Record> procedure(tag, r.tran);
    procedure.getCursor()->setValues(static_cast<int>(r.userId), text.c_str());
    return answerOf(procedure, r.xml);
}

// Inputs: the text alone, whose header names the caller (the procedure's
// only caller), whoever the request said it was.
template <class Procedure, class Record>
long callerInHeader(const char* tag, const ComplianceRequest& r, const std::string& text) {
    FkMessageBase request(kCompliance, r.route.cls);
    std::string named;
    if (request.unserialize(text) != 0) return kXmlUnserializeFailed;
    request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, 0, 0)
        ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, static_cast<uint32_t>(r.userId));
    if (request.serialize(named, false) != 0) return kXmlSerializeFailed;
    SprocWrapper<Procedure, Record> procedure(tag, r.tran);
    procedure.getCursor()->setValues(named.c_str());
    return answerOf(procedure, r.xml);
}

enum class RequestText { Received, Reencoded };

struct ProcedureMember {
    const char* member;
    int cls;  // the request class, of the compliance set
    ProcedureRun run;
    RequestText text;
    const char* received;
    const char* failed;
    // A step after a procedure that succeeded, on the decoded request; its status.
    int (*after)(const ComplianceRequest& request, FkMessageBase& decoded);
};

#define PROCEDURE(inputs, name) inputs<name, name##_t>

const ProcedureMember kMembers[] = {
    {"TagOperation", 271, PROCEDURE(userLocaleText, Qr8PerformTagOperation), RequestText::Received,
     "Received request for Qr8 Tag operation ",
     "Request to get to perfome Tag operation completed with errorString [%s]", nullptr},
    {"GetTagList", 272, PROCEDURE(userLocaleText, Qr8GetTagList), RequestText::Received,
     "Received request for Qr8 Get Tag List ", "Request to get tag list completed with errorString [%s]", nullptr},
    {"DeleteTagList", 49, PROCEDURE(userLocaleText, Qr8PerformTagDelete), RequestText::Received,
     "Received request for Qr8 Delete Tag List ", "Request to delete tag list completed with errorString [%s]",
     nullptr},
    {"LegalHoldOperation", 51, PROCEDURE(userLocaleText, Qr8PerformLegalHoldOperation), RequestText::Received,
     "Received request for Qr8 LegalHold operation ",
     "Request to get to perfome LegalHold operation completed with errorString [%s]", nullptr},
    {"GetLegalHoldList", 54, PROCEDURE(userLocaleText, Qr8GetLegalHoldList), RequestText::Received,
     "Received request for Qr8 Get LegalHold List ", "Request to get LegalHold list completed with errorString [%s]",
     nullptr},
    {"DeleteLegalHoldList", 53, PROCEDURE(userLocaleText, Qr8PerformLegalHoldDelete), RequestText::Received,
     "Received request for Qr8 Delete LegalHold List ",
     "Request to delete LegalHold list completed with errorString [%s]", nullptr},
    {"ComplinaceDirectorOperation", 180, PROCEDURE(userLocaleText, SchedComplianceDirector), RequestText::Reencoded,
     "Received request perform compliance director operation ",
     "Request to perform compliance director operation completed with errorString [%s]", createReferenceCopyClient},
    {"GetComplianceDirectorList", 183, PROCEDURE(userLocaleText, SchedGetComplianceDirectorList),
     RequestText::Reencoded, "Received request get compliance director policy list",
     "Request to get compliance director policy list completed with errorString [%s]", nullptr},
    {"DeleteComplianceDirectorList", 181, PROCEDURE(userLocaleText, SchedDeleteComplianceDirectorList),
     RequestText::Received, "Received request for Delete ompliance director policy List ",
     "Request to delete compliance director policy list completed with errorString [%s]", nullptr},
    {"GetComplianceDirectorDetail", 90, PROCEDURE(userLocaleText, SchedGetComplianceDirectorDetail),
     RequestText::Reencoded, "Received request for compliance director policy detail ",
     "Request for compliance director detail completed with errorString [%s]", nullptr},
    {"RecordCenterOperation", 97, PROCEDURE(userLocaleText, Qr8PerformRecordCenterOperation), RequestText::Received,
     "Received request perform record center operation ",
     "Request to perform record center operation completed with errorString [%s]", nullptr},
    {"GetRecordCenterList", 93, PROCEDURE(userLocaleText, Qr8GetRecordCenterList), RequestText::Reencoded,
     "Received request get record center list", "Request to get record center list completed with errorString [%s]",
     nullptr},
    {"CreateRecordConnector", 99, PROCEDURE(userLocaleText, Qr8PerformRecordConnectorCreate), RequestText::Received,
     "Received request for create/update record connector ",
     "Request to create/update record connector completed with errorString [%s]", nullptr},
    {"GetRecordConnectorList", 102, PROCEDURE(userLocaleText, Qr8GetRecordConnectorList), RequestText::Reencoded,
     "Received request get record connector list",
     "Request to get record connector list completed with errorString [%s]", nullptr},
    {"RecordConnectorOperation", 101, PROCEDURE(userLocaleText, Qr8PerformRecordConnectorOperation),
     RequestText::Received, "Received request perform record connector operation ",
     "Request to perform record connector operation completed with errorString [%s]", nullptr},
    {"GetComplianceUsersList", 112, PROCEDURE(userLocaleText, Qr8GetComplianceUserList), RequestText::Received,
     "Received request get compliance user list", "Request to get compliance user list completed with errorString [%s]",
     nullptr},
    {"GetContainersList", 193, PROCEDURE(userLocaleText, Qr8GetContainerList), RequestText::Received,
     "Received request get container list", "Request to get container list completed with errorString [%s]", nullptr},
    {"PerformContainerOperation", 187, PROCEDURE(userLocaleText, Qr8PerformContainerOperation), RequestText::Received,
     "Received request to perform container operation",
     "Request to perform container operation completed with errorString [%s]", nullptr},
    {"ContainerDeleteOperation", 191, PROCEDURE(userLocaleText, Qr8PerformContainerDelete), RequestText::Received,
     "Received request to delete container operation",
     "Request to delete container operation completed with errorString [%s]", nullptr},
    {"GetComplianceUsersAndGroupsList", 215, PROCEDURE(callerInHeader, Sec_getComplianceUsersAndGroupsList),
     RequestText::Received, "Received request to get compliance and users and groups list operation",
     "Request to get compliance users and groups list operation completed with errorString [%s]", nullptr},
    {"GetQr8UserAndGroupListSharingCap", 212, PROCEDURE(userText, Sec_getQr8UserAndGroupListSharingCap),
     RequestText::Received, "Received request to get Qr8 user and group sharing cap operation",
     "Request to get Qr8 user and group sharing cap operation completed with errorString [%s]", nullptr},
    {"UpdateQr8CapabilitiesAssociations", 211, PROCEDURE(userText, Sec_updateQr8CapabilitesAndAssociations),
     RequestText::Received, "Received request to update Qr8 cap associations operation",
     "Request to update Qr8 cap associations operation completed with errorString [%s]", nullptr},
};

#undef PROCEDURE

const ProcedureMember* memberOf(const char* name) {
    for (const ProcedureMember& member : kMembers)
        if (std::strcmp(member.member, name) == 0) return &member;
    return nullptr;
}

// A refusal of `code`: its text, else the code's text in the caller's
// language, as the failure's.
int refused(const ComplianceRequest& r, long code, const std::string& text) {
    EvEvent event;
    event.setLocaleId(static_cast<long long>(r.localeId) << kLocaleShift);
    r.error = text.empty() ? event.evPrintf(static_cast<unsigned long>(code)) : text;
    return static_cast<int>(code);
}

// A procedure's refusal: its generic response's code and text.
int refusalOf(const ComplianceRequest& r) {
    KZGui::GenericResp answer;
    std::string text;
    if (answer.unserialize(r.xml) != 0) return 0;
    const long code = genericResponseCode(answer, &text);
    return code == 0 ? 0 : refused(r, code, text);
}

}  // namespace

int complianceOwnerRefusal(const char* tag, const ComplianceRequest& r) {
    if (r.route.rights != ComplianceRights::OwnObjects) return 0;
    const EvCallerFacts::User* user = nullptr;
    if (r.userId <= UINT32_MAX) {
        std::string error;
        EvCallerFacts* facts = EvCallerFacts::of(r.tran, static_cast<uint32_t>(r.userId), &error);
        if (!facts || facts->user(&user, &error) != 0) {
            EvDebug::Error(tag, "The caller [%lu] cannot be read: %s", r.userId, error.c_str());
            return -1;
        }
    }
    if (user && user->known && user->enabled) return 0;
    EvDebug::Error(tag, "User [%lu] is no enabled user and owns no objects.", r.userId);
    return refused(r, static_cast<long>(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION), std::string());
}

int runProcedureMember(const ComplianceRequest& r) {
    const ProcedureMember* member = memberOf(r.route.member);
    if (!member) return -1;
    const std::string tag = std::string("EvAppMgr::") + member->member;
    EvDebug::DebugLvl(tag.c_str(), 3, "%s", member->received);
    EvDebug::DebugLvl(tag.c_str(), 3, "Input request [%s]", r.xml.c_str());
    // The frame has started the message layer.
    FkMessageBase request(kCompliance, member->cls);
    if (request.unserialize(r.xml) != 0) {
        r.xml.clear();
        r.error = "XML Message unserilization failed";
        return kXmlUnserializeFailed;
    }
    if (const int refusal = complianceOwnerRefusal(tag.c_str(), r)) {
        r.xml.clear();
        return refusal;
    }
    std::string text = r.xml;
    if (member->text == RequestText::Reencoded && request.serialize(text, false) != 0) return kXmlUnserializeFailed;
    long status = member->run(tag.c_str(), r, text);
    EvDebug::DebugLvl(tag.c_str(), 3, "Output response [%s]", r.xml.c_str());
    if (status != 0) EvDebug::Error(tag.c_str(), member->failed, r.xml.c_str());
    if (status == 0) status = refusalOf(r);
    if (status == 0 && member->after) status = member->after(r, request);
    return static_cast<int>(status);
}
