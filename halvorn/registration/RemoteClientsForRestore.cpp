// Clients of a registered remote Halvorn made known here for restores: the
// remote central server captures them, they are merged into this database
// and each merged client's certificate is applied through the central server
// that owns it. Clients the merge added whose certificate fails are deleted
// again unless a setting keeps them.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/HalvornRegistration.h"
#include "entity/deletion/ForcedDeconfiguration.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "halvorn/registration/HalvornRegistrationHandlers.h"

#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/HJMMergeEntityMapXML.h"
#include "Db/Tbl/simInstalledPackages.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/media/MMConfigsDB.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/OnDemandServiceClient.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr long kLocalHalvorn = 2;
constexpr int kNoRow = 100, kAddedClient = 3, kMatchedClient = 0, kRemoteClientFlag = 512;
constexpr int kCaptureKind = 2, kMergeKind = 8;
// The audit parameters naming a Halvorn and a client, as the other audits write them.
constexpr int kHalvornParameter = 0x550000C9, kClientParameter = 0x550000CA;
const char kIgnoreCertificateErrors[] = "HJM_CONFIG_IGNORE_APPLY_CERT_ERRORS_FOR_ADD_REMOTE_CLIENT";

// Answers App::GenericResp: a failure with its text, or its code's own text.
constexpr auto kSetRemoteClientsForRestore =
    XmlFrame::headerCaller("EvAppMgr::onMsgSetRemoteClientsForRestore").sets(App::RegisterSubsystem).fromHeader();

EvMessageContainer auditParameter(int messageId, const std::string& name) {
    EvMessageContainer parameter;
    parameter.SetMessageID(messageId, true);
    parameter << name.c_str();
    return parameter;
}

// One import of remote clients: the clients whose certificate failed, to be
// deleted again, and the audit of the clients that came.
class RemoteClientImport {
public:
    RemoteClientImport(XmlCall& call, const KzEntities::HalvornEntity& halvorn)
        : m_call(call),
          m_tag(call.frame.tag),
          m_halvornId(halvorn.getint64(KzEntities::HalvornEntityFields::halvornId)),
          m_halvornName(halvorn.getstring(KzEntities::HalvornEntityFields::halvornName)),
          m_audit(nullptr) {
        int value = 0;
        if (MMConfigsDB::getConfigParamValue(kIgnoreCertificateErrors, value, nullptr) == 0) m_ignoreErrors = value;
        auto* user = m_deletion.getProcessinginstructioninfo(true)->getObjectAccessor<KzEntities::UserEntity>(
            true, KzEntities::ProcessingInstructionInfoFields::user);
        user->setint64(KzEntities::UserEntityFields::id, static_cast<long long>(call.userId));
        m_audit.setGUIAuditOperation(Msg::RemoteClientsAddedForRestore, static_cast<int>(call.userId));
        m_audit.addGUIAuditParam(auditParameter(kHalvornParameter, m_halvornName), 0, 0, nullptr, nullptr);
    }

    long run(const std::string& entities) {
        EvDebug::DebugLvl(m_tag, 6, "%s", "Starting capturing clients from remote Halvorn...");
        std::string captured;
        if (ODSHJMClientForRemoteOQ::captureClientsToXML(m_halvornId, entities, kCaptureKind, captured, false, "") !=
            1) {
            EvDebug::Error(m_tag, ":%s:%d: Failed to capture clients to xml from remote OQ [%d:%s].", __FILE__,
                           __LINE__, static_cast<int>(m_halvornId), m_halvornName.c_str());
            return Msg::RemoteClientsNotAdded;
        }
        EvDebug::Debug(m_tag, "%s", "Successfully captured clients from remote Halvorn.");
        EvDebug::DebugLvl(m_tag, 10, "Captured xml [%s].", captured.c_str());
        EvDebug::Debug(m_tag, "%s", "Starting merging clients from remote Halvorn...");
        const int importTime = static_cast<int>(std::time(nullptr));
        if (ODSHJMClientForRemoteOQ::mergeClientsFromXML(kCaptureKind, captured, importTime, kMergeKind) != 1) {
            EvDebug::Error(m_tag, ":%s:%d: Failed to merge clients from remote OQ [%d:%s].", __FILE__, __LINE__,
                           static_cast<int>(m_halvornId), m_halvornName.c_str());
            return Msg::RemoteClientsNotAdded;
        }
        EvDebug::Debug(m_tag, "%s", "Successfully merged clients from remote Halvorn.");
        const long code = applyCertificates(importTime);
        HJMMergeEntityMapXML imported(nullptr);
        imported.setWhere("importTimeStamp = %d", importTime);
        if (imported.rowDelete() != 0)
            EvDebug::Error(m_tag, ":%s:%d: Failed to clean up HJMMergeEntityMapXML table for import time [%lu].",
                           __FILE__, __LINE__, static_cast<unsigned long>(importTime));
        return code;
    }

