#include "platform/db/DbConnection.h"
#include "platform/db/DbProcedureBodies.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"
#include "platform/services/OnDemandServiceClient.h"

#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr uint64_t kLocalHalvorn = 2;
const char* const kMigrationTag = "ODSHJMClientForRemoteOQ";

// The texts of an answer, split at their NULs.
std::vector<std::string> answerTexts(const std::string& rest) {
    std::vector<std::string> texts;
    size_t start = 0;
    while (start < rest.size()) {
        size_t end = rest.find('\0', start);
        if (end == std::string::npos) end = rest.size();
        texts.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return texts;
}

// One request to `hostName`; false when no answer came (`error` says why).
bool askHost(const std::string& hostName, unsigned long type, std::initializer_list<uint64_t> numbers,
             std::initializer_list<std::string> texts, uint32_t& status, std::vector<std::string>& answer,
             std::string& error) {
    using namespace ClientStatusExchange;
    CKzNetwork session;
    std::string rest;
    if (!ask(session, hostName, type, requestOf(numbers, texts), ODSHJMClientForRemoteOQ::kTimeoutSeconds, status, rest,
             error))
        return false;
    answer = answerTexts(rest);
    return true;
}

// The network host name of a Halvorn's own client; false with `error`.
bool serverHostOf(uint64_t halvornId, std::string& hostName, std::string& error) {
    std::vector<DbRow> rows;
    if (dbQuery(nullptr,
                "SELECT c.net_hostname FROM APP_Halvorn h JOIN APP_Client c ON c.id = h.clientId WHERE h.id = ?1",
                {static_cast<int64_t>(halvornId)}, &rows, &error))
        return false;
    if (rows.empty() || rows.front()[0].asText().empty()) {
        error = "the Halvorn " + std::to_string(halvornId) + " has no central server host";
        return false;
    }
    hostName = rows.front()[0].asText();
    return true;
}

// Every other central server answers `type`; refusals and failures go into
// `results`. 1 when all agreed.
int askEveryServer(unsigned long type, uint64_t clientId, const std::string& newHostName,
                   std::map<uint64_t, EvMessageContainer>& results) {
    std::vector<DbRow> rows;
    std::string error;
    EvMessageContainer failure;
    if (dbQuery(nullptr, "SELECT id FROM APP_Halvorn WHERE id > 1 AND id <> ?1 ORDER BY id",
                {static_cast<int64_t>(kLocalHalvorn)}, &rows, &error)) {
        failure.SetMessageID(ODSHJMClientForRemoteOQ::kServerNotReached, true);
        failure << error;
        results[kLocalHalvorn] = failure;
        return 0;
    }
    for (const DbRow& row : rows) {
        const auto halvornId = static_cast<uint64_t>(row[0].asInt64());
        std::string hostName;
        uint32_t status = 0;
        std::vector<std::string> answer;
        if (!serverHostOf(halvornId, hostName, error) ||
            !askHost(hostName, type, {clientId}, {newHostName}, status, answer, error)) {
            failure.SetMessageID(ODSHJMClientForRemoteOQ::kServerNotReached, true);
            failure << error;
            results[halvornId] = failure;
            continue;
        }
        if (status == 0) continue;
        EvMessageContainer refusal;
        refusal.SetMessageID(static_cast<int>(status), true);
        for (const std::string& text : answer) refusal << text;
        results[halvornId] = refusal;
    }
    return results.empty() ? 1 : 0;
}

}  // namespace

int ODSHJMClientForRemoteOQ::CanNameBeChangedOnAllRarazizesForClient(uint64_t clientId, const char*,
                                                                     const std::string& newHostName,
                                                                     std::map<uint64_t, EvMessageContainer>& results,
                                                                     bool) {
    return askEveryServer(kCanChangeName, clientId, newHostName, results);
}

