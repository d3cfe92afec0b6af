// Clients repointed from one central-server host name to another. The
// selected clients' host names change together in one transaction; then
// each client is told its new names, migrated clients also go through the
// migration steps, and a client whose client-side work fails gets its change
// undone and an entry in the response's client error list.

#include "Db/Proc/AppGetClientListByOQHostName.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/ClientNameControl.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "framework/FrameTransaction.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/services/KZRemoteClientUpdate.h"
#include "platform/services/OnDemandServiceClient.h"
#include "platform/settings/KZPlatformInfo.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace Req = EVGui::ClientNameControlReqFields;
namespace Resp = EVGui::ClientNameControlRespFields;

constexpr const char* kTag = "EvAppMgr::changeOQHostNameForClientList";
constexpr unsigned long kTransactionNotStarted = 0x4200000B, kSomeClientsFailed = 0x040002F6,
                        kHostNameAlert = 0x530000B2;
constexpr unsigned long kServerClient = 2, kLocalHalvorn = 2;
constexpr int kEndOfRows = 100;
constexpr long kDeconfigureOnSource = 2, kDisableOnSource = 3;
constexpr unsigned long kBasePackages[] = {1, 1002};

using Row = AppGetClientListByOQHostName_t;

// What both phases share for one request.
struct HostChange {
    HostChange(EVGui::ClientNameControlReq& request, EVGui::ClientNameControlResp& response, EvAlertEx& alert,
               FrameTransaction& tran)
        : request(request), response(response), alert(alert), tran(tran) {}

    EVGui::ClientNameControlReq& request;
    EVGui::ClientNameControlResp& response;
    EvAlertEx& alert;
    // The request's: the new names commit in it, then each configuration here.
    FrameTransaction& tran;
    EvEvent event;
    unsigned long halvornId = 0;
    std::string oldHost, newHost, serverClientName, guid;
    bool alertPseudoClients = false, contactSource = false, migration = false;
    unsigned long sourceHalvornId = 0;
    std::vector<Row> rows;

    bool fail(unsigned long messageId) {
        setNameControlFailure(response, event, messageId);
        return false;
    }
    bool failWith(unsigned long messageId, const std::string& argument) {
        event << argument;
        return fail(messageId);
    }
    void sendHostNameAlert(const Row& row) {
        alert.SetComments(kHostNameAlert);
        alert << row.o_name << oldHost << newHost;
        alert.sendAlert(0, 0, 0);
    }
};

// The server's identity and the settings of the change; false after the
// response says why.
bool readIdentity(HostChange& change) {
    const KZPlatformInfo settings;
    unsigned long useHalvornGuid = 0;
    settings.getNumber("Rarazize", "UseHJGUIDForOQGUIDInNameChange", &useHalvornGuid);
    settings.getBoolean("Rarazize", "SendAlertForClientOqHostNameChange", &change.alertPseudoClients);
    KZClient server(kServerClient);
    if (const int status = server.getName(change.serverClientName)) {
        change.event.Error(kTag, "ErrorCode [%d] return from KZClient::getName", status);
        setNameControlOutcome(change.response, kNameControlFailed, "Failed to get local OQ name");
        return false;
    }
    if (useHalvornGuid) {
        if (const int status = KZHalvorn(kLocalHalvorn).getHalvornGUID(change.guid)) {
            change.event.Error(kTag, "ErrorCode [%d] return from kzHalvornObj::getGUIDStr", status);
            setNameControlOutcome(change.response, kNameControlFailed, "Failed to get local OQ GUID string");
            return false;
        }
    } else if (const int status = server.getGUIDStr(change.guid)) {
        change.event.Error(kTag, "ErrorCode [%d] return from KZClient::getGUIDStr", status);
        setNameControlOutcome(change.response, kNameControlFailed, "Failed to get local OQ Client GUID");
        return false;
    }
    return true;
}