    // Writes the audit when a client came.
    void audit() {
        if (m_audit.numParam() > 1) m_audit.guiAudit(0);
    }

private:
    long applyCertificates(int importTime) {
        EvDebug::Debug(m_tag, "%s", "Starting applying SSL certificate on remote Halvorn clients...");
        HJMMergeEntityMapXML merged(nullptr);
        merged.setWhere("importTimeStamp = %d AND entityType IN (%d, %d)", importTime, kAddedClient, kMatchedClient);
        int count = 0, status = 0;
        bool allApplied = true;
        while ((status = getNextRow(&merged, &count, -1, 0)) == 0)
            allApplied = applyCertificate(*merged.getDataPtr()) && allApplied;
        if (status == kNoRow && allApplied) {
            EvDebug::Debug(m_tag, "%s", "Successfully applied SSL certificate on remote Halvorn clients...");
            return 0;
        }
        EvDebug::Error(m_tag, ":%s:%d: Failed to apply SSL certificate on clients from remote OQ [%d:%s]. ErroCode[%d]",
                       __FILE__, __LINE__, static_cast<int>(m_halvornId), m_halvornName.c_str(), status);
        if (m_ignoreErrors == 0) deleteFailedClients();
        m_call.text = m_lastError;
        return Msg::RemoteClientsNotAdded;
    }

    // Whether the client's certificate was applied (a pseudo client needs none).
    bool applyCertificate(const HJMMergeEntityMapXML_t& row) {
        SimInstalledPackages packages(nullptr);
        packages.setWhere("clientId = %d", row.newEntityId);
        const int found = getOneRow(&packages, false, -1, 0);
        if (found == kNoRow) {
            EvDebug::DebugLvl(m_tag, 6, "Skipping certificate application for pseudo client [%d].", row.newEntityId);
            return true;
        }
        if (found != 0 && found != 1004)
            EvDebug::Error(m_tag,
                           ":%s:%d: Error. Failed to check if the client has packages for client = %d, ErrorCode[%d], "
                           "ErrorMessage[%s].",
                           __FILE__, __LINE__, row.newEntityId, found, packages.getErrorStr(found).c_str());
        std::string name, owner, error;
        KZClient(static_cast<unsigned long>(row.newEntityId)).getName(name, nullptr);
        int ownerId = 0;
        const bool applied = ODSHJMClientForRemoteOQ::GetOwnerOQToApplyCertficateOnClient(
            static_cast<uint64_t>(row.newEntityId), static_cast<uint64_t>(m_halvornId), owner, ownerId, error, "",
            false, true);
        if (!applied) {
            EvDebug::Error(m_tag, ":%s:%d: Failed to apply SSL certificate on remote client [%d:%d:%s]. Error[%s]",
                           __FILE__, __LINE__, row.newEntityId, row.oldEntityId, name.c_str(), error.c_str());
            m_lastError = error;
            if (m_ignoreErrors == 0) keepOut(row, name);
        }
        if (applied || m_ignoreErrors == 1)
            m_audit.addGUIAuditParam(auditParameter(kClientParameter, name), 0, 0, nullptr, nullptr);
        return applied;
    }

