#include "catalogue/messages/Common.h"
#include "framework/HostInterface.h"
#include "framework/XmlErrors.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "msg/ResponseFile.h"
#include "msg/TMMsg.h"
#include "msg/VirtualServer.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tools/EvAppTaskMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace rumo_rewrite_test {

namespace Bean = ResponseFile::ResponseFileBeanFields;
namespace Hardware = ResponseFile::HardwareConfigFields;
namespace Client = ResponseFile::ClientInfoFields;
namespace Entity = KzEntities::GenericEntityFields;

constexpr long long kClient = 5;
constexpr long long kAppType = 33;
constexpr long long kBackupSet = 40;
const char* const kUntouched = "untouched";

KzEntities::ClientEntity clientNamed(const char* name) {
    KzEntities::ClientEntity client;
    client.setstring(KzEntities::ClientEntityFields::clientName, name);
    return client;
}

ResponseFile::PlatformSpecificConfig platformWith(const char* record) {
    ResponseFile::Record10 inner;
    inner.setstring(record, 1, 1);
    ResponseFile::PlatformSpecificConfig platform;
    platform.setObjectAccessor(ResponseFile::PlatformSpecificConfigFields::record6, inner);
    platform.setint64(77, 1, 1);  // a field the merge keeps from the stored record
    return platform;
}

ResponseFile::DiskInfo disk(const char* dataStore, long long size) {
    ResponseFile::DiskInfo info;
    info.setstring(ResponseFile::DiskInfoFields::dataStore, dataStore);
    info.setint64(size, 2, 2);
    return info;
}

// The machine configuration the store keeps at `time`; `field3` is its
// client record's field 3 (1: the platform record comes from the request).
std::string storedBean(long long time, std::optional<long long> field3 = 2, bool withClient = true) {
    ResponseFile::ResponseFileBean bean;
    bean.setint64(Bean::field9, time);
    bean.setstring(Bean::field1, "stored-" + std::to_string(time));
    bean.setstring(Bean::field5, "stored-5");
    bean.setint64(Bean::field16, 1600);
    bean.getObjectAccessor<VirtualServer::Record11>(true, Bean::record15)->setstring("vs-record", 1, 1);
    bean.getObjectAccessor<KzEntities::Record50>(true, Bean::record17)->setint64(1234, 1, 1);
    bean.getObjectAccessor<ResponseFile::RarazizeInfo>(true, Bean::rarazizeInfo)->setint64(1, 1, 1);
    auto* network = bean.getObjectAccessor<ResponseFile::NetworkConfig>(true, Bean::networkConfig);
    network->getObjectAccessor<ResponseFile::Firewall>(true, ResponseFile::NetworkConfigFields::firewall)
        ->setstring(ResponseFile::FirewallFields::configuration, "as stored");
    network->setstring("stored-dns", 2, 2);

    auto* hardware = bean.getObjectAccessor<ResponseFile::HardwareConfig>(true, Bean::hardwareConfig);
    hardware->setstring(Hardware::field24, "stored-24");
    hardware->setint64(Hardware::flag23, 0);
    hardware->setint64(Hardware::field19, 19);
    ResponseFile::MountPoint root;
    root.setstring(ResponseFile::MountPointFields::name, "/");
    hardware->setlistobject(Hardware::mountPoints, std::vector<ResponseFile::MountPoint>{root});
    hardware->setlistint64({16, 61}, 10, 16);
    hardware->setint64(Hardware::field13, 13);
    hardware->setint64(Hardware::hardwareValue11, 1100);
    hardware->setint64(Hardware::hardwareValue9, 900);
    hardware->setstring(Hardware::field1, "stored-hw-1");
    hardware->setstring(Hardware::field5, "stored-hw-5");
    hardware->setint64(Hardware::field12, 12);
    hardware->setliststring({"stored-list"}, 4, 10);
    hardware->getObjectAccessor<ResponseFile::Record12>(true, Hardware::record17)->setint64(17, 1, 1);
    hardware->setint64(Hardware::field18, 18);
    hardware->setint64(Hardware::field14, 14);
    hardware->setlistobject(Hardware::disks, std::vector<ResponseFile::DiskInfo>{disk("old-store", 10), disk("", 20)});

    if (withClient) {
        ResponseFile::ClientInfo client;
        client.setObjectAccessor(Client::client, clientNamed("stored-client"));
        client.setObjectAccessor(Client::otherClient, clientNamed("stored-other"));
        if (field3) client.setint64(Client::field3, *field3);
        client.setstring(Client::field4, "stored-4");
        client.getObjectAccessor<ResponseFile::Firewall>(true, Client::firewall)
            ->setstring(ResponseFile::FirewallFields::configuration, "client firewall");
        client.getObjectAccessor<ResponseFile::NetworkConfig>(true, Client::networkConfig)->setstring("nic", 2, 2);
        client.setObjectAccessor(Client::platformConfig, platformWith("stored-platform"));
        client.getObjectAccessor<KzEntities::BackupSetEntity>(true, Client::backupSet)
            ->setint64(KzEntities::BackupSetEntityFields::backupSetId, 999);
        client.setint64(Client::flag12, 1);
        client.setint64(Client::flag13, 5);
        client.setint64(Client::flag18, 0);
        client.getObjectAccessor<ResponseFile::ResponseFileUserCredentials>(true, Client::credentials)
            ->setstring(ResponseFile::ResponseFileUserCredentialsFields::userName, "svc");
        ResponseFile::ClientInfo second;
        second.setstring(Client::field4, "stored-second");
        bean.setlistobject(Bean::clients, std::vector<ResponseFile::ClientInfo>{client, second});
    }
    std::string xml;
    EXPECT_EQ(bean.serialize(xml), 0);
    return xml;
}