bool selectClients(HostChange& change) {
    std::vector<int64_t> listed;
    if (const std::vector<int64_t>* ids = change.request.getlistint64(Req::clientIds, false)) listed = *ids;
    AppGetClientListByOQHostName clients(nullptr);
    clients.setValues(static_cast<int>(change.halvornId), change.oldHost.c_str(), 0);
    int count = 0, status = 0;
    while ((status = getNextRow(&clients, &count, -1, 0)) == 0) {
        const Row& row = *clients.getDataPtr();
        if (listed.empty() || std::find(listed.begin(), listed.end(), row.o_id) != listed.end())
            change.rows.push_back(row);
    }
    if (status != kEndOfRows) {
        change.event.Error(kTag, "ErrorCode [%d] return from AppGetClientListByOqHostName", status);
        return change.fail(Msg::ClientPropertiesNotSet);
    }
    if (change.rows.empty()) {
        change.event.Error(kTag, "Cannot find clients by OQ Host Name [%s].", change.oldHost.c_str());
        return change.fail(Msg::ClientPropertiesNotSet);
    }
    return true;
}

// The Halvorn the migrated client comes from: its owner property, else the
// Halvorn whose own client has the host name the client still names.
bool findSource(HostChange& change, DBtran* tran, const Row& row) {
    std::optional<std::string> found;
    std::string error;
    if (const long status = ClientRows::sourceHalvorn(static_cast<unsigned long>(row.o_id), found, tran, &error)) {
        change.event.Error(kTag,
                           "Error while finding source Rarazizer for client [%s]. Error Code [%d] Error Message [%s]",
                           row.o_name, static_cast<int>(status), error.c_str());
        return change.fail(Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE);
    }
    if (!found) {
        change.event.Error(kTag,
                           "There is no source Rarazizer for client [%s], Cannot perform operations on source "
                           "Rarazizer.",
                           row.o_name);
        return change.fail(Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE);
    }
    const long long source = std::strtoll(found->c_str(), nullptr, 10);
    if (source == static_cast<long long>(kLocalHalvorn)) {
        change.event.Error(kTag, "Error. Client [%s] is already pointing to desination Rarazizer.", row.o_name);
        return change.failWith(Msg::ClientAlreadyHere, row.o_name);
    }
    if (source <= 1) {
        change.event.Error(kTag, "Error. Failed to get the source Rarazizer for Client [%s].", row.o_name);
        return change.fail(Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE);
    }
    change.sourceHalvornId = static_cast<unsigned long>(source);
    return true;
}

bool repointClient(HostChange& change, DBtran* tran, const Row& row) {
    KZClient client(static_cast<unsigned long>(row.o_id));
    if (const int status = client.lookup(tran)) {
        change.event.Error(kTag, "ErrorCode [%d] returned from KZClient->lookup for client [%d].", status, row.o_id);
        return change.fail(Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE);
    }
    if (const int status = client.setOQHostname(change.newHost, tran)) {
        change.event.Error(kTag, "ErrorCode [%d] returned from setOQHostname [%s] for client [%s].", status,
                           change.newHost.c_str(), row.o_name);
        return change.fail(Msg::ClientPropertiesNotSet);
    }
    if (const int status = client.update(tran)) {
        change.event.Error(kTag, "ErrorCode [%d] returned from update for client [%s].", status, row.o_name);
        return change.fail(Msg::ClientPropertiesNotSet);
    }
    return true;
}

// Every selected client's new host name, committed together.
bool changeInDatabase(HostChange& change) {
    FrameTransaction& tran = change.tran;
    std::string text;
    if (tran.startOwned(&text, kTag)) {
        change.event.Error(kTag, "Error [%s] returned from start transaction.", text.c_str());
        return change.fail(kTransactionNotStarted);
    }
    for (const Row& row : change.rows) {
        if (row.o_isOqHostClient) continue;
        if (change.contactSource && change.sourceHalvornId == 0 && !findSource(change, tran, row)) {
            tran.rollback();
            return false;
        }
        if (row.o_oqHostName[0] == '\0') continue;
        if (!repointClient(change, tran, row)) {
            tran.rollback();
            return false;
        }
    }
    if (tran.commitOwned(&text, kTag)) {
        change.event.Error(kTag, "ErrorCode [%s] returned from commit transaction.", text.c_str());
        return change.fail(Msg::ClientPropertiesNotSet);
    }
    change.event.DebugLvl(kTag, 7, "Change OQ Host Name from [%s] to [%s] for specified clients succeed",
                          change.oldHost.c_str(), change.newHost.c_str());
    return true;
}

// The outcome of one client's client-side work.
struct ClientOutcome {
    bool clientStepFailed = false, configureFailed = false, sourceFailed = false;
    std::string certificateFolder;
    int certificateNumber = 0;
};

// The error texts of the failing calls; fresh for every client.
struct ClientErrors {
    std::string clientSteps, source, configuration;
};

