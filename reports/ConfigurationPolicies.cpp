// Configuration policies: the procedure sets or deletes the policy the
// request holds, then one audit step per policy type records the change
// against the policies as they were before: a creation, an update with the
// difference of the two documents (passwords masked in both), or a deletion,
// written once, by the step of the type the deleted policy had.

#include "Db/Proc/AppConfigurationPolicyDelete.h"
#include "Db/Proc/AppConfigurationPolicySet.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/CentralServerRight.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/event/KzXmlDiffManagedAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/ConfigurationPolicyAccounts.h"
#include "reports/ReportsHandlers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetConfigurationPolicyRequest";
constexpr auto kPolicyRequest = XmlFrame::answeredBy(kTag, emptyAnswerFailure)
                                    .sets(Jov::RegisterSubsystem, KzEntities::RegisterSubsystem)
                                    .rights(mayManageCentralServer);

constexpr int kPolicyUpdated = 0x5400024B, kPolicyCreated = 0x5400024C, kPolicyDeleted = 0x5400024D;
constexpr int kUpdatedMessage = 0x55000647, kCreatedMessage = 0x55000645, kDeletedMessage = 0x55000646;
constexpr int kPolicyLevel = 30;
constexpr const char* kMaskedPassword = "********";
constexpr int kCarriedPasswordForm = 1;

namespace E = KzEntities::ConfigurationPolicyEntityFields;
namespace P = Jov::ConfigurationPolicyFields;

// How the audit of one policy type differs from the other's.
struct PolicyAudit {
    long long type;
    bool emptiesAssociations;
    bool carriesPasswords;
    const char* noPolicyLine;  // null: none
    // A printf format that takes one int, the error code; updateLine below takes the audit
    // operation id and then the old and the new text.
    const char* serializeLine;
    const char* updateLine;
};

const PolicyAudit kExchangeAudit{
    1,
    false,
    true,
    "Error: getting SetConfigurationPolicyReq policy object",
    "Error : Failed to serialize ConfigurationPolicy for auditing, ret[%d]. Skipping audit",
    "The Audit Operation Id for updating Configuration policy details is [%d] , oldPolicy [%s] , newPolicy [%s]"};
const PolicyAudit kFileSystemAudit{
    2,
    true,
    false,
    nullptr,
    "Error : Failed to serialize ConfigurationPOlicy for auditing, ret[%d]. Skipping audit",
    "The Audit Operation Id for updating Configuration policy details is [%d], oldPolicy [%s], newPolicy [%s]"};

bool isSet(unsigned long messageType) { return messageType == Jov::SetConfigurationPolicyReq().getTagID(); }
bool isDelete(unsigned long messageType) { return messageType == Jov::DeleteConfigurationPolicyReq().getTagID(); }

// An id of 0 stands for none: a policy without an entity and one whose id is not set both give it.
// The cast is there because the accessor is called on a non-const object; with false the result
// can be null.
long long policyId(const Jov::ConfigurationPolicy& policy) {
    const auto* entity =
        const_cast<Jov::ConfigurationPolicy&>(policy).getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(
            false, P::entity);
    return entity && entity->isSet(E::policyId) ? entity->getint64(E::policyId) : 0;
}

std::string policyName(Jov::ConfigurationPolicy& policy) {
    const auto* entity = policy.getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(false, P::entity);
    return entity ? entity->getstring(E::policyName) : std::string();
}

// The first of `policies` whose id is `id`.
std::vector<Jov::ConfigurationPolicy>::iterator findStored(std::vector<Jov::ConfigurationPolicy>& policies,
                                                           long long id) {
    return std::find_if(policies.begin(), policies.end(), [&](const Jov::ConfigurationPolicy& stored) {
        // Without the test for 0, a stored policy lacking an id would match a new policy, whose id
        // is also 0, and the creation would be audited as an update.
        return policyId(stored) != 0 && policyId(stored) == id;
    });
}

// One audit record of `operation` whose parameter names the policy.
void writeRecord(int operation, int message, int userId, const std::string& name, long long id) {
    // The operation and its parameter must be in place before guiAudit writes the record. The
    // message takes its arguments by position, the name and then the id.
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(operation, userId);
    EvMessageContainer param;
    param.SetMessageID(message, true);
    param << name << static_cast<int>(id);
    audit.addGUIAuditParam(param, 0, 0, nullptr, nullptr);
    audit.guiAudit(0);
}

// Both association lists present and empty, so that they take no part in a comparison.
void emptyAssociations(Jov::ConfigurationPolicy& policy) {
    // Asking with true creates a list that is absent, so one document cannot have an empty list
    // where the other has none.
    for (const FkField& list : {P::associations, P::moreAssociations})
        policy.getlistobject<KzEntities::SubClientEntity>(list, true)->clear();
}

