/*
 * Sends XML requests by handler name to the two message handlers for database software and cloud
 * database proxies, and checks the path trimming of getParentDir directly. SetUp fills the
 * fixture's database, each test builds a request or raw text, and callXml or callXmlText hands
 * back the handler's return value together with its XML. That XML is decoded into a response
 * object and compared field by field. Failures are provoked by bad text, by switches in
 * FkMessageTestHooks, by a dropped table and by denied reads. The switches are static and keep
 * their setting between calls, so each test turns them off straight after the handler returns.
 */
#include "agents/DatabaseSoftware.h"
#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace database_software_test {

// The same numbers stand as literals in the APP_jOVType rows and the seedAgent calls of SetUp, so
// a changed constant must be changed there too.
constexpr uint32_t kOracle = 22, kPostgres = 125, kMySql = 104;

// Proxies alpha (5) with Oracle instances 71 and 72 sharing a home and 73,
// PostgreSQL instances 74 and 75 and MySQL instance 76; beta (6) with Oracle
// instance 77.
class DatabaseSoftwareTest : public BrowseFixture {
protected:
    // The base fixture goes first, because the sql and seed calls below work on what it sets up.
    void SetUp() override {
        BrowseFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (22, 'Oracle', 'Oracle'), "
            "(125, 'PostgreSQL', 'PostgreSQL'), (104, 'MySQL', 'MySQL')");
        seedAgent(5, 22);
        seedAgent(5, 125);
        seedAgent(5, 104);
        // Client 6 gets the Oracle agent alone. The case that asks it for PostgreSQL relies on
        // this: it expects an empty list and code 0, not an error.
        seedAgent(6, 22);
        struct Instance {
            uint32_t id, client, type;
            const char* name;
            // Each application type keeps its path and version under property names of its own.
            // The stored Oracle homes come back unchanged, while the others are stored untidy on
            // purpose: "/usr/lib/postgresql/14/bin/" is expected back as "/usr/lib/postgresql/14",
            // "pgsql" with two trailing blanks as "pgsql", and the MySQL path without its trailing
            // slash, blank and backslash.
            std::vector<std::pair<const char*, const char*>> properties;
        } instances[] = {
            {71, 5, kOracle, "ora1", {{"Oracle Home", "/u01/app/oracle/19"}, {"Oracle Version", "19.3"}}},
            {72, 5, kOracle, "ora2", {{"Oracle Home", "/u01/app/oracle/19"}, {"Oracle Version", "19.9"}}},
            {73, 5, kOracle, "ora3", {{"Oracle Home", "/u02/oracle/12"}, {"Oracle Version", "12.2"}}},
            {74,
             5,
             kPostgres,
             "pg1",
             {{"Binary Directory", "/usr/lib/postgresql/14/bin/"}, {"PostgreSQL Version", "14"}}},
            {75, 5, kPostgres, "pg2", {{"Binary Directory", "pgsql  "}, {"PostgreSQL Version", "9.6"}}},
            {76, 5, kMySql, "my1", {{"MySQL Binary File Path", "/opt/mysql/bin/mysqld/ \\"}, {"MySQL Version", "8.0"}}},
            {77, 6, kOracle, "ora4", {{"Oracle Home", "C:\\oracle\\18"}, {"Oracle Version", "18.0"}}},
            {78, 6, kOracle, "noversion", {{"Oracle Home", "C:\\oracle\\11"}}},
        };
        // seedInstance takes only an id and a name; it is the subclient row that ties the instance
        // to its client and application type. Instance 78 has a home but no version, and the
        // expected lists of client 6 leave it out, so both properties are needed for an entry.
        for (const Instance& i : instances) {
            seedInstance(i.id, std::string(i.name));
            seedSubclient(i.client, i.type, i.id, 21, "default");
            // The values are bound as parameters, so backslashes and trailing blanks reach the
            // table exactly as written above.
            for (const auto& [name, value] : i.properties)
                sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                    "VALUES (?1, ?2, 1, ?3, 0, 0)",
                    {i.id, std::string(name), std::string(value)});
        }
    }

    // Builds one entry of a request's proxy list. Client 0 means that clientId is not set at all,
    // which the handler reports as "Client Id [0]".
    static App::DBProxyClient proxy(uint32_t client, uint32_t appType) {
        App::DBProxyClient proxy;
        auto* entity = proxy.getObjectAccessor<KzEntities::GenericEntity>(true, App::DBProxyClientFields::entity);
        if (client) entity->setint64(KzEntities::GenericEntityFields::clientId, client);
        entity->setint64(KzEntities::GenericEntityFields::appTypeId, appType);
        return proxy;
    }
    // Each proxy's configurations as "directory=version", and the answer's code and text.
    static std::vector<std::vector<std::string>> configsOf(const App::FetchDbSoftwareConfigResp& response) {
        std::vector<std::vector<std::string>> out;
        // The cast is there because the list is fetched through a non-const object; the code here
        // only reads it. A null list, as in an answer to a request without proxies, gives an empty
        // outer vector.
        auto* proxies = const_cast<App::FetchDbSoftwareConfigResp&>(response).getlistobject<App::DBProxyClient>(
            App::FetchDbSoftwareConfigRespFields::proxyClients, false);
        if (!proxies) return out;
        for (App::DBProxyClient& p : *proxies) {
            // A proxy without configurations still adds an empty entry, so positions in the result
            // match positions in the answer. A missing list and an empty one look the same here;
            // the denied reads test tells them apart by the XML.
            std::vector<std::string> entries;
            if (auto* configs =
                    p.getlistobject<App::DBSoftwareConfig>(App::DBProxyClientFields::softwareConfigs, false))
                for (const App::DBSoftwareConfig& config : *configs)
                    entries.push_back(config.getstring(App::DBSoftwareConfigFields::directory) + "=" +
                                      config.getstring(App::DBSoftwareConfigFields::version));
            out.push_back(entries);
        }
        return out;
    }
};

