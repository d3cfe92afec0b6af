// The replication agents' settings of one named database instance and their
// device-detection credentials, then the snapshot tool run on the client for
// the instance; or the removal of the instance's Oracle settings.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/InstanceSetter.h"
#include "entity/setting/LocalMachineName.h"
#include "framework/LegacyFrame.h"
#include "framework/RightsChecks.h"
#include "msg/FkSession.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvExternal.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPlatformInfo.h"

#include <openssl/crypto.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr auto kSetReplicationInstances =
    LegacyFrame<NoRecord>::tagged("EvAppMgr::onMsgSetReplicationInstances").checksSession();
constexpr const char* kTag = "EvAppMgr::onMsgSetReplicationInstances";
constexpr unsigned long kClientCodeBase = 0x12000001;
constexpr unsigned long kToolFailureStatus = 4444;
constexpr int kToolTimeoutSeconds = 120;
constexpr size_t kStoredFormSize = 4104;

using Agent = ApplicationTypeReplication;

// How an item's value reaches its setter.
enum class Form { Text, Number, Name, Password };

struct InstanceSetting {
    ItemId item;
    Form form;
    int (Agent::*setText)(const std::string&, const std::string&, void*);
    int (Agent::*setNumber)(const std::string&, int, void*);
};

struct AgentSetting {
    ItemId item;
    Form form;
    int (Agent::*set)(const std::string&, void*);
};

const InstanceSetting kInstanceSettings[] = {
    {Item::OracleVersion, Form::Text, &Agent::setOracleVersion, nullptr},
    {Item::OracleHome, Form::Text, &Agent::setOracleHome, nullptr},
    {Item::OracleUserCredential, Form::Name, &Agent::setOracleUser, nullptr},
    {Item::TnsAdmin, Form::Text, &Agent::setOracleTNSAdmin, nullptr},
    {Item::SqlConnectCredential, Form::Name, &Agent::setOracleSQLConnect, nullptr},
    {Item::OracleSqlConnectPassword, Form::Password, &Agent::setOracleSQLConnectPwd, nullptr},
    {Item::SqlConnectMachine, Form::Text, &Agent::setOracleSQLConnectSvc, nullptr},
    {Item::OracleStatus, Form::Number, nullptr, &Agent::setOracleStatus},
    {Item::OracleAgentType, Form::Number, nullptr, &Agent::setOracleAgentType},
    {Item::AgentUserPassword, Form::Password, &Agent::setOracleNTPassword, nullptr},
};

const AgentSetting kAgentSettings[] = {
    {Item::DeviceDetectionUser, Form::Name, &Agent::setDeviceDetectionUser},
    {Item::DeviceDetectionPassword, Form::Password, &Agent::setDeviceDetectionPassword},
    {Item::DeviceDetectionDomain, Form::Text, &Agent::setDeviceDetectionDomain},
};

template <class Row, size_t N>
const Row* rowOf(const Row (&rows)[N], uint32_t id) {
    for (const Row& row : rows)
        if (itemId(row.item) == id) return &row;
    return nullptr;
}

std::unique_ptr<Agent> agentOf(uint32_t clientId, uint32_t appType) {
    if (appType == AppType::UnixReplication) return std::make_unique<ApplicationTypeUnixReplication>(clientId, appType);
    if (AppTypeSet::fileReplicationAgents(appType))
        return std::make_unique<ApplicationTypeFileReplication>(clientId, appType);
    return std::make_unique<Agent>(clientId, appType);
}

// An instance name the tool may take as its one argument: letters, digits
// and "_", ".", "#", "-".
bool safeInstanceName(const std::string& name) {
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '.' && c != '#' && c != '-') return false;
    return true;
}

// The items read before the walk: the first of each id counts.
struct Request {
    uint32_t operation = 0;
    std::optional<std::string> header;
    std::string instanceName;
};

