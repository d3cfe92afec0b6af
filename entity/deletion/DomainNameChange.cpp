// Clients moved from one DNS domain to another: the host names in the
// client table and the tables that repeat them, then a name-change work
// item to each client that runs the base package, and one audit record.

#include "Db/Cursor/DagClientNameChange.h"
#include "Db/Cursor/NasClientNameChange.h"
#include "Db/Proc/AppChangeDomainName.h"
#include "Db/Proc/AppGetClientListForDomainChange.h"
#include "catalogue/messages/Common.h"
#include "entity/deletion/ClientNameControl.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "framework/FrameTransaction.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace Req = EVGui::ClientNameControlReqFields;

constexpr const char* kTag = "EvAppMgr::changeDomainNameForClientList";
constexpr const char* kLongTag = "bool EvAppMgr::changeDomainNameForClientList(void*, void*, EvAlertEx*)";
constexpr unsigned long kTransactionNotStarted = 0x4200000B;
constexpr long kServerClient = 2;
constexpr int kEndOfRows = 100;
constexpr int kDomainChangeOperation = 0x54000264, kDomainChangeAudit = 0x55000672;
constexpr int kNameChangeToken = 34;  // WORK_TOKEN_UPDATE_NAME_CHANGE
constexpr long kDomainChange = 2;     // the work item's kind of name change
constexpr int kBasePackages[] = {1, 1002};

using Row = AppGetClientListForDomainChange_t;

// One listed client in the transaction; false after its line is logged.
bool renameListedClient(EvEvent& event, DBtran* tran, unsigned long halvornId, const Row& row) {
    KZClient client(halvornId, static_cast<unsigned long>(row.o_id));
    if (const int status = client.lookup(tran)) {
        event.Error(kTag, "ErrorCode [%d] returned from KZClient->lookup for client [%d].", status, row.o_id);
        return false;
    }
    bool dagClient = false;
    client.isDAGClient(dagClient, tran);
    const std::string newHostName = row.o_newNetHostName;
    if (!newHostName.empty())
        if (const int status = client.setNetworkHostname(newHostName, tran)) {
            event.Error(kTag, "ErrorCode [%d] returned from setNetworkHostname for client [%d].", status, row.o_id);
            return false;
        }
    if (const int status = client.update(tran)) {
        event.Error(kTag, "ErrorCode [%d] returned from update for client [%d].", status, row.o_id);
        return false;
    }
    if (newHostName.empty()) return true;
    if (const int status = ArchiveManagerOQ().renameArchPipeLine(static_cast<unsigned long>(row.o_id),
                                                                 row.o_netHostName, newHostName, tran)) {
        event.Error(kTag, "ErrorCode [%d] returned from update ArchPipeLine tabel entries for client [%d].", status,
                    row.o_id);
        return false;
    }
    if (const int status =
            ClientProperties(static_cast<unsigned long>(row.o_id)).setDataPipeInterface(newHostName, tran)) {
        event.Error(kTag, "ErrorCode [%d] returned from update App_ClientProp tabel entries for client [%d].", status,
                    row.o_id);
        return false;
    }
    if (row.o_isNasClient) {
        NasClientNameChange hosts(tran);
        hosts.setValues(row.o_id, newHostName.c_str(), row.o_netHostName);
        const int status = getOneRow(&hosts, false, -1, 0);
        if (status != 0 && status != kEndOfRows) {
            event.Error(kTag,
                        "ErrorCode [%d] returned from update entries using cur NasClientNameChange for client [%d].",
                        status, row.o_id);
            return false;
        }
    }
    if (dagClient) {
        DagClientNameChange properties(tran);
        properties.setValues(row.o_id, newHostName.c_str(), row.o_netHostName);
        const int status = getOneRow(&properties, false, -1, 0);
        if (status != 0 && status != kEndOfRows) {
            event.Error(kLongTag, "Unable to update entries for DagClientNameChange - %d.", status);
            return false;
        }
    }
    return true;
}

// The work items of the clients that run the base package; the names of the
// clients whose item was queued, comma-separated.
std::string notifyClients(EvEvent& event, const std::vector<Row>& rows) {
    App::ProcessNameChangeWorkQueueParam parameter;
    parameter.setint64(App::ProcessNameChangeWorkQueueParamFields::nameChangeKind, kDomainChange);
    std::string parameterXml;
    parameter.serialize(parameterXml, false);
    std::string notified;
    for (const Row& row : rows) {
        if (row.o_isNasClient) {
            event.DebugLvl(kTag, 7, " Remote Client [%s] Registry Names Updated successfully ", row.o_name);
            continue;
        }
        const auto clientId = static_cast<unsigned long>(row.o_id);
        const bool basePackage = std::any_of(std::begin(kBasePackages), std::end(kBasePackages), [&](int package) {
            bool installed = false;
            return KZInstalledPackages(nullptr).IsPackageInstalled(clientId, package, installed) == 0 && installed;
        });
        if (!basePackage) {
            event.DebugLvl(kTag, 7, " Remote Client [%s] Registry Names Updated successfully", row.o_name);
            continue;
        }
        if (CWorkQueueRequest::SubmitWorkQueueRequest(kNameChangeToken, clientId, 0, parameterXml, nullptr, false,
                                                      false, false) != 1) {
            event.Error(kLongTag, "Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE request for Client Id [%d].",
                        row.o_id);
            continue;
        }
        event.DebugLvl(kTag, 1, "Client id: [%d] name: [%s] is submitted with WORK_TOKEN_UPDATE_NAME_CHANGE request",
                       row.o_id, row.o_name);
        notified += std::string(row.o_name) + ",";
    }
    if (!notified.empty()) notified.pop_back();
    return notified;
}

}  // namespace

