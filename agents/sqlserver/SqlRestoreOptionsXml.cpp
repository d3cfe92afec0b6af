// The XML restore options of the current SQL Server agent: the source
// instance's version, server type and name, the SQL Server instances the
// caller sees that the destination rule admits (less those a cloud rule
// excludes), then the devices of the databases to restore.

#include "Db/Proc/AppGetSqlInstances.h"
#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/messages/AgentsSqlserver.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/AppIdItem.h"
#include "platform/base/CYulError.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_DataBase.h"

#include <strings.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::SQL61BrowseRequest2";
constexpr int64_t kAnyVersion = 256, kEveryInstance = 2, kNoCloud = 8;
constexpr int kNoRow = 100;

namespace Req = Api::GetSQLRestoreOptionsRequestFields;
namespace Resp = Api::GetSQLRestoreOptionsResponseFields;

// A failure answers the generic response alone, with the code's message text.
int answerOptionsFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    char localized[1024] = {};
    EvEvent().evPrintf(static_cast<unsigned long>(failure.code), localized, sizeof localized, 0);
    Api::GetSQLRestoreOptionsResponse response;
    setNestedGenericResponse(response, Resp::response, failure.code, localized);
    xml.clear();
    if (response.serialize(xml, false) != 0) {
        EvDebug::Error(frame.tag, "serializing the response object failed");
        xml.clear();
    }
    return 0;
}