// 1 virtual, 0 not, -1 after the response says why.
int isVirtualClient(HostChange& change, const Row& row) {
    bool isVirtual = false;
    std::string error;
    if (const long status = ClientRows::isVirtualClient(static_cast<unsigned long>(row.o_id), isVirtual, &error)) {
        change.event.Error(kTag,
                           "Error while finding if the client [%s] is virtual client or not. Error Code [%d] Error "
                           "Message [%s]",
                           row.o_name, static_cast<int>(status), error.c_str());
        change.fail(Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE);
        return -1;
    }
    return isVirtual ? 1 : 0;
}

bool runsBasePackage(unsigned long clientId) {
    return std::any_of(std::begin(kBasePackages), std::end(kBasePackages), [&](unsigned long package) {
        bool installed = false;
        return KZInstalledPackages(nullptr).IsPackageInstalled(clientId, package, installed) == 0 && installed;
    });
}

// The client's central-server host name as it was, its package records and
// the source's certificate; each failure only logged.
void undoClientChange(HostChange& change, const Row& row, const ClientOutcome& outcome) {
    KZClient client(change.halvornId, static_cast<unsigned long>(row.o_id));
    if (const int status = client.lookup(nullptr)) {
        change.event.Error(kTag, "ErrorCode [%d] returned from KZClient->lookup for client [%s].", status, row.o_name);
    } else if (const int status = client.setOQHostname(row.o_oqHostName)) {
        change.event.Error(kTag, "ErrorCode [%d] returned from setOQHostname for client [%s].", status, row.o_name);
    } else if (const int status = client.update(nullptr)) {
        change.event.Error(kTag, "ErrorCode [%d] returned from update for client [%s].", status, row.o_name);
    }
    if (!change.migration) return;
    if (KZInstalledPackages(nullptr).DeletePackageInfoForClient(static_cast<unsigned long>(row.o_id), true))
        change.event.Error(kTag, "Failed to remove packages for client [%s - %d].", row.o_name, row.o_id);
    if (change.contactSource && !outcome.certificateFolder.empty() &&
        !RemoveOrRollbackSourceOQCeritficateOnClient(static_cast<uint64_t>(row.o_id), outcome.certificateFolder,
                                                     outcome.certificateNumber, true))
        change.event.Error(kTag, "Failed to rollback source Rarazize certificate on client [%s - %d].", row.o_name,
                           row.o_id);
}

// The steps of a migrated client after it took its new names.
void finishMigration(HostChange& change, EntityDeletionHandlers& manager, const Row& row, ClientOutcome& outcome,
                     ClientErrors& errors) {
    const auto clientId = static_cast<unsigned long>(row.o_id);
    manager.hjmReEnableClientActivityAfterNameChange(clientId, row.o_name);
    const long configureHere = change.request.getint64(Req::configureHere);
    if (configureHere == 1 || configureHere == 2) {
        bool configured = false;
        KzEntities::ProcessingInstructionInfo header;
        if (const auto* given = change.request.getProcessinginstructioninfo(false))
            static_cast<FkMessageBase&>(header) = *given;
        if (manager.hjmConfigureClientAfterNameChange(clientId, row.o_name, configured, errors.configuration, header,
                                                      change.tran)) {
            outcome.configureFailed = true;
            if (configured)
                change.event.Error(kTag, "Manually attach libraries to Brankel [%s] on destination Rarazizer.",
                                   row.o_name);
            else
                change.event.Error(kTag, "Manually configure client [%s] on destination Rarazizer.", row.o_name);
        }
    }
    if (!change.contactSource) return;
    const long operation = change.request.getint64(Req::sourceConfiguration);
    const bool deconfigure = operation == kDeconfigureOnSource;
    if (ODSHJMClientForRemoteOQ::PerformPostRepointingOperationsOnSourceOQ(
            clientId, static_cast<int>(operation), change.sourceHalvornId, change.newHost, errors.source, nullptr)) {
        if (deconfigure)
            change.event.Debug(kTag, "Successfully deconfigured client [%s] on source Rarazizer [%d]", row.o_name,
                               static_cast<int>(change.sourceHalvornId));
        else
            change.event.Debug(kTag,
                               "Successfully disabled operations that will be started by source Rarazizer [%d] on "
                               "client [%s]",
                               static_cast<int>(change.sourceHalvornId), row.o_name);
    } else {
        outcome.sourceFailed = true;
        if (deconfigure)
            change.event.Error(kTag,
                               "Failed to deconfigure client [%s] on source Rarazizer [%d]. Please check VoVizU.log "
                               "in destination Rarazizer and HJMManager.log in source Rarazizer",
                               row.o_name, static_cast<int>(change.sourceHalvornId));
        else
            change.event.Error(kTag,
                               "Failed to disable operations that will be started by source Rarazizer [%d] on client "
                               "[%s], please do it manually. Please check VoVizU.log in destination Rarazizer and "
                               "HJMManager.log in source Rarazizer",
                               static_cast<int>(change.sourceHalvornId), row.o_name);
    }
    if (!outcome.certificateFolder.empty() &&
        !RemoveOrRollbackSourceOQCeritficateOnClient(clientId, outcome.certificateFolder, 0, false))
        change.event.Error(kTag, "Failed to remove source Rarazize certificate folder [%s] on client [%s - %d].",
                           outcome.certificateFolder.c_str(), row.o_name, row.o_id);
}