// The command line's machine configuration; `flag12` its client record's
// number 12 (unset when empty).
ResponseFile::ResponseFileBean requestBean(std::optional<long long> flag12 = std::nullopt, bool withClient = true) {
    ResponseFile::ResponseFileBean bean;
    bean.setint64(Bean::field9, -9);
    bean.setstring(Bean::field1, "request-1");
    bean.setint64(Bean::field16, 16);
    bean.getObjectAccessor<ResponseFile::RarazizeInfo>(true, Bean::rarazizeInfo)
        ->getObjectAccessor<ResponseFile::ResponseFileUserCredentials>(true,
                                                                       ResponseFile::RarazizeInfoFields::credentials)
        ->setstring(ResponseFile::ResponseFileUserCredentialsFields::userName, "rarazize");
    auto* hardware = bean.getObjectAccessor<ResponseFile::HardwareConfig>(true, Bean::hardwareConfig);
    hardware->setstring(Hardware::field24, "request-24");
    hardware->setint64(Hardware::flag23, 7);
    hardware->setint64(Hardware::flag22, 0);
    hardware->setint64(Hardware::hardwareValue11, 11);
    hardware->setint64(Hardware::hardwareValue9, 9);
    hardware->setliststring({"request-a", "request-b"}, 4, 10);
    hardware->setint64(Hardware::field19, -19);
    hardware->setlistobject(Hardware::disks, std::vector<ResponseFile::DiskInfo>{disk("request-store", 1)});
    if (withClient) {
        ResponseFile::ClientInfo client;
        client.setObjectAccessor(Client::otherClient, clientNamed("request-other"));
        client.setObjectAccessor(Client::client, clientNamed("request-client"));
        if (flag12) client.setint64(Client::flag12, *flag12);
        client.setint64(Client::field3, 1);
        client.setstring(Client::field4, "request-4");
        client.setObjectAccessor(Client::platformConfig, platformWith("request-platform"));
        bean.setlistobject(Bean::clients, std::vector<ResponseFile::ClientInfo>{client});
    }
    return bean;
}

Jov::VMOpReq vmOperation(const ResponseFile::ResponseFileBean& bean) {
    Jov::Record99 dataStore;
    dataStore.setstring(Jov::Record99Fields::name, "target-store");
    Jov::Record100 details;
    details.setstring(Jov::Record100Fields::name, "rumo-vm");
    details.setObjectAccessor(Jov::Record100Fields::dataStore, dataStore);
    Jov::VMOpReq operation;
    operation.getObjectAccessor<Jov::VirtualMachine>(true, Jov::VMOpReqFields::targetMachine)
        ->setObjectAccessor(Jov::VirtualMachineFields::details, details);
    operation.setstring(Jov::VMOpReqFields::vmName, "as given");
    operation.setObjectAccessor(Jov::VMOpReqFields::responseFile, bean);
    return operation;
}

