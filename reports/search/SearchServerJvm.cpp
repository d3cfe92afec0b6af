// The JVM memory of an index server's search server: read with its stored
// defaults, changed on the client, stored and audited.

#include "catalogue/messages/ReportsSearch.h"
#include "framework/XmlCall.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/services/KZRemoteClientUpdate.h"
#include "platform/settings/KZPI_Focus.h"
#include "reports/search/ReportsSearchHandlers.h"
#include "reports/search/SearchEngineFrame.h"

#include <string>

namespace {

namespace Read = EVGui::JVMParamsRespFields;
namespace Edit = EVGui::JVMParamsEditReqFields;

// The read stores the defaults of limits without a row.
constexpr auto kReadJvm = searchEngineReading("getSearchServerJVMParams").refusesDisabledCaller();
constexpr auto kChangeJvm = searchServerSetting("setSearchServerJVMParams", mayManageSearchServer);

// One JVM limit: its property row, registry value, default and texts.
struct JvmLimit {
    int property;
    const char* registryName;
    long defaultValue;
    const char* insertLine;
    const char* insertFailure;
    const char* readFailure;
    const char* updateFailure;
};

const JvmLimit kMaximum{1027,
                        "JvmMx",
                        2048,
                        "Failed to insert default Java Max memory into table. Error [%d]",
                        "Failed to insert default Java Max memory into the db",
                        "Failed to get values for JVM Max memory from the db",
                        "Failed to update JVM Max value into the db"};
const JvmLimit kMinimum{1028,
                        "JvmMs",
                        512,
                        "Failed to insert default Java Min memory into table. Error [%d]",
                        "Failed to insert default Java Min memory into the db",
                        "Failed to get values for JVM Min memory from the db",
                        "Failed to update JVM Min value into the db"};

}  // namespace

long ReportsSearchHandlers::getSearchServerJVMParams(MessageInfo* info, std::string& xml) {
    EVGui::JVMParamsReq request;
    return runXmlFrame(kReadJvm, info, xml, &request, [&](XmlCall& call) -> long {
        const auto clientId = static_cast<unsigned long>(request.getint64(EVGui::JVMParamsReqFields::clientId));
        EVGui::JVMParamsResp response;
        // A limit without a row gets its default; a stored 0 leaves its field unset.
        for (const auto& [limit, field] :
             {std::pair{&kMaximum, &Read::maximum}, std::pair{&kMinimum, &Read::minimum}}) {
            std::string text;
            long stored = 0;
            if (getComponentProp(clientId, limit->property, text, stored) != 0) {
                if (int rc = insertComponentProp(clientId, limit->property, "", limit->defaultValue)) {
                    EvDebug::Error(call.frame.tag, limit->insertLine, rc);
                    return call.fail(limit->insertFailure);
                }
                stored = limit->defaultValue;
            }
            if (stored != 0) response.setint64(*field, stored);
        }
        return call.respond(response);
    });
}

long ReportsSearchHandlers::setSearchServerJVMParams(MessageInfo* info, std::string& xml) {
    EVGui::JVMParamsEditReq request;
    return runXmlFrame(kChangeJvm, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        const auto clientId = static_cast<unsigned long>(request.getint64(Edit::clientId));
        const long newMaximum = static_cast<long>(request.getint64(Edit::maximum));
        const long newMinimum = static_cast<long>(request.getint64(Edit::minimum));
        if (areJobsRunningOnCloud(clientId)) {
            EvDebug::DebugLvl(tag, 3, "Content Indexing job is running. Cannot update JVM Memory.");
            return call.fail("Content Indexing job is running. Cannot update JVM Memory .");
        }
        long oldMaximum = 0, oldMinimum = 0;
        for (const auto& [limit, stored] : {std::pair{&kMaximum, &oldMaximum}, std::pair{&kMinimum, &oldMinimum}}) {
            std::string text;
            if (int rc = getComponentProp(clientId, limit->property, text, *stored)) {
                EvDebug::DebugLvl(tag, 7, " Failed to get value for [%s] and [%s] from the db. Error [%d]",
                                  kMaximum.registryName, kMinimum.registryName, rc);
                return call.fail(limit->readFailure);
            }
        }
        if (newMaximum == oldMaximum && newMinimum == oldMinimum) {
            EvDebug::DebugLvl(tag, 7, "New JVM params are same as previous JVM Params.");
            return call.fail("New JVM params are same as previous JVM Params");
        }

        KZClient client(clientId);
        std::string hostName, clientName;
        client.getNetworkHostname(hostName);
        client.getName(clientName);
        if (hostName.empty()) {
            EvDebug::DebugLvl(tag, 7, "Failed to create KZRemoteClientUpdate object.");
            return call.fail("Failed to update JVM params");
        }
        KZRemoteClientUpdate update(hostName);
        KZPI_Focus::setFocus(KZPI_Focus::getFocus());
        update.setNewClientName(clientName);
        update.setNewJvmMax(newMaximum);
        update.setNewJvmMin(newMinimum);
        update.setClientID(clientId);
        if (!update.update()) {
            EvDebug::DebugLvl(tag, 7, "Failed to update remote client registry ");
            if (update.getLastError() != 0) {
                call.event << hostName.c_str();
                call.event.MajorEvent(Msg::GUIMSG_SOLR_JVM_MEMORY_UPDATE_FAILED, 0, 0);
            }
            // A failure without an error number is a failure too.
            return call.fail(
                "Failed to update JVM memory due to communication failure or velquist services may be not running on "
                "the client.");
        }
        EvDebug::DebugLvl(tag, 7, " JVM registry values for CI machine is Updated successfully ");

        std::vector<SearchEngineAuditParam> audit{{Msg::SearchEngineAudit, {hostName}}};
        const struct {
            const JvmLimit& limit;
            long oldValue, newValue;
            unsigned long auditMessage;
        } changes[] = {{kMaximum, oldMaximum, newMaximum, Msg::SearchServerJvmMaximumChanged},
                       {kMinimum, oldMinimum, newMinimum, Msg::SearchServerJvmMinimumChanged}};
        for (const auto& change : changes) {
            if (change.newValue == change.oldValue) continue;
            if (int rc = updateComponentProp(clientId, change.limit.property, "", change.newValue)) {
                EvDebug::DebugLvl(tag, 7, " Failed to update registry [%s] value [%ld] into the db. Error [%d]",
                                  change.limit.registryName, change.newValue, rc);
                return call.fail(change.limit.updateFailure);
            }
            audit.push_back({change.auditMessage, {std::to_string(change.oldValue), std::to_string(change.newValue)}});
        }
        recordSearchEngineChange(call, Msg::SearchServerJvmMemoryChanged, audit);

        EVGui::JVMParamsEditResp response;
        response.setstring(EVGui::JVMParamsEditRespFields::status, "successful");
        return call.respond(response);
    });
}
