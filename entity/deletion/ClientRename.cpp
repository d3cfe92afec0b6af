#include "entity/deletion/ClientRename.h"

#include "Db/Cursor/NasClientNameChange.h"
#include "catalogue/items/ClientPropertyRequest.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/ClientRegistryKeys.h"
#include "framework/LegacyFrame.h"
#include "framework/RightsChecks.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/GetVMPMList.h"
#include "platform/entity/services/JobManagerCleanup.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KZRemoteClientUpdate.h"
#include "platform/settings/KZPI_Focus.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr long kServerHalvorn = 2;
constexpr unsigned long kServerClient = 2;  // the Rarazize server's own client
constexpr long kRefusalCondition = 12;
constexpr uint64_t kClientRefusedNames = 0x400015B;
constexpr unsigned long kRenameFailed = 14;  // the legacy status of a failed rename
constexpr int kNoRow = 100;
// APP_Client statuses of a client that is not contacted.
constexpr long long kNotContacted[] = {2, 4};

std::string nameAfterNumber(const char* value, unsigned length) {
    if (length <= sizeof(uint32_t)) return std::string();
    return std::string(value + sizeof(uint32_t), strnlen(value + sizeof(uint32_t), length - sizeof(uint32_t)));
}

EvMessageContainer message(unsigned long id) {
    EvMessageContainer entry;
    entry.SetMessageID(static_cast<int>(id), true);
    return entry;
}

bool differs(const std::optional<std::string>& wanted, const std::string& current) {
    return wanted && *wanted != current;
}

std::string localized(EvEvent& event, unsigned long id) {
    char text[1024] = {};
    event.evPrintf(id, text, sizeof text, 0);
    return text;
}

EVGui::RegistryKeyInfo registryKey(const char* name, const std::string& value) {
    namespace Key = EVGui::RegistryKeyInfoFields;
    EVGui::RegistryKeyInfo key;
    key.setstring(Key::keyName, name);
    key.setstring(Key::value, value);
    key.setstring(Key::type, "REG_DWORD");
    key.setstring(Key::path, "Qr8WebSearchClient");
    return key;
}

}  // namespace

bool ClientRename::carriesName(uint32_t id) {
    for (ItemId item : {Item::PushedClientName, Item::PushedNetHostName, Item::PushedRarazizeHostName,
                        Item::RecordedClientName, Item::RecordedNetHostName, Item::RecordedRarazizeHostName})
        if (id == itemId(item)) return true;
    return false;
}

bool ClientRename::note(uint32_t id, const char* value, unsigned length) {
    struct Slot {
        ItemId item;
        std::optional<std::string>& value;
    };
    const Slot slots[] = {
        {Item::PushedClientName, m_pushed.name},
        {Item::PushedNetHostName, m_pushed.hostName},
        {Item::PushedRarazizeHostName, m_pushed.serverHostName},
        {Item::RecordedClientName, m_recorded.name},
        {Item::RecordedNetHostName, m_recorded.hostName},
        {Item::RecordedRarazizeHostName, m_recorded.serverHostName},
    };
    if (id == itemId(Item::NoPushRename)) {
        m_noPush = true;
        return true;
    }
    for (const Slot& slot : slots)
        if (id == itemId(slot.item)) {
            slot.value = nameAfterNumber(value, length);
            return true;
        }
    return false;
}

long ClientRename::apply(unsigned long halvornId, uint32_t clientId, const std::string& clientName) {
    if (m_pushed.any()) return applyPushed(halvornId, clientId, clientName);
    if (m_recorded.any()) return applyToRecords(halvornId, clientId);
    return 1;
}