// The parts of a request; a test leaves out what it needs missing.
struct RequestParts {
    bool association = true;
    bool subTask = true;
    bool operation = true;
    ResponseFile::ResponseFileBean bean = requestBean();
};

std::string rumoRequest(const RequestParts& parts) {
    TMMsg::CreateTaskReq task;
    auto* info = task.getObjectAccessor<TMMsg::TaskInfo>(true, TMMsg::CreateTaskReqFields::taskInfo);
    info->getObjectAccessor<TMMsg::Record367>(true, TMMsg::TaskInfoFields::task)
        ->setstring(TMMsg::Record367Fields::ownerName, "owner");
    KzEntities::GenericEntity association, other;
    association.setint64(Entity::clientId, kClient);
    association.setint64(Entity::backupSetId, kBackupSet);
    association.setint64(Entity::appTypeId, kAppType);
    other.setint64(Entity::clientId, 6);
    if (parts.association)
        info->setlistobject(TMMsg::TaskInfoFields::associations,
                            std::vector<KzEntities::GenericEntity>{association, other});
    TMMsg::SubTaskInfo subTask;
    subTask.getObjectAccessor<TMMsg::Record10>(true, TMMsg::SubTaskInfoFields::subTask)
        ->setint64(TMMsg::Record10Fields::operationType, 4020);
    auto* vmOption = subTask.getObjectAccessor<TMMsg::JobOption>(true, TMMsg::SubTaskInfoFields::options)
                         ->getObjectAccessor<TMMsg::Record375>(true, TMMsg::JobOptionFields::record)
                         ->getObjectAccessor<TMMsg::Record220>(true, TMMsg::Record375Fields::vmOption);
    Jov::VMOpReq second;
    second.setstring(Jov::VMOpReqFields::vmName, "second");
    vmOption->setlistobject(
        TMMsg::Record220Fields::vmOperations,
        parts.operation ? std::vector<Jov::VMOpReq>{vmOperation(parts.bean), second} : std::vector<Jov::VMOpReq>{});
    if (parts.subTask) info->setlistobject(TMMsg::TaskInfoFields::subTasks, std::vector<TMMsg::SubTaskInfo>{subTask});
    std::string xml;
    EXPECT_EQ(task.serialize(xml), 0);
    return xml;
}

struct Rewritten {
    long result = 0;
    std::string xml = kUntouched;
    TMMsg::CreateTaskReq task;

    Jov::VMOpReq& operation(size_t k = 0) {
        return task.getObjectAccessor<TMMsg::TaskInfo>(true, TMMsg::CreateTaskReqFields::taskInfo)
            ->getlistobject<TMMsg::SubTaskInfo>(TMMsg::TaskInfoFields::subTasks, true)
            ->at(0)
            .getObjectAccessor<TMMsg::JobOption>(true, TMMsg::SubTaskInfoFields::options)
            ->getObjectAccessor<TMMsg::Record375>(true, TMMsg::JobOptionFields::record)
            ->getObjectAccessor<TMMsg::Record220>(true, TMMsg::Record375Fields::vmOption)
            ->getlistobject<Jov::VMOpReq>(TMMsg::Record220Fields::vmOperations, true)
            ->at(k);
    }
    ResponseFile::ResponseFileBean& bean() {
        return *operation().getObjectAccessor<ResponseFile::ResponseFileBean>(true, Jov::VMOpReqFields::responseFile);
    }
    ResponseFile::HardwareConfig& hardware() {
        return *bean().getObjectAccessor<ResponseFile::HardwareConfig>(true, Bean::hardwareConfig);
    }
    ResponseFile::ClientInfo& client() {
        auto* clients = bean().getlistobject<ResponseFile::ClientInfo>(Bean::clients, true);
        EXPECT_EQ(clients->size(), 1u);
        return clients->at(0);
    }
    std::string clientName(const FkField& field) {
        return client()
            .getObjectAccessor<KzEntities::ClientEntity>(true, field)
            ->getstring(KzEntities::ClientEntityFields::clientName);
    }
    std::string platformRecord() {
        return client()
            .getObjectAccessor<ResponseFile::PlatformSpecificConfig>(true, Client::platformConfig)
            ->getObjectAccessor<ResponseFile::Record10>(true, ResponseFile::PlatformSpecificConfigFields::record6)
            ->getstring(1, 1);
    }
};

