// Adding the vServers of one NAS cluster: each gets (or keeps) a NAS
// client, an array entry of vendor "NetApp" tied to it, and its "Use
// Tunneling" value; all in the request's transaction, one request's worker
// at a time in the process.

#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/SMArray.h"
#include "Db/Tbl/SMControlHost.h"
#include "framework/StoredInput.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/configuration/SnapshotArrays.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityNew.h"
#include "platform/thread/KzCriticalSection.h"
#include "topology/arrays/ArrayCopies.h"
#include "topology/arrays/ArrayMatching.h"
#include "topology/arrays/ArrayNasClients.h"
#include "topology/arrays/ArraySave.h"
#include "topology/arrays/ArrayServices.h"
#include "topology/arrays/ArrayUniqueIdentifiers.h"
#include "topology/arrays/TopologyArraysHandlers.h"
#include "topology/arrays/VServerAudit.h"
#include "topology/arrays/VServerEntries.h"

#include <algorithm>
#include <string>
#include <vector>

// One add-all-vServers worker at a time in the process.
KzCriticalSection CriticalSectionToAddVServer;

namespace {

constexpr const char* kTag = "long int EvAppMgr::onMsgAddVServerReq(MessageInfo*, std::string&)";
constexpr const char* kWorkerTag =
    "long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*)";
constexpr const char* kInstallRefused =
    "User does not have required capability [Install Client] for this Halvorn and this operation";
constexpr unsigned kCommandLine = 13;
constexpr long kRefused = -1;

// The worker's failures answer its own response, the request's own the
// generic one.
int encodeVServerAnswer(long code, const std::string& text, std::string& xml) {
    App::AddAllVServerResp response;
    response.setint64(App::AddAllVServerRespFields::errorCode, code);
    response.setstring(App::AddAllVServerRespFields::errorText, text);
    return response.serializeUTF8(xml, false);
}

// The request is decoded once the caller's rights were checked.
constexpr auto kAddVServer = XmlFrame::generic(kTag)
                                 .answer(encodeVServerAnswer)
                                 .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem, App::RegisterSubsystem)
                                 .owned()
                                 .decodesOnCall();

// The first text of a vServer its column cannot hold, as its refusal; empty when all fit.
std::string wideText(const std::vector<ArrayClientDetails>& entries) {
    for (const ArrayClientDetails& entry : entries) {
        const ArrayInfo& info = entry.arrayInfo;
        std::string refusal = widthRefusal({
            {"vServer name", info.array.name, std::min(sizeof SMControlHost_t::SMArrayId, sizeof SMArray_t::ArrayName)},
            {"client name", info.client.name, sizeof APP_Client_t::name},
        });
        if (!refusal.empty()) return refusal;
    }
    return "";
}

long fail(std::string& errorText, const char* line, long code) {
    EvDebug::Error(kWorkerTag, line, errorText.c_str());
    return code;
}

// The vServers' NAS clients: an entry matched with a client keeps it; else
// a client of its name is reused (under multi-site also one named
// "NAME_UNIQUEID"), else created as a new array's NAS client is.
int vServerClients(std::vector<ArrayClientDetails>& entries, std::string& errorText, bool multiSite,
                   unsigned long userId, unsigned long localeId, bool fromCommandLine, DBtran* tran) {
    for (ArrayClientDetails& entry : entries) {
        ArrayInfo& info = entry.arrayInfo;
        if (info.client.id != 0) continue;
        if (info.client.name.empty()) info.client.name = info.array.name;
        std::vector<std::string> names{info.client.name};
        if (multiSite) names.push_back(info.client.name + "_" + info.uniqueIdentifier);
        for (const std::string& name : names) {
            KZClient existing(name, false, 0);
            unsigned long id = 0;
            if (existing.lookup(tran) == 0 && existing.getClientId(id, tran) == 0 && id != 0) {
                info.client.id = static_cast<uint32_t>(id);
                break;
            }
        }
        if (info.client.id != 0) continue;
        ArrayClientDetails named = entry;
        named.arrayInfo.array.name = info.client.name;
        std::string versionText;
        if (long rc = addNASClientForArray(named, versionText, errorText, userId, tran, localeId, fromCommandLine))
            return static_cast<int>(rc);
        info.client.id = named.arrayInfo.client.id;
    }
    return 0;
}

const bool kVServerClientsRegistered = (LibConfigAppClientProp::registerVServerClients(&vServerClients), true);