// One entry per directory (the later instance's version for a shared home),
// each proxy with its own instances; a bad proxy entry or an unsupported
// agent stops the walk with code 1, the proxies before it filled.
TEST_F(DatabaseSoftwareTest, EachProxyListsItsSoftwareByDirectory) {
    struct Case {
        const char* what;
        std::vector<App::DBProxyClient> proxies;
        // False leaves the list out of the request altogether. The XML is then well formed, yet
        // the handler answers with its unserialization error.
        bool listed;
        // One inner list for each proxy in the answer: {{}} expects one proxy with no software, {}
        // expects no proxies at all.
        std::vector<std::vector<std::string>> configs;
        // The expected error code, then the expected text. A successful answer carries no
        // errorMessage attribute, and a missing one reads as the empty string.
        GenericFailure generic;
    } cases[] = {
        {"two Oracle proxies",
         {proxy(5, kOracle), proxy(6, kOracle)},
         true,
         {{"/u01/app/oracle/19=19.9", "/u02/oracle/12=12.2"}, {"C:\\oracle\\18=18.0"}},
         {0, ""}},
        {"PostgreSQL and MySQL",
         {proxy(5, kPostgres), proxy(5, kMySql)},
         true,
         {{"/usr/lib/postgresql/14=14", "pgsql=9.6"}, {"/opt/mysql/bin/mysqld=8.0"}},
         {0, ""}},
        {"a proxy without client",
         {proxy(5, kMySql), proxy(0, kOracle), proxy(6, kOracle)},
         true,
         {{"/opt/mysql/bin/mysqld=8.0"}, {}, {}},
         {1, "Invalid XML input - Client Id [0] , Halvorn ID [2] , App Type [22]"}},
        {"an agent without instances", {proxy(6, kPostgres)}, true, {{}}, {0, ""}},
        {"an unsupported agent", {proxy(5, 80)}, true, {{}}, {1, "App Type [80] is not supported"}},
        {"no proxy list", {}, false, {}, {1, "XML Message unserialization failed."}},
    };
    // In the case without a client, proxy 5 is filled, the second entry stops the walk, and the
    // third is valid but stays empty. The answer still holds all three entries, which is why {} is
    // expected twice after the MySQL one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App::FetchDbSoftwareConfigReq request;
        if (c.listed) request.setlistobject(App::FetchDbSoftwareConfigReqFields::proxyClients, c.proxies);
        Envelope env;
        env->userId = kAdmin;
        const XmlAnswer answer = callXml("onMsgFetchDBSoftwareConfigReq", request, env);
        // The return value is 0 for the failing cases too; a caller learns of the failure only
        // from the response element.
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<App::FetchDbSoftwareConfigResp>();
        EXPECT_EQ(configsOf(response), c.configs);
        auto* generic =
            response.getObjectAccessor<App::GenericResp>(false, App::FetchDbSoftwareConfigRespFields::response);
        // Must be an assertion that leaves the test, since the next lines dereference the pointer.
        ASSERT_NE(generic, nullptr);
        EXPECT_EQ(generic->getint64(App::GenericRespFields::errorCode), c.generic.first);
        EXPECT_EQ(generic->getstring(App::GenericRespFields::errorMessage), c.generic.second);
    }
}

