// The XML backup browse, the restore device list and the XML restore
// options of the current SQL Server agent, over the backup catalogue of
// the SQL world.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/messages/AgentsSqlserver.h"
#include "catalogue/messages/Common.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/CYulError.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/SqlServerFixture.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sql_xml_restore_test {

constexpr long kMissingField = Msg::RequiredEntryMissing, kNothingToRestore = Msg::NoDataToRestore,
               kFailed = Msg::GUIMSG_GENERIC_FAILURE;
constexpr long kRefused = Msg::GUIMSG_SECURITYERR;

struct Database {
    int64_t id;
    std::string name;
    int64_t time;
    bool operator==(const Database& o) const { return id == o.id && name == o.name && time == o.time; }
};
std::ostream& operator<<(std::ostream& out, const Database& d) {
    return out << "{" << d.id << ", " << d.name << ", " << d.time << "}";
}

struct Device {
    int64_t databaseId;
    std::string database, physical, logical;
    int64_t pageSize;
    bool operator==(const Device& o) const {
        return databaseId == o.databaseId && database == o.database && physical == o.physical && logical == o.logical &&
               pageSize == o.pageSize;
    }
};
std::ostream& operator<<(std::ostream& out, const Device& d) {
    return out << "{" << d.databaseId << ", " << d.database << ", " << d.physical << ", " << d.logical << ", "
               << d.pageSize << "}";
}

std::vector<Device> devicesOf(const std::vector<Api::SQLDbDevicesItem>& items) {
    namespace D = Api::SQLDbDevicesItemFields;
    std::vector<Device> out;
    for (const Api::SQLDbDevicesItem& item : items) {
        auto& copy = const_cast<Api::SQLDbDevicesItem&>(item);
        auto* database = copy.getObjectAccessor<App::SQLDatabaseInfo>(false, D::database);
        out.push_back({database ? database->getint64(App::SQLDatabaseInfoFields::databaseId) : -1,
                       database ? database->getstring(App::SQLDatabaseInfoFields::databaseName) : "",
                       item.getstring(D::physicalName), item.getstring(D::logicalName), item.getint64(D::pageSize)});
    }
    return out;
}

std::vector<App::SQLDatabaseInfo> databasesNamed(const std::vector<std::string>& names) {
    std::vector<App::SQLDatabaseInfo> out;
    for (const std::string& name : names) {
        App::SQLDatabaseInfo database;
        database.setstring(App::SQLDatabaseInfoFields::databaseName, name);
        out.push_back(database);
    }
    return out;
}

class SqlXmlRestoreTest : public SqlServerFixture {
protected:
    void SetUp() override {
        SqlServerFixture::SetUp();
        seedPages();
        seedBackupCatalogue();
    }

    struct Browse {
        uint32_t instance;
        int64_t endTime = 5000;
        std::vector<int64_t> kinds = {};
        uint32_t bodyUser = kAdmin;
        bool entity = true;
    };
    static Api::SQLBrowseReq browseRequest(const Browse& b) {
        namespace R = Api::SQLBrowseReqFields;
        namespace E = KzEntities::GenericEntityFields;
        Api::SQLBrowseReq request;
        if (b.entity) {
            auto* entity = request.getObjectAccessor<KzEntities::GenericEntity>(true, R::entity);
            entity->setint64(E::halvornId, 0);
            entity->setint64(E::clientId, kClient);
            entity->setint64(E::instanceId, b.instance);
            entity->setint64(E::userId, b.bodyUser);
        }
        auto* window = request.getObjectAccessor<App::Record1283>(true, R::timeWindow);
        window->setint64(App::Record1283Fields::startTime, 0);
        window->setint64(App::Record1283Fields::endTime, b.endTime);
        request.setint64(R::withTime, 1);
        if (!b.kinds.empty()) request.setlistint64(R::backupKinds, b.kinds);
        return request;
    }
    // The databases, or the generic response's code.
    static std::pair<std::vector<Database>, long> browse(const Browse& b, uint32_t caller = kAdmin) {
        Envelope env;
        env->userId = caller;
        const XmlAnswer answer = callXml("onMsgSQL61BrowseReq", browseRequest(b), env);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<Api::SQLBrowseResponse>();
        namespace Resp = Api::SQLBrowseResponseFields;
        if (auto* generic = response.getObjectAccessor<Api::GenericResp>(false, Resp::response)) {
            EXPECT_FALSE(generic->getstring(Api::GenericRespFields::errorString).empty());
            return {{}, static_cast<long>(generic->getint64(Api::GenericRespFields::errorCode))};
        }
        std::vector<Database> out;
        if (auto* list = response.getlistobject<App::SQLDatabaseInfo>(Resp::databases, false))
            for (const App::SQLDatabaseInfo& d : *list)
                out.push_back({d.getint64(App::SQLDatabaseInfoFields::databaseId),
                               d.getstring(App::SQLDatabaseInfoFields::databaseName),
                               d.getint64(App::SQLDatabaseInfoFields::backupTime)});
        return {out, 0};
    }