// The policy's document with every password shown as "********".
int maskedText(Jov::ConfigurationPolicy policy, std::string& text) {
    namespace U = Common::UserPasswordFields;
    // The policy is a copy, so the caller's passwords stay as they were. An account without a
    // password is left without one, so the document still shows which accounts have one set.
    for (int place = 0; place < kExchangePolicyAccounts; ++place)
        if (Common::UserPassword* account = exchangePolicyAccount(policy, place, false);
            account && account->isSet(U::password))
            account->setpstringobject(U::password, {kMaskedPassword, 1});
    // newText passes through here twice during an update, so leftovers are dropped first.
    text.clear();
    return policy.serialize(text, false);
}

// Expects in before the policies as read ahead of the procedure; afterwards a new policy would
// already be among them. Returns non-zero when the request or a policy cannot be parsed or
// serialized, and 0 when there is nothing to record for this type.
int auditPolicyRequest(const PolicyAudit& kind, const std::string& xml, unsigned long messageType, int userId,
                       std::vector<Jov::ConfigurationPolicy>& before) {
    // This branch looks at neither kind nor before, so running both steps for one deletion would
    // write two records. The handler picks one.
    if (isDelete(messageType)) {
        Jov::DeleteConfigurationPolicyReq request;
        if (int code = request.unserialize(xml)) {
            EvDebug::Error(kTag, "Error : Failed to unserialize DeleteConfigurationPolicyReq. ErrorCode:[%d] Input[%s]",
                           code, xml.c_str());
            return code;
        }
        if (auto* entity = request.getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(
                false, Jov::DeleteConfigurationPolicyReqFields::policy))
            writeRecord(kPolicyDeleted, kDeletedMessage, userId, entity->getstring(E::policyName),
                        entity->getint64(E::policyId));
        return 0;
    }
    Jov::SetConfigurationPolicyReq request;
    if (int code = request.unserialize(xml)) {
        EvDebug::Error(kTag, "Error : Failed to unserialize SetConfigurationPolicyReq ErrorCode:[%d] Input[%s]", code,
                       xml.c_str());
        return code;
    }
    auto* given =
        request.getObjectAccessor<Jov::ConfigurationPolicy>(false, Jov::SetConfigurationPolicyReqFields::policy);
    // A set request goes through both steps; the one whose type does not match ends here with 0. A
    // type 2 policy, for instance, passes the Exchange step and is recorded by the file-system
    // step.
    if (!given || given->getint64(P::policyType) != kind.type) {
        if (kind.noPolicyLine) EvDebug::Error(kTag, "%s", kind.noPolicyLine);
        return 0;
    }
    // A copy, because the associations and passwords are changed below for the comparison.
    Jov::ConfigurationPolicy policy = *given;
    const long long id = policyId(policy);
    if (kind.emptiesAssociations) emptyAssociations(policy);
    const auto predecessor = findStored(before, id);
    std::string newText;
    // Done before the choice between creation and update, so a policy that cannot be serialized
    // gets neither record.
    if (int code = maskedText(policy, newText)) {
        EvDebug::Error(kTag, kind.serializeLine, code);
        return code;
    }
    // Id 0 and an id missing from the list both end up here: with 5 and 8 stored, a request for 9
    // is a creation and one for 8 an update.
    if (predecessor == before.end()) {
        writeRecord(kPolicyCreated, kCreatedMessage, userId, policyName(policy), id);
        return 0;
    }
    Jov::ConfigurationPolicy stored = *predecessor;
    if (kind.emptiesAssociations) emptyAssociations(stored);
    // Has to come before the texts are built again below, since newText was made without this
    // step.
    if (kind.carriesPasswords) carryStoredPasswords(policy, stored, kCarriedPasswordForm);
    std::string oldText;
    for (auto [source, text] : {std::pair{&policy, &newText}, std::pair{&stored, &oldText}})
        if (int code = maskedText(*source, *text)) {
            EvDebug::Error(kTag, kind.serializeLine, code);
            return code;
        }
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(kPolicyUpdated, userId);
    EvMessageContainer param;
    param.SetMessageID(kUpdatedMessage, true);
    param << policyName(policy) << static_cast<int>(id);
    audit.addGUIAuditParam(param, 0, 0, nullptr, nullptr);
    // Unlike writeRecord, this path does not call guiAudit itself: the prepared audit goes to the
    // diff call together with the masked texts, the old one first.
    const int operation = KzXmlDiffManagedAudit(kPolicyUpdated, static_cast<unsigned long>(userId), oldText.c_str(),
                                                newText.c_str(), &audit, 1, 0);
    EvDebug::DebugLvl(kTag, 3, kind.updateLine, operation, oldText.c_str(), newText.c_str());
    return 0;
}