int ODSHJMClientForRemoteOQ::ChangeNameOnAllRarazizesForClient(uint64_t clientId, const char*,
                                                               const std::string& newHostName,
                                                               std::map<uint64_t, EvMessageContainer>& results) {
    return askEveryServer(kChangeName, clientId, newHostName, results);
}

bool ODSHJMClientForRemoteOQ::GetOwnerOQToApplyCertficateOnClient(uint64_t clientId, uint64_t sourceHalvornId,
                                                                  std::string& folder, int& number, std::string& error,
                                                                  const std::string& clientName, bool, bool) {
    std::string hostName;
    if (!serverHostOf(sourceHalvornId, hostName, error)) return false;
    uint32_t status = 0;
    std::vector<std::string> answer;
    if (!askHost(hostName, kApplyOwnerCertificate, {clientId}, {clientName}, status, answer, error)) {
        error = "The central server [" + hostName + "] was not reached: " + error;
        return false;
    }
    if (status) {
        error = answer.empty() ? "The central server [" + hostName + "] refused the certificate" : answer.front();
        return false;
    }
    folder = answer.empty() ? "" : answer[0];
    number = answer.size() > 1 ? std::atoi(answer[1].c_str()) : 0;
    return true;
}

bool ODSHJMClientForRemoteOQ::PerformPostRepointingOperationsOnSourceOQ(uint64_t clientId, int operation,
                                                                        uint64_t sourceHalvornId,
                                                                        const std::string& newHostName,
                                                                        std::string& error, DBtran*) {
    std::string hostName;
    if (!serverHostOf(sourceHalvornId, hostName, error)) return false;
    uint32_t status = 0;
    std::vector<std::string> answer;
    if (!askHost(hostName, kPostRepointing, {clientId, static_cast<uint64_t>(operation)}, {newHostName}, status, answer,
                 error)) {
        error = "The central server [" + hostName + "] was not reached: " + error;
        return false;
    }
    if (status) {
        error = answer.empty() ? "The central server [" + hostName + "] refused the operation" : answer.front();
        return false;
    }
    return true;
}

bool RemoveOrRollbackSourceOQCeritficateOnClient(uint64_t clientId, const std::string& folder, int number,
                                                 bool rollback) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT net_hostname FROM APP_Client WHERE id = ?1", {static_cast<int64_t>(clientId)}, &rows,
                &error) ||
        rows.empty())
        return false;
    uint32_t status = 0;
    std::vector<std::string> answer;
    return askHost(rows.front()[0].asText(), ODSHJMClientForRemoteOQ::kRemoveSourceCertificate,
                   {clientId, static_cast<uint64_t>(number), rollback ? 1u : 0u}, {folder}, status, answer, error) &&
           status == 0;
}

namespace {

// The central server of registered Halvorn `halvornId` answers request
// `type` with one text into `answer`; false with the reason logged.
bool askRegisteredServer(uint64_t halvornId, unsigned long type, std::initializer_list<std::string> texts,
                         const char* what, std::string& answer) {
    std::string hostName, error;
    uint32_t status = 0;
    std::vector<std::string> answers;
    if (!serverHostOf(halvornId, hostName, error) ||
        !askHost(hostName, type, {halvornId}, texts, status, answers, error)) {
        EvDebug::Error(kMigrationTag, "The central server of Halvorn [%llu] was not reached to %s: %s",
                       static_cast<unsigned long long>(halvornId), what, error.c_str());
        return false;
    }
    if (status != 0 || answers.empty()) {
        EvDebug::Error(kMigrationTag, "The central server [%s] refused to %s: [%u] %s", hostName.c_str(), what, status,
                       answers.empty() ? "" : answers.front().c_str());
        return false;
    }
    answer = answers.front();
    return true;
}

}  // namespace

int ODSHJMClientForRemoteOQ::captureClientsToXML(uint64_t halvornId, const std::string& entitiesXml, int,
                                                 std::string& capturedXml, bool, const std::string&) {
    return askRegisteredServer(halvornId, kCaptureClients, {entitiesXml}, "capture its clients", capturedXml) ? 1 : 0;
}