Request readRequest(LegacyCall& call) {
    Request request;
    bool operation = false, named = false;
    unsigned id = 0, length = 0;
    for (char* value = call.firstItem(&id, &length); value; value = call.nextItem(&id, &length)) {
        if (id == itemId(Item::Operation) && !operation) {
            request.operation = itemNumber(value, length);
            operation = true;
        } else if (id == itemId(Item::InstanceHeader) && !request.header) {
            request.header = std::string(value, std::min<size_t>(length, 20));
        } else if (id == itemId(Item::SubclientInstanceName) && !named) {
            request.instanceName = itemText(value, length);
            named = true;
        }
    }
    return request;
}

class ReplicationSettings {
public:
    ReplicationSettings(EntitySettingHandlers& manager, LegacyCall& call, const SetInstancePropertiesHeaderItem& header,
                        const std::string& instanceName, const std::string& host)
        : m_manager(manager),
          m_call(call),
          m_header(header),
          m_name(instanceName),
          m_host(host),
          m_agent(agentOf(header.clientId, header.appTypeId)) {
        m_agent->lookup();
    }

    long remove() {
        if (int rc = m_agent->removeOracleProperties(m_name)) {
            const std::string error = m_agent->getErrorString(rc);
            m_call.event().Error(kTag, "Error [%d] [%s] returned by removeOracleProperties.", rc, error.c_str());
            m_call.answerStatus(0, error);
            return 0;
        }
        m_call.answerStatus(1, "");
        return 1;
    }

    long apply() {
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            if (id == itemId(Item::End)) {
                m_agent->update();
                m_staged = false;
                if (!m_name.empty() && !runTool()) return 0;
            } else if (const InstanceSetting* row = rowOf(kInstanceSettings, id)) {
                std::string text;
                if (!valueOf(row->form, value, length, text)) continue;
                if (row->setNumber)
                    (m_agent.get()->*row->setNumber)(m_name, std::atoi(text.c_str()), nullptr);
                else
                    (m_agent.get()->*row->setText)(m_name, text, nullptr);
                OPENSSL_cleanse(text.data(), text.size());
                m_staged = true;
            } else if (const AgentSetting* row = rowOf(kAgentSettings, id)) {
                std::string text;
                if (!valueOf(row->form, value, length, text)) continue;
                (m_agent.get()->*row->set)(text, nullptr);
                m_staged = true;
            }
        }
        // Settings after the last end item are stored too.
        if (m_staged) m_agent->update();
        m_call.answerStatus(1, "");
        return 1;
    }

