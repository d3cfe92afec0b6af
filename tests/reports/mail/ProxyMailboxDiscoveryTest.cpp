#include "catalogue/messages/ReportsMail.h"
#include "msg/FkSession.h"
#include "platform/base/Base64.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "reports/mail/ReportsMailHandlers.h"
#include "reports/mail/SeenKeys.h"
#include "tests/reports/mail/MailboxFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace proxy_mailbox_discovery_test {

constexpr uint32_t kAttach = CKzNetwork::kAttachType, kAttached = CKzNetwork::kAttachReplyType,
                   kXml = CKzNetwork::kXmlMessageType, kRun = CKzNetwork::kRemoteExecuteType,
                   kRan = CKzNetwork::kRemoteExecuteReplyType;

// A command line split as the client's runtime splits it: blanks separate,
// quotes group, 2n backslashes before a quote are n, 2n+1 are n and a quote.
std::vector<std::string> splitArguments(const std::string& line) {
    std::vector<std::string> arguments;
    std::string current;
    bool quoted = false, inArgument = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\') {
            size_t slashes = 0;
            while (i < line.size() && line[i] == '\\') ++slashes, ++i;
            if (i < line.size() && line[i] == '"') {
                current.append(slashes / 2, '\\');
                if (slashes % 2)
                    current += '"', inArgument = true;
                else
                    --i;
            } else {
                current.append(slashes, '\\');
                --i;
            }
            inArgument = true;
        } else if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument) arguments.push_back(current), current.clear(), inArgument = false;
        } else {
            current += c, inArgument = true;
        }
    }
    if (inArgument) arguments.push_back(current);
    return arguments;
}

// What a run of the discover tool was given.
struct ToolRun {
    std::string program;
    std::string line;
    std::vector<std::string> arguments;
    std::string option(const std::string& name) const {
        for (size_t i = 0; i + 1 < arguments.size(); ++i)
            if (arguments[i] == name) return arguments[i + 1];
        return "<absent>";
    }
    bool has(const std::string& name) const {
        for (const std::string& argument : arguments)
            if (argument == name) return true;
        return false;
    }
};

ToolRun runOf(const PeerMessage& message) {
    const size_t nul = message.payload.find('\0');
    FkSession::kzsExecuteRemoteCommandType command;
    EXPECT_EQ(command.unserialize(message.payload.substr(nul + 1)), 0);
    ToolRun run;
    run.program = command.getstring(FkSession::kzsExecuteRemoteCommandTypeFields::executable);
    run.line = command.getstring(FkSession::kzsExecuteRemoteCommandTypeFields::arguments);
    run.arguments = splitArguments(run.line);
    return run;
}

Jov::UserMailBoxInfo user(const std::string& guid) {
    Jov::UserMailBoxInfo entry;
    entry.getObjectAccessor<KzEntities::UserEntity>(true, Jov::UserMailBoxInfoFields::user)
        ->setstring(KzEntities::UserEntityFields::userGUID, guid);
    return entry;
}

// One message of the tool's stream: users found and the percent done.
PeerReply progress(const std::vector<std::string>& guids, int percent, long errorCode = 0) {
    Jov::EmailDiscoverResp response;
    if (!guids.empty()) {
        std::vector<Jov::UserMailBoxInfo> users;
        for (const std::string& guid : guids) users.push_back(user(guid));
        response.getObjectAccessor<Jov::EmailDiscoverInfo>(true, Jov::EmailDiscoverRespFields::info)
            ->setlistobject(Jov::EmailDiscoverInfoFields::users, users);
    }
    response.setint64(Jov::EmailDiscoverRespFields::percent, percent);
    if (errorCode != 0) {
        Jov::GenericResp status;
        status.setint64(Jov::GenericRespFields::errorCode, errorCode);
        response.setObjectAccessor(Jov::EmailDiscoverRespFields::response, status);
    }
    std::string xml;
    EXPECT_EQ(response.serialize(xml, true), 0);
    return ClientPeer::single(kXml, xml);
}

