#include "platform/entity/configuration/EntityPropertyServices.h"

#include "Db/Proc/getCompatAppClient.h"
#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/rows/DirectoryEntryRows.h"
#include "platform/entity/rows/InstanceConfigurationRows.h"
#include "platform/entity/rows/PlanRows.h"
#include "platform/entity/rows/WorkflowRows.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/XMLDecoder.h"

#include <vector>

namespace {
const unsigned long kAnyLocale = ~0UL;

LibConfigAppClientProp::ClientDeletion& clientDeletion() {
    static LibConfigAppClientProp::ClientDeletion deletion = nullptr;
    return deletion;
}

LibConfigAppClientProp::PseudoClientCreation& pseudoClientCreation() {
    static LibConfigAppClientProp::PseudoClientCreation creation = nullptr;
    return creation;
}

LibConfigAppClientProp::VServerClients& vServerClients() {
    static LibConfigAppClientProp::VServerClients clients = nullptr;
    return clients;
}

}  // namespace

void LibConfigAppClientProp::registerPseudoClientCreation(PseudoClientCreation creation) {
    pseudoClientCreation() = creation;
}

void LibConfigAppClientProp::registerVServerClients(VServerClients clients) { vServerClients() = clients; }

int LibConfigAppClientProp::addNASVServers(std::vector<ArrayClientDetails>& entries, std::string& errorText,
                                           bool multiSite) {
    if (m_errorCode) return errorText = m_errorMessage, static_cast<int>(m_errorCode);
    if (!vServerClients()) {
        const int rc = unavailable("LibConfigAppClientProp::addNASVServers");
        errorText = m_errorMessage;
        return rc;
    }
    return vServerClients()(entries, errorText, multiSite, m_userId, m_localeId, m_isReqFromCmdLine, m_tran);
}

void LibConfigAppClientProp::registerClientDeletion(ClientDeletion deletion) { clientDeletion() = deletion; }

LibConfigAppClientProp::LibConfigAppClientProp(long long mode, DBtran* tran)
    : EntityProperties(0, kAnyLocale, mode != 0, tran) {}

LibConfigAppClientProp::LibConfigAppClientProp(unsigned long userId, unsigned long localeId, bool constructorFlag,
                                               DBtran* tran)
    : EntityProperties(userId, localeId, constructorFlag, tran) {}

int LibConfigAppClientProp::deleteSnapshotVolumeUnit(unsigned long halvornId, unsigned long clientId,
                                                     unsigned long appType, unsigned long unitId, long long,
                                                     int& errorCode, std::string& errorText, unsigned long,
                                                     DBtran* tran) {
    if (m_errorCode) {
        errorCode = static_cast<int>(Msg::GUIMSG_SVU_CONFIG_FAILED);
        return 0;
    }
    DBtran* on = tran ? tran : m_tran;
    ApplicationId unit(halvornId, clientId, appType, 0, 0, unitId, on);
    int status = unit.removeApplicationId(on);
    if (status == kEntityOk && !tran) status = static_cast<int>(m_tranWrapper.commitIfOwnTran(&errorText));
    if (status == kEntityOk) return 1;
    errorCode = status == kEntityNotFound ? status : static_cast<int>(Msg::GUIMSG_SVU_CONFIG_FAILED);
    if (errorText.empty()) errorText = unit.getErrorString(status);
    EvDebug::Error("LibConfigAppClientProp::deleteSnapshotVolumeUnit", "Unit [%lu] not deleted: %s", unitId,
                   errorText.c_str());
    return 0;
}

int LibConfigAppClientProp::deleteWorkflow(unsigned long workflowId, const std::string& workflowName, int& errorCode,
                                           DBtran* tran) {
    std::string error;
    DBtran* on = tran ? tran : m_tran;
    long status = m_errorCode ? m_errorCode : WorkflowRows::remove(workflowId, on, error);
    if (status == 0 && !tran) status = m_tranWrapper.commitIfOwnTran(&error);
    if (status == 0) return 1;
    EvDebug::Error("LibConfigAppClientProp::deleteWorkflow", "Workflow [%lu-%s] not deleted: %s", workflowId,
                   workflowName.c_str(), error.c_str());
    errorCode = static_cast<int>(Msg::SnapshotWorkflowOperationFailed);
    return 0;
}