    struct Options {
        uint32_t source = kPageInstance;
        int64_t restoreType = 0;
        std::vector<std::string> databases = {"Sales"};
        int64_t mode = -1;  // -1: not sent
        int64_t browseTime = 2500;
        uint32_t bodyUser = kAdmin;
    };
    struct OptionsAnswer {
        long result, code;
        std::vector<uint32_t> destinations;
        std::vector<Device> devices;
    };
    static Api::GetSQLRestoreOptionsRequest optionsRequest(const Options& o) {
        namespace R = Api::GetSQLRestoreOptionsRequestFields;
        Api::GetSQLRestoreOptionsRequest request;
        request.setint64(R::userId, o.bodyUser);
        request.setint64(R::sourceInstanceId, o.source);
        request.setint64(R::restoreType, o.restoreType);
        request.setlistobject(R::databases, databasesNamed(o.databases));
        if (o.mode >= 0) request.setint64(R::listingMode, o.mode);
        request.setint64(R::browseTime, o.browseTime);
        return request;
    }
    static OptionsAnswer options(const Options& o) {
        namespace Resp = Api::GetSQLRestoreOptionsResponseFields;
        Envelope env;
        env->userId = kAdmin;
        const XmlAnswer answer = callXml("onMsgGetSQL61RestoreOptionsRequest", optionsRequest(o), env);
        auto response = answer.decode<Api::GetSQLRestoreOptionsResponse>();
        OptionsAnswer out{answer.result, -1, {}, {}};
        if (auto* generic = response.getObjectAccessor<Api::GenericResp>(false, Resp::response))
            out.code = static_cast<long>(generic->getint64(Api::GenericRespFields::errorCode));
        if (auto* list = response.getlistobject<Api::SQLDestinationEntity>(Resp::destinations, false))
            for (Api::SQLDestinationEntity& d : *list)
                out.destinations.push_back(static_cast<uint32_t>(
                    d.getObjectAccessor<KzEntities::GenericEntity>(false, Api::SQLDestinationEntityFields::entity)
                        ->getint64(KzEntities::GenericEntityFields::instanceId)));
        if (auto* list = response.getlistobject<Api::SQLDbDevicesItem>(Resp::devices, false))
            out.devices = devicesOf(*list);
        return out;
    }
};

