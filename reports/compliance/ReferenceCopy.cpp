// The reference copy of a subclient: its content and its association, each
// read and replaced through the subclient entity. A replacement stores the
// text with entity names added, answers it and audits the difference; a new
// association of a subclient whose first reference-copy job has not run
// registers that job.

#include "Db/Proc/JMPopulateReferenceCopyInfo.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/ReportsCompliance.h"
#include "framework/XmlErrors.h"
#include "msg/KzEntities.h"
#include "msg/databrowse.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/services/KZManageDBForJM.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityMgr.h"
#include "reports/compliance/EntityNames.h"
#include "reports/compliance/ReportsComplianceHandlers.h"
#include "reports/compliance/SubclientAudit.h"

#include <string>

namespace {

namespace Entity = KzEntities::SubClientEntityFields;

constexpr long kLocalHalvorn = 2;
// The bit tested in the subclient's reference-copy flags: 0x3 passes the test, 0x5 does not.
constexpr long kFirstJobPending = 0x2;

// The audit parameters of a subclient's path.
constexpr unsigned long kClientParam = 0x550000CA, kAgentParam = 0x550000CE, kInstanceParam = 0x550000CF,
                        kBackupSetParam = 0x550000D0, kDatabaseBackupSetParam = 0x550000D1,
                        kMailboxBackupSetParam = 0x550001AB, kNumberedSubclientParam = 0x550000D2,
                        kSubclientParam = 0x550000D3;

// One request of a reference-copy family.
struct ReferenceCopyRequest {
    // A function pointer rather than an object, so that a static table can name a message class
    // and each request gets a new message.
    FkMessageBase (*make)();
    const char* received;
    const char* failed;
    const char* failedLog;
};

// A family: content or association, its store on the subclient, the field
// of the new value in its set request and the audit of a change.
struct ReferenceCopyFamily {
    const char* tag;
    ReferenceCopyRequest get;
    ReferenceCopyRequest set;
    // Called by readValue for the answer and by replaceValue for the earlier text of the audit.
    int (Subclient::*read)(std::string&, void*);
    int (Subclient::*write)(const std::string&, void*);
    // Tells replaceValue where a parsed set request carries the new document.
    const FkField& newValue;
    int auditOperation;
    bool namesOnRead;
    bool registersFirstJob;
};

// Each instantiation has the same signature whatever its message class, so all of them fit the
// make pointer of ReferenceCopyRequest.
template <class Request>
FkMessageBase make() {
    return Request();
}

// The two closing false values mean that a read answers the content without a names step and that
// a changed content registers no job.
const ReferenceCopyFamily kContent{
    "referenceCopySubclientContent",
    {make<databrowse::GetReferenceCopyContents>, "Received request for ReferenceCopy Content ",
     "Unable to retrieve referenceCopy content for subclient",
     "Unable to retrieve referenceCopy content for subclient [%lu]. ErrorCode [%d]"},
    {make<databrowse::SetReferenceCopyContents>, "Received request for Set Reference Copy Content ",
     "Unable to set referenceCopy content for subclient",
     "Unable to set referenceCopy content for subclient [%lu]. ErrorCode [%d]"},
    &Subclient::getReferenceCopyContent,
    &Subclient::setReferenceCopyContent,
    databrowse::SetReferenceCopyContentsFields::content,
    static_cast<int>(Msg::ReferenceCopyContentChanged),
    false,
    false};

// Unlike content, a read adds entity names and a successful set goes on to registerFirstJob. The
// request class of its set is SetReferenceCopyAsociationResp, whose tag serve compares with the
// message type.
const ReferenceCopyFamily kAssociation{
    "referenceCopySubclientAssocation",
    {make<databrowse::GetReferenceCopyAssociation>, "Received request for ReferenceCopy Association ",
     "Unable to retrieve referenceCopy Association for subclient",
     "Unable to retrieve referenceCopy Association for subclient [%lu]. ErrorCode [%d]"},
    {make<databrowse::SetReferenceCopyAsociationResp>, "Received request for Set Reference Copy Association ",
     "Unable to set referenceCopy Association for subclient",
     "Unable to set referenceCopy Association for subclient [%lu]. ErrorCode [%d]"},
    &Subclient::getReferenceCopyAssociation,
    &Subclient::setReferenceCopyAssociation,
    databrowse::SetReferenceCopyAsociationRespFields::association,
    static_cast<int>(Msg::ReferenceCopyAssociationChanged),
    true,
    true};

// The request's subclient entity (1#1 of every request of both families).
const KzEntities::SubClientEntity& subclientOf(FkMessageBase& request) {
    // Stands in for the subclient of a request that carries none, so the function can return a
    // reference without a null case. It is static because the reference outlives the call.
    static const KzEntities::SubClientEntity none;
    const auto* entity = request.getObjectAccessor<KzEntities::SubClientEntity>(
        false, databrowse::GetReferenceCopyContentsFields::subclient);
    return entity ? *entity : none;
}

// The subclient id, a 32-bit unsigned field.
unsigned long subclientIdOf(FkMessageBase& request) {
    // The cast keeps the low 32 bits and so removes a sign extension: a field value of -1 becomes
    // 4294967295.
    return static_cast<uint32_t>(subclientOf(request).getint64(Entity::subclientId));
}

// Whether `userId` may manage the subclient, decided on its own path.
bool mayManage(unsigned long userId, unsigned long subclientId, std::string& refusal) {
    // Only subclientId comes from the request. The client, agent, instance and backup set ids are
    // looked up from it, so path ids or names sent beside it have no effect on the decision.
    ApplicationId identity(kLocalHalvorn, subclientId);
    AppIdInfo ids;
    // With a zero id, or a non-zero result of the first lookup, ids keeps its initial values and
    // the check below still decides.
    if (subclientId != 0 && identity.getApplicationId() == 0) identity.getAppIdInfo(ids);
    EvSecurityMgr security(0);
    // Only the result 1 grants; every other value is a refusal and hands back the manager's
    // response text.
    if (security.canManageApplication(userId, kLocalHalvorn, static_cast<long>(ids.clientId),
                                      static_cast<long>(ids.appTypeId), static_cast<long>(ids.instanceId),
                                      static_cast<long>(ids.backupSetId), static_cast<long>(subclientId)) == 1)
        return true;
    refusal = security.getResponseString();
    return false;
}

// Puts the stored document in xml, over the request text. Permission is not tested here, as the
// get routes are open to any caller.
int readValue(const ReferenceCopyFamily& family, FkMessageBase& request, std::string& xml, std::string& error,
              DBtran* tran) {
    const unsigned long subclientId = subclientIdOf(request);
    Subclient subclient(subclientId);
    subclient.lookup(tran);
    const int status = (subclient.*family.read)(xml, tran);
    if (status != 0) {
        error = family.get.failed;
        EvDebug::Error(family.tag, family.get.failedLog, subclientId, status);
    }
    // The status returned is that of the read; the outcome of adding names does not alter it.
    if (family.namesOnRead) EntityIdToNameConverter(xml, tran);
    return status;
}

// The first reference-copy job of a subclient, registered when it has not
// run, no backup of the subclient runs and its flags ask for it; the
// registration's fetch status.
int registerFirstJob(const char* tag, unsigned long subclientId, unsigned long userId, std::string& error,
                     DBtran* tran) {
    const bool running = KZManageDBForJM::areBackupsRunningForSubClient(subclientId, false, false, tran);
    Subclient subclient(subclientId);
    // The starting values matter if a call below writes nothing: flags of 0 lead to no
    // registration.
    bool firstJobDone = false;
    int flags = 0;
    subclient.isRefCopyFirstBackupDone(firstJobDone, tran);
    subclient.getReferenceCopyFlag(flags, tran);
    // To go on, the first job must be outstanding, no backup may be running and the pending bit
    // must be set. Otherwise there is nothing to register, which counts as success: flags 0x2 can
    // continue, flags 0 returns here.
    if (firstJobDone || running || (flags & kFirstJobPending) == 0) return 0;
    JMPopulateReferenceCopyInfo registration(nullptr);
    registration.setValues(static_cast<int>(subclientId), static_cast<int>(userId), 0);
    const int status = getOneRow(&registration, false, -1, 0);
    // Failure shows in two places: status tells whether the fetch worked, errorCode is what the
    // procedure put in the row. The row's code is logged first, since status may be 0 beside it.
    const int errorCode = registration.getDataPtr()->errorCode;
    if (status != 0 || errorCode != 0) {
        error = "Unable to populate the JMReferenceCopy table";
        if (errorCode != 0)
            EvDebug::Error(tag, "Unable to populate the entry in the JMReferenceCopy table. Error[%d]", errorCode);
        else
            EvDebug::Error(tag, "Unable to populate the entry in the JMReferenceCopy table. Error[%d] = %s", status,
                           registration.getErrorStr(status).c_str());
    }
    return status;
}

// Goes through fixed steps: extract the new value, check permission, read the old document, write,
// audit, register the first job. Nothing is stored or audited before permission is granted.
int replaceValue(const ReferenceCopyFamily& family, FkMessageBase& request, unsigned long userId, std::string& xml,
                 std::string& error, DBtran* tran) {
    const auto* value = request.getObjectAccessor(false, family.newValue);
    // xml held the whole request, which is already parsed into request. From here on it holds only
    // the new value, the text that is later stored and answered. A missing value and a failed
    // serialization end alike.
    if (!value || value->serialize(xml, true) != 0) {
        xml.clear();
        error = "XML Message unserilization failed";
        return static_cast<int>(kXmlUnserializeFailed);
    }
    const unsigned long subclientId = subclientIdOf(request);
    std::string refusal;
    if (!mayManage(userId, subclientId, refusal)) {
        // The new value is already in xml, so it is cleared to keep a refused request from
        // answering it as if it had been stored.
        xml.clear();
        error = refusal;
        EvDebug::Error(family.tag, "User [%lu] may not manage subclient [%lu]: %s", userId, subclientId,
                       refusal.c_str());
        return static_cast<int>(Msg::GUIMSG_SECURITYERR);
    }
    Subclient subclient(subclientId);
    subclient.lookup(tran);
    // The old document has to be read before the write below replaces it; the audit takes its
    // earlier text from here.
    std::string before;
    (subclient.*family.read)(before, tran);
    // Names are added to both texts, so that the difference shows changed entities and not names
    // that only one side carries.
    EntityIdToNameConverter(before, tran);
    EntityIdToNameConverter(xml, tran);
    const int status = (subclient.*family.write)(std::string(xml), tran);
    if (status != 0) {
        error = family.set.failed;
        EvDebug::Error(family.tag, family.set.failedLog, subclientId, status);
        // A failed set keeps its own status: the first-job step is not run.
        return status;
    }
    // Comes after the write has succeeded, so a failed set leaves no record, and before the job
    // registration, so a failure there does not skip the audit.
    auditSubclientChange(family.auditOperation, subclientOf(request), userId, before, xml, tran);
    return family.registersFirstJob ? registerFirstJob(family.tag, subclientId, userId, error, tran) : 0;
}

// The path shared by both families: choose get or set, parse the request, run it, then log the
// answer. The family table supplies all that differs, so a change here affects content and
// association alike.
int serve(const ReferenceCopyFamily& family, unsigned long messageType, unsigned long userId, std::string& xml,
          std::string& error, DBtran* tran) {
    // A message is made just to read its tag. Any type other than the set's tag is served as a
    // get, and only the set branch checks permission, so the tag has to equal the message type the
    // set route is found by.
    const bool isSet = messageType == family.set.make().getTagID();
    const ReferenceCopyRequest& kind = isSet ? family.set : family.get;
    EvDebug::DebugLvl(family.tag, 3, "%s", kind.received);
    EvDebug::DebugLvl(family.tag, 3, "Input request [%s]", xml.c_str());
    FkMessageBase request = kind.make();
    int status = 0;
    // The dispatcher's frame has started the message layer.
    if (request.unserialize(xml) != 0) {
        xml.clear();
        error = "XML Message unserilization failed";
        status = static_cast<int>(kXmlUnserializeFailed);
    } else {
        // request no longer depends on the text of xml, so both functions may overwrite xml with
        // the answer.
        status = isSet ? replaceValue(family, request, userId, xml, error, tran)
                       : readValue(family, request, xml, error, tran);
    }
    EvDebug::DebugLvl(family.tag, 3, "Output response [%s]", xml.c_str());
    if (status != 0) EvDebug::Error(family.tag, "Request failed with status [%d]. Response [%s]", status, xml.c_str());
    return status;
}

// One audit parameter: the message and its one argument.
template <class Argument>
void addLevel(EvGuiAudit& audit, unsigned long messageId, Argument argument) {
    // A template, so that a level can carry a name as a string or a subclient id as a number.
    EvMessageContainer container;
    container.SetMessageID(static_cast<int>(messageId), true);
    container << argument;
    audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
}

// Null and empty both count as no name.
bool named(const char* name) { return name && *name; }

}  // namespace