// A message layer that cannot start and a request that does not decode are
// answered in the response, code 1 and the layer's text, after their lines;
// the handler returns 0 once it answered, the encoder's code when the
// response cannot be encoded.
TEST_F(DatabaseSoftwareTest, TheRoadsFailuresAreAnsweredInTheResponse) {
    App::FetchDbSoftwareConfigReq listed;
    listed.setlistobject(App::FetchDbSoftwareConfigReqFields::proxyClients, std::vector<App::DBProxyClient>{});
    // Encoded before any switch is set, so failSerialize can act only on the handler's response
    // and not on the request.
    const std::string request = listed.getSerializedXMLString();
    const struct {
        const char* what;
        // Raw text and not a message object, so that one row can send something that is not XML.
        std::string text;
        bool failInitialize, failSerialize;
        long result;
        // The expected text is looked up from this id, and 0 marks the row where no XML comes
        // back. The answer's own code is 1 whichever id is used, while the FkError number shows up
        // in the log line.
        unsigned long message;  // the answer's text, 0: no answer
        std::string line;
    } cases[] = {
        {"a request that does not decode", "<not-xml", false, false, 0, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR,
         "Error [" + std::to_string(FkError::MalformedXml) + "] returned from unserialize."},
        {"a message layer that cannot start", request, true, false, 0, Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR,
         "Error [" + std::to_string(FkError::InitializeFailed) + "] returned from FkMessageBase::Initialize."},
        {"a response that cannot be encoded", request, false, true, FkError::SerializeFailed, 0,
         "Error [" + std::to_string(FkError::SerializeFailed) + "] returned from serialize response."},
    };
    for (const auto& c : cases) {
        Envelope env;
        env->userId = kAdmin;
        // Created anew for each row and before the call, so a line logged by an earlier row cannot
        // satisfy the check.
        EvLogCapture log;
        FkMessageTestHooks::failInitialize(c.failInitialize);
        FkMessageTestHooks::failSerialize(c.failSerialize);
        const XmlAnswer answer = callXmlText("onMsgFetchDBSoftwareConfigReq", c.text, env);
        // Both switches go off before the answer is decoded, because decoding uses the same
        // message layer, and before an assertion can leave the test with a switch still on.
        FkMessageTestHooks::failInitialize(false);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(answer.result, c.result) << c.what;
        EXPECT_TRUE(log.contains(c.line)) << c.what;
        // When encoding fails there is no response to decode: the XML is empty and the return
        // value is the only sign besides the log line.
        if (c.message == 0) {
            EXPECT_EQ(answer.xml, "") << c.what;
            continue;
        }
        auto response = answer.decode<App::FetchDbSoftwareConfigResp>();
        const auto* generic =
            response.getObjectAccessor<App::GenericResp>(false, App::FetchDbSoftwareConfigRespFields::response);
        ASSERT_NE(generic, nullptr) << c.what;
        EXPECT_EQ(generic->getint64(App::GenericRespFields::errorCode), 1) << c.what;
        EXPECT_EQ(generic->getstring(App::GenericRespFields::errorMessage), EvEvent().evPrintf(c.message)) << c.what;
    }
}

