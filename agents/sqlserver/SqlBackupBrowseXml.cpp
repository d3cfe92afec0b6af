// The XML backup browse of the current SQL Server agent: the databases of
// an instance backed up in a time window, by the catalogue that fits the
// instance's server type. Every outcome is an Api::SQLBrowseResponse: the
// list, or its generic response with the code and the text.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlRestoreBrowse.h"
#include "catalogue/messages/AgentsSqlserver.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/sqlagent/CSQLAnalysisServerDll.h"
#include "platform/sqlagent/CSQLServerDll.h"

#include <ctime>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::SQL61BrowseRequest1";
constexpr unsigned long kSqlServer = 81;
constexpr const char* kNoData = "There is no data to Restore. Verify that the correct dates have been entered";

namespace Req = Api::SQLBrowseReqFields;
namespace Entity = KzEntities::GenericEntityFields;
namespace Info = App::SQLDatabaseInfoFields;

// The answer of a failure: the generic response in 2#2, with the code's
// message text when the failure brought none.
int answerBrowseFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    std::string text = failure.text;
    if (text.empty()) {
        char localized[1024] = {};
        EvEvent().evPrintf(static_cast<unsigned long>(failure.code), localized, sizeof localized, 0);
        text = localized;
    }
    Api::SQLBrowseResponse response;
    setNestedGenericResponse(response, Api::SQLBrowseResponseFields::response, failure.code, text);
    xml.clear();
    if (response.serialize(xml, false) != 0) {
        EvDebug::DebugLvl(frame.tag, 1, "serializing the object failed");
        xml.clear();
    }
    return 0;
}

constexpr auto kSqlBrowse =
    XmlFrame::answeredBy(kTag, answerBrowseFailure)
        .sets(Api::RegisterSubsystem, App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kDefaultLines.withDecode("Error in unserializing the XML").withEncode("serializing the object failed"))
        .onDecodeFailure({Msg::GUIMSG_GENERIC_FAILURE, kXmlNoText});

// "3,5,7" of the request's backup kinds, empty without them.
std::wstring kindsOf(Api::SQLBrowseReq& request) {
    std::wstring kinds;
    if (const auto* values = request.getlistint64(Req::backupKinds, false))
        for (int64_t value : *values) kinds += std::to_wstring(value) + L",";
    if (!kinds.empty()) kinds.pop_back();
    return kinds;
}

App::SQLDatabaseInfo engineRecord(const SqlDbBkpData& database, bool withDetails, int64_t backupTime) {
    App::SQLDatabaseInfo record;
    record.setint64(Info::databaseId, static_cast<int64_t>(database.databaseNumber));
    record.setstring(Info::databaseName, database.databaseName);
    record.setint64(Info::backupTime, backupTime);
    record.setstring(Info::backupTimeText, database.backupTimeText);
    if (!withDetails) return record;
    record.setint64(Info::jobId, static_cast<int64_t>(database.jobId));
    namespace Details = App::Record2324Fields;
    auto* details = record.getObjectAccessor<App::Record2324>(true, Info::backupDetails);
    details->setint64(Details::backupKind, database.backupKind);
    details->setint64(Details::fullBackupJobId, static_cast<int64_t>(database.fullBackupJobId));
    details->setint64(Details::backupSetId, static_cast<int64_t>(database.backupSetId));
    details->setint64(Details::subclientId, static_cast<int64_t>(database.subclientId));
    details->setint64(Details::logBackup, database.logBackup);
    return record;
}

struct BrowseWindow {
    unsigned long toTime, fromTime, instanceId, withTime, halvornId;
};

