// Answers of a client machine's SQL Server, Sybase and time-zone agents: the
// target answers every request itself on a loopback connection (the host of
// client alpha), and each of the agent library's questions reads it. Every
// reader must take any answer as a list, a value or a refusal, never read
// past its end nor keep part of a malformed list.
//
// Input: a byte choosing the question, then the answer's body as the agent
// sends it (its status, big-endian, then the rest).

#include "fuzz/FuzzAnswers.h"
#include "platform/base/AppIdItem.h"
#include "platform/services/KZValidateClient.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/sqlagent/CSQLServerDll.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "platform/sqlagent/KZSQLStepRestoreState.h"
#include "platform/sqlagent/KZSQLValues.h"
#include "platform/sqlagent/SybaseBackupCatalog.h"

#include <cstdint>
#include <functional>
#include <list>
#include <string>

namespace {

constexpr unsigned long kAlpha = 5;
const char* const kAlphaHost = "alpha.lan";

// The questions, each asked once of the answer.
const std::function<void()> kQuestions[] = {
    [] {
        DatabaseContents_t contents;
        CSQLServerDll().getSqlDatabaseFileFileGroups(kAlpha, 1, "SQLPROD", 700, "Sales", contents);
    },
    [] {
        SQLServerInfo_t info;
        std::string error;
        CSQLServerDll().getSQLServerList(kAlpha, kAlphaHost, info, error);
    },
    [] {
        DatabaseInfo_t info;
        std::string error;
        CSQLServerDll().getSPDatabaseList(kAlpha, "one", "two", "three", info, error);
    },
    [] {
        DatabaseInfo_t info;
        std::string error;
        CSQLServerDll().getSQLDatabaseList(kAlpha, 1, "SQLPROD", "DataBase Engine", info, error);
    },
    [] {
        DatabaseInfo_11_t info;
        std::string error;
        CSQLServerDll().getSQLDatabaseList_11(kAlpha, 1, "SQLPROD", "DataBase Engine", info, error);
    },
    [] {
        DatabaseInfo_11_t info;
        std::string error;
        CSQLServerDll().getSQLDatabaseListOnProxy(kAlpha, 0, 1, "SQLPROD", "DataBase Engine", info, error);
    },
    [] {
        std::list<SQLBackupSetItem> backups;
        CSQLServerDll().getStepRestoreList(kAlpha, 1, 1, "SQLPROD", "Sales", 5000, backups);
    },
    [] {
        uint32_t state = 0;
        std::string text;
        CSQLServerDll().getDatabaseState(kAlpha, 1, "SQLPROD", "Sales", state, text);
    },
    [] {
        std::list<KZSQLDBNameWithType_t> databases;
        KZSQLServer().getUnConfiguredDBsWithType(databases, "alpha", 0);
    },
    [] { KZSQLServer().getDatabaseNames(0, kAlpha, "SQLPROD"); },
    [] {
        KZSQLClassProperties properties;
        std::list<KZSQLServerUnconfigured_t> servers;
        KZSQLApplication(properties).getUnconfiguredSQLServersForClient(2, kAlpha, servers);
    },
    [] {
        KZSQLClassProperties properties;
        KZSQLStepRestoreState(properties, false, KZSQLStepRestoreState::kCurrentRequest).query(2, "alpha", 1, "Sales");
    },
    [] {
        KZSQLClassProperties properties;
        properties.setRemoteSqlHostName(kAlphaHost);
        KZSQLServerStatusControl status;
        KZSQLServer(properties, true).remoteSqlServerStatus(status);
    },
    [] {
        KZSQLClassProperties properties;
        properties.setRemoteSqlHostName(kAlphaHost);
        KZSQLDebugLevel levels(properties);
        levels.getRemoteDebugLevel("SQLPROD");
        levels.getRemoteVDITimeout("SQLPROD");
    },
    [] {
        AppIdItem entity;
        entity.clientId = kAlpha;
        entity.instanceId = 11;
        int status = 0;
        std::string text;
        SybGetStatusUtil::GetSybaseServerDatabaseStatus(entity, "master", status, text);
    },
    [] {
        KZPlatformInfo platform;
        KZValidateClient client(platform);
        client.setRemoteHostName(kAlphaHost);
        SIM_TimeZoneInfo_t zone{};
        client.getClientTimeZoneInfo(zone);
    },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 60000) return 0;  // stays within the socket buffers
    openFuzzDatabase();
    FuzzAnswers::start({kAlphaHost}).answerWith(data + 1, size - 1);
    kQuestions[data[0] % (sizeof kQuestions / sizeof kQuestions[0])]();
    return 0;
}