private:
    // The value of an item in its setter's form; false (logged) when it does not open.
    bool valueOf(Form form, const char* value, unsigned length, std::string& text) {
        if (form == Form::Text || form == Form::Number) {
            text = itemText(value, length);
            return true;
        }
        EvExternal external(0);
        if (form == Form::Name) {
            if (external.decryptAndPrepForStorage(m_call.info(), value, length, EvExternal::kText, text) == 1)
                return true;
            m_call.event().Error(kTag, "failed to decrypt user name");
            return false;
        }
        std::string clear;
        std::vector<char> stored(kStoredFormSize, '\0');
        unsigned long capacity = stored.size();
        const bool opened = external.decryptAndPrepForStorage(m_call.info(), value, length, EvExternal::kPassword,
                                                              clear, nullptr, &capacity, stored.data()) == 1;
        OPENSSL_cleanse(clear.data(), clear.size());
        if (!opened) {
            m_call.event().Error(kTag, "failed to decrypt er password");
            return false;
        }
        text.assign(stored.data(), strnlen(stored.data(), stored.size()));
        return true;
    }

    // The snapshot tool for the instance; false when the request ends.
    bool runTool() {
        const char* executable =
            AppTypeSet::fileReplicationAgents(m_header.appTypeId) ? "FLRSnapTool.exe" : "KZSnapTool.exe";
        const std::string arguments = "-k " + m_name;
        m_call.event().DebugLvl(kTag, 7, "remoteexename = %s", executable);
        m_call.event().DebugLvl(kTag, 7, "commandLineArgs = %s", arguments.c_str());
        FkSession::kzsRemoteExecuteAsUserRequestType request;
        FkSession::Record1* command = request.getObjectAccessor<FkSession::Record1>(
            true, FkSession::kzsRemoteExecuteAsUserRequestTypeFields::command);
        command->setstring(FkSession::Record1Fields::executable, executable);
        command->setstring(FkSession::Record1Fields::arguments, arguments);
        command->setint64(FkSession::Record1Fields::option, 0);
        kzsRemoteExecuteResponseType response;
        const CYulError run =
            CKzNetwork::ExecRemoteCmdAndWait(m_host, request, localMachineName(), response, kToolTimeoutSeconds, 0);
        const int code = response.returnCode;
        if (run.IsError()) {
            m_call.event().Error(kTag, "Error [%s] returned from executeRemoteCommand [%s]", run.AsString().c_str(),
                                 executable);
            m_manager.pendingErrorMessageId = Msg::ReplicationToolNotRun;
            m_call.answerStatus(0, m_call.event().evPrintf(Msg::ReplicationToolNotRun));
            return false;
        }
        m_call.event().DebugLvl(kTag, 7, "Got process rcode: %d.", code);
        if (code == 0) return true;
        EvEvent& texts = m_call.event();
        if (code > 100) {
            const std::string clientText = texts.evPrintf(kClientCodeBase + static_cast<unsigned long>(code - 100));
            texts << m_name.c_str() << clientText.c_str();
            m_call.answerStatus(kToolFailureStatus, texts.evPrintf(Msg::InstanceNotChecked));
        } else {
            texts << m_name.c_str();
            m_call.answerStatus(kToolFailureStatus, texts.evPrintf(Msg::Db2InstanceNotReached));
        }
        return false;
    }

    EntitySettingHandlers& m_manager;
    LegacyCall& m_call;
    const SetInstancePropertiesHeaderItem& m_header;
    const std::string& m_name;
    const std::string& m_host;
    std::unique_ptr<Agent> m_agent;
    bool m_staged = false;
};

}  // namespace

long EntitySettingHandlers::onMsgSetReplicationInstances(MessageInfo* info) {
    return runLegacyFrame(*this, kSetReplicationInstances, info, [&](LegacyCall& call, const NoRecord&) -> long {
        // A refused item fails the call in the walk: what follows answers nothing more.
        const Request request = readRequest(call);
        if (!request.header) {
            call.answerStatus(0, "The replication instance request names no agent.");
            return 0;
        }
        if (request.instanceName.size() > kInstanceNameMax || !safeInstanceName(request.instanceName)) {
            call.event().Error(kTag, "Refused instance name [%s]", request.instanceName.c_str());
            call.answerStatus(0,
                              "The instance name may hold only letters, digits and the characters _ . # - and at "
                              "most 1023 of them.");
            return 0;
        }
        SetInstancePropertiesHeaderItem header;
        std::memcpy(&header, request.header->data(), request.header->size());
        if (header.halvornId == 0) header.halvornId = 2;
        std::string host;
        KZClient(header.clientId).getNetworkHostnameMangled(host, nullptr);
        EvAlertEx alert;
        alert.setAlert(3020, nullptr);
        alert.setCondition(7);
        alert.setWhomId(static_cast<long>(info->userId), nullptr);
        alert.setHalvornId(header.halvornId, nullptr);
        alert.setClientId(header.clientId, nullptr);
        alert.setappTypeId(header.appTypeId, nullptr);
        if (appTypeSetSecurityCheck(info, &alert, kTag, "Replication Instances", nullptr) != 1) return 0;
        ReplicationSettings settings(*this, call, header, request.instanceName, host);
        return request.operation == kOperationDelete ? settings.remove() : settings.apply();
    });
}