// Client 5 with a firewall port range; its files are stored by each test.
class RumoRewrite : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(5, "alpha");
        seedClient(6, "beta");
        sql("INSERT INTO APP_FWPortRange (clientId, startPort, endPort) VALUES (5, 8400, 8403)");
    }
    static void storeFile(long long time, const std::string& xml, long long client = kClient,
                          long long appType = kAppType) {
        sql("INSERT INTO APP_QuendalResponseFile (clientId, appType, fileTime, xml) VALUES (?1, ?2, ?3, ?4)",
            {client, appType, time, xml});
    }
    static Rewritten rewrite(const std::string& request) {
        Rewritten r;
        r.result = EvAppTaskMgr().replaceXMLforRumo(request, r.xml);
        if (r.result == 0) {
            EXPECT_EQ(r.task.unserialize(r.xml), 0) << r.xml;
        }
        return r;
    }
};

TEST_F(RumoRewrite, NewestFileWhateverTheStoredOrder) {
    const std::vector<std::vector<long long>> orders = {{100, 200, 300}, {300, 100, 200}, {200, 300, 100}};
    for (const auto& order : orders) {
        sql("DELETE FROM APP_QuendalResponseFile");
        for (long long time : order) storeFile(time, storedBean(time));
        // Later files of another client and of another type are not the machine's.
        storeFile(900, storedBean(900), 6);
        storeFile(800, storedBean(800), kClient, 29);
        Rewritten r = rewrite(rumoRequest({}));
        ASSERT_EQ(r.result, 0) << order[0];
        EXPECT_EQ(r.bean().getint64(Bean::field9), 300) << order[0];
        EXPECT_EQ(r.bean().getstring(Bean::field1), "stored-300") << order[0];
    }
}