TEST_F(SqlXmlRestoreTest, BrowseByServerType) {
    struct Case {
        const char* name;
        Browse ask;
        std::vector<Database> databases;
        long code;
    };
    const std::vector<Case> cases = {
        {"engine: the latest backup of each database", {kPageInstance}, {{6, "hr", 1100}, {5, "Sales", 2000}}, 0},
        {"engine, streamed backups only", {kPageInstance, 5000, {3, 1}}, {{6, "hr", 1100}, {5, "Sales", 2000}}, 0},
        {"engine, snapshots only: nothing to restore", {kPageInstance, 5000, {2}}, {}, kNothingToRestore},
        {"engine before any backup", {kPageInstance, 500}, {}, kNothingToRestore},
        {"end time 0 is now", {kPageInstance, 0}, {{6, "hr", 1100}, {5, "Sales", 2000}}, 0},
        {"Aws is an engine", {kAwsInstance}, {{5, "Sales", 1000}}, 0},
        {"Azure without backups: an empty list", {kAzureInstance}, {}, 0},
        {"Analysis Services", {kAnalysisInstance}, {{0, "Cubes", 0}}, 0},
        {"another server type: an empty list", {kOtherTypeInstance}, {}, 0},
        {"an instance without server type", {404}, {}, kFailed},
        {"no entity", {kPageInstance, 5000, {}, kAdmin, false}, {}, kMissingField},
        {"no user in the entity", {kPageInstance, 5000, {}, 0}, {}, kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [databases, code] = browse(c.ask);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(databases, c.databases);
    }
    // The caller must be the request's user and may browse the instance: a
    // user without the right (bob) is refused with the security manager's
    // message, an unknown or a disabled one (off) with the security error.
    EXPECT_EQ(browse({kPageInstance, 5000, {}, 999}, kAdmin).second, kRefused);
    for (const auto& [user, code] :
         {std::pair<uint32_t, long>{999, kRefused}, {12, kRefused}, {11, Msg::GUIMSG_SEC_ERROR_MESSAGE_WITH_TYPE}}) {
        SCOPED_TRACE(user);
        EXPECT_EQ(browse({kPageInstance, 5000, {}, user}, user).second, code);
    }
}

TEST_F(SqlXmlRestoreTest, BrowseRequestsThatDoNotDecodeOrLackFields) {
    Envelope env;
    env->userId = kAdmin;
    const XmlAnswer garbage = callXmlText("onMsgSQL61BrowseReq", "<not a request", env);
    EXPECT_EQ(garbage.result, 0);
    auto response = garbage.decode<Api::SQLBrowseResponse>();
    auto* generic = response.getObjectAccessor<Api::GenericResp>(false, Api::SQLBrowseResponseFields::response);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->getint64(Api::GenericRespFields::errorCode), kFailed);

    // An entity without instance, or without user.
    for (const FkField* given :
         {&KzEntities::GenericEntityFields::userId, &KzEntities::GenericEntityFields::instanceId}) {
        Api::SQLBrowseReq request;
        request.getObjectAccessor<KzEntities::GenericEntity>(true, Api::SQLBrowseReqFields::entity)
            ->setint64(*given, given == &KzEntities::GenericEntityFields::userId ? kAdmin : kPageInstance);
        auto answer = callXml("onMsgSQL61BrowseReq", request, env).decode<Api::SQLBrowseResponse>();
        auto* failure = answer.getObjectAccessor<Api::GenericResp>(false, Api::SQLBrowseResponseFields::response);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->getint64(Api::GenericRespFields::errorCode), kMissingField);
    }
}

TEST_F(SqlXmlRestoreTest, DeviceListOfTheRestoreBackups) {
    const Device sales{5, "Sales", "D:\\s.mdf", "s_data", 8192}, obrien{5, "Sales", "E:\\o.ndf", "o_data", 4096},
        hr{6, "hr", "F:\\hr.mdf", "hr_data", 1024};
    struct Case {
        const char* name;
        const char* type;
        uint32_t instance;
        std::vector<std::string> databases;
        uint64_t time;
        std::vector<std::string> files;
        std::vector<Device> devices;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"one database: its chain, a physical and a logical name once",
         "DataBase Engine",
         kPageInstance,
         {"Sales"},
         2500,
         {},
         {sales, obrien},
         ""},
        {"two databases: the devices question",
         "DataBase Engine",
         kPageInstance,
         {"Sales", "hr"},
         1500,
         {},
         {sales, obrien, hr},
         ""},
        {"a chosen file: the backup holding it, with its files",
         "DataBase Engine",
         kPageInstance,
         {"Sales"},
         2500,
         {"o_data"},
         {sales, obrien},
         ""},
        {"a quoted file name reaches the query as a literal",
         "DataBase Engine",
         kPageInstance,
         {"Sales"},
         2500,
         {"o'data"},
         {sales, obrien},
         ""},
        {"a type in another case is no engine",
         "aws database engine",
         kAwsInstance,
         {"Sales"},
         2500,
         {},
         {},
         "SQLANALYSIS_DB_DEVICES_ITEM not supported"},
        {"Aws: the catalogue's name number",
         "Aws DataBase Engine",
         kAwsInstance,
         {"Sales"},
         2500,
         {},
         {{1, "Sales", "D:\\s.mdf", "s_data", 2048}},
         ""},
        {"Analysis Services",
         "Analysis Services",
         kAnalysisInstance,
         {"Cubes"},
         2500,
         {},
         {},
         "SQLANALYSIS_DB_DEVICES_ITEM not supported"},
        {"no database", "DataBase Engine", kPageInstance, {}, 2500, {}, {}, "Error. database list is empty"},
        {"no backup: the query refuses the empty list",
         "DataBase Engine",
         kPageInstance,
         {"Sales"},
         500,
         {},
         {},
         "Failed to get Advance Restore options for Sql Restore."},
    };
    WholeApp whole;
    AgentsSqlserverHandlers& manager = AgentsSqlserverHandlers::of(whole.app());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<App::SQLFileInfo> files;
        for (const std::string& name : c.files) {
            App::SQLFileInfo file;
            file.setstring(App::SQLFileInfoFields::logicalName, name);
            files.push_back(file);
        }
        std::vector<Api::SQLDbDevicesItem> devices;
        EXPECT_EQ(manager.getDevicesItems(c.type, c.time, databasesNamed(c.databases), {},
                                          static_cast<int32_t>(c.instance), files, devices),
                  c.error);
        EXPECT_EQ(devicesOf(devices), c.devices);
    }

    struct Populate {
        const char* name;
        const char* type;
        uint32_t instance;
        uint64_t time;
        unsigned code;
        std::string text;
    };
    const Populate populates[] = {
        {"found", "DataBase Engine", kPageInstance, 2500, 0, ""},
        {"no engine type", "", kPageInstance, 2500, 13, "Invalid engine type found."},
        {"no source instance", "DataBase Engine", 0, 2500, 13, "Invalid source instance information."},
        {"nothing found", "DataBase Engine", kPageInstance, 500, kNothingToRestore,
         "Failed to get database files details with error [Failed to get Advance Restore options for Sql "
         "Restore.]."},
    };
    for (const Populate& p : populates) {
        SCOPED_TRACE(p.name);
        Api::GetSQLRestoreOptionsRequest request;
        namespace R = Api::GetSQLRestoreOptionsRequestFields;
        request.setint64(R::sourceInstanceId, p.instance);
        request.setint64(R::browseTime, static_cast<int64_t>(p.time));
        request.setlistobject(R::databases, databasesNamed({"Sales"}));
        std::vector<Api::SQLDbDevicesItem> devices;
        const CYulError error = manager.PopulateDeviceList(request, p.type, devices);
        EXPECT_EQ(error.GetErrorCode(), p.code);
        EXPECT_EQ(error.GetErrorText(), p.text);
    }
}