long ClientRename::applyPushed(unsigned long halvornId, uint32_t clientId, const std::string& clientName) {
    if (!noJobsRunning(clientId) || !allowed()) return 100;
    KZClient client(halvornId, clientId);
    Names current;
    if (client.lookup() != 0 || !readCurrent(client, current)) {
        m_call.answerStatus(kRenameFailed, "");
        return 100;
    }
    if (!free(m_pushed, current, clientId, true)) return 100;
    if (!differs(m_pushed.name, current.name) && !differs(m_pushed.hostName, current.hostName) &&
        !differs(m_pushed.serverHostName, current.serverHostName))
        return 1;
    const bool pushing = !m_noPush && contactable(current);
    bool hostWritten = false;
    if (pushing) {
        if (appTypeSetSecurityCheck(m_call.info(), &m_alert, m_call.tag(), "client host name change", nullptr) != 1)
            return 100;
        if (!push(halvornId, clientId, current, hostWritten)) return 100;
        renameVirtualMachines(halvornId, clientId, current);
        if (m_webSearchClients && !renameInWebSearchClients(halvornId, clientId, clientName)) {
            m_call.answerStatus(kRenameFailed, "");
            return 100;
        }
    }
    Wanted records = m_pushed;
    if (pushing) records.hostName.reset();
    KZClient target(halvornId, clientId);
    if (const int status = target.lookup()) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from KZClient->lookup.", status);
        m_call.answerStatus(kRenameFailed, "");
        return 100;
    }
    if (hostWritten) record(Field::HostName, current.hostName, *m_pushed.hostName);
    if (!write(target, records, current)) {
        m_call.answerStatus(kRenameFailed, "");
        return 100;
    }
    if (differs(m_pushed.hostName, current.hostName))
        followHostName(clientId, current.hostName, *m_pushed.hostName,
                       "Error [%d] while updating archPipeLine table entries.");
    if (records.hostName &&
        !moveMediaLibraryHosts(clientId, current.hostName, *records.hostName,
                               "Unable to update entries for NasClientNameChange using cur, retCode[%d].")) {
        m_call.answerStatus(kRenameFailed, "");
        return 100;
    }
    return 1;
}

long ClientRename::applyToRecords(unsigned long halvornId, uint32_t clientId) {
    if (!allowed()) return 100;
    KZClient client(halvornId, clientId);
    if (const int status = client.lookup()) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from KZClient->lookup.", status);
        return 0;
    }
    Names current;
    if (!readCurrent(client, current)) return 0;
    if (!free(m_recorded, current, clientId, false)) return 100;
    if (!write(client, m_recorded, current)) return 0;
    if (differs(m_recorded.hostName, current.hostName))
        followHostName(clientId, current.hostName, *m_recorded.hostName,
                       "Error while updating archPipeLine tabel entries, errorCode [%d].");
    if (m_recorded.hostName && m_noPush &&
        !moveMediaLibraryHosts(clientId, current.hostName, *m_recorded.hostName,
                               "Unable to update entries for NasClientNameChange using cur, errorCode [%d]."))
        return 0;
    return 1;
}

// No job runs for the client; otherwise the request is answered.
bool ClientRename::noJobsRunning(uint32_t clientId) {
    KZJobQuery jobs;
    if (!jobs.init(0)) {
        m_call.event().Error(m_call.tag(),
                             "Unable to init with JM in order to determine if jobs are running for client.");
        sendLegacyFailure(m_call.info(), m_call.event(), Msg::ClientRenameJobsRunning);
        return false;
    }
    if (jobs.areJobsRunningForClient(clientId, true)) {
        m_call.event().Error(m_call.tag(), "JM indicates jobs are running for client [%d].",
                             static_cast<int>(clientId));
        sendLegacyFailure(m_call.info(), m_call.event(), Msg::ClientRenameJobsRunning);
        return false;
    }
    jobs.closeConnection();
    return true;
}

// The server's management right; a refusal is answered and raised.
bool ClientRename::allowed() {
    EvSecurityCheck security(m_call.requestValue());
    if (security.canManageRarazize(m_call.userId(), kServerHalvorn) == 1) return true;
    const std::string& text = security.getResponseString();
    m_call.answerStatus(0, text);
    m_call.event().Error(m_call.tag(), "%s", text.c_str());
    m_alert.setCondition(kRefusalCondition);
    m_alert.setComment(text);
    m_alert.sendAlert(0, 0, 0);
    return false;
}

bool ClientRename::readCurrent(KZClient& client, Names& current) {
    if (const int status = client.getName(current.name)) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from getName.", status);
        return false;
    }
    if (const int status = client.getNetworkHostname(current.hostName)) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from getNetworkHostname.", status);
        return false;
    }
    if (const int status = client.getOQHostname(current.serverHostName)) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from getOQHostname.", status);
        return false;
    }
    return true;
}

// A new name or host name that another client holds is refused; with
// `selfCounts` a name the client itself holds is refused too.
bool ClientRename::free(const Wanted& wanted, const Names& current, uint32_t clientId, bool selfCounts) {
    const auto taken = [clientId](const std::string& name, bool byHostName, bool self) {
        KZClient holder(name, byHostName, 0);
        unsigned long holderId = 0;
        return holder.lookup() == 0 && holder.getClientId(holderId) == 0 && (self || holderId != clientId);
    };
    const bool nameTaken =
        wanted.name && (selfCounts || *wanted.name != current.name) && taken(*wanted.name, false, selfCounts);
    const bool hostNameTaken = wanted.hostName && (selfCounts || *wanted.hostName != current.hostName) &&
                               taken(*wanted.hostName, true, selfCounts && !wanted.name);
    if (nameTaken || hostNameTaken) {
        sendLegacyFailure(m_call.info(), m_call.event(), Msg::ClientNameExists);
        return false;
    }
    return true;
}