TEST_F(RumoRewrite, EachFieldFromItsSide) {
    storeFile(100, storedBean(100));
    storeFile(200, storedBean(200));
    const std::string request = rumoRequest({});
    Rewritten r = rewrite(request);
    ASSERT_EQ(r.result, 0);
    ResponseFile::ResponseFileBean& bean = r.bean();
    ResponseFile::HardwareConfig& hardware = r.hardware();
    ResponseFile::ClientInfo& client = r.client();
    const auto firewall = [](ResponseFile::NetworkConfig* config) {
        return config->getObjectAccessor<ResponseFile::Firewall>(true, ResponseFile::NetworkConfigFields::firewall)
            ->getstring(ResponseFile::FirewallFields::configuration);
    };
    auto* network = bean.getObjectAccessor<ResponseFile::NetworkConfig>(true, Bean::networkConfig);
    auto* disks = hardware.getlistobject<ResponseFile::DiskInfo>(Hardware::disks, true);
    ASSERT_EQ(disks->size(), 2u);

    const struct {
        const char* what;
        std::string got, expected;
    } texts[] = {
        {"operation name", r.operation().getstring(Jov::VMOpReqFields::vmName), "rumo-vm"},
        {"second operation", r.operation(1).getstring(Jov::VMOpReqFields::vmName), "second"},
        {"bean 1", bean.getstring(Bean::field1), "stored-200"},
        {"bean 5", bean.getstring(Bean::field5), "stored-5"},
        {"bean 15", bean.getObjectAccessor<VirtualServer::Record11>(true, Bean::record15)->getstring(1, 1),
         "vs-record"},
        {"rarazize",
         bean.getObjectAccessor<ResponseFile::RarazizeInfo>(true, Bean::rarazizeInfo)
             ->getObjectAccessor<ResponseFile::ResponseFileUserCredentials>(
                 true, ResponseFile::RarazizeInfoFields::credentials)
             ->getstring(ResponseFile::ResponseFileUserCredentialsFields::userName),
         "rarazize"},
        {"generated firewall", firewall(network), "[client 5]\nports 8400-8403\n"},
        {"stored network field", network->getstring(2, 2), "stored-dns"},
        {"hardware 24", hardware.getstring(Hardware::field24), "request-24"},
        {"hardware 1", hardware.getstring(Hardware::field1), "stored-hw-1"},
        {"hardware 5", hardware.getstring(Hardware::field5), "stored-hw-5"},
        {"first disk", disks->at(0).getstring(ResponseFile::DiskInfoFields::dataStore), "target-store"},
        {"second disk", disks->at(1).getstring(ResponseFile::DiskInfoFields::dataStore), "target-store"},
        {"client", r.clientName(Client::client), "stored-client"},
        {"client 4", client.getstring(Client::field4), "stored-4"},
        {"client firewall",
         client.getObjectAccessor<ResponseFile::Firewall>(true, Client::firewall)
             ->getstring(ResponseFile::FirewallFields::configuration),
         "client firewall"},
        {"client network",
         client.getObjectAccessor<ResponseFile::NetworkConfig>(true, Client::networkConfig)->getstring(2, 2), "nic"},
        {"credentials",
         client.getObjectAccessor<ResponseFile::ResponseFileUserCredentials>(true, Client::credentials)
             ->getstring(ResponseFile::ResponseFileUserCredentialsFields::userName),
         "svc"},
        {"task owner",
         r.task.getObjectAccessor<TMMsg::TaskInfo>(true, TMMsg::CreateTaskReqFields::taskInfo)
             ->getObjectAccessor<TMMsg::Record367>(true, TMMsg::TaskInfoFields::task)
             ->getstring(TMMsg::Record367Fields::ownerName),
         "owner"},
    };
    for (const auto& c : texts) EXPECT_EQ(c.got, c.expected) << c.what;

    const struct {
        const char* what;
        long long got, expected;
    } numbers[] = {
        {"bean 9", bean.getint64(Bean::field9), 200},
        {"bean 16", bean.getint64(Bean::field16), 16},
        {"bean 17", bean.getObjectAccessor<KzEntities::Record50>(true, Bean::record17)->getint64(1, 1), 1234},
        {"flag 23", hardware.getint64(Hardware::flag23), 1},
        {"flag 22 held", hardware.isSet(Hardware::flag22), 1},
        {"flag 22", hardware.getint64(Hardware::flag22), 0},
        {"flag 21 not given", hardware.isSet(Hardware::flag21), 0},
        {"hardware 19", hardware.getint64(Hardware::field19), 19},
        {"hardware 13", hardware.getint64(Hardware::field13), 13},
        {"hardware 11", hardware.getint64(Hardware::hardwareValue11), 11},
        {"hardware 9", hardware.getint64(Hardware::hardwareValue9), 9},
        {"hardware 12", hardware.getint64(Hardware::field12), 12},
        {"hardware 17", hardware.getObjectAccessor<ResponseFile::Record12>(true, Hardware::record17)->getint64(1, 1),
         17},
        {"hardware 18", hardware.getint64(Hardware::field18), 18},
        {"hardware 14", hardware.getint64(Hardware::field14), 14},
        {"mount points",
         static_cast<long long>(hardware.getlistobject<ResponseFile::MountPoint>(Hardware::mountPoints, true)->size()),
         1},
        {"hardware list 16", static_cast<long long>(hardware.getlistint64(10, 16, 0, 0, true)->size()), 2},
        {"hardware list 10", static_cast<long long>(hardware.getliststring(4, 10, 0, 0, true)->size()), 2},
        {"disk kept", disks->at(1).getint64(2, 2), 20},
        {"backup set",
         client.getObjectAccessor<KzEntities::BackupSetEntity>(true, Client::backupSet)
             ->getint64(KzEntities::BackupSetEntityFields::backupSetId),
         kBackupSet},
        {"client 3", client.getint64(Client::field3), 2},
        {"flag 13", client.getint64(Client::flag13), 1},
        {"flag 18", client.getint64(Client::flag18), 0},
        {"platform kept field",
         client.getObjectAccessor<ResponseFile::PlatformSpecificConfig>(true, Client::platformConfig)->getint64(1, 1),
         77},
        {"associations",
         static_cast<long long>(
             r.task.getObjectAccessor<TMMsg::TaskInfo>(true, TMMsg::CreateTaskReqFields::taskInfo)
                 ->getlistobject<KzEntities::GenericEntity>(TMMsg::TaskInfoFields::associations, true)
                 ->size()),
         2},
    };
    for (const auto& c : numbers) EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_EQ(hardware.getliststring(4, 10, 0, 0, true)->front(), "request-a");

    EXPECT_FALSE(r.operation(1).isSet(Jov::VMOpReqFields::responseFile));
    // The request text is not changed: the same request rewrites the same.
    EXPECT_EQ(rewrite(request).xml, r.xml);
}