constexpr auto kRestoreOptions =
    XmlFrame::answeredBy(kTag, answerOptionsFailure)
        .sets(Api::RegisterSubsystem, App::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .lines(kDefaultLines.withDecode("Error in unserializing the input xml")
                   .withEncode("serializing the response object failed"))
        .onDecodeFailure({Msg::GUIMSG_GENERIC_FAILURE, kXmlNoText});

bool same(const char* a, const char* b) { return strcasecmp(a, b) == 0; }
bool isAzure(const char* type) {
    return same(type, "Azure DataBase Engine") || same(type, "Azure Managed DataBase Engine");
}
bool isCloud(const char* type) { return isAzure(type) || same(type, "Aws DataBase Engine"); }

// The number at the start of the version's first piece; false when the
// version has no piece ("", "..").
bool majorOf(const std::string& version, int& major) {
    if (version.find_first_not_of('.') == std::string::npos) return false;
    major = std::atoi(version.substr(version.find_first_not_of('.')).c_str());
    return true;
}

// Whether a cloud rule keeps destination `type` from source `source`.
bool cloudExcluded(const char* source, const char* type, int64_t requestedMode) {
    if (isAzure(source) && same(type, "Aws DataBase Engine")) return true;
    if (same(source, "Aws DataBase Engine") && same(type, "Azure Managed DataBase Engine")) return true;
    return requestedMode == kNoCloud && isCloud(type);
}

Api::SQLDestinationEntity destinationOf(const AppGetSqlInstances_t& row) {
    namespace E = KzEntities::GenericEntityFields;
    Api::SQLDestinationEntity destination;
    auto* entity =
        destination.getObjectAccessor<KzEntities::GenericEntity>(true, Api::SQLDestinationEntityFields::entity);
    entity->setint64(E::clientId, static_cast<uint32_t>(row.clientId));
    entity->setint64(E::instanceId, static_cast<uint32_t>(row.instanceId));
    entity->setstring(E::instanceName, row.instanceName);
    entity->setstring(E::osType, row.osType);
    entity->setstring(E::clientName, row.clientName);
    destination.setstring(Api::SQLDestinationEntityFields::instanceType, row.sqlInstanceType);
    return destination;
}

struct Source {
    int64_t instanceId, restoreType, requestedMode;
    std::string serverType;
    int major = 0;
    bool hostsServerDatabase = false;
};

// The admissible destinations, in the procedure's order; 0 or the status.
long destinations(XmlCall& call, AgentsSqlserverHandlers& manager, const Source& source,
                  std::vector<Api::SQLDestinationEntity>& out) {
    const int64_t mode = source.requestedMode == kNoCloud ? 0 : source.requestedMode;
    AppGetSqlInstances instances(nullptr);
    instances.setValues(static_cast<int>(call.userId), 0, -1, mode == kEveryInstance ? "" : source.serverType.c_str(),
                        static_cast<int>(mode));
    if (instances.openCursor() != 0) return Msg::SqlInstancesNotRead;
    AppIdItem sourceEntity;
    sourceEntity.instanceId = static_cast<uint32_t>(source.instanceId);
    const char* sourceType = source.serverType.c_str();
    int fetched = 0;
    while ((fetched = instances.fetchCursor()) == 0) {
        const AppGetSqlInstances_t& row = *instances.getDataPtr();
        EvDebug::Debug(kTag, "EvAppMgrSQL61(4445): -Debug-: InstanceName:[%s], Version:[%s], type [%s]",
                       row.instanceName, row.instanceVersion, row.sqlInstanceType);
        if (mode == kEveryInstance) {
            if (isCloud(sourceType) && same(row.osType, "Unix")) {
                EvDebug::DebugLvl(kTag, 3,
                                  "EvAppMgrSQL61(4466): -Debug-: Skipping the Linux SQL instance [%s], source type "
                                  "[%s].",
                                  row.instanceName, sourceType);
                continue;
            }
            out.push_back(destinationOf(row));
            continue;
        }
        int destinationMajor = 0;
        if (!majorOf(row.instanceVersion, destinationMajor)) continue;
        if (cloudExcluded(sourceType, row.sqlInstanceType, source.requestedMode)) {
            EvDebug::DebugLvl(kTag, 3,
                              "EvAppMgrSQL61(4492): -Debug-: Skipping the SQL instance [%s] of type [%s], source "
                              "type [%s].",
                              row.instanceName, row.sqlInstanceType, sourceType);
            continue;
        }
        if (manager.displayDestinationSQLServers(static_cast<int>(source.restoreType), 1, 2, source.major,
                                                 destinationMajor, row.instanceId, sourceEntity,
                                                 source.hostsServerDatabase, isAzure(row.sqlInstanceType)))
            out.push_back(destinationOf(row));
    }
    instances.closeCursor();
    return fetched == kNoRow ? 0 : Msg::SqlInstancesNotRead;
}

long restoreOptions(XmlCall& call, AgentsSqlserverHandlers& manager) {
    auto& request = call.requestAs<Api::GetSQLRestoreOptionsRequest>();
    const auto* databases = request.getlistobject<App::SQLDatabaseInfo>(Req::databases, false);
    const char* missing = !request.isSet(Req::sourceInstanceId) ? "SourceInstanceId is not set in the input xml"
                          : !request.isSet(Req::restoreType)    ? "RestoreDbType is not set in the input xml"
                          : !request.isSet(Req::userId)         ? "UserId is not set in the input xml"
                          : !databases || databases->empty() ? "Database list is empty or null to fetch device details."
                                                             : nullptr;
    if (missing) {
        EvDebug::Error(kTag, "%s", missing);
        return call.answerFailure(Msg::RequiredEntryMissing, "");
    }
    if (static_cast<unsigned long>(request.getint64(Req::userId)) != call.userId)
        return call.answerFailure(Msg::GUIMSG_SECURITYERR, "");
    Source source{request.getint64(Req::sourceInstanceId), request.getint64(Req::restoreType),
                  request.isSet(Req::listingMode) ? request.getint64(Req::listingMode) : 0, ""};
    MsSqlInstance instance(static_cast<unsigned long>(source.instanceId));
    std::string version, name;
    if (instance.getSQLVersion(version) != 0) return call.answerFailure(Msg::SourceVersionNotRead, "");
    if (instance.getServerType(source.serverType) != 0) return call.answerFailure(Msg::SourceServerTypeNotRead, "");
    if (!majorOf(version, source.major) && source.restoreType != kAnyVersion)
        return call.answerFailure(Msg::SourceVersionNotRead, "");
    if (instance.getInstanceName(name) != 0) return call.answerFailure(Msg::SourceInstanceNameNotRead, "");
    source.hostsServerDatabase = same(name.c_str(), KZPI_DataBase().getInstance().c_str());

    std::vector<Api::SQLDestinationEntity> admitted;
    if (long status = destinations(call, manager, source, admitted)) return call.answerFailure(status, "");
    std::vector<Api::SQLDbDevicesItem> devices;
    if (source.serverType != "Analysis Services") {
        const CYulError listed = manager.PopulateDeviceList(request, source.serverType, devices);
        if (listed.GetErrorCode() != 0) {
            EvDebug::Debug(kTag, "EvAppMgrSQL61(4542): -Debug-: Get Device items failed with error [%s].",
                           listed.GetErrorText().c_str());
            return call.answerFailure(Msg::DatabaseFilesNotRead, "");
        }
    }
    Api::GetSQLRestoreOptionsResponse response;
    response.setlistobject(Resp::destinations, admitted);
    response.setlistobject(Resp::devices, devices);
    setNestedGenericResponse(response, Resp::response, 0, "success");
    call.xml.clear();
    if (response.serialize(call.xml, false) != 0) {
        EvDebug::Error(kTag, "serializing the response object failed");
        call.xml.clear();
        return 0;
    }
    EvDebug::DebugLvl(kTag, 5, "sql server item %s .", call.xml.c_str());
    return 0;
}

}  // namespace

long AgentsSqlserverHandlers::onMsgGetSQL61RestoreOptionsRequest(MessageInfo* info, std::string& xml) {
    Api::GetSQLRestoreOptionsRequest request;
    long status = 0;
    const long framed = runXmlFrame(kRestoreOptions, info, xml, &request, [&](XmlCall& call) {
        const long result = restoreOptions(call, *this);
        if (call.failureAnswered) status = call.failureCode;
        return result;
    });
    if (xml.empty()) return -1;
    return framed != 0 ? framed : status;
}