// Whether the client registered under the current host name may be
// contacted: its APP_Client status is not one of kNotContacted.
bool ClientRename::contactable(const Names& current) {
    KZClient registered(current.hostName, true, 0);
    unsigned long registeredId = 0;
    if (registered.lookup() != 0 || registered.getClientId(registeredId) != 0 || registeredId == 0) return true;
    std::optional<long long> status;
    std::string error;
    if (ClientRows::status(registeredId, status, nullptr, &error) != 0) {
        m_call.event().Error(m_call.tag(), "%s", error.c_str());
        return true;
    }
    if (!status) return true;
    return std::find(std::begin(kNotContacted), std::end(kNotContacted), *status) == std::end(kNotContacted);
}

// Tells the client its new names; the new host name is in the client's
// record while the client is told, and back to the current one when the
// client did not take it. False when answered.
bool ClientRename::push(unsigned long halvornId, uint32_t clientId, const Names& current, bool& hostWritten) {
    const bool newHostName = differs(m_pushed.hostName, current.hostName);
    KZPI_Focus::setFocus(KZPI_Focus::getFocus());
    KZRemoteClientUpdate update(m_pushed.hostName ? *m_pushed.hostName : current.hostName);
    if (newHostName) {
        update.setRemoteHostName(*m_pushed.hostName);
        if (!writeHostName(halvornId, clientId, *m_pushed.hostName)) {
            m_call.answerStatus(kRenameFailed, "");
            return false;
        }
        hostWritten = true;
    }
    if (differs(m_pushed.name, current.name)) {
        update.setOldClientName(current.name);
        update.setNewClientName(*m_pushed.name);
    }
    if (differs(m_pushed.serverHostName, current.serverHostName)) {
        std::string serverClientName;
        KZClient(kServerClient).getName(serverClientName);
        if (!serverClientName.empty())
            update.setNewRarazizeClientName(serverClientName);
        else
            m_call.event().DebugLvl(m_call.tag(), 7,
                                    "Failed to get Ostrand's client name. Will not update the same on remote client");
        update.setOQHostName(*m_pushed.serverHostName);
    }
    update.setClientID(clientId);
    if (update.update()) {
        m_call.event().DebugLvl(m_call.tag(), 7, " Remote Client Registry Names Updated successfully ");
        return true;
    }
    m_call.event().DebugLvl(m_call.tag(), 7, "failed to update remote client names ");
    m_call.event().Error(m_call.tag(), "%s", update.lastErrorText().c_str());
    const std::string pushFailed = localized(m_call.event(), Msg::NewNameNotPushed);
    if (hostWritten && !writeHostName(halvornId, clientId, current.hostName)) {
        m_call.answerStatus(kRenameFailed, pushFailed);
        return false;
    }
    m_call.answerStatus(kRenameFailed, update.getLastError() == kClientRefusedNames
                                           ? localized(m_call.event(), Msg::NewNameRefused)
                                           : pushFailed);
    return false;
}

// The client's network host name in its record, at once.
bool ClientRename::writeHostName(unsigned long halvornId, uint32_t clientId, const std::string& hostName) {
    KZClient client(halvornId, clientId);
    if (const int status = client.lookup()) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from KZClient->lookup.", status);
        return false;
    }
    if (const int status = client.setNetworkHostname(hostName)) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from setNetworkHostname.", status);
        return false;
    }
    if (const int status = client.update()) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from update.", status);
        return false;
    }
    return true;
}

// The names of a virtual machine on its physical nodes and the server host
// name of the virtual machines; the server's own client is left alone.
void ClientRename::renameVirtualMachines(unsigned long halvornId, uint32_t clientId, const Names& current) {
    GetVMPMList machines(halvornId, m_call.event());
    if (differs(m_pushed.serverHostName, current.serverHostName) && machines._entry(clientId))
        machines.updateOQNameForAllVMPM(*m_pushed.serverHostName);
    if (clientId == kServerClient) return;
    std::string name = current.name;
    if (m_pushed.name && machines.runNameChangeOpOnPhyNodesOfVM(clientId, 0, name, *m_pushed.name, true))
        name = *m_pushed.name;
    if (m_pushed.hostName) machines.runNameChangeOpOnPhyNodesOfVM(clientId, 1, name, *m_pushed.hostName, true);
}