// The road's lines, in order; the data store line also when the stored
// machine has no disks.
TEST_F(RumoRewrite, LinesOfTheRoad) {
    ResponseFile::ResponseFileBean stored;
    stored.setlistobject(Bean::clients, std::vector<ResponseFile::ClientInfo>{ResponseFile::ClientInfo()});
    std::string text;
    ASSERT_EQ(stored.serialize(text), 0);
    storeFile(100, text);
    EvLogCapture log;
    Rewritten r = rewrite(rumoRequest({}));
    ASSERT_EQ(r.result, 0);
    EXPECT_FALSE(r.hardware().isSet(Hardware::disks));
    const char* const expected[] = {
        "replaceXMLforRumo: received XML <TMMsg_CreateTaskReq>",
        "replaceXMLforRumo: Data Store name replacing...  target-store ",
        "replaceXMLforRumo: XMLStr modified quendal response <ResponseFile_ResponseFileBean",
        "replaceXMLforRumo Modified XMLStr for Rumo initiated from CmdLine <TMMsg_CreateTaskReq>",
    };
    std::vector<EvLogLine> lines;
    for (const EvLogLine& line : log.lines())
        if (line.tag == "replaceXMLforRumo") lines.push_back(line);
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].text.rfind(expected[k], 0), 0u) << lines[k].text;
        EXPECT_EQ(lines[k].level, EvDebug::kUnlevelled) << expected[k];
    }
    EXPECT_NE(lines[0].text.find(" for Rumo from commandline."), std::string::npos);
}

TEST_F(RumoRewrite, PasswordsReachTheRequestButNotTheLog) {
    namespace Credentials = ResponseFile::ResponseFileUserCredentialsFields;
    ResponseFile::ResponseFileBean stored;
    ASSERT_EQ(stored.unserialize(storedBean(100)), 0);
    stored.getlistobject<ResponseFile::ClientInfo>(Bean::clients, false)
        ->front()
        .getObjectAccessor<ResponseFile::ResponseFileUserCredentials>(true, Client::credentials)
        ->setstring(Credentials::password, "2stored-secret");
    std::string text;
    ASSERT_EQ(stored.serialize(text), 0);
    storeFile(100, text);
    RequestParts parts;
    parts.bean.getObjectAccessor<ResponseFile::RarazizeInfo>(true, Bean::rarazizeInfo)
        ->getObjectAccessor<ResponseFile::ResponseFileUserCredentials>(true,
                                                                       ResponseFile::RarazizeInfoFields::credentials)
        ->setstring(Credentials::password, "2request-secret");
    EvLogCapture log;
    Rewritten r = rewrite(rumoRequest(parts));
    ASSERT_EQ(r.result, 0);
    for (const char* secret : {"2stored-secret", "2request-secret"}) {
        EXPECT_NE(r.xml.find(secret), std::string::npos) << secret;
        EXPECT_FALSE(log.contains(secret)) << secret;
    }
    EXPECT_TRUE(log.contains("XMLStr modified quendal response"));
}

TEST_F(RumoRewrite, SecondClientOfTheRequestOnlyWithNumber12) {
    storeFile(100, storedBean(100));
    const struct {
        std::optional<long long> flag12;
        const char* otherClient;
        std::optional<long long> flag;
    } cases[] = {
        {3, "request-other", 1},
        {1, "request-other", 1},
        {0, "stored-other", 0},
        {std::nullopt, "stored-other", std::nullopt},
    };
    for (const auto& c : cases) {
        RequestParts parts;
        parts.bean = requestBean(c.flag12);
        Rewritten r = rewrite(rumoRequest(parts));
        ASSERT_EQ(r.result, 0);
        EXPECT_EQ(r.clientName(Client::otherClient), c.otherClient) << c.otherClient;
        EXPECT_EQ(r.client().isSet(Client::flag12), c.flag.has_value()) << c.otherClient;
        if (c.flag) {
            EXPECT_EQ(r.client().getint64(Client::flag12), *c.flag);
        }
    }
}