int LibConfigAppClientProp::createPseudoClient(std::string& xml, BinaryBuffer*) {
    if (m_errorCode) return static_cast<int>(m_errorCode);
    if (!pseudoClientCreation()) return unavailable("LibConfigAppClientProp::createPseudoClient");
    App::CreatePseudoClientRequest request;
    if (request.unserialize(xml) != 0) {
        m_errorCode = kEntityBadValue;
        m_errorMessage = "The create-pseudo-client request cannot be read.";
        return static_cast<int>(m_errorCode);
    }
    namespace G = KzEntities::GenericEntityFields;
    const FkMessageBase& client = *request.getObjectAccessor(true, App::CreatePseudoClientRequestFields::client);
    const unsigned long userId =
        static_cast<unsigned long>(request.getObjectAccessor(true, App::CreatePseudoClientRequestFields::header)
                                       ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
                                       ->getint64(KzEntities::UserEntityFields::id));
    FkMessageBase* kind = request.getObjectAccessor(false, App::CreatePseudoClientRequestFields::options);
    const int clientKind = kind ? static_cast<int>(kind->getint64(App::Record161Fields::value)) : 0;
    FkMessageBase* settings = kind ? kind->getObjectAccessor(false, App::Record161Fields::clientSettings) : nullptr;
    const auto* agents =
        settings ? settings->getlistobject<KzEntities::JOVEntity>(App::Record162Fields::agents, false) : nullptr;
    std::vector<unsigned long> agentTypes;
    for (const KzEntities::JOVEntity& agent : agents ? *agents : std::vector<KzEntities::JOVEntity>{})
        agentTypes.push_back(static_cast<unsigned long>(agent.getint64(KzEntities::JOVEntityFields::appTypeId)));
    std::string reason;
    unsigned long clientId = 0;
    if (!pseudoClientCreation()(userId, static_cast<int>(client.getint64(G::entityType)), clientKind,
                                client.getstring(G::clientName), agentTypes, m_tran, clientId, reason)) {
        m_errorCode = kEntityNoStore;
        m_errorMessage = reason;
        return static_cast<int>(m_errorCode);
    }
    // A transaction of the service's own keeps the client.
    std::string error;
    if (m_tranWrapper.commitIfOwnTran(&error) != 0) {
        m_errorCode = kEntityNoStore;
        m_errorMessage = error;
        return static_cast<int>(m_errorCode);
    }
    App::CreatePseudoClientResponse created;
    FkMessageBase* entity = created.getObjectAccessor(true, App::CreatePseudoClientResponseFields::response)
                                ->getObjectAccessor(true, App::GenericEntityResponseFields::entity);
    entity->setint64(G::clientId, static_cast<int64_t>(clientId));
    entity->setstring(G::clientName, client.getstring(G::clientName));
    created.serialize(xml, false);
    return 0;
}

int LibConfigAppClientProp::deleteClient(std::string& xml, BinaryBuffer*) {
    const char* tag = "LibConfigAppClientProp::deleteClient";
    if (m_errorCode) return static_cast<int>(m_errorCode);
    if (!clientDeletion()) return unavailable("LibConfigAppClientProp::deleteClient");
    App::DeleteClientRequest request;
    if (request.unserialize(xml) != 0) {
        m_errorCode = kEntityBadValue;
        m_errorMessage = "The delete-client request cannot be read.";
        return static_cast<int>(m_errorCode);
    }
    FkMessageBase* header = request.getProcessinginstructioninfo(false);
    KzEntities::UserEntity* user = header ? header->getObjectAccessor<KzEntities::UserEntity>(
                                                false, KzEntities::ProcessingInstructionInfoFields::user)
                                          : nullptr;
    const unsigned long userId =
        user ? static_cast<unsigned long>(user->getint64(KzEntities::UserEntityFields::id)) : 0;
    const unsigned long localeId = m_localeId == kAnyLocale ? 0 : m_localeId;
    App::Associations* clients =
        request.getObjectAccessor<App::Associations>(false, App::DeleteClientRequestFields::clients);
    std::vector<KzEntities::GenericEntity>* entities =
        clients ? clients->getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, false) : nullptr;
    // Each client commits on its own: the service's own transaction ends here.
    std::string error;
    if (m_tranWrapper.commitIfOwnTran(&error) != 0) {
        m_errorCode = kEntityNoStore;
        m_errorMessage = error;
        return static_cast<int>(m_errorCode);
    }
    App::DeleteClientResponse response;
    std::vector<App::GenericEntityResponse>* failures =
        response.getlistobject<App::GenericEntityResponse>(App::DeleteClientResponseFields::responses, true);
    for (const KzEntities::GenericEntity& entity : entities ? *entities : std::vector<KzEntities::GenericEntity>()) {
        const unsigned long clientId =
            static_cast<unsigned long>(entity.getint64(KzEntities::GenericEntityFields::clientId));
        std::string reason;
        DBtran own;
        bool deleted = own.startTran() == 0;
        if (!deleted) reason = own.errorText();
        if (deleted) deleted = clientDeletion()(userId, clientId, localeId, &own, reason);
        if (deleted && own.commitTran(false) != 0) deleted = false, reason = own.errorText();
        if (deleted) continue;
        own.rollbackTran();
        EvDebug::Error(tag, "Client [%lu] was not deleted: %s", clientId, reason.c_str());
        App::GenericEntityResponse failure;
        failure.setint64(App::GenericEntityResponseFields::errorCode, 1);
        failure.setstring(App::GenericEntityResponseFields::errorString, reason);
        *failure.getObjectAccessor<KzEntities::GenericEntity>(true, App::GenericEntityResponseFields::entity) = entity;
        failures->push_back(failure);
    }
    if (failures->empty()) return 0;
    m_errorCode = static_cast<long>(failures->size());
    xml.clear();
    response.serialize(xml, true);
    return static_cast<int>(m_errorCode);
}

