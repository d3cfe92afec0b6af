#include "platform/sqlagent/CSQLServerDll.h"

#include "platform/net/ClientStatusExchange.h"
#include "platform/sqlagent/SqlAgentAnswer.h"
#include "platform/sqlagent/SqlAgentPeer.h"

#include <cstdint>

namespace {

bool readFile(AnswerReader& reader, SqlDbFile& file) {
    for (uint64_t& value : file.values)
        if (!reader.number(value, 8)) return false;
    return reader.text(file.physicalName) && reader.text(file.logicalName);
}

bool readContents(AnswerReader& reader, DatabaseContents_t& contents) {
    uint64_t groups = 0;
    if (!reader.number(groups, 4)) return false;
    for (uint64_t g = 0; g < groups; ++g) {
        SqlFileGroup group;
        uint64_t files = 0;
        if (!reader.number(group.fileGroupId, 8) || !reader.text(group.fileGroupName) || !reader.number(files, 4))
            return false;
        for (uint64_t f = 0; f < files; ++f) {
            SqlDbFile file;
            if (!readFile(reader, file)) return false;
            group.files.push_back(file);
        }
        contents.fileGroups.push_back(group);
    }
    return reader.atEnd();
}

}  // namespace

bool CSQLServerDll::verifyUser(unsigned long clientId, const std::string& userName, const std::string& password,
                               const std::string& instanceName) {
    m_error.clear();
    return SqlAgentPeer::verifyAccount(clientId, kVerifyUser, userName, password, instanceName, m_error);
}

bool CSQLServerDll::getSqlDatabaseFileFileGroups(unsigned long clientId, unsigned long instanceId,
                                                 const std::string& instanceName, unsigned long databaseId,
                                                 const std::string& databaseName, DatabaseContents_t& contents) {
    m_error.clear();
    uint32_t status = 0;
    std::string answer;
    if (!SqlAgentPeer::ask(clientId, kFileGroups,
                           ClientStatusExchange::requestOf({instanceId, databaseId}, {instanceName, databaseName}),
                           status, answer, m_error))
        return false;
    if (status != 0) {
        m_error = "The SQL Server agent could not read the file groups of database [" + databaseName + "]: status " +
                  std::to_string(status);
        return false;
    }
    AnswerReader reader(answer);
    DatabaseContents_t read;
    if (!readContents(reader, read)) {
        m_error = "The SQL Server agent answered a malformed file-group list for database [" + databaseName + "]";
        return false;
    }
    contents = read;
    return true;
}

bool CSQLServerDll::getSQLServerList(unsigned long clientId, const std::string& hostName, SQLServerInfo_t& info,
                                     std::string& errorText) {
    m_error.clear();
    uint32_t status = 0;
    std::string answer;
    bool listed = SqlAgentPeer::ask(clientId, kServerList, ClientStatusExchange::requestOf({}, {hostName}), status,
                                    answer, m_error);
    m_errorCode = listed ? status : kListNotReached;
    if (listed && status != 0) {
        m_error =
            "The SQL Server agent could not list the instances of [" + hostName + "]: status " + std::to_string(status);
        listed = false;
    }
    AnswerReader reader(answer);
    uint64_t count = 0;
    SQLServerInfo_t read;
    if (listed) {
        listed = reader.number(count, 4);
        for (uint64_t i = 0; listed && i < count; ++i) {
            std::string name, version, type;
            listed = reader.text(name) && reader.text(version) && reader.text(type);
            if (!listed) break;
            read.serverNames.push_back(name);
            read.list2.push_back(version);
            read.list3.push_back(type);
        }
        listed = listed && reader.atEnd();
        if (!listed) {
            m_errorCode = kListMalformed;
            m_error = "The SQL Server agent answered a malformed instance list for [" + hostName + "]";
        }
    }
    if (!listed) {
        errorText = m_error;
        return false;
    }
    info.serverNames.splice(info.serverNames.end(), read.serverNames);
    info.list2.splice(info.list2.end(), read.list2);
    info.list3.splice(info.list3.end(), read.list3);
    return true;
}

bool CSQLServerDll::getStepRestoreList(unsigned long clientId, unsigned long sourceInstanceId,
                                       unsigned long destinationInstanceId, const std::string& destinationInstanceName,
                                       const std::string& databaseName, unsigned long toTime,
                                       std::list<SQLBackupSetItem>& backups) {
    m_error.clear();
    uint32_t status = 0;
    std::string answer;
    if (!SqlAgentPeer::ask(clientId, kStepRestoreList,
                           ClientStatusExchange::requestOf({sourceInstanceId, destinationInstanceId, toTime},
                                                           {destinationInstanceName, databaseName}),
                           status, answer, m_error))
        return false;
    if (status != 0) {
        m_error = "The SQL Server agent could not list the restore steps of database [" + databaseName + "]: status " +
                  std::to_string(status);
        return false;
    }
    AnswerReader reader(answer);
    uint64_t count = 0;
    std::list<SQLBackupSetItem> read;
    bool whole = reader.number(count, 4);
    for (uint64_t i = 0; whole && i < count; ++i) {
        uint64_t numbers[3] = {};
        whole = reader.number(numbers[0], 4) && reader.number(numbers[1], 4) && reader.number(numbers[2], 4);
        read.push_back(
            {static_cast<uint32_t>(numbers[0]), static_cast<uint32_t>(numbers[1]), static_cast<uint32_t>(numbers[2])});
    }
    if (!whole || !reader.atEnd()) {
        m_error = "The SQL Server agent answered a malformed restore step list for database [" + databaseName + "]";
        return false;
    }
    backups.splice(backups.end(), read);
    return true;
}

bool CSQLServerDll::getDatabaseState(unsigned long clientId, unsigned long destinationInstanceId,
                                     const std::string& destinationInstanceName, const std::string& databaseName,
                                     uint32_t& state, std::string& statusText) {
    m_error.clear();
    uint32_t status = 0;
    std::string answer;
    if (!SqlAgentPeer::ask(
            clientId, kDatabaseState,
            ClientStatusExchange::requestOf({destinationInstanceId}, {destinationInstanceName, databaseName}), status,
            answer, m_error))
        return false;
    if (status != 0) {
        m_error = "The SQL Server agent could not read the state of database [" + databaseName + "]: status " +
                  std::to_string(status);
        return false;
    }
    AnswerReader reader(answer);
    uint64_t value = 0;
    std::string text;
    if (!reader.number(value, 4) || !reader.text(text) || !reader.atEnd()) {
        m_error = "The SQL Server agent answered a malformed state of database [" + databaseName + "]";
        return false;
    }
    state = static_cast<uint32_t>(value);
    statusText = text;
    return true;
}