int listPolicies(long long type, std::vector<Jov::ConfigurationPolicy>& policies) {
    Jov::ConfigurationPolicy filter;
    filter.setint64(P::policyType, type);
    // The filter has no entity yet, so true creates it, and the dereference relies on that. Its id
    // is 0, the value policyId gives for no id.
    filter.getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(true, P::entity)->setint64(E::policyId, 0);
    ConfigurationPolicy lister;
    std::string error;
    const int code = lister.getConfigurationPolicy(&filter, static_cast<Jov::ListPropertyLevels>(kPolicyLevel),
                                                   &policies, error, nullptr);
    if (code)
        EvDebug::Error(kTag, "Error: getConfigurationPolicy failed with error [%d]. Error string [%s]", code,
                       error.c_str());
    return code;
}

// The deleted policy's id, 0 when the request names none.
long long deletedPolicyId(const std::string& xml) {
    Jov::DeleteConfigurationPolicyReq request;
    // A request that cannot be parsed gives 0, which findStored matches with nothing. The deletion
    // then goes to the Exchange step, which parses again and logs the error.
    if (request.unserialize(xml) != 0) return 0;
    const auto* entity = request.getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(
        false, Jov::DeleteConfigurationPolicyReqFields::policy);
    return entity ? entity->getint64(E::policyId) : 0;
}

// xml is the input and, on success, the output: the procedure's answer replaces the request. On
// failure the text stays as it was and the status is returned.
template <class Procedure, class Row>
long runProcedure(std::string& xml) {
    SprocWrapper<Procedure, Row> procedure(kTag, nullptr);
    procedure.getCursor()->setValues(xml.c_str());
    std::string answer;
    if (long status = procedure.getXMLFromCursor(answer, nullptr, false, true)) return status;
    xml = answer;
    return 0;
}

}  // namespace

int ReportsHandlers::getExchangePolicies(std::vector<Jov::ConfigurationPolicy>& policies) {
    return listPolicies(kExchangeAudit.type, policies);
}

int ReportsHandlers::getFileSystemPolicies(std::vector<Jov::ConfigurationPolicy>& policies) {
    return listPolicies(kFileSystemAudit.type, policies);
}

int ReportsHandlers::AuditExchangePolicyRequest(std::string& xml, unsigned long messageType, int userId,
                                                std::vector<Jov::ConfigurationPolicy>& before) {
    return auditPolicyRequest(kExchangeAudit, xml, messageType, userId, before);
}

int ReportsHandlers::AuditFileSystemPolicyRequest(std::string& xml, unsigned long messageType, int userId,
                                                  std::vector<Jov::ConfigurationPolicy>& before) {
    return auditPolicyRequest(kFileSystemAudit, xml, messageType, userId, before);
}

int ReportsHandlers::onMsgConfigurationPolicyRequest(MessageInfo* info, unsigned long messageType, std::string& xml) {
    if (!isSet(messageType) && !isDelete(messageType)) {
        xml.clear();
        return 0;
    }
    // Lives outside the lambda because the change itself has succeeded by the time auditing runs;
    // the lambda still returns 0 then, and this status is given back at the end if the frame
    // reports no error.
    int auditStatus = 0;
    const long result = runXmlFrame(kPolicyRequest, info, xml, nullptr, [&](XmlCall& call) -> long {
        const int userId = static_cast<int>(call.userId);
        std::vector<Jov::ConfigurationPolicy> exchange, fileSystem;
        // Without the stored policies an update would be recorded as a
        // creation: nothing is changed (the lister logs its failure).
        if (int status = getExchangePolicies(exchange)) return status;
        if (int status = getFileSystemPolicies(fileSystem)) return status;
        // The procedure overwrites call.xml with its answer, so the audit steps need this copy of
        // the request.
        std::string request = call.xml;
        const long status = isSet(messageType)
                                ? runProcedure<AppConfigurationPolicySet, AppConfigurationPolicySet_t>(call.xml)
                                : runProcedure<AppConfigurationPolicyDelete, AppConfigurationPolicyDelete_t>(call.xml);
        if (status) {
            EvDebug::Error(kTag, "Error [%ld] returned on executing the stored procedure for XML.", status);
            return status;
        }
        // A deletion is recorded once: by the file-system step when that list held the policy, else the Exchange step.
        const bool fileSystemDeletion =
            isDelete(messageType) && findStored(fileSystem, deletedPolicyId(request)) != fileSystem.end();
        // Deleting id 7 when the file-system list holds 7 skips this step and runs the next; when
        // it does not, this step runs alone. A set request runs both.
        if (!fileSystemDeletion)
            if (int code = AuditExchangePolicyRequest(request, messageType, userId, exchange))
                EvDebug::Error(kTag, "Failed to Audit Exchange policy requests. ErrorCode [%d]", code);
        if (!isDelete(messageType) || fileSystemDeletion) {
            // This status reaches the caller, while a failure of the Exchange step is logged.
            auditStatus = AuditFileSystemPolicyRequest(request, messageType, userId, fileSystem);
            if (auditStatus)
                EvDebug::Error(kTag, "Failed to Audit File System policy requests. ErrorCode [%d]", auditStatus);
        }
        return 0;
    });
    return result ? static_cast<int>(result) : auditStatus;
}
