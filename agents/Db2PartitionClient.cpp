#include "agents/Db2PartitionClient.h"

#include "agents/AgentsHandlers.h"
#include "agents/InstanceSetterFrame.h"
#include "catalogue/AppType.h"
#include "catalogue/items/OracleInstances.h"
#include "catalogue/messages/Common.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityMgr.h"

#include <cstring>

namespace dbinstance {

namespace {

constexpr const char* kOwnerTag = "onMsgSetDb2InstanceProperties";
constexpr size_t kPseudoClientNameMax = 256;
constexpr int kRefusalCondition = 12;

// Item 9004 into `name`: false (logged) when it is missing or too long.
bool pseudoClientName(InstanceSetterCall& call, char (&name)[kPseudoClientNameMax + 1]) {
    unsigned length = 0;
    const char* value = call.find(itemId(Item::PseudoClientName), &length);
    if (!value) {
        call.event().Error(call.tag(), "Item [%u] does not name the partitioned client.",
                           itemId(Item::PseudoClientName));
        return false;
    }
    return call.text(value, length, name, sizeof name, itemId(Item::PseudoClientName));
}

}  // namespace

bool createDb2CommandLineSubclient(InstanceSetterCall& call, ApplicationId& app) {
    AppIdInfo identity;
    app.getAppIdInfo(identity);
    identity.subclientId = 0;
    identity.appId = 0;
    identity.subclientName = commandLineSubclient;
    ApplicationId commandLine;
    commandLine.setAppIdInfo(identity);
    // Judged before it is configured: a subclient that was not made is not touched.
    if (call.judgeCreate(commandLine.createApplicationId(call.tran())) != 0) return false;
    SubclientConf* sc = commandLine.getSubclient();
    if (!sc || sc->lookup(call.tran()) != 0 || sc->setCommandLineSubclient() != 0 || sc->update(call.tran()) != 0) {
        call.event().Error(call.tag(), "Failed to create ApplicationId for commandLineSubclient, error [%d]", -1);
        call.setPending(Msg::InstanceNotCreated);
        return false;
    }
    return true;
}

bool createPartitionClient(InstanceSetterCall& call, bool pureScale, ApplicationId& app) {
    SetInstancePropertiesHeaderItem& h = call.header();
    DBtran* tran = call.tran();
    char name[kPseudoClientNameMax + 1] = {};
    if (!pseudoClientName(call, name)) {
        call.setPending(Msg::InstanceNotCreated);
        return false;
    }
    unsigned long long clientId = 0, backupSetId = 0, subclientId = 0;
    if (!EntityCommitHandlers::of(call.manager().app())
             .createPseudoClient(h.halvornId, name, call.instanceName(), clientId, backupSetId, subclientId,
                                 AppType::Db2Partitioned, nullptr, pureScale, tran))
        return false;
    h.clientId = static_cast<uint32_t>(clientId);
    MessageInfo* info = call.info();
    if (!call.manager().grantDb2PseudoClientOwnerRights(tran, info->userId, info->userName, h.clientId, kOwnerTag))
        return false;
    return call.pseudoClientInstance(backupSetId, subclientId, app) && createDb2CommandLineSubclient(call, app);
}

long deletePartitionClient(InstanceSetterCall& call) {
    EvEvent& event = call.event();
    SetInstancePropertiesHeaderItem& h = call.header();
    MessageInfo* info = call.info();
    char name[kPseudoClientNameMax + 1] = {};
    if (!pseudoClientName(call, name)) return 0;
    KZClient client(name, false, 0);
    unsigned long clientId = 0;
    bool partitioned = false;
    if (client.getClientId(clientId) != 0 || client.isDpfClient(partitioned) != 0) clientId = 0;
    if (clientId != 0 && !partitioned) {
        event.Error(call.tag(), "Client [%s] is no partitioned Db2 client.", name);
        return 0;
    }
    if (clientId != 0) {
        EvSecurityMgr security(static_cast<long long>(info->requestValue()));
        if (security.canManageClient(info->userId, h.halvornId, static_cast<long>(clientId)) != 1) {
            const std::string& refusal = security.getResponseString();
            call.alert().setCondition(kRefusalCondition);
            call.alert().setComment(refusal);
            call.alert().sendAlert(0, 0, 0);
            event.Error(call.tag(), "%s", refusal.c_str());
            return call.answer(0, refusal);
        }
    }
    h.clientId = static_cast<uint32_t>(clientId);
    // The instance and the client go together or not at all.
    if (!call.beginSegment()) return 0;
    if (call.deleteInstance() != 1) return 0;
    char text[1024] = {};
    if (!EntityDeletionHandlers::of(call.manager().app())
             .deleteClient(2, clientId, name, static_cast<long>(info->userId), text, call.tran(), info->requestValue(),
                           false)) {
        event.Error(call.tag(), "Error removing DPF Client [%d].", static_cast<int>(clientId));
        return 0;
    }
    return call.commitSegment() ? 1 : 0;
}

void PartitionList::add(InstanceSetterCall& call, DB2Instance& instance, const char* value, unsigned length,
                        bool pureScale) {
    uint32_t entry[2] = {};
    std::memcpy(entry, value, length < sizeof entry ? length : sizeof entry);
    m_seen = true;
    if (entry[0] != 0) {
        if (!m_text.empty()) m_text += ' ';
        m_text += std::to_string(entry[1]) + "," + std::to_string(entry[0]);
        ++m_count;
    }
    if (!pureScale) return;
    instance.setPureScaleInstance(true, call.tran());
    ClientProperties(call.header().clientId).setIsDB2PurescaleClient(true, call.tran());
}

bool PartitionList::store(InstanceSetterCall& call, DB2Instance& instance) const {
    if (!m_seen) return true;
    if (int rc = instance.setPartitionClients(m_text, call.tran())) {
        call.event().Error(call.tag(), "Error [%d] returned from setPartitionClients.", rc);
        return false;
    }
    if (int rc = instance.setNumberOfPartitionClients(m_count, call.tran())) {
        call.event().Error(call.tag(), "Error [%d] returned from setNumberOfPartitionClients.", rc);
        return false;
    }
    return true;
}

}  // namespace dbinstance