bool EntityDeletionHandlers::changeDomainNameForClientList(void* requestPointer, void* responsePointer,
                                                           EvAlertEx* alert, FrameTransaction& tran) {
    auto& request = *static_cast<EVGui::ClientNameControlReq*>(requestPointer);
    auto& response = *static_cast<EVGui::ClientNameControlResp*>(responsePointer);
    EvEvent event;
    const auto halvornId = static_cast<unsigned long>(request.getint64(Req::halvornId));
    const std::string oldDomain = request.getstring(Req::oldName);
    const std::string newDomain = request.getstring(Req::newName);
    std::vector<int64_t> listed;
    if (const std::vector<int64_t>* ids = request.getlistint64(Req::clientIds, false)) listed = *ids;
    const auto fail = [&](unsigned long messageId) {
        setNameControlFailure(response, event, messageId);
        return false;
    };

    AppGetClientListForDomainChange clients(nullptr);
    clients.setValues(static_cast<int>(halvornId), oldDomain.c_str(), newDomain.c_str());
    std::vector<Row> selected;
    int duplicates = 0, count = 0, status = 0;
    while ((status = getNextRow(&clients, &count, -1, 0)) == 0) {
        const Row& row = *clients.getDataPtr();
        if (row.o_id == kServerClient) continue;
        if (!listed.empty() && std::find(listed.begin(), listed.end(), row.o_id) == listed.end()) continue;
        selected.push_back(row);
        if (row.o_dupId > 0) ++duplicates;
    }
    if (status != kEndOfRows) {
        event.Error(kTag, "ErrorCode [%d] return from AppGetClientListForDomainChange", status);
        return fail(Msg::ClientPropertiesNotSet);
    }
    if (selected.empty()) {
        event.Error(kTag, "Cannot find clients for Domain Name [%s].", oldDomain.c_str());
        return fail(Msg::ClientPropertiesNotSet);
    }
    if (duplicates > 0) {
        event.Error(kTag, "Duplicate host name exists for new Domain Name [%s].", newDomain.c_str());
        return fail(Msg::ClientNameExists);
    }

    if (listed.empty()) {
        AppChangeDomainName change(nullptr);
        change.setValues(static_cast<int>(halvornId), oldDomain.c_str(), newDomain.c_str());
        status = getOneRow(&change, false, -1, 0);
        if (status != 0 && status != kEndOfRows) {
            event.Error(kTag,
                        "Failed to change the Domain name from [%s] to [%s]. Error [%d] returned from "
                        "AppChangeDomainName.",
                        oldDomain.c_str(), newDomain.c_str(), status);
            return fail(Msg::ClientPropertiesNotSet);
        }
        if (status == 0)
            event.DebugLvl(kTag, 7, "Change Domain Name from [%s] to [%s] succeed", oldDomain.c_str(),
                           newDomain.c_str());
    } else {
        std::string text;
        if (tran.startOwned(&text, kTag)) {
            event.Error(kTag, "ErrorString [%s] returned from start transaction.", text.c_str());
            return fail(kTransactionNotStarted);
        }
        for (const Row& row : selected)
            if (!renameListedClient(event, tran, halvornId, row)) {
                tran.rollback();
                return fail(Msg::ClientPropertiesNotSet);
            }
        if (tran.commitOwned(&text, kTag)) {
            event.Error(kTag, "Error [%s] returned from commit transaction.", text.c_str());
            return fail(Msg::ClientPropertiesNotSet);
        }
        event.DebugLvl(kTag, 7, "Change Domain Name from [%s] to [%s] for specified clients succeed", oldDomain.c_str(),
                       newDomain.c_str());
    }

    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(kDomainChangeOperation, static_cast<int>(alert->getWhomId()));
    EvMessageContainer entry;
    entry.SetMessageID(kDomainChangeAudit, true);
    entry << notifyClients(event, selected).c_str() << oldDomain.c_str() << newDomain.c_str();
    audit.addGUIAuditParam(entry, 0, 0, nullptr, nullptr);
    audit.guiAudit(0);
    return true;
}