// The two registry keys of each web-search client whose web server is the
// renamed client: its host name and its name. False, logged, when the
// clients cannot be read or their keys cannot be saved; the keys saved
// before stay.
bool ClientRename::renameInWebSearchClients(unsigned long halvornId, uint32_t clientId, const std::string& clientName) {
    KZClient server(halvornId, clientId);
    if (server.lookup() != 0) return true;
    std::string hostName, name;
    server.getNetworkHostname(hostName);
    server.getName(name);
    std::vector<unsigned long> webSearchClients;
    std::string error;
    if (ClientRows::webSearchClients(clientId, webSearchClients, &error) != 0) {
        m_call.event().Error(m_call.tag(), "%s", error.c_str());
        return false;
    }
    for (const unsigned long webSearchClient : webSearchClients) {
        EVGui::RegistryTaskResp keys;
        auto* list = keys.getlistobject<EVGui::RegistryKeyInfo>(EVGui::RegistryTaskRespFields::registryKeys, true);
        list->push_back(registryKey("nVDv9EONMJNAKLUFKOCCIQ", hostName));
        list->push_back(registryKey("sZQr8WEBSERVERMACHINENAME", name));
        if (!saveClientRegistryKeys(m_call, m_alert, webSearchClient, clientName, keys)) return false;
    }
    return true;
}

// Stages each wanted name that differs and writes them; the changes
// written are commented and audited.
bool ClientRename::write(KZClient& client, const Wanted& wanted, const Names& current) {
    struct Step {
        Field field;
        const std::optional<std::string>& wanted;
        const std::string& current;
        int (KZClient::*set)(const std::string&, void*);
        const char* setter;
    };
    const Step steps[] = {
        {Field::Name, wanted.name, current.name, &KZClient::setName, "setName"},
        {Field::HostName, wanted.hostName, current.hostName, &KZClient::setNetworkHostname, "setNetworkHostname"},
        {Field::ServerHostName, wanted.serverHostName, current.serverHostName, &KZClient::setOQHostname,
         "getOQHostname"},
    };
    std::vector<const Step*> changed;
    for (const Step& step : steps) {
        if (!differs(step.wanted, step.current)) continue;
        if (const int status = (client.*step.set)(*step.wanted, nullptr)) {
            m_call.event().Error(m_call.tag(), "Error [%d] returned from %s.", status, step.setter);
            return false;
        }
        changed.push_back(&step);
    }
    if (changed.empty()) return true;
    if (const int status = client.update()) {
        m_call.event().Error(m_call.tag(), "Error [%d] returned from update.", status);
        return false;
    }
    for (const Step* step : changed) record(step->field, step->current, *step->wanted);
    return true;
}

// The alert comment and the audit entry of a name changed.
void ClientRename::record(Field field, const std::string& current, const std::string& wanted) {
    struct Ids {
        unsigned long comment, audit;
    };
    static constexpr Ids kIds[] = {{0x530000CC, 0x5500022A}, {0x530000CB, 0x5500022B}, {0x530000CD, 0x5500022C}};
    const Ids& ids = kIds[static_cast<int>(field)];
    m_alert.SetComments(ids.comment);
    m_alert << current << wanted;
    m_audit.addGUIAuditParam(message(ids.audit), 0, 0, current.c_str(), wanted.c_str());
}

// The archive pipelines and the data-pipe interface follow a new host name.
void ClientRename::followHostName(uint32_t clientId, const std::string& current, const std::string& wanted,
                                  const char* pipelineError) {
    if (const int status = ArchiveManagerOQ().renameArchPipeLine(clientId, current, wanted))
        m_call.event().Error(m_call.tag(), pipelineError, status);
    ClientProperties(clientId).setDataPipeInterface(wanted);
}

// The media-library host records follow a host name written to the record
// directly.
bool ClientRename::moveMediaLibraryHosts(uint32_t clientId, const std::string& current, const std::string& wanted,
                                         const char* failureLine) {
    NasClientNameChange hosts(nullptr);
    hosts.setValues(static_cast<int>(clientId), wanted.c_str(), current.c_str());
    const int status = getOneRow(&hosts, false, -1, 0);
    if (status != 0 && status != kNoRow) {
        m_call.event().Error(m_call.tag(), failureLine, status);
        return false;
    }
    return true;
}
