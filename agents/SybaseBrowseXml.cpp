// The Sybase backup browse over XML: the browse of the tagged-item request
// with an App::SybBrowseReq in and an App::SybBrowseResp out.

#include "agents/AgentsHandlers.h"
#include "agents/SybaseBrowse.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/security/EvSecurityCheck.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSybBrowse";
constexpr long kInternalError = 1;

using Request = App::SybBrowseReq;
namespace Req = App::SybBrowseReqFields;
namespace Resp = App::SybBrowseRespFields;
namespace Db = App::SybaseDBFields;

AppIdItem entityOf(Request& request) {
    AppIdItem entity;
    auto* subclient = request.getObjectAccessor<KzEntities::SubClientEntity>(false, Req::entity);
    if (!subclient) return entity;
    namespace Sc = KzEntities::SubClientEntityFields;
    const auto number = [&](const FkField& field) { return static_cast<uint32_t>(subclient->getint64(field)); };
    entity.halvornId = number(Sc::halvornId);
    entity.clientId = number(Sc::clientId);
    entity.appType = number(Sc::appTypeId);
    entity.instanceId = number(Sc::instanceId);
    entity.backupSetId = number(Sc::backupSetId);
    entity.subclientId = number(Sc::subclientId);
    return entity;
}

// The browse reads the catalogue of the entity: the caller must be allowed to browse it.
bool mayBrowseEntity(XmlCall& call) {
    const AppIdItem e = entityOf(call.requestAs<Request>());
    const int allowed =
        call.security.canBrowse(call.userId, e.halvornId, e.clientId, e.appType, e.instanceId, e.backupSetId, 0);
    return allowed == 1;
}

constexpr auto kSybBrowse = XmlFrame::ownResponse(kTag, encodeNestedGenericAnswer<App::SybBrowseResp, Resp::error>)
                                .sets(App::RegisterSubsystem, KzEntities::RegisterSubsystem)
                                .rights(mayBrowseEntity)
                                .lines(kDefaultLines.withEncode("Error [%d] returned from serialize response."));

uint32_t timeOf(Request& request, const FkField& field) {
    auto* time = request.getObjectAccessor<KzEntities::Record50>(false, field);
    return time ? static_cast<uint32_t>(time->getint64(KzEntities::Record50Fields::time)) : 0;
}

const FkField* const kValueFields[] = {&Db::value1, &Db::subclientId, &Db::databaseId, &Db::value4, &Db::value5,
                                       &Db::value6, &Db::value7,      &Db::value8,     &Db::value9, &Db::value10};

SybaseDatabaseItem databaseOf(App::SybaseDB& record) {
    SybaseDatabaseItem database;
    for (int n = 1; n <= 10; ++n) database.setValue(n, record.getint64(*kValueFields[n - 1]));
    database.setName(record.getstring(Db::databaseName));
    database.setSecondName(record.getstring(Db::secondName));
    return database;
}

App::SybaseDB recordOf(const SybaseDatabaseItem& database) {
    App::SybaseDB record;
    for (int n = 1; n <= 10; ++n) record.setint64(*kValueFields[n - 1], database.value(n));
    record.setstring(Db::databaseName, database.name());
    record.setstring(Db::secondName, database.secondName());
    return record;
}

sybase_browse::Query queryOf(Request& request) {
    sybase_browse::Query query;
    query.type = static_cast<uint32_t>(request.getint64(Req::browseType));
    query.entity = entityOf(request);
    query.start = timeOf(request, Req::startTime);
    query.end = timeOf(request, Req::endTime);
    query.copyPrecedence = static_cast<uint32_t>(request.getint64(Req::copyPrecedence));
    if (auto* records = request.getlistobject<App::SybaseDB>(Req::databases, false))
        for (App::SybaseDB& record : *records) query.databases.push_back(databaseOf(record));
    return query;
}