// The restore destinations of the request's source client and application
// type, as the restore-destination procedure lists them, each client once.
// A request that cannot be read, or a failed read of the destinations, is
// answered in the response's generic part.
int LibConfigAppClientProp::getRestoreClients(std::string& xml, BinaryBuffer* buffer, int optionFlags) {
    clear();
    App::GetRestoreClientsReq request;
    App::GetRestoreClientsResp response;
    std::vector<App::RestoreClient>& clients =
        *response.getlistobject<App::RestoreClient>(App::GetRestoreClientsRespFields::clients, true);
    if (XMLDecoder().unSerialize(request, xml, nullptr) != 0) {
        m_errorCode = 1;
        m_errorMessage = "The restore client request cannot be read";
    } else {
        const auto number = [&request](const FkField& entity, const FkField& field) -> int {
            FkMessageBase* message = request.getObjectAccessor(false, entity);
            return message ? static_cast<int>(message->getint64(field)) : 0;
        };
        FkMessageBase* header = request.getProcessinginstructioninfo(false);
        FkMessageBase* user =
            header ? header->getObjectAccessor(false, KzEntities::ProcessingInstructionInfoFields::user) : nullptr;
        GetCompatAppClient rows(m_tran);
        rows.setValues(user ? static_cast<int>(user->getint64(KzEntities::UserEntityFields::id)) : 0,
                       number(App::GetRestoreClientsReqFields::agentType, KzEntities::AgentTypeEntityFields::appTypeId),
                       number(App::GetRestoreClientsReqFields::client, KzEntities::ClientEntityFields::clientId), "",
                       optionFlags, 0);
        int lastClient = 0, count = 0, rc;
        while ((rc = getNextRow(&rows, &count, -1, 0)) == 0) {
            const GetCompatAppClient_t& row = *rows.getDataPtr();
            if (row.o_clientId == lastClient) continue;
            lastClient = row.o_clientId;
            App::RestoreClient& destination = clients.emplace_back();
            FkMessageBase& client = *destination.getObjectAccessor(true, App::RestoreClientFields::client);
            client.setint64(KzEntities::ClientEntityFields::clientId, row.o_clientId);
            client.setstring(KzEntities::ClientEntityFields::clientName, row.o_clientName);
            destination.getObjectAccessor(true, App::RestoreClientFields::agentType)
                ->setint64(KzEntities::AgentTypeEntityFields::appTypeId, row.o_destAppType);
        }
        if (rc != 100) {
            m_errorCode = rc;
            m_errorMessage = rows.getErrorStr(rc);
        }
    }
    setGenericResponse(*response.getObjectAccessor(true, App::GetRestoreClientsRespFields::response), m_errorCode,
                       &m_errorMessage);
    xml.clear();
    return dumpResponse(xml, &response, false, buffer);
}

LibConfigAppHalvornProp::LibConfigAppHalvornProp(long long mode, DBtran* tran)
    : EntityProperties(0, kAnyLocale, mode != 0, tran) {}

LibConfigBackupSetProp::LibConfigBackupSetProp(long long mode, DBtran* tran)
    : EntityProperties(0, kAnyLocale, mode != 0, tran) {
    m_associations.getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, true);
}

LibConfigInstanceProp::LibConfigInstanceProp(long long mode, DBtran* tran)
    : EntityProperties(0, kAnyLocale, mode != 0, tran) {}

