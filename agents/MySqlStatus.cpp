#include "agents/MySqlStatus.h"

#include "agents/AgentChannel.h"
#include "agents/BrowseAgentCheck.h"
#include "catalogue/DbStatus.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/AgentRecords.h"
#include "platform/services/DatabaseAgentRecords.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace dbinstance {

namespace {

// The agent's completion: its second text is the status.
struct MySqlStatusReply {
    const char* unused;
    const char* status;
    const char* error;
};

struct Settings {
    TextField name{}, unixUser{}, ntUser{}, ntPassword{}, saUser{}, saPassword{}, binaryPath{}, dataPath{},
        archiveLogIndex{}, configFile{}, socketFile{}, empty{};
};

// The settings in the order they are read.
struct SettingRead {
    TextField Settings::*field;
    int (MySqlInstance::*get)(std::string&, void*);
    const char* getName;
};
const SettingRead kReads[] = {
    {&Settings::unixUser, &MySqlInstance::getMySqlUnixUser, "getMySqlUnixUser"},
    {&Settings::ntUser, &MySqlInstance::getMySqlNTUser, "getMySqlNTUser"},
    {&Settings::ntPassword, &MySqlInstance::getMySqlNTPassword, "getMySqlNTPassword"},
    {&Settings::saUser, &MySqlInstance::getSaUser, "getSaUser"},
    {&Settings::saPassword, &MySqlInstance::getSaPassword, "getSaPassword"},
    {&Settings::binaryPath, &MySqlInstance::getMySqlBinaryFilePath, "getMySqlBinaryFilePath"},
    {&Settings::dataPath, &MySqlInstance::getMySqlDataFilePath, "getMySqlDataFilePath"},
    {&Settings::archiveLogIndex, &MySqlInstance::getMySqlArchiveLogIndexFile, "getMySqlArchiveLogIndexFile"},
    {&Settings::configFile, &MySqlInstance::getMySqlConfigFile, "getMySqlConfigFile"},
    {&Settings::socketFile, &MySqlInstance::getMySqlSocketFile, "getMySqlSocketFile"},
};

// The fields of the agent's settings record, in record order.
TextField Settings::*const kRecordOrder[] = {
    &Settings::name,       &Settings::unixUser, &Settings::saUser,          &Settings::saPassword,
    &Settings::binaryPath, &Settings::dataPath, &Settings::archiveLogIndex, &Settings::configFile,
    &Settings::socketFile, &Settings::ntUser,   &Settings::ntPassword,      &Settings::empty,
};

// A getter that fails leaves its field empty.
void readSettings(const char* tag, MySqlInstance& instance, Settings& settings) {
    std::string value;
    if (int rc = instance.getInstanceName(value))
        EvDebug::Error(tag, "Error [%d] returned from getInstanceName.", rc);
    else
        copyInto(settings.name, value);
    for (const SettingRead& read : kReads) {
        value.clear();
        if (int rc = (instance.*read.get)(value, nullptr))
            EvDebug::Error(tag, "Error [%d] returned from %s.", rc, read.getName);
        else
            copyInto(settings.*read.field, value);
    }
}

// The status text as a signed 32-bit number; false when it is none.
bool statusNumber(const char* text, int32_t& status) {
    if (!text || !*text) return false;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return false;
    status = static_cast<int32_t>(value);
    return true;
}

}  // namespace

int32_t mySqlStatus(const char* tag, const MySqlStatusIds& ids) {
    const int32_t unknown = static_cast<int32_t>(DbStatus::Unknown);
    const std::string program = programOnClient("MySqlBrowseAgent", ids.clientId);
    unsigned long appId = 0;
    if (int rc =
            ClientApplicationList::getDefaultSubclient(ids.clientId, ids.appType, ids.instanceId, &appId, nullptr)) {
        EvDebug::Error(tag, "Error [%d] returned from ClientApplicationList::getDefaultSubclient.", rc);
        return unknown;
    }
    EvDebug::DebugLvl(tag, 5, "Found default appNumber=[%lu]", appId);
    const std::string arguments = "-DBSTATUS -a " + std::to_string(ids.halvornId) + ":" + std::to_string(appId);
    EvDebug::DebugLvl(tag, 1, "Attaching to remoteexename = %s", program.c_str());
    std::string shortName, host, error;
    KZClient client(ids.clientId);
    if (client.lookup() == 0) client.getShortName(shortName);
    BrowseAgentSession session;
    const CYulError attached = clientHost(ids.clientId, host, error)
                                   ? session.attach(host, program, arguments)
                                   : CYulError(0x80000404, FXCodeLocation(__FILE__, "mySqlStatus", __LINE__), error);
    if (attached.IsError()) {
        EvDebug::Error(tag, "CKzNetwork::Attach_RemoteCommand() to [%s] returned error %s", shortName.c_str(),
                       attached.AsString().c_str());
        return unknown;
    }
    MySqlInstance instance(ids.instanceId);
    if (instance.lookup() != 0) {
        EvDebug::Error(tag, "Failed lookup; instance=%d", static_cast<int>(ids.instanceId));
        return unknown;
    }
    Settings settings;
    readSettings(tag, instance, settings);
    mysqlInitData_t record;
    for (size_t i = 0; i < sizeof kRecordOrder / sizeof kRecordOrder[0]; ++i)
        record.pointers[i] = (settings.*kRecordOrder[i]).data();
    EvDebug::DebugLvl(tag, 1, "sending DBSTATUS msg to [%s]", shortName.c_str());
    if (CYulError sent = session.send(AgentRecords::kMySqlInit, &record, sizeof record); sent.IsError()) {
        EvDebug::Error(tag, "ActivityClient: SendMessage to MySqlBrowseAgent Failed.MessageType[%d], SessionError[%s]",
                       static_cast<int>(AgentRecords::kMySqlInit), sent.AsString().c_str());
        return unknown;
    }
    EvDebug::Error(tag, "Waiting to recv msg from [%s]", shortName.c_str());
    unsigned long type = 0;
    MySqlStatusReply reply{};
    if (CYulError received = session.receive(type, &reply, sizeof reply); received.IsError()) {
        EvDebug::Error(tag, "ReceiveMessage from MySqlBrowseAgent Failed.SessionError[%s]",
                       received.AsString().c_str());
        return unknown;
    }
    EvDebug::Error(tag, "Recved msg from [%s]", shortName.c_str());
    if (type != AgentRecords::kMySqlCompleted) {
        EvDebug::Error(tag, "received error [%s] Message from remote Exe : [%s] from client [%s]",
                       reply.error ? reply.error : "", program.c_str(), shortName.c_str());
        return unknown;
    }
    EvDebug::Error(tag, "Received SQL_BROWSE_COMPLETED");
    int32_t status = unknown;
    if (!statusNumber(reply.status, status))
        EvDebug::Error(tag, "The completion's status [%s] is not a number.", reply.status ? reply.status : "");
    return status;
}

}  // namespace dbinstance