int ODSHJMClientForRemoteOQ::getRemoteHalvornClients(uint64_t halvornId, std::string& listXml, bool) {
    return askRegisteredServer(halvornId, kRemoteClientList, {}, "list its clients", listXml) ? 1 : 0;
}

int ODSHJMClientForRemoteOQ::mergeClientsFromXML(int, const std::string& capturedXml, int importTime, int) {
    std::string error;
    DbConnection* connection = dbConnection(nullptr, &error);
    std::unique_ptr<DbResult> result;
    if (!connection ||
        runDbProcedure(*connection, "HJMMergeRemoteClients", {DbValue(capturedXml), DbValue(importTime)}, &result,
                       &error) != 0 ||
        result->next() != 0) {
        EvDebug::Error(kMigrationTag, "HJMMergeRemoteClients failed: %s", error.c_str());
        return 0;
    }
    if (result->int64At(0) != 0) {
        EvDebug::Error(kMigrationTag, "The remote clients were not merged: %s", result->valueAt(1).asText().c_str());
        return 0;
    }
    return 1;
}

int ODSHJMClientForRemoteOQ::setGrcHalvornProp(int halvornId, int propId, int dataType, long longValue,
                                               long long longlongValue, const std::string& text, std::string& errorText,
                                               DBtran* tran) {
    const bool textual = dataType == 1;
    return static_cast<int>(dbExecute(
        tran,
        "INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal, longlongVal, stringVal, created, "
        "modified) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0) ON CONFLICT (halvornId, propId) DO UPDATE SET dataType = "
        "?3, longVal = ?4, longlongVal = ?5, stringVal = ?6, modified = ?7",
        {halvornId, propId, dataType, textual ? 0 : static_cast<long long>(longValue), textual ? 0 : longlongValue,
         textual ? DbValue(text) : DbValue(), static_cast<long long>(std::time(nullptr))},
        &errorText));
}

int ODSHJMClientForRemoteOQ::ConnectToRemoteOQ(int) {
    std::string hostName, error;
    uint32_t status = 0;
    std::vector<std::string> answer;
    const auto halvornId = static_cast<uint64_t>(m_value);
    if (!serverHostOf(halvornId, hostName, error) ||
        !askHost(hostName, kConnect, {halvornId}, {}, status, answer, error)) {
        EvDebug::Error(kMigrationTag, "The central server of Halvorn [%d] was not reached: %s", m_value, error.c_str());
        return 0;
    }
    if (status != 0) {
        EvDebug::Error(kMigrationTag, "The central server [%s] refused the connection: [%u] %s", hostName.c_str(),
                       status, answer.empty() ? "" : answer.front().c_str());
        return 0;
    }
    return 1;
}

bool ODSHJMClientForRemoteOQ::setOQPropOnRemoteHalvorn(const std::string& callerGuid, int halvornId, int propId,
                                                       int dataType, const std::string& value) {
    std::string hostName, error;
    uint32_t status = 0;
    std::vector<std::string> answer;
    if (!serverHostOf(static_cast<uint64_t>(halvornId), hostName, error) ||
        !askHost(hostName, kSetRemoteProperty,
                 {static_cast<uint64_t>(propId), static_cast<uint64_t>(static_cast<int64_t>(dataType))},
                 {callerGuid, value}, status, answer, error)) {
        EvDebug::Error(kMigrationTag, "Property [%d] was not set on the central server of Halvorn [%d]: %s", propId,
                       halvornId, error.c_str());
        return false;
    }
    if (status != 0) {
        EvDebug::Error(kMigrationTag, "The central server [%s] refused property [%d]: [%u] %s", hostName.c_str(),
                       propId, status, answer.empty() ? "" : answer.front().c_str());
        return false;
    }
    return true;
}