bool LibConfigInstanceProp::CheckIfAdminInstance(int instanceId, bool& isAdmin) {
    // An admin instance is one that another instance names as its admin instance.
    isAdmin = false;
    std::vector<DbRow> rows;
    std::string error;
    if (long status = InstanceConfigurationRows::namedAsAdmin(instanceId, rows, m_tran, error)) {
        failWith(static_cast<int>(status), error);
        return false;
    }
    isAdmin = !rows.empty();
    return true;
}

LibConfigSecurityProp::LibConfigSecurityProp(long long mode, DBtran* tran)
    : EntityProperties(0, kAnyLocale, mode != 0, tran) {}

LibConfigSubClientProp::LibConfigSubClientProp(DBtran* tran) : EntityProperties(0, 0, false, tran) {
    m_constructorFlag = true;
}

LibconfigAppPlanConfig::LibconfigAppPlanConfig(int userId, int localeId, DBtran* tran)
    : EntityProperties(static_cast<unsigned long>(static_cast<long>(userId)),
                       static_cast<unsigned long>(static_cast<long>(localeId)), false, tran),
      m_planUserId(userId),
      m_planLocaleId(localeId) {}

int LibconfigAppPlanConfig::GetPlanObject(int planId, int, int, int, int, Api::PlanInfo& plan) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = PlanRows::storagePolicy(planId, rows, m_tran, error)) return failWith(static_cast<int>(rc), error);
    if (rows.empty()) return failWith(kEntityNotFound, "no plan " + std::to_string(planId));
    if (rows[0][1].isNull()) return kEntityOk;
    auto* storage = plan.getObjectAccessor<App::StoragePolicyInfoResp>(true, Api::PlanInfoFields::storage);
    storage->getObjectAccessor<KzEntities::StoragePolicyEntity>(true, App::StoragePolicyInfoRespFields::storagePolicy)
        ->setint64(KzEntities::StoragePolicyEntityFields::storagePolicyId, rows[0][1].asInt64());
    return kEntityOk;
}

bool LibconfigAppPlanConfig::GetPlanDefaultBrankels(int planId, int& storagePolicyId, std::set<unsigned long>& brankels,
                                                    bool) {
    std::vector<DbRow> rows;
    std::string error;
    if (PlanRows::defaults(planId, rows, m_tran, error) != 0) {
        failWith(kEntityNotFound, error);
        return false;
    }
    storagePolicyId = 0;
    brankels.clear();
    for (const DbRow& row : rows) {
        const long long value = std::strtoll(row[1].asText().c_str(), nullptr, 10);
        if (row[0].asText() == "Storage Policy Id")
            storagePolicyId = static_cast<int>(value);
        else if (value > 0)
            brankels.insert(static_cast<unsigned long>(value));
    }
    return !brankels.empty();
}

RetireClient::RetireClient(DBtran* tran) : EntityProperties(0, 0, false, tran) {}

ClientGroupProp::ClientGroupProp(long long mode, DBtran* tran) : EntityProperties(0, kAnyLocale, mode != 0, tran) {}

SharingConfig::SharingConfig(unsigned long long userId, unsigned long long localeId, bool constructorFlag, DBtran* tran)
    : EntityProperties(userId, localeId, constructorFlag, tran) {}

int SharingConfig::addMissingInfo(App::ShareInfo* share, std::string&, App::GenericResp& response) {
    namespace Entry = App::ShareUserInfoFields;
    for (App::ShareUserInfo& entry : *share->getlistobject<App::ShareUserInfo>(App::ShareInfoFields::users, true)) {
        const auto* user = entry.getObjectAccessor<KzEntities::UserEntity>(false, Entry::user);
        const auto* group = entry.getObjectAccessor<KzEntities::ExternalGroupEntity>(false, Entry::externalGroup);
        const std::string name = user    ? user->getstring(KzEntities::UserEntityFields::name)
                                 : group ? group->getstring(KzEntities::ExternalGroupEntityFields::externalGroupName)
                                         : std::string();
        const std::string::size_type slash = name.find('\\');
        std::vector<DbRow> rows;
        std::string error;
        if (slash != std::string::npos &&
            DirectoryEntryRows::providerOfDomain(name.substr(0, slash), rows, m_tran, error) != 0) {
            failWith(kEntityNotFound, error);
        } else if (slash == std::string::npos || rows.empty()) {
            failWith(kEntityNotFound, "No directory provider serves the domain of [" + name + "].");
        } else {
            entry.setint64(Entry::providerId, rows[0][0].asInt64());
            continue;
        }
        response.setint64(App::GenericRespFields::errorCode, m_errorCode);
        response.setstring(App::GenericRespFields::errorMessage, m_errorMessage);
        return static_cast<int>(m_errorCode);
    }
    return commitOwn();
}
