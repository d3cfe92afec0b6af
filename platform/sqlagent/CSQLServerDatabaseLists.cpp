// The database lists of a SQL Server instance, asked of the client's agent
// (or of a cloud client's proxy).

#include "platform/net/ClientStatusExchange.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "platform/sqlagent/SqlAgentAnswer.h"
#include "platform/sqlagent/SqlAgentPeer.h"

#include <list>
#include <string>
#include <type_traits>
#include <utility>

namespace {

// The lists of one answer; recovery models only when the answer has them.
struct DatabaseLists {
    std::list<std::string> names;
    std::list<uint64_t> numbers, ids, recoveryModels;
};

bool readDatabases(const std::string& answer, bool withRecoveryModel, DatabaseLists& lists) {
    AnswerReader reader(answer);
    uint64_t count = 0;
    if (!reader.number(count, 4)) return false;
    for (uint64_t i = 0; i < count; ++i) {
        std::string name;
        uint64_t number = 0, id = 0, model = 0;
        if (!reader.text(name) || !reader.number(number, 4) || !reader.number(id, 8)) return false;
        if (withRecoveryModel && !reader.number(model, 4)) return false;
        lists.names.push_back(name);
        lists.numbers.push_back(number);
        lists.ids.push_back(id);
        if (withRecoveryModel) lists.recoveryModels.push_back(model);
    }
    return reader.atEnd();
}

// Asks `clientId`'s agent for a list; false with the reason in `error` and
// its number in `code`.
bool askDatabases(unsigned long clientId, unsigned long requestType, std::string message, bool withRecoveryModel,
                  DatabaseLists& lists, std::string& error, unsigned long& code) {
    uint32_t status = 0;
    std::string answer;
    code = CSQLServerDll::kListNotReached;
    if (!SqlAgentPeer::ask(clientId, requestType, std::move(message), status, answer, error)) return false;
    code = status;
    if (status != 0) {
        error = "The SQL Server agent of client [" + std::to_string(clientId) +
                "] could not list the databases: status " + std::to_string(status);
        return false;
    }
    if (readDatabases(answer, withRecoveryModel, lists)) return true;
    code = CSQLServerDll::kListMalformed;
    error = "The SQL Server agent of client [" + std::to_string(clientId) + "] answered a malformed database list";
    return false;
}

// The records of release 11 and later carry the recovery models.
template <class Info>
constexpr bool kWithRecoveryModel = std::is_same_v<Info, DatabaseInfo_11_t>;

template <class Info>
void append(Info& info, DatabaseLists& lists) {
    info.databaseNames.splice(info.databaseNames.end(), lists.names);
    info.values1.splice(info.values1.end(), lists.numbers);
    info.values2.splice(info.values2.end(), lists.ids);
    if constexpr (kWithRecoveryModel<Info>) info.values3.splice(info.values3.end(), lists.recoveryModels);
}

template <class Info>
bool listInto(unsigned long clientId, unsigned long requestType, std::string message, Info& info, std::string& error,
              unsigned long& code, std::string& errorText) {
    error.clear();
    code = 0;
    DatabaseLists lists;
    if (!askDatabases(clientId, requestType, std::move(message), kWithRecoveryModel<Info>, lists, error, code)) {
        errorText = error;
        return false;
    }
    append(info, lists);
    return true;
}

}  // namespace

bool CSQLServerDll::getSPDatabaseList(unsigned long clientId, const std::string& firstPart,
                                      const std::string& secondPart, const std::string& thirdPart, DatabaseInfo_t& info,
                                      std::string& errorText) {
    return listInto(clientId, kSpDatabaseList, ClientStatusExchange::requestOf({}, {firstPart, secondPart, thirdPart}),
                    info, m_error, m_errorCode, errorText);
}

bool CSQLServerDll::getSQLDatabaseList(unsigned long clientId, unsigned long instanceId,
                                       const std::string& instanceName, const std::string& serverType,
                                       DatabaseInfo_t& info, std::string& errorText) {
    return listInto(clientId, kDatabaseList, ClientStatusExchange::requestOf({instanceId}, {instanceName, serverType}),
                    info, m_error, m_errorCode, errorText);
}

bool CSQLServerDll::getSQLDatabaseList_11(unsigned long clientId, unsigned long instanceId,
                                          const std::string& instanceName, const std::string& serverType,
                                          DatabaseInfo_11_t& info, std::string& errorText) {
    return listInto(clientId, kDatabaseList11,
                    ClientStatusExchange::requestOf({instanceId}, {instanceName, serverType}), info, m_error,
                    m_errorCode, errorText);
}

bool CSQLServerDll::getSQLDatabaseListOnProxy(unsigned long clientId, unsigned long proxyClientId,
                                              unsigned long instanceId, const std::string& instanceName,
                                              const std::string& serverType, DatabaseInfo_11_t& info,
                                              std::string& errorText) {
    return listInto(proxyClientId != 0 ? proxyClientId : clientId, kDatabaseListOnProxy,
                    ClientStatusExchange::requestOf({clientId, instanceId}, {instanceName, serverType}), info, m_error,
                    m_errorCode, errorText);
}