// Routes 118 and 119 both arrive here; serve tells the get from the set by messageType. The two
// unnamed numbers, halvornId and localeId, are not used.
int ReportsComplianceHandlers::referenceCopySubclientContent(unsigned long messageType, unsigned long, unsigned long,
                                                             unsigned long userId, std::string& xml, std::string& error,
                                                             DBtran* tran) {
    return serve(kContent, messageType, userId, xml, error, tran);
}

// Serves routes 121 and 122 the same way, with the association's table.
int ReportsComplianceHandlers::referenceCopySubclientAssocation(unsigned long messageType, unsigned long, unsigned long,
                                                                unsigned long userId, std::string& xml,
                                                                std::string& error, DBtran* tran) {
    return serve(kAssociation, messageType, userId, xml, error, tran);
}

// Adds one audit parameter for each known level of the path, in the order client, agent, instance,
// backup set, subclient. The application type decides which of the lower levels apply and which
// message each one uses. It reads no state of the handler object.
void ReportsComplianceHandlers::AddSubclientEntityInfoToAudit(
    DBtran* tran, EvGuiAudit& audit, unsigned long long clientId, const char* clientName, unsigned long long appTypeId,
    const char* appName, unsigned long long instanceId, const char* instanceName, unsigned long long backupSetId,
    const char* backupSetName, unsigned long long subclientId, const char* subclientName) {
    EvExternal names(0);
    using Getter = char* (EvExternal::*)(int, EvExternal::NameBuffer, int*, DBtran*);
    // A level's name as given, else the one its id names.
    const auto levelName = [&](const char* given, unsigned long long id, Getter getter) {
        // A given name wins and saves the lookup, so the audit shows the name the caller supplied
        // even if the id has another.
        if (named(given)) return std::string(given);
        // The getter is handed this local buffer, so its result is copied into a string before the
        // buffer goes out of scope.
        char buffer[1024] = {};
        int status = 0;
        return std::string(
            (names.*getter)(static_cast<int>(id), EvExternal::NameBuffer(buffer, sizeof buffer), &status, tran));
    };
    // A level is reported when its name or its id is known. Id 7 without a name is looked up, a
    // name with id 0 is used as it is, and a level with neither is left out.
    const auto given = [](const char* name, unsigned long long id) { return named(name) || id != 0; };
    if (given(clientName, clientId))
        addLevel(audit, kClientParam, levelName(clientName, clientId, &EvExternal::getClientName));
    if (given(appName, appTypeId))
        addLevel(audit, kAgentParam, levelName(appName, appTypeId, &EvExternal::getApplicationTypeName));
    // Both start as false, so a level is left out unless the application type is reported to
    // support it.
    bool hasInstances = false, hasBackupSets = false;
    names.isInstanceSupported(static_cast<unsigned long>(appTypeId), hasInstances);
    names.isBackupSetSupported(static_cast<unsigned long>(appTypeId), hasBackupSets);
    if (hasInstances && given(instanceName, instanceId))
        addLevel(audit, kInstanceParam, levelName(instanceName, instanceId, &EvExternal::getInstanceName));
    // Types 84 and 107 set both flags, 1090 sets only numberedSubclients, and any other type sets
    // neither.
    const bool databaseSets = appTypeId == 84 || appTypeId == 107,
               numberedSubclients = databaseSets || appTypeId == 1090;
    if (hasBackupSets && given(backupSetName, backupSetId)) {
        // Type 84 takes kDatabaseBackupSetParam, type 1090 takes kMailboxBackupSetParam and a type
        // such as 5 falls through to kBackupSetParam. The name is resolved the same way in all
        // three cases.
        const unsigned long messageId = databaseSets        ? kDatabaseBackupSetParam
                                        : appTypeId == 1090 ? kMailboxBackupSetParam
                                                            : kBackupSetParam;
        addLevel(audit, messageId, levelName(backupSetName, backupSetId, &EvExternal::getBackupSetName));
    }
    // The subclient is the last level, so returning here drops nothing but its own parameter.
    if (!given(subclientName, subclientId)) return;
    // These types report the subclient by its id, even when a name was given; the others report
    // its name.
    if (numberedSubclients)
        addLevel(audit, kNumberedSubclientParam, static_cast<unsigned long>(subclientId));
    else
        addLevel(audit, kSubclientParam, levelName(subclientName, subclientId, &EvExternal::getSubclientNameCS));
}