    // A client the merge added goes again; one that was here loses its remote-client flag.
    void keepOut(const HJMMergeEntityMapXML_t& row, const std::string& name) {
        if (row.entityType != kMatchedClient) {
            KzEntities::GenericEntity client;
            client.setint64(KzEntities::GenericEntityFields::clientId, row.newEntityId);
            client.setstring(KzEntities::GenericEntityFields::clientName, name);
            client.setint64(KzEntities::GenericEntityFields::halvornId, m_halvornId);
            m_failedClients.push_back(client);
            return;
        }
        APP_Client clients(nullptr);
        clients.setWhere("id = %d", row.newEntityId);
        if (int status = clients.rowUpdate("specialClientFlags = (specialClientFlags & (~(%d)))", kRemoteClientFlag))
            EvDebug::Error(m_tag,
                           ":%s:%d: Failed to reset remote client flag on client [%d:%d:%s] with eror [%d]. Advice: "
                           "Client was already present on this Rarazize so not deleting on failure, to do cross "
                           "Halvorn restore delete client manually and try adding it again.",
                           __FILE__, __LINE__, row.newEntityId, row.oldEntityId, name.c_str(), status);
    }

    // The clients go through the client deletion, which takes marked clients only.
    void deleteFailedClients() {
        if (m_failedClients.empty()) return;
        for (const KzEntities::GenericEntity& client : m_failedClients)
            ForcedDeconfiguration::deconfigure(client.getstring(KzEntities::GenericEntityFields::clientName),
                                               ForcedDeconfiguration::kWholeClient, 0);
        m_deletion.getObjectAccessor<App::Associations>(true, App::DeleteClientRequestFields::clients)
            ->setlistobject(App::AssociationsFields::entities, m_failedClients);
        std::string xml;
        if (int status = m_deletion.serialize(xml, false)) {
            EvDebug::Error(m_tag,
                           ":%s:%d: Failed to serialize App::DeleteClientRequest with error [%d]. Advice: Manually "
                           "delete clients for which apply SSL certificate falied and try adding them again.",
                           __FILE__, __LINE__, status);
            return;
        }
        if (int status = LibConfigAppClientProp(m_call.userId, 0, false, nullptr).deleteClient(xml))
            EvDebug::Error(m_tag,
                           ":%s:%d: Failed to delete clients wiht error [%d]. Advice: Manually delete clients for "
                           "which apply SSL certificate falied and try adding them again.",
                           __FILE__, __LINE__, status);
    }

    XmlCall& m_call;
    const char* m_tag;
    long long m_halvornId;
    std::string m_halvornName;
    int m_ignoreErrors = 0;
    App::DeleteClientRequest m_deletion;
    std::vector<KzEntities::GenericEntity> m_failedClients;
    EvGuiAudit m_audit;
    std::string m_lastError;
};

}  // namespace

bool HalvornRegistrationHandlers::onMsgSetRemoteClientsForRestore(std::string& xml) {
    EvDebug::DebugLvl(kSetRemoteClientsForRestore.tag, 7, "Input XML: [%s]", xml.c_str());
    App::SetRemoteClientsForRestoreReq request;
    const long code = runXmlFrame(kSetRemoteClientsForRestore, nullptr, xml, &request, [&](XmlCall& call) -> long {
        if (call.security.canManageRarazize(call.userId, kLocalHalvorn) != 1) {
            call.text = call.security.getResponseString();
            EvDebug::Error(call.frame.tag, "User doesn't have permissions to add remote Halvorn clients. Error [%s].",
                           call.text.c_str());
            return Msg::RemoteClientsNotAdded;
        }
        const auto* entities = request.getObjectAccessor<App::CaptureEntities>(
            false, App::SetRemoteClientsForRestoreReqFields::captureEntities);
        std::string entitiesXml;
        if ((entities ? *entities : App::CaptureEntities()).serialize(entitiesXml, false) != 0) {
            EvDebug::Error(call.frame.tag, "%s", "Serialize Failed for captureEntities");
            return Msg::GUIMSG_XML_SERIAL_FAILED_ERR;
        }
        const auto* halvorn = request.getObjectAccessor<KzEntities::HalvornEntity>(
            false, App::SetRemoteClientsForRestoreReqFields::halvorn);
        RemoteClientImport import(call, halvorn ? *halvorn : KzEntities::HalvornEntity());
        const long result = import.run(entitiesXml);
        import.audit();
        return result ? result : call.respondGeneric();
    });
    return code == 0;
}