class ProxyMailboxDiscoveryTest : public MailboxFixture {
protected:
    void SetUp() override {
        MailboxFixture::SetUp();
        reachable({"node-b.lan"});
    }
    // The proxy plays the tool: `answer` gives each run's stream after the start.
    void tool(std::function<std::vector<PeerReply>(const ToolRun&)> answer) {
        peer("node-b.lan").answerWith(kAttach, [answer](const PeerMessage& message) {
            std::vector<PeerReply> replies{ClientPeer::single(kAttached, ClientPeer::be32(0))};
            for (PeerReply& reply : answer(runOf(message))) replies.push_back(reply);
            return replies;
        });
    }
    std::vector<ToolRun> runs() {
        std::vector<ToolRun> found;
        for (const PeerMessage& message : peer("node-b.lan").received())
            if (message.messageType == kAttach) found.push_back(runOf(message));
        return found;
    }
    static Jov::EmailDiscoverReq request(long type, const std::vector<std::string>& databases = {}) {
        Jov::EmailDiscoverReq ask;
        auto* info = ask.getObjectAccessor<Jov::EmailDiscoverInfo>(true, Jov::EmailDiscoverReqFields::discoverInfo);
        info->setint64(Jov::EmailDiscoverInfoFields::discoverType, type);
        std::vector<Jov::ExchangeDatabaseInfo> list(databases.size());
        for (size_t i = 0; i < databases.size(); ++i)
            list[i].setstring(Jov::ExchangeDatabaseInfoFields::name, databases[i]);
        if (!list.empty()) info->setlistobject(Jov::EmailDiscoverInfoFields::databases, list);
        return ask;
    }
    struct Outcome {
        long result;
        std::string reply;
    };
    Outcome discover(Jov::EmailDiscoverReq& ask, long type, unsigned long appType = 137, bool automatic = false,
                     unsigned long appId = kDefaultSubclient) {
        Outcome outcome{0, "unchanged"};
        outcome.result = manager.discoverForExchangeMB(0, 2, appId, kNodeB, kPseudo, appType, outcome.reply, &ask,
                                                       static_cast<int>(type), static_cast<int>(type), automatic, 7);
        return outcome;
    }
    // The users of a merged answer: GUID and whether it is marked associated.
    static std::vector<std::string> usersOf(const std::string& reply) {
        Jov::EmailDiscoverResp response;
        EXPECT_EQ(response.unserialize(reply), 0) << reply;
        std::vector<std::string> users;
        auto* info = response.getObjectAccessor<Jov::EmailDiscoverInfo>(false, Jov::EmailDiscoverRespFields::info);
        auto* list =
            info ? info->getlistobject<Jov::UserMailBoxInfo>(Jov::EmailDiscoverInfoFields::users, false) : nullptr;
        if (list)
            for (Jov::UserMailBoxInfo& entry : *list)
                users.push_back(entry.getObjectAccessor<KzEntities::UserEntity>(true, Jov::UserMailBoxInfoFields::user)
                                    ->getstring(KzEntities::UserEntityFields::userGUID) +
                                (entry.getint64(Jov::UserMailBoxInfoFields::associated) == 1 ? "*" : ""));
        return users;
    }

    WholeApp whole;

    ReportsMailHandlers& manager = ReportsMailHandlers::of(whole.app());
};