TEST_F(RumoRewrite, PlatformRecordOfTheRequestOnlyWhenStoredField3IsOne) {
    const struct {
        std::optional<long long> field3;
        const char* record;
    } cases[] = {
        {1, "request-platform"},
        {2, "stored-platform"},
        {0, "stored-platform"},
        {std::nullopt, "stored-platform"},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM APP_QuendalResponseFile");
        storeFile(100, storedBean(100, c.field3));
        Rewritten r = rewrite(rumoRequest({}));
        ASSERT_EQ(r.result, 0);
        EXPECT_EQ(r.platformRecord(), c.record) << c.record;
    }
}

TEST_F(RumoRewrite, WhatTheRequestOrStoreLacksLeavesTheOutput) {
    const auto withoutClient = [] {
        RequestParts parts;
        parts.bean = requestBean(std::nullopt, false);
        return rumoRequest(parts);
    };
    const struct {
        const char* what;
        std::function<std::string()> request;
        std::function<void()> store;
        long code;
        const char* line;
    } cases[] = {
        {"no association", [] { return rumoRequest({false}); }, [] { storeFile(100, storedBean(100)); },
         Msg::RequiredEntryMissing, "The Rumo request has no association; it is left as it came."},
        {"no subtask",
         [] {
             return rumoRequest({true, false});
         },
         [] { storeFile(100, storedBean(100)); }, Msg::RequiredEntryMissing, "The Rumo request has no subtask"},
        {"no VM operation",
         [] {
             return rumoRequest({true, true, false});
         },
         [] { storeFile(100, storedBean(100)); }, Msg::RequiredEntryMissing,
         "The Rumo request has no virtual-machine operation"},
        {"no client record in the request", withoutClient, [] { storeFile(100, storedBean(100)); },
         Msg::RequiredEntryMissing, "The Rumo request has no client record in its response file"},
        {"not a request", [] { return std::string("not XML"); }, [] { storeFile(100, storedBean(100)); },
         Msg::RequiredEntryMissing, "The Rumo request has no association"},
        {"no client record stored", [] { return rumoRequest({}); }, [] { storeFile(100, storedBean(100, 2, false)); },
         Msg::RequiredEntryMissing, "The response file of time 100 has no client record"},
        {"empty store", [] { return rumoRequest({}); }, [] {}, 100,
         "No Quendal response file is stored for clientId[5] appTypeId[33] backupSetId[40]"},
        {"only files of another type", [] { return rumoRequest({}); },
         [] { storeFile(100, storedBean(100), kClient, 29); }, 100, "No Quendal response file is stored"},
        {"store unreadable", [] { return rumoRequest({}); }, [] { sql("DROP TABLE APP_QuendalResponseFile"); }, -1,
         "Error from getAllQuendalReponseFilesAndTimes for given combination clientId[5] appTypeId[33] "
         "backupSetId[40]"},
    };
    for (const auto& c : cases) {
        sql("DROP TABLE IF EXISTS APP_QuendalResponseFile");
        sql("CREATE TABLE APP_QuendalResponseFile (id INTEGER PRIMARY KEY, clientId INTEGER, appType INTEGER, "
            "fileTime INTEGER, xml TEXT)");
        c.store();
        EvLogCapture log;
        Rewritten r = rewrite(c.request());
        if (c.code == -1)
            EXPECT_NE(r.result, 0) << c.what;
        else
            EXPECT_EQ(r.result, c.code) << c.what;
        EXPECT_EQ(r.xml, kUntouched) << c.what;
        EXPECT_TRUE(log.contains(c.line)) << c.what;
    }
}

TEST_F(RumoRewrite, RequestThatCannotBeEncodedIsNoSuccess) {
    storeFile(100, storedBean(100));
    const std::string request = rumoRequest({});
    FkMessageTestHooks::failSerialize(true);
    Rewritten r = rewrite(request);
    FkMessageTestHooks::failSerialize(false);
    EXPECT_EQ(r.result, kXmlSerializeFailed);
    EXPECT_EQ(r.xml, kUntouched);
}

TEST_F(RumoRewrite, ThroughTheHostsDirectEntry) {
    storeFile(100, storedBean(100));
    storeFile(200, storedBean(200));
    std::vector<std::string> out;
    long result = -1;
    ASSERT_EQ(callDirectEntry("replaceXMLforRumo", {rumoRequest({}), ""}, out, result), CallStatus::Done);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("stored-200"), std::string::npos);
    EXPECT_NE(out[0].find("target-store"), std::string::npos);
}

}  // namespace rumo_rewrite_test