long browse(XmlCall& call) {
    auto& request = call.requestAs<Api::SQLBrowseReq>();
    auto* entity = request.getObjectAccessor<KzEntities::GenericEntity>(false, Req::entity);
    const char* missing = !entity ? "Generic Entity is not set in the input xml"
                          : !entity->isSet(Entity::instanceId)
                              ? "Instance Id is not set in the genericEntity of input xml"
                          : !entity->isSet(Entity::userId) ? "user ID is not set in the genericEntity of input xml"
                                                           : nullptr;
    if (missing) {
        EvDebug::Error(kTag, "%s", missing);
        return call.answerFailure(Msg::RequiredEntryMissing, "");
    }
    const auto number = [&](const FkField& field) { return static_cast<unsigned long>(entity->getint64(field)); };
    if (number(Entity::userId) != call.userId)
        return call.answerFailure(Msg::GUIMSG_SECURITYERR, "The user of the request is not the caller.");
    const std::wstring kinds = kindsOf(request);
    unsigned long halvornId = number(Entity::halvornId);
    if (halvornId <= 1) {
        EvDebug::DebugLvl(kTag, 10, "Defaulting halvornId to 2");
        halvornId = 2;
    }
    const unsigned long instanceId = number(Entity::instanceId);
    std::string serverType;
    MsSqlInstance instance(instanceId);
    if (int status = instance.getServerType(serverType)) {
        // A failed read is a failure whatever the sign of its status.
        EvDebug::Error(kTag, "failed to get server type. [%d]", status);
        return call.answerFailure(Msg::GUIMSG_GENERIC_FAILURE, "failed to get server type.");
    }
    if (call.security.canBrowse(call.userId, static_cast<long>(halvornId), static_cast<long>(number(Entity::clientId)),
                                kSqlServer, static_cast<long>(instanceId),
                                static_cast<long>(number(Entity::backupSetId)), 0) != 1) {
        long permission = 0;
        std::string text;
        unsigned long messageId = 0;
        const bool supplied = call.security.getBrowseErrorStringAndGuiMessageId(permission, text, messageId);
        return call.answerFailure(supplied ? static_cast<long>(messageId) : static_cast<long>(Msg::GUIMSG_SECURITYERR),
                                  call.security.getResponseString());
    }

    int64_t fromTime = 0, toTime = 0;
    if (auto* window = request.getObjectAccessor<App::Record1283>(false, Req::timeWindow)) {
        fromTime = window->getint64(App::Record1283Fields::startTime);
        toTime = window->getint64(App::Record1283Fields::endTime);
    }
    const BrowseWindow w{toTime != 0 ? static_cast<unsigned long>(toTime) : static_cast<unsigned long>(time(nullptr)),
                         static_cast<unsigned long>(fromTime), instanceId,
                         static_cast<unsigned long>(request.getint64(Req::withTime)), halvornId};

    std::vector<App::SQLDatabaseInfo> records;
    const bool engine = serverType == "DataBase Engine" || serverType == "Aws DataBase Engine";
    const bool cloud = serverType == "Azure DataBase Engine" || serverType == "Azure Managed DataBase Engine";
    if (engine || cloud) {
        CSQLServerDll library;
        std::list<SqlDbBkpData> databases;
        const bool additional = cloud && browseWithAdditionalInformation(false);
        const bool listed =
            additional ? library.browseDbBackupDataAddInfo(w.toTime, w.fromTime, w.instanceId, 1, 0, w.withTime,
                                                           w.halvornId, 0, 1, databases)
                       : library.browseDbBackupData(w.toTime, w.fromTime, w.instanceId, 1, 0, w.withTime, w.halvornId,
                                                    0, 1, databases, engine ? kinds : std::wstring());
        if (!listed) {
            EvDebug::Error(kTag, "Error : [%s]", library.lastError().c_str());
            return call.answerFailure(Msg::GUIMSG_GENERIC_FAILURE,
                                      engine ? "Failed to get backuped database list. Check browseDbBackupData() "
                                               "in SqlServerDll for errors"
                                             : "Failed to get backuped database list.");
        }
        if (engine && databases.empty()) return call.answerFailure(Msg::NoDataToRestore, kNoData);
        for (const SqlDbBkpData& database : databases)
            records.push_back(engineRecord(database, engine,
                                           engine || w.withTime != 0 ? static_cast<int64_t>(database.backupTime) : 0));
    } else if (serverType == "Analysis Services") {
        CSQLAnalysisServerDll library;
        std::list<SqlAnalysisDbBkpData> databases;
        if (!library.browseDbBackupData(w.toTime, w.instanceId, 1, 0, databases)) {
            EvDebug::Error(kTag, "Error : [%s]", library.lastError().c_str());
            return call.answerFailure(Msg::GUIMSG_GENERIC_FAILURE,
                                      "Check browseDbBackupData() in CSqlAnalysisServerDll for errors");
        }
        if (databases.empty()) return call.answerFailure(Msg::NoDataToRestore, kNoData);
        for (const SqlAnalysisDbBkpData& database : databases) {
            App::SQLDatabaseInfo record;
            record.setint64(Info::databaseId, 0);
            record.setstring(Info::databaseName, database.databaseName);
            record.setstring(Info::backupTimeText, database.backupTimeText);
            records.push_back(record);
        }
    }
    Api::SQLBrowseResponse response;
    response.setlistobject(Api::SQLBrowseResponseFields::databases, records);
    call.xml.clear();
    if (response.serialize(call.xml, false) != 0) {
        EvDebug::DebugLvl(kTag, 1, "serializing the object failed");
        call.xml.clear();
    }
    return 0;
}

}  // namespace

long AgentsSqlserverHandlers::onMsgSQL61BrowseReq(MessageInfo* info, std::string& xml) {
    Api::SQLBrowseReq request;
    runXmlFrame(kSqlBrowse, info, xml, &request, [](XmlCall& call) { return browse(call); });
    return xml.empty() ? Msg::GUIMSG_GENERIC_FAILURE : 0;
}