// 25 databases of 100 characters: three runs of 11, 11 and 3 names, users
// of the databases, one user found in every run and listed once.
TEST_F(ProxyMailboxDiscoveryTest, DatabasesAreDiscoveredInFilterChunks) {
    std::vector<std::string> databases;
    for (int i = 0; i < 25; ++i) {
        std::string name = "db" + std::to_string(i) + "-";
        databases.push_back(name + std::string(100 - name.size(), 'x'));
    }
    tool([](const ToolRun& run) {
        const std::string filter = run.option("-filter");
        const std::string first = filter.substr(0, filter.find('|'));
        return std::vector<PeerReply>{progress({"{" + first.substr(0, 4) + "}", "{everyone}"}, 50), progress({}, 100)};
    });
    Jov::EmailDiscoverReq ask = request(2, databases);
    const Outcome outcome = discover(ask, 2);
    EXPECT_EQ(outcome.result, 0);
    const std::vector<ToolRun> made = runs();
    ASSERT_EQ(made.size(), 3u);
    std::vector<std::string> reached;
    std::vector<size_t> counts;
    for (const ToolRun& run : made) {
        EXPECT_EQ(run.program, "VADaZedodize.exe");
        EXPECT_EQ(run.option("-dt"), "2");
        EXPECT_EQ(run.option("-ot"), "1");
        EXPECT_EQ(run.option("-a"), "2:80");
        EXPECT_EQ(run.option("-c"), "20");
        EXPECT_EQ(run.option("-m"), "node-b.lan");
        const std::string filter = run.option("-filter");
        size_t count = 0;
        for (size_t start = 0;; ++count) {
            const size_t bar = filter.find('|', start);
            reached.push_back(filter.substr(start, bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        counts.push_back(count + 1);
    }
    EXPECT_EQ(counts, (std::vector<size_t>{11, 11, 3}));
    EXPECT_EQ(reached, databases);
    EXPECT_EQ(usersOf(outcome.reply), (std::vector<std::string>{"{db0-}", "{everyone}", "{db11}", "{db22}"}));
}

// Type 2 without databases runs once without filter, with the request's
// options; a user that a stored association of the type holds comes back
// marked.
TEST_F(ProxyMailboxDiscoveryTest, OneRunWithoutFilterMarksStoredUsers) {
    sql("INSERT INTO APP_EmailPolicyAssoc (subclientId, discoverType, kind, entryKey, entry) VALUES (80, 1, 1, "
        "'{known}', ?1)",
        {[] {
            Jov::EmailAssociation entry;
            entry.setObjectAccessor(Jov::EmailAssociationFields::user, user("{known}"));
            std::string xml;
            entry.serialize(xml, true);
            return xml;
        }()});
    tool([](const ToolRun&) { return std::vector<PeerReply>{progress({"{known}", "{new}"}, 100)}; });
    Jov::EmailDiscoverReq ask = request(2);
    ask.setint64(Jov::EmailDiscoverReqFields::refreshDatabases, 1);
    ask.getObjectAccessor<Jov::Record708>(true, Jov::EmailDiscoverReqFields::paging)
        ->setint64(Jov::Record708Fields::pageSize, 50);
    ask.getObjectAccessor<Jov::Record709>(true, Jov::EmailDiscoverReqFields::search)
        ->setstring(Jov::Record709Fields::searchKey, "Ann \"O'Neil\" & co; \\");
    const Outcome outcome = discover(ask, 2);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(usersOf(outcome.reply), (std::vector<std::string>{"{known}", "{new}"}));
    EXPECT_EQ(withStableNames(xmlLines(outcome.reply)), R"(<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverResp>
  <info discoverType="2">
    <users autoDiscovery="0">
      <user userGUID="{known}" />
    </users>
    <users autoDiscovery="0">
      <user userGUID="{new}" />
    </users>
  </info>
</Jov_EmailDiscoverResp>
)");
    const std::vector<ToolRun> made = runs();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(made[0].has("-filter"));
    EXPECT_EQ(made[0].option("-ot"), "2");
    EXPECT_TRUE(made[0].has("-refreshMailboxDB"));
    EXPECT_EQ(made[0].option("-pageSize"), "50");
    EXPECT_EQ(made[0].option("-pageNumber"), "0");
    EXPECT_EQ(made[0].option("-searchKey"), base64Encode("Ann \"O'Neil\" & co; \\"));
    EXPECT_EQ(made[0].line.rfind("-j 0 -a 2:80 -c 20 -at 137 -m node-b.lan -t 2 -r 0 -i 0 -dt 2 -ot 2", 0), 0u)
        << made[0].line;
    // The command whole, as the proxy received it.
    std::string sent;
    for (const PeerMessage& message : peer("node-b.lan").received())
        if (message.messageType == kAttach) sent = message.payload.substr(message.payload.find('\0') + 1);
    EXPECT_EQ(
        withStableNames(xmlLines(sent)),
        R"(<FkSession_kzsExecuteRemoteCommandType option="0" executable="VADaZedodize.exe" arguments="-j 0 -a 2:80 -c 20 -at 137 -m node-b.lan -t 2 -r 0 -i 0 -dt 2 -ot 2 -refreshMailboxDB -pageSize 50 -pageNumber 0 -searchKey QW5uICJPJ05laWwiICYgY287IFw=" session="1" />
)");

    Jov::EmailDiscoverReq users = request(1);
    EXPECT_EQ(usersOf(discover(users, 1).reply), (std::vector<std::string>{"{known}*", "{new}"}));
}

// Names reach the tool exactly as they are; one holding a quote is left out.
TEST_F(ProxyMailboxDiscoveryTest, FilterNamesReachTheToolAsTheyAre) {
    const std::vector<std::string> names{"plain", "semi;colon & amp", "quo\"te", "back\\slash\\"};
    tool([](const ToolRun&) { return std::vector<PeerReply>{progress({}, 100)}; });
    Jov::EmailDiscoverReq ask = request(2, names);
    EXPECT_EQ(discover(ask, 2).result, 0);
    const std::vector<ToolRun> made = runs();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].option("-filter"), "plain|semi;colon & amp|back\\slash\\");
}

// What ends a run early: the tool's error code is answered; a drop, an empty
// or foreign message fail the discovery instead of ending it without data.
TEST_F(ProxyMailboxDiscoveryTest, AToolErrorOrABrokenStreamFailsTheDiscovery) {
    struct Case {
        const char* name;
        std::vector<PeerReply> stream;
        long code;
        const char* line;
    };
    const std::string notBegun = EvEvent().evPrintf(Msg::DiscoveryNotBegun);
    const Case cases[] = {
        {"tool error", {progress({"{a}"}, 100, 0x23000415)}, 0x23000415, nullptr},
        {"drop",
         {progress({"{a}"}, 50), ClientPeer::hangUp()},
         static_cast<long>(Msg::DiscoveryNotBegun),
         "Could not receive response from discover.  Terminating with error code"},
        {"foreign message",
         {ClientPeer::single(kXml, "<Jov_EmailDiscoverReq/>")},
         static_cast<long>(Msg::DiscoveryNotBegun),
         "Did not get valid response.  Terminating."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PeerReply> stream = c.stream;
        tool([stream](const ToolRun&) { return stream; });
        EvLogCapture log;
        Jov::EmailDiscoverReq ask = request(1);
        const Outcome outcome = discover(ask, 1);
        EXPECT_EQ(outcome.result, 0);
        XmlAnswer answer{0, outcome.reply};
        EXPECT_EQ(answer.failure().first, c.code);
        if (c.line) {
            EXPECT_TRUE(log.contains(c.line));
        }
    }
}

// The program by the proxy's release and agent: none below 13, " -ca" for a
// compliance archiver of type 54 above 14, " -tm" for type 67.
TEST_F(ProxyMailboxDiscoveryTest, TheProgramAndItsFlagsFollowTheProxysRelease) {
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(70, 'ComplianceArchiverBkpSet', 7, '1', 1, 0)");
    tool([](const ToolRun&) { return std::vector<PeerReply>{progress({}, 100)}; });
    struct Case {
        int release;
        unsigned long appType;
        const char* program;
        const char* suffix;
    };
    const Case cases[] = {
        {12, 54, "", " -dt 1 -ot 1"},
        {15, 54, "VADaZedodize.exe", " -ca"},
        {14, 54, "VADaZedodize.exe", " -dt 1 -ot 1"},
        {15, 67, "VADaZedodize.exe", " -tm 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.release) + "/" + std::to_string(c.appType));
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 22", {c.release});
        const size_t before = runs().size();
        Jov::EmailDiscoverReq ask = request(1);
        EXPECT_EQ(discover(ask, 1, c.appType).result, 0);
        const std::vector<ToolRun> made = runs();
        ASSERT_EQ(made.size(), before + 1);
        EXPECT_EQ(made.back().program, c.program);
        const std::string suffix = c.suffix;
        EXPECT_EQ(made.back().line.substr(made.back().line.size() - suffix.size()), suffix) << made.back().line;
    }
}

// Automatic discovery of type 3 launches the monitor and leaves the reply.
TEST_F(ProxyMailboxDiscoveryTest, AutomaticDiscoveryLaunchesTheMonitor) {
    sql("UPDATE APP_Client SET net_hostname = 'o365.lan' WHERE id = 20");
    peer("node-b.lan").on(kRun, {ClientPeer::single(kRan, ClientPeer::be32(0))});
    Jov::EmailDiscoverReq ask = request(3);
    const Outcome outcome = discover(ask, 3, 137, true);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.reply, "unchanged");
    const std::vector<PeerMessage> sent = peer("node-b.lan").received();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].messageType, kRun);
    FkSession::kzsRemoteExecuteAsUserRequestType run;
    ASSERT_EQ(run.unserialize(sent[0].payload.substr(sent[0].payload.find('\0') + 1)), 0);
    auto* command =
        run.getObjectAccessor<FkSession::Record1>(false, FkSession::kzsRemoteExecuteAsUserRequestTypeFields::command);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->getstring(FkSession::Record1Fields::executable), "AdMailboxMonitor.exe");
    EXPECT_EQ(command->getstring(FkSession::Record1Fields::arguments).find("-o autodiscover -a 2 -c 20:o365.lan"), 0u);
    EXPECT_NE(command->getstring(FkSession::Record1Fields::arguments).find("-refreshInterval 0 -sc 80"),
              std::string::npos);

    peer("node-b.lan").on(kRun, {ClientPeer::single(kRan, ClientPeer::be32(5))});
    XmlAnswer failed{0, discover(ask, 3, 137, true).reply};
    EXPECT_EQ(failed.failure().first, static_cast<long>(Msg::DiscoveryNotBegun));
}