App::SybaseDatabaseDevice devicesRecordOf(const SybDatabaseDevice& entry) {
    namespace Dd = App::SybaseDatabaseDeviceFields;
    namespace Dv = App::SybaseDeviceFields;
    App::SybaseDatabaseDevice record;
    *record.getObjectAccessor<App::SybaseDB>(true, Dd::database) = recordOf(entry.database);
    std::vector<App::SybaseDevice> devices;
    for (const SybDevice& device : entry.devices) {
        App::SybaseDevice one;
        one.setint64(Dv::value, device.value);
        one.setstring(Dv::name, device.name);
        one.setstring(Dv::path, device.path);
        one.setint64(Dv::secondValue, device.secondValue);
        devices.push_back(one);
    }
    record.setlistobject(Dd::devices, devices);
    return record;
}

std::vector<KzEntities::InstanceEntity> destinationsOf(const std::vector<SybClientInstance>& clients) {
    namespace In = KzEntities::InstanceEntityFields;
    std::vector<KzEntities::InstanceEntity> instances;
    for (const SybClientInstance& client : clients)
        for (size_t n = 0; n < client.instanceIds.size() && n < client.instanceNames.size(); ++n) {
            KzEntities::InstanceEntity instance;
            instance.setint64(In::instanceId, static_cast<uint32_t>(client.instanceIds[n]));
            instance.setint64(In::clientId, static_cast<uint32_t>(client.clientId));
            instance.setstring(In::clientName, client.clientName);
            instance.setstring(In::instanceName, client.instanceNames[n]);
            instances.push_back(instance);
        }
    return instances;
}

long browse(XmlCall& call) {
    using namespace sybase_browse;
    const Query query = queryOf(call.requestAs<Request>());
    const Result result = run(query, kTag);
    App::SybBrowseResp response;
    response.setint64(Resp::browseType, query.type);
    // A catalogue that cannot be read is a failure, never an empty answer;
    // the answer names the browse type all the same.
    if (!result.found) {
        setNestedAppGenericResponse(response, Resp::error, kInternalError, "Internal server error");
        return call.respond(response);
    }
    switch (query.type) {
    case kDatabases: {
        std::vector<App::SybaseDB> databases;
        for (const SybaseDatabaseItem& database : result.databases) databases.push_back(recordOf(database));
        response.setlistobject(Resp::databases, databases);
        break;
    }
    case kLogBackups:
        if (!result.logs.empty()) {
            const LogIDItem& last = result.logs.back();
            auto* log = response.getObjectAccessor<App::SybaseLogID>(true, Resp::lastLogBackup);
            log->setint64(App::SybaseLogIDFields::value, last.value);
            log->setint64(App::SybaseLogIDFields::time, last.time);
            log->setstring(App::SybaseLogIDFields::text, std::string(last.text, strnlen(last.text, sizeof last.text)));
        }
        break;
    case kDevices: {
        std::vector<App::SybaseDatabaseDevice> entries;
        for (const SybDatabaseDevice& entry : result.devices) entries.push_back(devicesRecordOf(entry));
        response.setlistobject(Resp::databaseDevices, entries);
        break;
    }
    case kDestinations:
        response.getObjectAccessor<App::Record2818>(true, Resp::destinations)
            ->setlistobject(App::Record2818Fields::instances, destinationsOf(result.destinations));
        break;
    case kStatus: {
        auto* status = response.getObjectAccessor<App::SybaseDBStatus>(true, Resp::status);
        status->setint64(App::SybaseDBStatusFields::status, result.status);
        status->setstring(App::SybaseDBStatusFields::text, result.statusText);
        break;
    }
    default: break;
    }
    return call.respond(response);
}

}  // namespace

long AgentsHandlers::onMsgSybBrowse(MessageInfo* info, std::string& xml) {
    App::SybBrowseReq request;
    return runXmlFrame(kSybBrowse, info, xml, &request, [](XmlCall& call) { return browse(call); });
}