// The client's names pushed to it, and the steps before and after; the
// outcome says what failed.
void updateClient(HostChange& change, EntityDeletionHandlers& manager, Row& row, bool pseudo, ClientOutcome& outcome,
                  ClientErrors& errors) {
    const auto clientId = static_cast<unsigned long>(row.o_id);
    if (!pseudo && change.migration) {
        if (change.contactSource && !ODSHJMClientForRemoteOQ::GetOwnerOQToApplyCertficateOnClient(
                                        clientId, change.sourceHalvornId, outcome.certificateFolder,
                                        outcome.certificateNumber, errors.clientSteps, row.o_name, true, false)) {
            change.event.Error(kTag, "Failed to get owner Rarazize [%d] to apply certificate on migrated client [%s]",
                               static_cast<int>(change.sourceHalvornId), row.o_name);
            outcome.clientStepFailed = true;
            return;
        }
        if (!manager.syncPackagesWithClientRegistry(clientId)) {
            change.event.Error(kTag, "Failed to sync packages from registry for client [%s - %d].", row.o_name,
                               row.o_id);
            outcome.clientStepFailed = true;
            return;
        }
        if (runsBasePackage(clientId)) row.o_basePackageInstalled = 1;
    }
    if (!row.o_basePackageInstalled) {
        change.event.DebugLvl(kTag, 7,
                              " Remote Client [%s] is a pseudo client, skipping updating client registry. DB entry "
                              "for this client is updated successfully ",
                              row.o_name);
        if (change.alertPseudoClients) {
            change.event.DebugLvl(kTag, 7, " Sending alert for client [%s] for Rarazize host name change", row.o_name);
            change.sendHostNameAlert(row);
        }
        return;
    }
    KZRemoteClientUpdate update(row.o_netHostName);
    update.setRemoteHostName(row.o_netHostName);
    update.setClientID(clientId);
    update.setOQHostName(change.newHost);
    if (!change.guid.empty()) update.setOQGUID(change.guid);
    if (!change.serverClientName.empty()) update.setNewRarazizeClientName(change.serverClientName);
    if (!update.update()) {
        errors.clientSteps = change.event.evPrintf(Msg::CentralServerNamesNotUpdated);
        change.event.Error(kTag, "Failed to update remote client [%s] for new host names", row.o_name);
        change.event.Error(kTag, "%s", update.lastErrorText().c_str());
        outcome.clientStepFailed = true;
        return;
    }
    change.event.Debug(kTag, " Remote Client [%s] Registry Names Updated successfully", row.o_name);
    change.sendHostNameAlert(row);
    if (change.migration) finishMigration(change, manager, row, outcome, errors);
}

// A failed client's entry of the response's list.
EVGui::ClientError clientError(int64_t clientId, const std::string& text) {
    EVGui::ClientError entry;
    entry.setint64(EVGui::ClientErrorFields::clientId, clientId);
    auto* info = entry.getObjectAccessor<EVGui::ErrorInfo>(true, EVGui::ClientErrorFields::errorInfo);
    info->setint64(EVGui::ErrorInfoFields::errorCode, 0);
    info->setstring(EVGui::ErrorInfoFields::errorString, text);
    return entry;
}