// The monitor's request whole, with the client's connection name as the
// platform gives it for a host name of 1,104 characters.
TEST_F(ProxyMailboxDiscoveryTest, TheMonitorsRequestWhole) {
    const std::string host = std::string(1100, 'h') + ".lan";
    sql("UPDATE APP_Client SET net_hostname = ?1 WHERE id = 20", {host});
    peer("node-b.lan").on(kRun, {ClientPeer::single(kRan, ClientPeer::be32(0))});
    Jov::EmailDiscoverReq ask = request(3);
    EXPECT_EQ(discover(ask, 3, 137, true).result, 0);
    const std::vector<PeerMessage> sent = peer("node-b.lan").received();
    ASSERT_EQ(sent.size(), 1u);
    std::string connection;  // the name connections reach the client by
    KZClient(kPseudo).getNetworkHostnameMangled(connection);
    EXPECT_EQ(xmlLines(sent[0].payload.substr(sent[0].payload.find('\0') + 1)),
              "<FkSession_kzsRemoteExecuteAsUserRequestType>\n  <command option=\"0\" "
              "executable=\"AdMailboxMonitor.exe\" arguments=\"-o autodiscover -a 2 -c 20:" +
                  connection + " -refreshInterval 0 -sc 80\" />\n</FkSession_kzsRemoteExecuteAsUserRequestType>\n");
}