TEST_F(SqlXmlRestoreTest, RestoreOptionsDestinationsAndDevices) {
    // ODD runs on beta, a Unix client.
    sql("INSERT OR REPLACE INTO SimOperatingSystem (id, name, type) VALUES (2, 'Linux', 'Unix')");
    sql("UPDATE APP_Application SET clientId = 6 WHERE id = 613");
    const Device sales{5, "Sales", "D:\\s.mdf", "s_data", 8192}, obrien{5, "Sales", "E:\\o.ndf", "o_data", 4096},
        aws{1, "Sales", "D:\\s.mdf", "s_data", 2048};
    struct Case {
        const char* name;
        Options ask;
        long code;
        std::vector<uint32_t> destinations;
        std::vector<Device> devices;
    };
    const std::vector<Case> cases = {
        {"mode 0: the source's type, and its devices", {}, 0, {kPageInstance}, {sales, obrien}},
        {"mode 8 of an engine is mode 0", {kPageInstance, 0, {"Sales"}, 8}, 0, {kPageInstance}, {sales, obrien}},
        {"mode 2: every instance",
         {kPageInstance, 0, {"Sales"}, 2},
         0,
         {kPageInstance, kAwsInstance, kAzureInstance, kAnalysisInstance, kOtherTypeInstance},
         {sales, obrien}},
        {"mode 2 of a cloud source hides Unix clients",
         {kAwsInstance, 0, {"Sales"}, 2},
         0,
         {kPageInstance, kAwsInstance, kAzureInstance, kAnalysisInstance},
         {aws}},
        {"mode 8 hides cloud destinations", {kAwsInstance, 0, {"Sales"}, 8}, 0, {}, {aws}},
        {"Analysis Services: destinations, never devices",
         {kAnalysisInstance, 0, {"Cubes"}},
         0,
         {kAnalysisInstance},
         {}},
        {"no device found", {kPageInstance, 0, {"Sales"}, -1, 500}, Msg::DatabaseFilesNotRead, {}, {}},
        {"no database", {kPageInstance, 0, {}}, kMissingField, {}, {}},
        {"an instance without version", {404}, Msg::SourceVersionNotRead, {}, {}},
        {"a user other than the caller", {kPageInstance, 0, {"Sales"}, -1, 2500, 999}, kRefused, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OptionsAnswer answer = options(c.ask);
        EXPECT_EQ(answer.code, c.code);
        EXPECT_EQ(answer.result, c.code);
        EXPECT_EQ(answer.destinations, c.destinations);
        EXPECT_EQ(answer.devices, c.devices);
    }
    // A version of dots alone fails unless the restore type waives it.
    ASSERT_EQ(Instance(kPageInstance).setProperty(ApplProperty("MSSQL Version", ApplProperty::kText, "..", 0)), 0);
    EXPECT_EQ(options({}).code, Msg::SourceVersionNotRead);
    EXPECT_EQ(options({kPageInstance, 256}).code, 0);
}

// The browse of an engine and of Analysis Services, and the restore options
// of a database and of Analysis Services, each with its reads denied in
// turn: what each answers when a read fails.
TEST_F(SqlXmlRestoreTest, EachReadDeniedInTurn) {
    struct Case {
        const char* name;
        const char* handler;
        std::function<std::string()> request;
        const char* outcome;
    };
    const auto text = [](auto request) {
        std::string out;
        request.serialize(out, true);
        return out;
    };
    const Case cases[] = {
        {"an engine's browse", "onMsgSQL61BrowseReq", [&] { return text(browseRequest({kPageInstance})); },
         R"(whole, 5 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SQLBrowseResponse>
  <databases databaseId="6" databaseName="hr" backupTime="1100" backupTimeText="1970-01-01 00:18:20" jobId="0">
    <backupDetails backupKind="0" fullBackupJobId="0" backupSetId="0" subclientId="0" logBackup="0" />
  </databases>
  <databases databaseId="5" databaseName="Sales" backupTime="2000" backupTimeText="1970-01-01 00:33:20" jobId="0">
    <backupDetails backupKind="0" fullBackupJobId="0" backupSetId="0" subclientId="0" logBackup="0" />
  </databases>
</Api_SQLBrowseResponse>
rows: none
records: none
read 1 APP_InstanceName:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SQLBrowseResponse>
  <response errorCode="587203847" errorString="failed to get server type." />
</Api_SQLBrowseResponse>
rows: none
records: none
log:
error EvAppMgr::SQL61BrowseRequest1: failed to get server type. [-1]
read 2 APP_Application: as read 1 APP_InstanceName
read 3 APP_InstanceProp: as read 1 APP_InstanceName
read 4 UMUsers:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SQLBrowseResponse>
  <response errorCode="587204333" errorString="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
</Api_SQLBrowseResponse>
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
read 5 sqldbbackupinfo:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SQLBrowseResponse>
  <response errorCode="587203847" errorString="Failed to get backuped database list. Check browseDbBackupData() in SqlServerDll for errors" />
</Api_SQLBrowseResponse>
rows: none
records: none
log:
error EvAppMgr::SQL61BrowseRequest1: Error : [The backup catalogue of instance [95] could not be read: access to sqldbbackupinfo.id is prohibited]
)"},
        {"the browse of Analysis Services", "onMsgSQL61BrowseReq",
         [&] { return text(browseRequest({kAnalysisInstance})); }, R"(whole, 5 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SQLBrowseResponse>
  <databases databaseId="0" databaseName="Cubes" backupTimeText="1970-01-01 00:16:40" />
</Api_SQLBrowseResponse>
rows: none
records: none
read 1 APP_InstanceName: the whole run but
  -   <databases databaseId="0" databaseName="Cubes" backupTimeText="1970-01-01 00:16:40" />
  +   <response errorCode="587203847" errorString="failed to get server type." />
  + log:
  + error EvAppMgr::SQL61BrowseRequest1: failed to get server type. [-1]
read 2 APP_Application: as read 1 APP_InstanceName
read 3 APP_InstanceProp: as read 1 APP_InstanceName
read 4 UMUsers: the whole run but
  -   <databases databaseId="0" databaseName="Cubes" backupTimeText="1970-01-01 00:16:40" />
  +   <response errorCode="587204333" errorString="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
  + log:
  + error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
read 5 sqlAnalysisDbBackupInfo: the whole run but
  -   <databases databaseId="0" databaseName="Cubes" backupTimeText="1970-01-01 00:16:40" />
  +   <response errorCode="587203847" errorString="Check browseDbBackupData() in CSqlAnalysisServerDll for errors" />
  + log:
  + error EvAppMgr::SQL61BrowseRequest1: Error : [The Analysis Services backup catalogue of instance [112] could not be read: access to sqlAnalysisDbBackupInfo.databaseName is prohibited]
)"},
        {"a database's options", "onMsgGetSQL61RestoreOptionsRequest", [&] { return text(optionsRequest({})); },
         R"(whole, 7 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_GetSQLRestoreOptionsResponse>
  <destinations instanceType="DataBase Engine">
    <entity instanceId="95" instanceName="SQLPROD" clientId="5" clientName="alpha" osType="Windows" />
  </destinations>
  <response errorCode="0" errorString="success" />
  <devices kind="0" pageSize="8192" physicalName="D:\\s.mdf" logicalName="s_data">
    <database databaseId="5" databaseName="Sales" />
  </devices>
  <devices kind="0" pageSize="4096" physicalName="E:\\o.ndf" logicalName="o_data">
    <database databaseId="5" databaseName="Sales" />
  </devices>
</Api_GetSQLRestoreOptionsResponse>
rows: none
records: none
read 1 APP_InstanceName:
answer: xml, result 587205316
<?xml version='1.0' encoding='UTF-8'?>
<Api_GetSQLRestoreOptionsResponse>
  <response errorCode="587205316" errorString="The SQL Server version of the source instance could not be read." />
</Api_GetSQLRestoreOptionsResponse>
rows: none
records: none
read 2 APP_Application: as read 1 APP_InstanceName
read 3 APP_InstanceProp: as read 1 APP_InstanceName
read 4 UMUsers:
answer: xml, result 587205315
<?xml version='1.0' encoding='UTF-8'?>
<Api_GetSQLRestoreOptionsResponse>
  <response errorCode="587205315" errorString="The SQL Server instances could not be read." />
</Api_GetSQLRestoreOptionsResponse>
rows: none
records: none
read 5 APP_Application: as read 4 UMUsers
read 6 sqldbbackupinfo:
answer: xml, result 587206970
<?xml version='1.0' encoding='UTF-8'?>
<Api_GetSQLRestoreOptionsResponse>
  <response errorCode="587206970" errorString="Failed to get database files details with error []." />
</Api_GetSQLRestoreOptionsResponse>
rows: none
records: none
log:
error EvAppMgr::getDevicesItems: The backup catalogue of database [Sales] could not be read: access to sqldbbackupinfo.id is prohibited
read 7 sqlfileBackupinfo:
answer: xml, result 587206970
<?xml version='1.0' encoding='UTF-8'?>
<Api_GetSQLRestoreOptionsResponse>
  <response errorCode="587206970" errorString="Failed to get database files details with error []." />
</Api_GetSQLRestoreOptionsResponse>
rows: none
records: none
)"},
        {"the options of Analysis Services", "onMsgGetSQL61RestoreOptionsRequest",
         [&] {
             return text(optionsRequest({kAnalysisInstance, 0, {"Cubes"}}));
         },
         R"(whole, 5 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_GetSQLRestoreOptionsResponse devices="">
  <destinations instanceType="Analysis Services">
    <entity instanceId="112" instanceName="OLAP" clientId="5" clientName="alpha" osType="Windows" />
  </destinations>
  <response errorCode="0" errorString="success" />
</Api_GetSQLRestoreOptionsResponse>
rows: none
records: none
read 1 APP_InstanceName:
answer: xml, result 587205316
<?xml version='1.0' encoding='UTF-8'?>
<Api_GetSQLRestoreOptionsResponse>
  <response errorCode="587205316" errorString="The SQL Server version of the source instance could not be read." />
</Api_GetSQLRestoreOptionsResponse>
rows: none
records: none
read 2 APP_Application: as read 1 APP_InstanceName
read 3 APP_InstanceProp: as read 1 APP_InstanceName
read 4 UMUsers:
answer: xml, result 587205315
<?xml version='1.0' encoding='UTF-8'?>
<Api_GetSQLRestoreOptionsResponse>
  <response errorCode="587205315" errorString="The SQL Server instances could not be read." />
</Api_GetSQLRestoreOptionsResponse>
rows: none
records: none
read 5 APP_Application: as read 4 UMUsers
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string request = c.request();
        DeniedReadsSweep sweep;
        EXPECT_EQ(sweep.everyRead([&] {
            Envelope env;
            env->userId = kAdmin;
            const XmlAnswer answer = callXmlText(c.handler, request, env);
            return xmlAnswerText(answer.result, answer.xml);
        }),
                  c.outcome);
    }
}

}  // namespace sql_xml_restore_test