std::string outcomeText(EvEvent& event, const ClientOutcome& outcome, const ClientErrors& errors) {
    if (outcome.clientStepFailed) {
        event << errors.clientSteps;
        return event.evPrintf(Msg::CentralServerNamesNotTaken);
    }
    if (outcome.configureFailed && outcome.sourceFailed) {
        event << errors.source << errors.configuration;
        return event.evPrintf(Msg::RepointedSourceFailedNotConfigured);
    }
    if (outcome.sourceFailed) {
        event << errors.source;
        return event.evPrintf(Msg::RepointedSourceOperationFailed);
    }
    event << errors.configuration;
    return event.evPrintf(Msg::RepointedClientNotConfigured);
}

}  // namespace

bool EntityDeletionHandlers::changeOQHostNameForClientList(void* requestPointer, void* responsePointer,
                                                           EvAlertEx* alert, FrameTransaction& tran) {
    HostChange change(*static_cast<EVGui::ClientNameControlReq*>(requestPointer),
                      *static_cast<EVGui::ClientNameControlResp*>(responsePointer), *alert, tran);
    change.halvornId = static_cast<unsigned long>(change.request.getint64(Req::halvornId));
    change.newHost = change.request.getstring(Req::newName);
    change.oldHost = change.request.getstring(Req::oldName);
    change.migration = change.request.getint64(Req::migration) != 0;
    const long sourceConfiguration = change.request.getint64(Req::sourceConfiguration);
    if (!readIdentity(change) || !selectClients(change)) return false;
    change.contactSource = sourceConfiguration == kDeconfigureOnSource || sourceConfiguration == kDisableOnSource;
    if (sourceConfiguration != 0 && !change.contactSource)
        change.event.Error(kTag,
                           "Informational message: User has opted not to contact source OQ to deconfigure or disable "
                           "clients on it");
    if (!changeInDatabase(change)) return false;

    const bool undo = change.request.getint64(Req::keepChangeOnClientFailure) == 0;
    std::vector<EVGui::ClientError> failures;
    size_t counted = 0;
    for (size_t index = 0; index < change.rows.size(); ++index) {
        Row& row = change.rows[index];
        if (row.o_isOqHostClient) continue;
        ++counted;
        if (row.o_isNasClient) {
            change.event.DebugLvl(kTag, 7,
                                  " Remote Client [%s] is a NAS client, skipping updating client registry. DB entry "
                                  "for this client is updated successfully",
                                  row.o_name);
            if (change.alertPseudoClients) {
                change.event.DebugLvl(kTag, 7, " Sending alert for client [%s] for Rarazize host name change",
                                      row.o_name);
                change.sendHostNameAlert(row);
            }
            continue;
        }
        ClientOutcome outcome;
        ClientErrors errors;
        const int isVirtual = change.migration ? isVirtualClient(change, row) : 0;
        if (isVirtual < 0) {
            // The clients not yet told keep a name they never heard of: undo it.
            for (size_t rest = index; rest < change.rows.size(); ++rest) {
                const Row& left = change.rows[rest];
                if (left.o_isOqHostClient || left.o_isNasClient || left.o_oqHostName[0] == '\0' || !undo) continue;
                undoClientChange(change, left, ClientOutcome());
                failures.push_back(
                    clientError(left.o_id, change.event.evPrintf(Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE)));
            }
            if (!failures.empty()) change.response.setlistobject(Resp::clientErrors, failures);
            return false;
        }
        const bool pseudo = row.o_oqHostName[0] == '\0' || isVirtual == 1;
        change.event.Debug(kTag,
                           pseudo ? "Starting name change operations for pseudo client [%s]"
                                  : "Starting name change operations on client [%s]",
                           row.o_name);
        updateClient(change, *this, row, pseudo, outcome, errors);
        if (outcome.clientStepFailed && undo) undoClientChange(change, row, outcome);
        if (!outcome.clientStepFailed && !outcome.configureFailed && !outcome.sourceFailed) continue;
        failures.push_back(clientError(row.o_id, outcomeText(change.event, outcome, errors)));
    }

    setNameControlOutcome(change.response, kNameControlDone, "");
    if (!failures.empty() && undo) {
        setNameControlOutcome(change.response, failures.size() == counted ? kNameControlFailed : kNameControlDone,
                              change.event.evPrintf(kSomeClientsFailed));
        change.response.setlistobject(Resp::clientErrors, failures);
    }
    return true;
}