// The checks before anything is written: matching with stored arrays and
// clients; a conflict that stays answers 1.
long matchEntries(std::vector<ArrayClientDetails>& entries, std::string& errorText, unsigned long userId,
                  DBtran* tran) {
    if (long rc = checkIfArrayOrClientExists(entries, errorText, tran, 0, static_cast<uint32_t>(userId)))
        return fail(errorText, "Error in getting array aliases. Err[%s]", rc);
    if (long rc = checkIfArrayOrClientExistsByIPAddr(entries, errorText, tran))
        return fail(errorText, "Error in checking if array or client exists by IP Addr. Err[%s]", rc);
    for (ArrayClientDetails& entry : entries) {
        if (entry.arrayInfo.duplicateStatus <= 0) continue;
        getErrorString(entry, errorText, nullptr, false);
        EvDebug::Error(kWorkerTag, "%s", errorText.c_str());
        if (entry.arrayInfo.duplicateStatus > 0) return 1;
    }
    return 0;
}

// Saves every entry with its tunnelling value, ties it to its client and
// audits it.
long saveEntries(std::vector<ArrayClientDetails>& entries, std::string& errorText, unsigned long userId, DBtran* tran) {
    for (ArrayClientDetails& entry : entries)
        if (long rc = addTunnelingConfiguration(entry, true, errorText, tran))
            return fail(errorText, "Error in adding tunneling settings for vServer. Err[%s]", rc);
    for (ArrayClientDetails& entry : entries) {
        entry.arrayAdd = entry.arrayInfo.array.id == 0;
        if (!entry.arrayAdd) {
            determineTunnelingConfigForVServer(entry, 0, errorText, tran);
            SMControlHost_t host;
            if (SMControlHostDB::getInfo(static_cast<int>(entry.arrayInfo.array.id), host, tran) == 0 &&
                host.CredentialId > 0)
                entry.arrayInfo.credentialAssocId = host.CredentialId;
            fillStoredArrayEntry(entry);
        }
        if (long rc = setArrayDetails(entry, errorText, userId, tran))
            return fail(errorText, "Error in adding array for NAS vServer. Err[%s]", rc);
        if (configureVServerEntry(entry, kWorkerTag, errorText, tran))
            return fail(errorText, "Error in configuring SMArray entries for NAS vServer. Err[%s]", 1);
        auditVServerCluster(VServerClusterChange::Joined, userId, entry.arrayInfo.client.name,
                            entry.arrayInfo.clusterClient.name, tran);
    }
    return 0;
}

}  // namespace

long TopologyArraysHandlers::onMsgAddVServerDetails(XmlCall& call) {
    const MessageInfo* info = call.info;
    const unsigned long userId = call.userId;
    std::string& xml = call.xml;
    std::string& errorText = call.text;
    DBtran* tran = call.tran;
    std::vector<ArrayClientDetails> entries;
    copyFromXMLToStruct(entries, &call.requestAs<App::AddAllVServerReq>());
    errorText = wideText(entries);
    long rc = errorText.empty() ? matchEntries(entries, errorText, userId, tran) : kRefused;
    if (rc == 0) {
        LibConfigAppClientProp clients(userId, static_cast<unsigned long>(info->requestValue() >> 48), false, tran);
        clients.setIsReqFromCmdLine(info->requesterType == kCommandLine);
        if ((rc = clients.addNASVServers(entries, errorText, IsMultiSiteEnabled())) != 0)
            fail(errorText, "Error in adding NAS Client for vServer. Err[%s]", rc);
    }
    if (rc == 0) rc = saveEntries(entries, errorText, userId, tran);
    if (rc != 0) {
        if (encodeVServerAnswer(rc, errorText, xml) != 0) xml.clear();
        return rc;
    }
    App::AddAllVServerResp response;
    copyFromStructToXML(response, &entries);
    errorText = "vServers added successfully";
    response.setint64(App::AddAllVServerRespFields::errorCode, 0);
    response.setstring(App::AddAllVServerRespFields::errorText, errorText);
    if (response.serializeUTF8(xml, false) != 0) xml.clear();
    return 0;
}

long TopologyArraysHandlers::onMsgAddVServerReq(MessageInfo* info, std::string& xml) {
    App::AddAllVServerReq request;
    return runXmlFrame(kAddVServer, info, xml, &request, [&](XmlCall& call) -> long {
        EvSecurityNew security(call.tran, static_cast<int>(info->requestValue() >> 48));
        bool allowed = false;
        security.canManageInstallation(1, 1, allowed, static_cast<int>(call.userId), 2, 0);
        if (!allowed) {
            EvDebug::Error(kTag,
                           "Cannot add vserver. Security check for Halvorn Client Install capability returned:[%s]",
                           security.getUTF8ErrorMessage().c_str());
            call.text = kInstallRefused;
            return kRefused;
        }
        if (long failed = call.decode()) return failed;
        long rc = 0;
        {
            KzCriticalSectionLock serialised(&CriticalSectionToAddVServer);
            EvDebug::DebugLvl(kTag, 5, "Entering critical section...");
            rc = onMsgAddVServerDetails(call);
        }
        if (rc == 0) return 0;
        EvDebug::DebugLvl(kTag, 1, "Error[%d:%s] returned from onMsgAddVServerDetails", static_cast<int>(rc),
                          call.text.c_str());
        return call.answerFailure(rc, call.text);
    });
}