// One message of the tool's stream carrying `info` whole.
PeerReply progressOf(const Jov::EmailDiscoverInfo& info, int percent) {
    Jov::EmailDiscoverResp response;
    response.setObjectAccessor(Jov::EmailDiscoverRespFields::info, info);
    response.setint64(Jov::EmailDiscoverRespFields::percent, percent);
    std::string xml;
    EXPECT_EQ(response.serialize(xml, true), 0);
    return ClientPeer::single(kXml, xml);
}

// Each type's run, compared whole (the tool's line, the merged reply, the
// rows and the error lines): the stored databases and groups of types 2, 3
// and 4 come back marked, a group list is the filter of a user discovery,
// the request's order reaches the tool, an archiver check that fails is
// taken as no archiver, and no request begins no discovery.
TEST_F(ProxyMailboxDiscoveryTest, EachTypesStoredEntriesOptionsAndFailures) {
    const auto store = [](long type, const FkField& slot, const FkMessageBase& entry, long kind, const char* key) {
        Jov::EmailAssociation association;
        association.setObjectAccessor(slot, entry);
        sql("INSERT INTO APP_EmailPolicyAssoc (subclientId, discoverType, kind, entryKey, entry) VALUES (80, ?1, ?2, "
            "?3, ?4)",
            {static_cast<long long>(type), static_cast<long long>(kind), std::string(key),
             association.getSerializedXMLString(true)});
    };
    const auto database = [](const std::string& name) {
        Jov::ExchangeDatabaseInfo entry;
        entry.setstring(Jov::ExchangeDatabaseInfoFields::name, name);
        return entry;
    };
    const auto group = [](const std::string& name) {
        Jov::ADGroupsInfo entry;
        entry.setstring(Jov::ADGroupsInfoFields::name, name);
        return entry;
    };
    store(2, Jov::EmailAssociationFields::database, database("dbKnown"), 2, "dbKnown");
    store(3, Jov::EmailAssociationFields::group, group("gKnown"), 3, "gKnown");
    store(4, Jov::EmailAssociationFields::database, database("dbBoth"), 2, "dbBoth");
    store(4, Jov::EmailAssociationFields::group, group("gBoth"), 3, "gBoth");
    // The tool's stream by the type it is asked for.
    tool([&](const ToolRun& run) {
        Jov::EmailDiscoverInfo databases, groups;
        const std::string known = run.option("-ot") == "4" ? "Both" : "Known";
        databases.setlistobject(Jov::EmailDiscoverInfoFields::databases,
                                std::vector<Jov::ExchangeDatabaseInfo>{database("db" + known), database("dbNew")});
        groups.setlistobject(Jov::EmailDiscoverInfoFields::groups,
                             std::vector<Jov::ADGroupsInfo>{group("g" + known), group("gNew")});
        if (run.option("-ot") == "2") return std::vector<PeerReply>{progressOf(databases, 100)};
        if (run.option("-ot") == "3") return std::vector<PeerReply>{progressOf(groups, 100)};
        if (run.option("-ot") == "4") return std::vector<PeerReply>{progressOf(databases, 50), progressOf(groups, 100)};
        if (run.option("-ot") == "5") return std::vector<PeerReply>{progress({}, 100)};
        if (run.option("-ot") == "6") return std::vector<PeerReply>{progress({"{a}"}, 50), ClientPeer::hangUp()};
        return std::vector<PeerReply>{progress({"{u}"}, 100)};
    });
    Jov::EmailDiscoverReq ordered = request(1);
    ordered.setint64(Jov::EmailDiscoverReqFields::orderByField, 5);
    ordered.setint64(Jov::EmailDiscoverReqFields::order, 1);
    Jov::EmailDiscoverReq byGroups = request(3);
    byGroups.getObjectAccessor<Jov::EmailDiscoverInfo>(false, Jov::EmailDiscoverReqFields::discoverInfo)
        ->setlistobject(Jov::EmailDiscoverInfoFields::groups, std::vector<Jov::ADGroupsInfo>{group("ga"), group("gb")});
    struct Case {
        const char* name;
        Jov::EmailDiscoverReq ask;
        long type;
        unsigned long appType, appId;
        const char* outcome;
    };
    Case cases[] = {
        {"stored databases", request(2), 2, 137, kDefaultSubclient,
         R"(tool: -j 0 -a 2:80 -c 20 -at 137 -m node-b.lan -t 2 -r 0 -i 0 -dt 2 -ot 2
result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverResp>
  <info discoverType="2">
    <databases name="dbKnown" associated="1" />
    <databases name="dbNew" />
  </info>
</Jov_EmailDiscoverResp>
rows: none
records: none
)"},
        {"stored groups", request(3), 3, 137, kDefaultSubclient,
         R"(tool: -j 0 -a 2:80 -c 20 -at 137 -m node-b.lan -t 2 -r 0 -i 0 -dt 3 -ot 3
result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverResp>
  <info discoverType="3">
    <groups name="gKnown" associated="1" />
    <groups name="gNew" />
  </info>
</Jov_EmailDiscoverResp>
rows: none
records: none
)"},
        {"type 4: both", request(4), 4, 137, kDefaultSubclient,
         R"(tool: -j 0 -a 2:80 -c 20 -at 137 -m node-b.lan -t 2 -r 0 -i 0 -dt 4 -ot 4
result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverResp>
  <info discoverType="4">
    <databases name="dbBoth" associated="1" />
    <databases name="dbNew" />
  </info>
</Jov_EmailDiscoverResp>
rows: none
records: none
)"},
        {"groups as the filter", byGroups, 3, 137, kDefaultSubclient,
         R"(tool: -j 0 -a 2:80 -c 20 -at 137 -m node-b.lan -t 2 -r 0 -i 0 -dt 3 -ot 1 -filter "ga|gb"
result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverResp>
  <info discoverType="1">
    <users autoDiscovery="0">
      <user userGUID="{u}" />
    </users>
  </info>
</Jov_EmailDiscoverResp>
rows: none
records: none
)"},
        {"the order", ordered, 1, 137, kDefaultSubclient,
         R"(tool: -j 0 -a 2:80 -c 20 -at 137 -m node-b.lan -t 2 -r 0 -i 0 -dt 1 -ot 1 -Order 1 -OrderByFieldId 5
result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverResp>
  <info discoverType="1">
    <users autoDiscovery="0">
      <user userGUID="{u}" />
    </users>
  </info>
</Jov_EmailDiscoverResp>
rows: none
records: none
)"},
        {"the tool finds nothing", request(5), 5, 137, kDefaultSubclient,
         R"(tool: -j 0 -a 2:80 -c 20 -at 137 -m node-b.lan -t 2 -r 0 -i 0 -dt 5 -ot 5
result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverResp>
  <info discoverType="5" />
</Jov_EmailDiscoverResp>
rows: none
records: none
)"},
        {"an archiver check that fails", request(1), 1, 54, 999,
         R"(tool: -j 0 -a 2:999 -c 20 -at 54 -m node-b.lan -t 2 -r 0 -i 0 -dt 1 -ot 1
result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverResp>
  <info discoverType="1">
    <users autoDiscovery="0">
      <user userGUID="{u}" />
    </users>
  </info>
</Jov_EmailDiscoverResp>
rows: none
records: none
log:
error callClientDiscoverXMLForExchangeMB: Error : Failed to check if it is Compliance Archiver for Exchange MB. Error Code [524289]. Assuming false.
)"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t earlier = runs().size();
        const RowSnapshot before = RowSnapshot::take();
        const Outcome outcome = discover(c.ask, c.type, c.appType, false, c.appId);
        std::string lines;
        const std::vector<ToolRun> made = runs();
        for (size_t k = earlier; k < made.size(); ++k) lines += "tool: " + made[k].line + "\n";
        EXPECT_EQ(outcomeText(lines + "result " + std::to_string(outcome.result) + "\n" + xmlLines(outcome.reply),
                              before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
    // One run's own answer whole: the percent, the tool's status and the
    // entries with their type.
    std::vector<Jov::EmailAssociation> stored;
    Jov::EmailDiscoverResp chunk;
    EXPECT_EQ(manager.callClientDiscoverXMLForExchangeMB(0, 2, kDefaultSubclient, kNodeB, kPseudo, 137, stored, &chunk,
                                                         2, 2, false, "", 7, false, false, nullptr),
              0);
    EXPECT_EQ(xmlLines(chunk.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverResp percent="100">
  <info discoverType="2">
    <databases name="dbKnown" />
    <databases name="dbNew" />
  </info>
</Jov_EmailDiscoverResp>
)");
    // A run whose stream breaks off: done, without what came before.
    Jov::EmailDiscoverResp broken;
    EXPECT_EQ(manager.callClientDiscoverXMLForExchangeMB(0, 2, kDefaultSubclient, kNodeB, kPseudo, 137, stored, &broken,
                                                         6, 6, false, "", 7, false, false, nullptr),
              static_cast<long>(Msg::DiscoveryNotBegun));
    EXPECT_EQ(xmlLines(broken.getSerializedXMLString()), R"(<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverResp percent="100" />
)");
    // A proxy that cannot be reached begins no discovery.
    {
        std::string reply = "unchanged";
        Jov::EmailDiscoverReq ask = request(1);
        const RowSnapshot before = RowSnapshot::take();
        const long result =
            manager.discoverForExchangeMB(0, 2, kDefaultSubclient, kNodeA, kPseudo, 137, reply, &ask, 1, 1, false, 7);
        EXPECT_EQ(outcomeText("result " + std::to_string(result) + "\n" + xmlLines(reply),
                              before.changesTo(RowSnapshot::take())),
                  R"(result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587203225" errorMessage="Failed to begin discovery process.  Please see onMsgGetNewFound in VoVizU.log for details." />
rows: none
records: none
log:
error discoverForExchangeMB: Failed to begin discovery process.  Please see onMsgGetNewFound in VoVizU.log for details.
)");
    }
    std::string reply = "unchanged";
    const RowSnapshot before = RowSnapshot::take();
    const long result =
        manager.discoverForExchangeMB(0, 2, kDefaultSubclient, kNodeB, kPseudo, 137, reply, nullptr, 1, 1, false, 7);
    EXPECT_EQ(
        outcomeText("result " + std::to_string(result) + "\n" + xmlLines(reply), before.changesTo(RowSnapshot::take())),
        R"(result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587203225" errorMessage="Failed to begin discovery process.  Please see onMsgGetNewFound in VoVizU.log for details." />
rows: none
records: none
log:
error discoverForExchangeMB: Invalid request object
error discoverForExchangeMB: Failed to begin discovery process.  Please see onMsgGetNewFound in VoVizU.log for details.
)");
}

// The merge: with mark every entry is kept and stored ones flagged, without
// it an entry met before is dropped; the seen keys keep their order.
TEST_F(ProxyMailboxDiscoveryTest, TheMergeKeepsOrMarksEntriesMetBefore) {
    Jov::EmailDiscoverInfo source;
    source.setlistobject(Jov::EmailDiscoverInfoFields::users,
                         std::vector<Jov::UserMailBoxInfo>{user("{b}"), user("{a}"), user(""), user("{b}")});
    source.setint64(Jov::EmailDiscoverInfoFields::toolValue11, 11);
    source.setint64(Jov::EmailDiscoverInfoFields::toolValue12, 12);
    struct Case {
        bool mark;
        std::vector<std::string> seen;
        size_t entries;
        int count;
        std::vector<std::string> seenAfter;
        const char* merged;  // the target whole
    };
    const Case cases[] = {
        {false, {"{a}"}, 2, 2, {"{a}", "{b}"}, R"(<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverInfo toolValue11="11" toolValue12="12">
  <users>
    <user userGUID="{b}" />
  </users>
  <users>
    <user userGUID="" />
  </users>
</Jov_EmailDiscoverInfo>
)"},
        {true, {"{a}"}, 4, 4, {"{a}"}, R"(<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverInfo toolValue11="11" toolValue12="12">
  <users autoDiscovery="1">
    <user userGUID="{b}" />
  </users>
  <users autoDiscovery="1" associated="1">
    <user userGUID="{a}" />
  </users>
  <users>
    <user userGUID="" />
  </users>
  <users autoDiscovery="1">
    <user userGUID="{b}" />
  </users>
</Jov_EmailDiscoverInfo>
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        Jov::EmailDiscoverInfo target;
        SeenKeys users(c.seen), databases, groups;
        int count = 0;
        EXPECT_EQ(manager.setDiscoveryInfo(&source, &target, users, databases, groups, count, true, c.mark), 0);
        auto* merged = target.getlistobject<Jov::UserMailBoxInfo>(Jov::EmailDiscoverInfoFields::users, false);
        ASSERT_TRUE(merged);
        EXPECT_EQ(merged->size(), c.entries);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(users.keys(), c.seenAfter);
        EXPECT_EQ(xmlLines(target.getSerializedXMLString()), c.merged);
    }
}

// Databases and groups merge by their names, with their own marks and no
// switch; the first list present decides, and an info with none adds nothing.
TEST_F(ProxyMailboxDiscoveryTest, DatabasesAndGroupsMergeByTheirNames) {
    std::vector<Jov::ExchangeDatabaseInfo> databases(4);
    std::vector<Jov::ADGroupsInfo> groups(3);
    const char* databaseNames[] = {"db2", "db1", "", "db2"};
    for (size_t k = 0; k < databases.size(); ++k)
        databases[k].setstring(Jov::ExchangeDatabaseInfoFields::name, databaseNames[k]);
    const char* groupNames[] = {"g1", "g2", "g1"};
    for (size_t k = 0; k < groups.size(); ++k) groups[k].setstring(Jov::ADGroupsInfoFields::name, groupNames[k]);
    Jov::EmailDiscoverInfo ofDatabases, ofGroups, ofBoth, ofNone;
    ofDatabases.setlistobject(Jov::EmailDiscoverInfoFields::databases, databases);
    ofGroups.setlistobject(Jov::EmailDiscoverInfoFields::groups, groups);
    ofBoth.setlistobject(Jov::EmailDiscoverInfoFields::databases, databases);
    ofBoth.setlistobject(Jov::EmailDiscoverInfoFields::groups, groups);
    ofNone.setint64(Jov::EmailDiscoverInfoFields::toolValue11, 3);
    const char* newDatabases = R"(<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverInfo>
  <databases name="db2" />
  <databases name="" />
</Jov_EmailDiscoverInfo>
)";
    struct Case {
        const char* name;
        const Jov::EmailDiscoverInfo& source;  // copied for each run: a marked merge marks its entries
        bool mark;
        int count;
        std::vector<std::string> databasesAfter, groupsAfter;
        const char* merged;
    };
    const Case cases[] = {
        {"databases", ofDatabases, false, 2, {"db1", "db2"}, {"g1"}, newDatabases},
        {"databases marked", ofDatabases, true, 4, {"db1"}, {"g1"}, R"(<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverInfo>
  <databases name="db2" />
  <databases name="db1" associated="1" />
  <databases name="" />
  <databases name="db2" />
</Jov_EmailDiscoverInfo>
)"},
        {"groups", ofGroups, false, 1, {"db1"}, {"g1", "g2"}, R"(<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverInfo>
  <groups name="g2" />
</Jov_EmailDiscoverInfo>
)"},
        {"groups marked", ofGroups, true, 3, {"db1"}, {"g1"}, R"(<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverInfo>
  <groups name="g1" associated="1" />
  <groups name="g2" />
  <groups name="g1" associated="1" />
</Jov_EmailDiscoverInfo>
)"},
        {"databases before groups", ofBoth, false, 2, {"db1", "db2"}, {"g1"}, newDatabases},
        {"no list", ofNone, false, 0, {"db1"}, {"g1"}, R"(<?xml version='1.0' encoding='UTF-8'?>
<Jov_EmailDiscoverInfo toolValue11="3" />
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Jov::EmailDiscoverInfo source = c.source, target;
        SeenKeys users, seenDatabases(std::vector<std::string>{"db1"}), seenGroups(std::vector<std::string>{"g1"});
        int count = 0;
        EXPECT_EQ(manager.setDiscoveryInfo(&source, &target, users, seenDatabases, seenGroups, count, true, c.mark), 0);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(seenDatabases.keys(), c.databasesAfter);
        EXPECT_EQ(seenGroups.keys(), c.groupsAfter);
        EXPECT_EQ(users.keys(), std::vector<std::string>{});
        EXPECT_EQ(xmlLines(target.getSerializedXMLString()), c.merged);
    }
    // Without a source or a target nothing is merged.
    Jov::EmailDiscoverInfo target;
    SeenKeys users, seenDatabases, seenGroups;
    int count = 0;
    EXPECT_EQ(manager.setDiscoveryInfo(nullptr, &target, users, seenDatabases, seenGroups, count, true, false), 0);
    EXPECT_EQ(manager.setDiscoveryInfo(&ofGroups, nullptr, users, seenDatabases, seenGroups, count, true, false), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(seenGroups.keys(), std::vector<std::string>{});
}

}  // namespace proxy_mailbox_discovery_test