// getParentDir changes its argument in place and accepts both kinds of slash. For
// "/usr/lib/postgresql/14/bin/" the trailing slash does not count as a level, so "bin" is what
// goes. A name without a separator, such as "pgsql ", loses only its blank, and "/bin" has nothing
// before its separator and becomes empty.
TEST_F(DatabaseSoftwareTest, ParentDirectories) {
    const std::pair<std::string, std::string> cases[] = {
        {"/usr/lib/postgresql/14/bin/", "/usr/lib/postgresql/14"},
        {"C:\\Program Files\\PostgreSQL\\bin\\ ", "C:\\Program Files\\PostgreSQL"},
        {"pgsql ", "pgsql"},
        {"/bin", ""},
        {"", ""},
    };
    for (const auto& [path, parent] : cases) {
        // Works on a copy, as the untouched path is still needed to label a failure.
        std::string text = path;
        getParentDir(text);
        EXPECT_EQ(text, parent) << path;
    }
}

// The clients with the virtual-server or cloud-apps agent from release 16, by name.
TEST_F(DatabaseSoftwareTest, TheCloudDatabaseProxyList) {
    // These two agent types are not in SetUp, so each test that needs them adds the rows itself
    // before seeding the agents.
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (106, 'Virtual Server', 'Virtual Server'), "
        "(134, 'Cloud Apps', 'Cloud Apps')");
    // Client 40 has both agents and must still be listed once. Client 41 qualifies through the
    // second agent alone, and client 42 has a matching agent but release 15, so it drops out.
    seedClient(40, "zeta").release(16);
    seedClient(41, "eta").release(17);
    seedClient(42, "old").release(15);
    seedAgent(40, 106);
    seedAgent(40, 134);
    seedAgent(41, 134);
    seedAgent(42, 106);
    Envelope env;
    env->userId = kAdmin;
    const XmlAnswer answer = callXml("onMsgFetchCloudDBProxyList", App::CloudDBProxyListReq(), env);
    EXPECT_EQ(answer.result, 0);
    auto response = answer.decode<App::CloudDBProxyListResp>();
    std::vector<std::string> names;
    if (auto* proxies =
            response.getlistobject<KzEntities::ClientEntity>(App::CloudDBProxyListRespFields::proxies, false))
        for (const KzEntities::ClientEntity& proxy : *proxies)
            names.push_back(proxy.getstring(KzEntities::ClientEntityFields::clientName));
    // Client 40 was seeded first, so "eta" before "zeta" shows that the order comes from the name
    // and not from the id.
    EXPECT_EQ(names, (std::vector<std::string>{"eta", "zeta"}));
    const XmlAnswer undecoded = callXmlText("onMsgFetchCloudDBProxyList", "<not a request", env);
    // Unlike the software handler, which returns 0 and puts code 1 in the response, this one gives
    // the same message code as return value and as errorCode.
    EXPECT_EQ(undecoded.result, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    auto refused = undecoded.decode<App::CloudDBProxyListResp>();
    const auto* generic = refused.getObjectAccessor<App::GenericResp>(false, App::CloudDBProxyListRespFields::response);
    ASSERT_NE(generic, nullptr) << undecoded.xml;
    EXPECT_EQ(generic->getint64(App::GenericRespFields::errorCode), Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    EXPECT_EQ(generic->getstring(App::GenericRespFields::errorMessage),
              "The cloud database proxy request could not be decoded.");
}

// Every failure answers the empty list with the code and the reason, and returns the code.
TEST_F(DatabaseSoftwareTest, CloudDatabaseProxyListFailures) {
    const std::string notDecoded = "The cloud database proxy request could not be decoded.";
    const struct {
        std::string request;
        // A message layer that fails to start gives the same code and text as a request that
        // cannot be decoded. A missing table gives the general failure code with the database's
        // own message as the reason.
        bool layerFails, tableGone;
        long code;
        std::string text;
    } cases[] = {
        {"<not a request", false, false, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR, notDecoded},
        {"<App_CloudDBProxyListReq />", true, false, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR, notDecoded},
        {"<App_CloudDBProxyListReq />", false, true, Msg::GUIMSG_GENERIC_FAILURE, "no such table: APP_JOVName"},
    };
    Envelope env;
    env->userId = kAdmin;
    for (const auto& c : cases) {
        // The table is not restored, so this row has to stay last; a row after it would run
        // without the table as well.
        if (c.tableGone) sql("DROP TABLE APP_JOVName");
        FkMessageTestHooks::failInitialize(c.layerFails);
        const XmlAnswer answer = callXmlText("onMsgFetchCloudDBProxyList", c.request, env);
        // Switched off before the decode below, which needs a working message layer.
        FkMessageTestHooks::failInitialize(false);
        EXPECT_EQ(answer.result, c.code) << c.text;
        auto response = answer.decode<App::CloudDBProxyListResp>();
        const auto* generic =
            response.getObjectAccessor<App::GenericResp>(false, App::CloudDBProxyListRespFields::response);
        ASSERT_NE(generic, nullptr) << answer.xml;
        EXPECT_EQ(generic->getint64(App::GenericRespFields::errorCode), c.code);
        EXPECT_EQ(generic->getstring(App::GenericRespFields::errorMessage), c.text);
        const auto* proxies =
            response.getlistobject<KzEntities::ClientEntity>(App::CloudDBProxyListRespFields::proxies, false);
        // Either form counts as no proxies: the list may be absent from the decoded answer or
        // present and empty.
        EXPECT_TRUE(!proxies || proxies->empty()) << answer.xml;
    }
}

// The software of two Oracle proxies and of a PostgreSQL and a MySQL one,
// and the cloud database proxies, each with its reads denied in turn: what
// each answers when a read fails.
TEST_F(DatabaseSoftwareTest, EachReadDeniedInTurn) {
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (106, 'Virtual Server', 'Virtual Server'), "
        "(134, 'Cloud Apps', 'Cloud Apps')");
    // Only client 40 can be listed here, as client 42 is below release 16. That keeps the expected
    // XML of the cloud case to a single proxy.
    seedClient(40, "zeta").release(16);
    seedClient(42, "old").release(15);
    seedAgent(40, 106);
    seedAgent(40, 134);
    seedAgent(42, 106);
    struct Case {
        const char* what;
        const char* handler;
        // Left empty for the cloud case, and that emptiness is what selects the type of request in
        // the loop below.
        std::vector<App::DBProxyClient> proxies;
        // The full expected report of the sweep: first the undisturbed run with its number of
        // reads, then one entry for each denied read. An entry shows the lines lost and gained
        // against the whole run, names an earlier read with the same effect, or gives the answer
        // in full.
        const char* outcome;
    };
    // The 19 Oracle reads are two for the instance list of client 5, three for each of its three
    // instances, two for the list of client 6 and three for each of its two. A denied list read
    // stops the walk with code 1 and a log line; a denied instance read only costs that instance's
    // entry. Denying reads 3 to 5 changes nothing, because instance 72 supplies the shared home
    // anyway, while reads 6 to 8 leave version 19.3 from instance 71. Reads 17 to 19 belong to
    // instance 78, which has no entry to lose.
    const Case cases[] = {
        {"two Oracle proxies",
         "onMsgFetchDBSoftwareConfigReq",
         {proxy(5, kOracle), proxy(6, kOracle)},
         R"(whole, 19 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_FetchDbSoftwareConfigResp>
  <proxyClients>
    <entity appTypeId="22" clientId="5" />
    <softwareConfigs directory="/u01/app/oracle/19" version="19.9" />
    <softwareConfigs directory="/u02/oracle/12" version="12.2" />
  </proxyClients>
  <proxyClients>
    <entity appTypeId="22" clientId="6" />
    <softwareConfigs directory="C:\\oracle\\18" version="18.0" />
  </proxyClients>
  <response errorCode="0" />
</App_FetchDbSoftwareConfigResp>
rows: none
records: none
read 1 APP_Application: the whole run but
  -     <softwareConfigs directory="/u01/app/oracle/19" version="19.9" />
  -     <softwareConfigs directory="/u02/oracle/12" version="12.2" />
  -     <softwareConfigs directory="C:\\oracle\\18" version="18.0" />
  -   <response errorCode="0" />
  +   <response errorCode="1" errorMessage="ClientApplicationList::getInstanceList modules failed for Client Id [5] , Halvorn ID [2] , App Type [22]" />
  + log:
  + error onMsgFetchDBSoftwareConfigReq: ClientApplicationList::getInstanceList modules failed for Client Id [5] , Halvorn ID [2] , App Type [22]
read 2 APP_InstanceName: as read 1 APP_Application
read 3 APP_InstanceName: as the whole run
read 4 APP_Application: as the whole run
read 5 APP_InstanceProp: as the whole run
read 6 APP_InstanceName: the whole run but
  -     <softwareConfigs directory="/u01/app/oracle/19" version="19.9" />
  +     <softwareConfigs directory="/u01/app/oracle/19" version="19.3" />
read 7 APP_Application: as read 6 APP_InstanceName
read 8 APP_InstanceProp: as read 6 APP_InstanceName
read 9 APP_InstanceName: the whole run but
  -     <softwareConfigs directory="/u02/oracle/12" version="12.2" />
read 10 APP_Application: as read 9 APP_InstanceName
read 11 APP_InstanceProp: as read 9 APP_InstanceName
read 12 APP_Application: the whole run but
  -     <softwareConfigs directory="C:\\oracle\\18" version="18.0" />
  -   <response errorCode="0" />
  +   <response errorCode="1" errorMessage="ClientApplicationList::getInstanceList modules failed for Client Id [6] , Halvorn ID [2] , App Type [22]" />
  + log:
  + error onMsgFetchDBSoftwareConfigReq: ClientApplicationList::getInstanceList modules failed for Client Id [6] , Halvorn ID [2] , App Type [22]
read 13 APP_InstanceName: as read 12 APP_Application
read 14 APP_InstanceName: the whole run but
  -   <proxyClients>
  +   <proxyClients softwareConfigs="">
  -     <softwareConfigs directory="C:\\oracle\\18" version="18.0" />
read 15 APP_Application: as read 14 APP_InstanceName
read 16 APP_InstanceProp: as read 14 APP_InstanceName
read 17 APP_InstanceName: as the whole run
read 18 APP_Application: as the whole run
read 19 APP_InstanceProp: as the whole run
)"},
        {"PostgreSQL and MySQL",
         "onMsgFetchDBSoftwareConfigReq",
         {proxy(5, kPostgres), proxy(5, kMySql)},
         R"(whole, 13 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_FetchDbSoftwareConfigResp>
  <proxyClients>
    <entity appTypeId="125" clientId="5" />
    <softwareConfigs directory="/usr/lib/postgresql/14" version="14" />
    <softwareConfigs directory="pgsql" version="9.6" />
  </proxyClients>
  <proxyClients>
    <entity appTypeId="104" clientId="5" />
    <softwareConfigs directory="/opt/mysql/bin/mysqld" version="8.0" />
  </proxyClients>
  <response errorCode="0" />
</App_FetchDbSoftwareConfigResp>
rows: none
records: none
read 1 APP_Application: the whole run but
  -     <softwareConfigs directory="/usr/lib/postgresql/14" version="14" />
  -     <softwareConfigs directory="pgsql" version="9.6" />
  -     <softwareConfigs directory="/opt/mysql/bin/mysqld" version="8.0" />
  -   <response errorCode="0" />
  +   <response errorCode="1" errorMessage="ClientApplicationList::getInstanceList modules failed for Client Id [5] , Halvorn ID [2] , App Type [125]" />
  + log:
  + error onMsgFetchDBSoftwareConfigReq: ClientApplicationList::getInstanceList modules failed for Client Id [5] , Halvorn ID [2] , App Type [125]
read 2 APP_InstanceName: as read 1 APP_Application
read 3 APP_InstanceName: the whole run but
  -     <softwareConfigs directory="/usr/lib/postgresql/14" version="14" />
read 4 APP_Application: as read 3 APP_InstanceName
read 5 APP_InstanceProp: as read 3 APP_InstanceName
read 6 APP_InstanceName: the whole run but
  -     <softwareConfigs directory="pgsql" version="9.6" />
read 7 APP_Application: as read 6 APP_InstanceName
read 8 APP_InstanceProp: as read 6 APP_InstanceName
read 9 APP_Application: the whole run but
  -     <softwareConfigs directory="/opt/mysql/bin/mysqld" version="8.0" />
  -   <response errorCode="0" />
  +   <response errorCode="1" errorMessage="ClientApplicationList::getInstanceList modules failed for Client Id [5] , Halvorn ID [2] , App Type [104]" />
  + log:
  + error onMsgFetchDBSoftwareConfigReq: ClientApplicationList::getInstanceList modules failed for Client Id [5] , Halvorn ID [2] , App Type [104]
read 10 APP_InstanceName: as read 9 APP_Application
read 11 APP_InstanceName: the whole run but
  -   <proxyClients>
  +   <proxyClients softwareConfigs="">
  -     <softwareConfigs directory="/opt/mysql/bin/mysqld" version="8.0" />
read 12 APP_Application: as read 11 APP_InstanceName
read 13 APP_InstanceProp: as read 11 APP_InstanceName
)"},
        {"the cloud database proxies", "onMsgFetchCloudDBProxyList", {}, R"(whole, 1 reads:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudDBProxyListResp>
  <proxies clientId="40" clientName="zeta" />
  <response errorCode="0" />
</App_CloudDBProxyListResp>
rows: none
records: none
read 1 APP_Client:
answer: xml, result 587203847
<?xml version='1.0' encoding='UTF-8'?>
<App_CloudDBProxyListResp proxies="">
  <response errorCode="587203847" errorMessage="access to APP_Client.id is prohibited" />
</App_CloudDBProxyListResp>
rows: none
records: none
)"},
    };
    // The PostgreSQL and MySQL case counts the same way: 2 + 3 + 3 reads, then 2 + 3, makes 13. In
    // both software reports softwareConfigs="" marks a proxy whose instances were walked without
    // yielding an entry; a proxy whose instance list failed has no such attribute.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App::FetchDbSoftwareConfigReq software;
        software.setlistobject(App::FetchDbSoftwareConfigReqFields::proxyClients, c.proxies);
        // The request is encoded once, outside the sweep, so the repeated runs all send identical
        // text.
        std::string request;
        if (c.proxies.empty())
            App::CloudDBProxyListReq().serialize(request, true);
        else
            software.serialize(request, true);
        DeniedReadsSweep sweep;
        // The whole report is compared as one string. A query added to, removed from or moved
        // within a handler changes the read count or the numbering, and the expected text must
        // then be updated with it.
        EXPECT_EQ(sweep.everyRead([&] {
            // The sweep runs this block once undisturbed and again for each denied read, so the
            // envelope is made inside it and no run inherits one from the run before.
            Envelope env;
            env->userId = kAdmin;
            const XmlAnswer answer = callXmlText(c.handler, request, env);
            // Return value and XML go into the compared text together, so a denied read that
            // changes just one of them still shows.
            return xmlAnswerText(answer.result, answer.xml);
        }),
                  c.outcome);
    }
}

}  // namespace database_software_test
