/*
 * Calls the two mount-parameter exports, the VSA snapshot mount and the block-level mount, against
 * a seeded database and checks the return code, the XML text and that no row changed. The fixture
 * builds one common world in SetUp; a case's seed function then alters it, and the test takes a
 * row snapshot after that, so that seeding is not counted as a change made by the export. Table
 * cases compare the whole outcome as text, in which a sealed password shows as a placeholder. The
 * first table's test also parses the answer and compares single fields, because that is where the
 * real sealed password can be checked. Further tables cover roads that fail or answer no text,
 * runs with one database read denied at a time, and credential values that are refused.
 */
#include "framework/DirectEntries.h"
#include "msg/Jov.h"
#include "msg/VirtualServer.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/virtualization/EachReadDenied.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace mount_parameter_exports_test {

using each_read_denied::eachReadDenied;
using each_read_denied::expectOutcomes;

namespace Mount = Jov::BlockLevelMountInfoFields;
namespace Snap = VirtualServer::VMMountInfoFields;
namespace Proxy = VirtualServer::VMLivebrowseProxyFields;

// Instance 31 "vcenter" (a vCenter of type 1) on alpha with its default
// subclient; proxies beta (6) and gamma (8) as member servers; the central
// server's own client (2); instance 33 "parent" with a subclient of its own,
// its member server delta (9), delta an FBR Brankel.
class MountParameterExports : public VirtualServerFixture {
public:
    using VirtualServerFixture::kVCenter;
    using VirtualServerFixture::memberServers;
    // Both instances get their own host, user and password in SetUp, so the credentials in an
    // answer show which instance they were taken from.
    static constexpr unsigned long kParentInstance = 33, kOtherInstance = 34;

    // Builds the world that every case starts from. A seed function relies on these rows and
    // states just its difference, so a change here moves the expected texts of all the tables.
    void SetUp() override {
        VirtualServerFixture::SetUp();
        // Set before the hypervisor() calls below store the first passwords. The last argument
        // makes setenv replace a value inherited from the environment.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(2, "server").host("server.lan").os(3);
        // Gives each client an operating system id that can be told from the others: beta (6) gets
        // 60, gamma (8) gets 80, delta (9) gets 90. proxy() computes its expected text by the same
        // rule. Client 2 is left out and keeps the 3 seeded just above.
        sql("UPDATE APP_Client SET simOperatingSystemId = id * 10 WHERE id <> 2");
        seedInstance(33, "parent");
        seedInstance(34, "other");
        seedSubclient(5, 106, 33, 41, "parent");
        // The ids are looked up by instance while the rows still carry one; a later seed sets this
        // subclient's instance to 0 and needs the id found here. The expected texts spell
        // subclientId="1", so the base fixture's subclient has to keep that id.
        subclient = static_cast<unsigned long>(number("SELECT id FROM APP_Application WHERE instance = 31"));
        parent = static_cast<unsigned long>(number("SELECT id FROM APP_Application WHERE instance = 33"));
        hypervisor(kVCenter, 1, "vc.lan", "vcuser", "secret");
        hypervisor(kParentInstance, 1, "parent-vc.lan", "parentuser", "parentsecret");
        hypervisor(kOtherInstance, 1, "other-vc.lan", "otheruser", "othersecret");
        VirtualServerSubclientConfiguration own(subclient);
        // Instance 31's subclient has an ESX host of its own, so esx1.lan in an answer means that
        // no fallback was taken. Cases about the snapshot-mount proxy or the parent clear it
        // first.
        ASSERT_EQ(own.setESXHostName("esx1.lan"), 0);
        memberServers({6, 8});
        memberServers({9}, kParentInstance);
        // The property on the client itself is what makes delta show isFbrBrankel="1" as a member
        // server, while beta and gamma show 0.
        ASSERT_EQ(ClientProperties(9).setProperty(ApplProperty("FBR Brankel", ApplProperty::kNumber, "1", 0)), 0);
        VirtualServerSubclientConfiguration parentConf(parent);
        ASSERT_EQ(parentConf.setESXHostName("parent-esx.lan"), 0);
        // The snapshot engine is followed by update() here and in the case that sets engine 4,
        // whereas the ESX host name is set elsewhere without it. Keep the pair together when
        // seeding another engine.
        ASSERT_EQ(parentConf.setSnapEngine(9), 0);
        ASSERT_EQ(parentConf.update(), 0);
        InstanceTypeVirtualServer parentInstance(kParentInstance);
        // Lets a VM subclient that reads its parent answer fbrBrankelName="delta" without the
        // caller naming one.
        ASSERT_EQ(parentInstance.setFBRUnixBrankel(9), 0);
        // Starts each test with the setting off and written out, so live browse applies just in
        // the cases that switch it on.
        liveBrowse(false);
    }

    void TearDown() override {
        // Undoes SetUp in reverse: the variable that points below tempDir() is dropped before the
        // base fixture tears its world down.
        unsetenv("KZ_KEY_DIR");
        VirtualServerFixture::TearDown();
    }

    // Stores the type, host, user and password of one instance. It returns void because ASSERT_EQ
    // needs that, and a failed assertion leaves this helper alone: SetUp or the seed function that
    // called it carries on. Being static, it can also be called from seeds that ignore their
    // fixture argument.
    static void hypervisor(unsigned long id, unsigned long type, const std::string& host, const std::string& user,
                           const std::string& password) {
        InstanceTypeVirtualServer instance(id);
        ASSERT_EQ(instance.setInstanceType(type), 0);
        ASSERT_EQ(instance.setVirtualServerHost(host), 0);
        ASSERT_EQ(instance.setVirtualServerUser(user), 0);
        ASSERT_EQ(instance.setVirtualServerPassword(password), 0);
    }
    // The settings file with "bEnableOQForVSALiveBrowse" on or off.
    void liveBrowse(bool on) {
        // The temporary stream is destroyed at the end of its statement, which flushes and closes
        // the file before its path is handed to setSettingsFile. Opening it truncates, so a second
        // call in the same test replaces the earlier value, and the path is then set again.
        const std::string file = tempDir().file("mount.ini");
        std::ofstream(file) << "[VirtualServer]\nbEnableOQForVSALiveBrowse = " << (on ? 1 : 0) << "\n";
        KZPlatformInfo::setSettingsFile(file);
    }
    // The subclient of instance 31 as a VM-level subclient under Indexing V2 with no ESX host of its own.
    void indexingV2VmSubclient() {
        // Three things together make the subclient read its parent: this property on client 5, the
        // VM mark on instance 31 and an empty ESX host. A case further down leaves out the VM mark
        // and gets instance 31's own access, even with a parent linked.
        ASSERT_EQ(ClientProperties(5).setProperty(ApplProperty("UseIndexingV2ForVSA", ApplProperty::kNumber, "1", 0)),
                  0);
        Instance vm(kVCenter);
        ASSERT_EQ(vm.setProperty(ApplProperty("discovered vm instance", ApplProperty::kNumber, "1", 0)), 0);
        ASSERT_EQ(VirtualServerSubclientConfiguration(subclient).setESXHostName(""), 0);
    }
    // Job links of the subclient: the newest of type 7 or 8 names `parentId`; a link of another type is no parent link.
    void linkToParent(unsigned long parentId) const {
        // Writes three links of which one may win. Application 997 is linked with type 8 but by
        // the older jobs 1 and 10, and 998 by the newest jobs 3 and 30 but with type 3. The link
        // of jobs 2 and 20 is the newest of type 7 or 8, so `parentId` is the parent. An answer
        // built from 997 or 998 would show that the age or the type was ignored.
        const std::string child = std::to_string(subclient);
        sql("INSERT INTO JMJobDataLink (halvornId, parentJobId, childJobId, parentAppid, childAppid, linkType) "
            "VALUES (2, 1, 10, 997, " +
            child + ", 8), (2, 2, 20, " + std::to_string(parentId) + ", " + child + ", 7), (2, 3, 30, 998, " + child +
            ", 3)");
    }
    // The subclient's snapshot information names the instance it was taken with.
    static void snapInfo(unsigned long subclientId, unsigned long instanceId) {
        // Built and serialized through the message class, so the stored text is one the export can
        // parse. Seeds that want text that does not parse write it directly instead. The subclient
        // is an argument because the parent's information is tested too.
        VirtualServer::VSSnapInfo info;
        info.getObjectAccessor<KzEntities::InstanceEntity>(true, VirtualServer::VSSnapInfoFields::instance)
            ->setint64(KzEntities::InstanceEntityFields::instanceId, static_cast<int64_t>(instanceId));
        std::string xml;
        ASSERT_EQ(info.serialize(xml), 0);
        ASSERT_EQ(VirtualServerSubclientConfiguration(subclientId).setVSSnapInfo(xml), 0);
    }
    // Reads the password in the form in which it is stored, not in clear. The credentials are
    // compared with this exact text, so the export has to hand the stored form through unchanged.
    // EXPECT_EQ is used because ASSERT_EQ cannot stand in a function that returns a value.
    static std::string stored(unsigned long instanceId) {
        std::string password;
        EXPECT_EQ(InstanceTypeVirtualServer(instanceId).getVirtualServerPassword(password, true), 0);
        return password;
    }
    // Opens a sealed text, for the Amazon case, where the secret key cannot be compared through
    // stored(). The size goes in by pointer as the room in the buffer, and decrypt answers 1 on
    // success, unlike the setters here, which answer 0.
    static std::string clear(const std::string& storedForm) {
        char buffer[256] = {};
        unsigned long size = sizeof buffer;
        EXPECT_EQ(KZPassword().decrypt(storedForm.c_str(), buffer, &size), 1);
        return buffer;
    }
    // Gives the host name as the proxies carry it, for example "beta.lan*beta*0*0" for client 6.
    // The expectation is read from the client, so it follows the seeded host and client names.
    static std::string mangled(unsigned long clientId) {
        std::string host;
        EXPECT_EQ(KZClient(clientId).getNetworkHostnameMangled(host), 0);
        return host;
    }
    // The proxies of an answer as "host os fbr" (fbr "-" when not set).
    static std::vector<std::string> proxies(VirtualServer::VMMountInfo& info) {
        // Keeps the order of the answer, so comparing the result also checks the order of the
        // proxies. An answer without a proxy list gives an empty vector. An unset flag becomes "-"
        // so that it stays apart from a stored 0: the central server's entry has no flag at all.
        std::vector<std::string> found;
        if (auto* list = info.getlistobject<VirtualServer::VMLivebrowseProxy>(Snap::liveBrowseProxies, false))
            for (auto& proxy : *list)
                found.push_back(proxy.getstring(Proxy::hostName) + " " + std::to_string(proxy.getint64(Proxy::osId)) +
                                " " +
                                (proxy.isSet(Proxy::isFbrBrankel) ? std::to_string(proxy.getint64(Proxy::isFbrBrankel))
                                                                  : std::string("-")));
        return found;
    }
    // Builds an expected proxy in the form that proxies() returns: proxy(6, 0) is
    // "beta.lan*beta*0*0 60 0". It does not fit client 2, whose operating system id is 3 rather
    // than 20, so the live browse case writes that entry out itself.
    std::string proxy(unsigned long clientId, int fbr) const {
        return mangled(clientId) + " " + std::to_string(clientId * 10) + " " + std::to_string(fbr);
    }

    // Subclient ids, 0 until SetUp has looked them up. They are public because the seed functions
    // are plain functions outside the class.
    unsigned long subclient = 0, parent = 0;
};

// One snapshot-mount case: what it seeds and what the answer holds.
struct SnapCase {
    const char* name;
    // Runs after SetUp and before the row snapshot. It is a plain function pointer, so a lambda
    // given here must capture nothing and reaches the world through its argument.
    void (*seed)(MountParameterExports&);
    // Handed to the export as argument 4: true puts the id 77 into mountId, false puts it into
    // otherMountId.
    bool isMountId;
    // The FBR Brankel the caller passes in. `fbr` below is the one expected in the answer, which
    // can come from the instance or the parent when this is empty.
    const char* fbrName;
    // The Halvorn expected in the answer. The call passes 2 in each case, so another number here
    // means that the export replaced the argument.
    long long halvorn;
    const char* esx;
    const char* vCenter;
    const char* user;
    // The instance whose stored password has to appear in the credentials. The sealed text is not
    // known when the table is written, so the case names its owner and the test reads it with
    // stored().
    unsigned long passwordOwner;
    long long snapEngine;
    const char* fbr;
    // A function rather than a list, because the host names are read from the clients while the
    // test runs.
    std::vector<std::string> (*proxies)(MountParameterExports&);
    // Shows the sealed password as <sealed#1>, whichever instance it belongs to; `passwordOwner`
    // is what tells them apart.
    const char* expected;  // the whole outcome
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. It makes a failure show the case name instead of the raw bytes of the struct.
void PrintTo(const SnapCase& c, std::ostream* out) { *out << c.name; }

// The proxies of instance 31 as SetUp leaves them: beta, then gamma, neither flagged as an FBR
// Brankel.
std::vector<std::string> members(MountParameterExports& t) { return {t.proxy(6, 0), t.proxy(8, 0)}; }
void nothing(MountParameterExports&) {}
// Short names at namespace scope, which the captureless seed lambdas can use.
constexpr unsigned long kOwn = MountParameterExports::kVCenter, kOther = MountParameterExports::kOtherInstance;

// The outcome of the subclient's own instance, its member servers as the proxies.
constexpr const char* kOwnAccess = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)";
// The same without an ESX host.
constexpr const char* kOwnAccessWithoutEsx = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)";
// Snapshot information that cannot be used: code 1 and no text.
constexpr const char* kUnusable = R"(answer: xml, result 1
rows: none
records: none
)";

// Cases in which the export succeeds and answers text. The test asserts code 0 and parses the
// answer, so a case that fails or answers nothing belongs in kRoadCases.
const SnapCase kSnapCases[] = {
    {"the subclient's own instance", nothing, true, "", 2, "esx1.lan", "vc.lan", "vcuser", kOwn, 0, "", members,
     kOwnAccess},
    {"field 7 when argument 4 is false", nothing, false, "", 2, "esx1.lan", "vc.lan", "vcuser", kOwn, 0, "", members,
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" otherMountId="77" isMountId="0" credentials="{vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"snapshot information naming another instance", [](MountParameterExports& t) { t.snapInfo(t.subclient, kOther); },
     true, "", 2, "esx1.lan", "other-vc.lan", "otheruser", kOther, 0, "", members,
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:other-vc.lan,esxname:esx1.lan,username:otheruser,password:<sealed#1>}" brankelPath="/Brankel/">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"a migrated Halvorn never reads the snapshot information",
     [](MountParameterExports& t) {
         // The application row now names Halvorn 5 as its origin, and the answer carries 5
         // although the call passes 2. The information stored next names instance 34, yet the
         // credentials stay vc.lan and vcuser, which shows that it was not used.
         sql("UPDATE APP_Application SET origHJId = 5 WHERE instance = 31");
         t.snapInfo(t.subclient, kOther);
     },
     true, "", 5, "esx1.lan", "vc.lan", "vcuser", kOwn, 0, "", members,
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="5" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"an ESX host instance (type 100) is its own ESX host",
     [](MountParameterExports&) { ASSERT_EQ(InstanceTypeVirtualServer(kOwn).setInstanceType(100), 0); }, true, "", 2,
     "vc.lan", "vc.lan", "vcuser", kOwn, 0, "", members,
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:vc.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"the snapshot-mount proxy when the configuration names no ESX host",
     [](MountParameterExports& t) {
         // The proxy of the instance is reached just when the subclient's own host is empty;
         // otherwise esx1.lan would answer and the case would show nothing.
         ASSERT_EQ(VirtualServerSubclientConfiguration(t.subclient).setESXHostName(""), 0);
         ASSERT_EQ(InstanceTypeVirtualServer(kOwn).setSnapMountProxy("mount-esx.lan"), 0);
     },
     true, "", 2, "mount-esx.lan", "vc.lan", "vcuser", kOwn, 0, "", members,
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:mount-esx.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"an Indexing V2 VM subclient takes its parent's ESX host, engine, FBR Brankel and proxies",
     [](MountParameterExports& t) {
         // Only part of the access moves to the parent. The ESX host, engine 9, delta's name and
         // delta as the one proxy come from there, while vc.lan, vcuser and the password stay
         // those of instance 31, which still names a host.
         t.indexingV2VmSubclient();
         t.linkToParent(t.parent);
     },
     true, "", 2, "parent-esx.lan", "vc.lan", "vcuser", kOwn, 9, "delta",
     [](MountParameterExports& t) { return std::vector<std::string>{t.proxy(9, 1)}; },
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="9" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:parent-esx.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="delta">
  <liveBrowseProxies hostName="delta.lan*delta*0*0" osId="90" isFbrBrankel="1" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"an Indexing V2 VM subclient without a parent asks for the proxies of subclient 0",
     [](MountParameterExports& t) { t.indexingV2VmSubclient(); }, true, "", 2, "", "vc.lan", "vcuser", kOwn, 0, "",
     [](MountParameterExports&) { return std::vector<std::string>{}; },
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" liveBrowseProxies="" />
rows: none
records: none
)"},
    {"a parent application without an instance is not used",
     [](MountParameterExports& t) {
         // Application 999 is not seeded, so the link leads to no instance. Neither an ESX host
         // nor proxies are found, and the subclient falls back on its own snapshot engine.
         t.indexingV2VmSubclient();
         t.linkToParent(999);
         VirtualServerSubclientConfiguration own(t.subclient);
         // The engine is what keeps an answer here. NoMountDataAnswersNothing seeds the same world
         // without it and gets code 0 with no text.
         ASSERT_EQ(own.setSnapEngine(4), 0);
         ASSERT_EQ(own.update(), 0);
     },
     true, "", 2, "", "vc.lan", "vcuser", kOwn, 4, "",
     [](MountParameterExports&) { return std::vector<std::string>{}; },
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="4" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" liveBrowseProxies="" />
rows: none
records: none
)"},
    {"the caller's FBR Brankel among the member servers is listed once", nothing, true, "gamma", 2, "esx1.lan",
     "vc.lan", "vcuser", kOwn, 0, "gamma", members,
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="gamma">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"the caller's FBR Brankel outside the member servers is added", nothing, true, "delta", 2, "esx1.lan", "vc.lan",
     "vcuser", kOwn, 0, "delta",
     [](MountParameterExports& t) {
         // An FBR Brankel that is not among the proxies already found is added after them with
         // flag 1. The flag does not need the client's property: gamma has none, yet it too gets 1
         // when the caller names it and it is added behind the parent's proxies. As a member
         // server it stays where it is with 0.
         return std::vector<std::string>{t.proxy(6, 0), t.proxy(8, 0), t.proxy(9, 1)};
     },
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="delta">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
  <liveBrowseProxies hostName="delta.lan*delta*0*0" osId="90" isFbrBrankel="1" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"the instance's FBR Unix Brankel among the member servers",
     [](MountParameterExports&) { ASSERT_EQ(InstanceTypeVirtualServer(kOwn).setFBRUnixBrankel(6), 0); }, true, "", 2,
     "esx1.lan", "vc.lan", "vcuser", kOwn, 0, "beta", members,
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="beta">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"live browse on the central server with package 713",
     [](MountParameterExports& t) {
         // Both the setting and the active package row on client 2 are needed. The two cases after
         // this one each drop one of them and get the plain answer of the subclient's own
         // instance.
         t.liveBrowse(true);
         sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (2, 713, 1)");
     },
     true, "", 2, "esx1.lan", "vc.lan", "vcuser", kOwn, 0, "",
     [](MountParameterExports& t) {
         // The central server comes last, with its seeded operating system id 3 and no
         // isFbrBrankel attribute, hence the "-".
         return std::vector<std::string>{t.proxy(6, 0), t.proxy(8, 0), MountParameterExports::mangled(2) + " 3 -"};
     },
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
  <liveBrowseProxies hostName="server.lan*server*0*0" osId="3" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"live browse set but package 713 missing", [](MountParameterExports& t) { t.liveBrowse(true); }, true, "", 2,
     "esx1.lan", "vc.lan", "vcuser", kOwn, 0, "", members, kOwnAccess},
    {"package 713 without the setting",
     [](MountParameterExports& t) {
         // The setting stays off, as SetUp wrote it, so the package alone adds no proxy.
         sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (2, 713, 1)");
     },
     true, "", 2, "esx1.lan", "vc.lan", "vcuser", kOwn, 0, "", members, kOwnAccess},
};

// Joins the fixture with the parameter type. Each table has a class of its own, so its cases run
// just in the test written for them.
class SnapshotMount : public MountParameterExports, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(SnapshotMount, AnswersTheMountParameters) {
    const SnapCase& c = GetParam();
    // A failed assertion inside the seed returns from the seed alone and the test goes on; the
    // failure is still recorded.
    c.seed(*this);
    // Starts with text so that an export which leaves the string untouched is noticed.
    std::string xml = "stale";
    const RowSnapshot before = RowSnapshot::take();
    // ASSERT is needed because the next line writes the code as a literal 0 into the outcome.
    ASSERT_EQ(EvAppMgr_GetVSASnapMountXMLParams(2, subclient, 77, c.isMountId, c.fbrName, xml), 0u);
    const std::string outcome = outcomeWithoutLogText(xmlAnswerText(0, xml), before.changesTo(RowSnapshot::take()));
    EXPECT_EQ(outcome, c.expected);
    VirtualServer::VMMountInfo info;
    // The whole text has matched by now except for the password, which it shows masked. Parsing
    // the answer lets the checks below name the field that differs and compare the real sealed
    // text.
    ASSERT_EQ(info.unserialize(xml), 0) << xml;
    EXPECT_EQ(info.getint64(Snap::halvornId), c.halvorn);
    EXPECT_EQ(info.getint64(Snap::subclientId), static_cast<long long>(subclient));
    EXPECT_EQ(info.getint64(Snap::appTypeId), 106);
    EXPECT_EQ(info.getint64(Snap::clientId), 5);
    EXPECT_EQ(info.getint64(Snap::snapEngineId), c.snapEngine);
    // The same choice is made twice with its branches swapped: 77 must be in the field the flag
    // selects, and the other one must not be set at all, which is more than being 0.
    EXPECT_EQ(info.getint64(c.isMountId ? Snap::mountId : Snap::otherMountId), 77);
    EXPECT_FALSE(info.isSet(c.isMountId ? Snap::otherMountId : Snap::mountId));
    EXPECT_EQ(info.getint64(Snap::isMountId), c.isMountId ? 1 : 0);
    EXPECT_EQ(info.getstring(Snap::brankelPath), "/Brankel/");
    // Rebuilds the credential text piece by piece. With the defaults it reads
    // {vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:...}, ending in the stored form of
    // the owner's password.
    EXPECT_EQ(info.getstring(Snap::credentials), std::string("{vcname:") + c.vCenter + ",esxname:" + c.esx +
                                                     ",username:" + c.user + ",password:" + stored(c.passwordOwner) +
                                                     "}");
    EXPECT_EQ(info.getstring(Snap::fbrBrankelName), c.fbr);
    EXPECT_EQ(proxies(info), c.proxies(*this));
}

// The tests are numbered by their place in the table, so a case put in the middle renumbers those
// behind it and changes what a filter by number selects.
INSTANTIATE_TEST_SUITE_P(Cases, SnapshotMount, ::testing::ValuesIn(kSnapCases));

// A road of the snapshot mount the table above does not take: what it
// seeds, the caller's FBR Brankel and the whole outcome (the answer's code
// and text, no row changed).
struct RoadCase {
    const char* name;
    void (*seed)(MountParameterExports&);
    const char* fbrName;
    const char* expected;
};
void PrintTo(const RoadCase& c, std::ostream* out) { *out << c.name; }

// The subclient of instance 31 under Indexing V2, linked to the parent application.
void vmOfParent(MountParameterExports& t) {
    // Both steps are needed. The settings without a link answer an empty ESX host and no proxies,
    // and the link without the settings leaves the subclient on its own access.
    t.indexingV2VmSubclient();
    t.linkToParent(t.parent);
}

// These outcomes include code 1 and code 0 with no text, so just the whole outcome is compared and
// nothing is parsed.
const RoadCase kRoadCases[] = {
    {"unreadable snapshot information",
     [](MountParameterExports& t) {
         // The tag is never closed, so the text does not parse. The export answers code 1 rather
         // than falling back on the subclient's own instance, whose access would have been usable.
         ASSERT_EQ(VirtualServerSubclientConfiguration(t.subclient).setVSSnapInfo("<VSSnapInfo"), 0);
     },
     "", kUnusable},
    {"snapshot information without its instance",
     [](MountParameterExports& t) {
         // This text parses but has no instance in it, which also gives code 1. An instance that
         // is present with id 0 is treated differently: the next case gets the subclient's own
         // access.
         std::string xml;
         ASSERT_EQ(VirtualServer::VSSnapInfo().serialize(xml), 0);
         ASSERT_EQ(VirtualServerSubclientConfiguration(t.subclient).setVSSnapInfo(xml), 0);
     },
     "", kUnusable},
    {"snapshot information naming instance 0", [](MountParameterExports& t) { t.snapInfo(t.subclient, 0); }, "",
     kOwnAccess},
    {"snapshot information naming the subclient's own instance",
     [](MountParameterExports& t) { t.snapInfo(t.subclient, MountParameterExports::kVCenter); }, "", kOwnAccess},
    // Its own instance named is read as when none is named: an ESX host
    // instance is its own ESX host.
    {"snapshot information naming the subclient's own ESX host instance",
     [](MountParameterExports& t) {
         // Naming instance 31 must not count as naming another one. With type 100 the ESX host
         // becomes vc.lan; esx1.lan in the answer would mean that the type was passed over.
         t.snapInfo(t.subclient, MountParameterExports::kVCenter);
         ASSERT_EQ(InstanceTypeVirtualServer(kOwn).setInstanceType(100), 0);
     },
     "", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:vc.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"snapshot information naming an instance without settings",
     [](MountParameterExports& t) {
         // Instance 35 has a row but no type, host, user or password. The named instance is not
         // replaced by instance 31, so the export answers code 1.
         seedInstance(35, "bare");
         t.snapInfo(t.subclient, 35);
     },
     "", kUnusable},
    {"snapshot information naming an instance whose host is empty",
     [](MountParameterExports& t) {
         seedInstance(35, "bare");
         // User and password are stored this time, so the empty host alone makes the named
         // instance unusable.
         MountParameterExports::hypervisor(35, 1, "", "bareuser", "baresecret");
         t.snapInfo(t.subclient, 35);
     },
     "", kUnusable},
    {"a parent without an ESX host gives its instance's snapshot-mount proxy",
     [](MountParameterExports& t) {
         // The parent is linked first and then loses its ESX host, so the search has to go one
         // step further, to the proxy stored on the parent's instance.
         vmOfParent(t);
         ASSERT_EQ(VirtualServerSubclientConfiguration(t.parent).setESXHostName(""), 0);
         // Stored on instance 33, not on 31: parent-mount.lan in the answer shows whose proxy was
         // asked. Engine 9 and delta still come from the parent.
         ASSERT_EQ(
             InstanceTypeVirtualServer(MountParameterExports::kParentInstance).setSnapMountProxy("parent-mount.lan"),
             0);
     },
     "", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="9" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:parent-mount.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="delta">
  <liveBrowseProxies hostName="delta.lan*delta*0*0" osId="90" isFbrBrankel="1" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"a parent's snapshot information naming another instance gives that instance's access",
     [](MountParameterExports& t) {
         // The two sources mix here. Host, user and password follow the instance named in the
         // parent's information, while the ESX host, the engine and the proxies stay the parent's
         // own.
         vmOfParent(t);
         t.snapInfo(t.parent, MountParameterExports::kOtherInstance);
     },
     "", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="9" clientId="5" mountId="77" isMountId="1" credentials="{vcname:other-vc.lan,esxname:parent-esx.lan,username:otheruser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="delta">
  <liveBrowseProxies hostName="delta.lan*delta*0*0" osId="90" isFbrBrankel="1" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"a parent's unreadable snapshot information",
     [](MountParameterExports& t) {
         // The subclient has no snapshot information of its own, so the parent's is what fails the
         // call. A parent's text that does not parse is not skipped in favour of instance 31.
         vmOfParent(t);
         ASSERT_EQ(VirtualServerSubclientConfiguration(t.parent).setVSSnapInfo("<VSSnapInfo"), 0);
     },
     "", kUnusable},
    {"a VM subclient whose instance names no host takes its parent's access",
     [](MountParameterExports& t) {
         vmOfParent(t);
         // An empty host on the VM's own instance is not an error as long as a parent is found:
         // host, user and password all move to instance 33. Compare the instance named by snapshot
         // information, where an empty host gives code 1.
         ASSERT_EQ(InstanceTypeVirtualServer(MountParameterExports::kVCenter).setVirtualServerHost(""), 0);
     },
     "", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="9" clientId="5" mountId="77" isMountId="1" credentials="{vcname:parent-vc.lan,esxname:parent-esx.lan,username:parentuser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="delta">
  <liveBrowseProxies hostName="delta.lan*delta*0*0" osId="90" isFbrBrankel="1" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"a member server flagged as FBR Brankel names it",
     [](MountParameterExports&) {
         // Neither the caller nor instance 31 names an FBR Brankel here. The name comes from the
         // flagged member server, whose entry changes from 0 to 1.
         ASSERT_EQ(ClientProperties(8).setProperty(ApplProperty("FBR Brankel", ApplProperty::kNumber, "1", 0)), 0);
     },
     "", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="gamma">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="1" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"a client group among the member servers gives its clients",
     [](MountParameterExports& t) {
         // The group holds just delta, so delta's entry in the answer can have come from nowhere
         // but the group.
         seedClientGroup(60, "proxies");
         sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (60, 9)");
         // A member server stored as a negative number stands for a client group, so -60 is group
         // 60. The new list takes the place of the one from SetUp: gamma is gone from the answer.
         t.memberServers({6, -60});
     },
     "", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="delta">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="delta.lan*delta*0*0" osId="90" isFbrBrankel="1" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    // The caller's FBR Brankel: the parent's proxies still answer for the VM subclient.
    {"an Indexing V2 VM subclient with its parent and the caller's FBR Brankel", vmOfParent, "gamma",
     R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="9" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:parent-esx.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="gamma">
  <liveBrowseProxies hostName="delta.lan*delta*0*0" osId="90" isFbrBrankel="1" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="1" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
    {"a member server without a client is left out",
     [](MountParameterExports& t) {
         // The 0 stands between two real clients to show that it is skipped without ending the
         // list: gamma, behind it, is still answered.
         t.memberServers({6, 0, 8});
     },
     "", kOwnAccess},
    // Only an instance marked as a VM instance takes its parent's access.
    {"an Indexing V2 subclient without its ESX host whose instance is no VM instance",
     [](MountParameterExports& t) {
         // Sets the client property and clears the ESX host as indexingV2VmSubclient() does, but
         // leaves instance 31 without its VM mark. The linked parent is then ignored, and the ESX
         // host stays empty instead of becoming parent-esx.lan.
         ASSERT_EQ(ClientProperties(5).setProperty(ApplProperty("UseIndexingV2ForVSA", ApplProperty::kNumber, "1", 0)),
                   0);
         ASSERT_EQ(VirtualServerSubclientConfiguration(t.subclient).setESXHostName(""), 0);
         t.linkToParent(t.parent);
     },
     "", kOwnAccessWithoutEsx},
    // A virtual-server subclient under no instance leaves no mount data.
    {"a subclient without an instance",
     [](MountParameterExports& t) {
         // The application row still exists, but the answer is code 0 with no text, the same as
         // for an unknown subclient.
         sql("UPDATE APP_Application SET instance = 0 WHERE id = " + std::to_string(t.subclient));
     },
     "",
     R"(answer: xml, result 0
rows: none
records: none
)"},
    {"the caller's FBR Brankel that is no client", nothing, "nobody", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="nobody">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
};

class SnapshotMountRoads : public MountParameterExports, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(SnapshotMountRoads, AnswerTheWholeOutcome) {
    const RoadCase& c = GetParam();
    c.seed(*this);
    const RowSnapshot before = RowSnapshot::take();
    std::string xml = "stale";
    // The code is kept instead of asserted, because it is part of the outcome being compared.
    const unsigned int rc = EvAppMgr_GetVSASnapMountXMLParams(2, subclient, 77, true, c.fbrName, xml);
    EXPECT_EQ(outcomeWithoutLogText(xmlAnswerText(rc, xml), before.changesTo(RowSnapshot::take())), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SnapshotMountRoads, ::testing::ValuesIn(kRoadCases));

// Each read of a snapshot mount denied in turn: a road, what it seeds and
// the outcome of each run (the nth read denied as the nth entry).
struct DeniedCase {
    const char* name;
    void (*seed)(MountParameterExports&);
    std::vector<const char*> outcomes;  // each once
    // Entry n is an index into `outcomes` for the run in which read n was denied. In {0, 0, 0, 0,
    // 0, 1, ...} the sixth read denied gives outcomes[1]. The entries go by position, so adding,
    // dropping or reordering a read in the export shifts those behind it.
    std::vector<int> each;              // the nth read's outcome
};
void PrintTo(const DeniedCase& c, std::ostream* out) { *out << c.name; }

// Outcome 0 of each case is the full answer, so a 0 in the list marks a read whose loss does not
// show. The others are code 0 with no text, code 23 or code 1 with no text, or a reduced answer.
// With a parent, losing read 8 or 9 gives instance 31's own access without an ESX host, and losing
// read 23 drops the parent's ESX host and engine but keeps its proxy.
const DeniedCase kDeniedCases[] = {
    {"the subclient's own instance",
     nothing,
     {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)",
      R"(answer: xml, result 0
rows: none
records: none
)",
      R"(answer: xml, result 23
rows: none
records: none
)"},
     {0, 0, 0, 0, 0, 1, 1, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    {"snapshot information naming another instance",
     [](MountParameterExports& t) { t.snapInfo(t.subclient, kOther); },
     {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:other-vc.lan,esxname:esx1.lan,username:otheruser,password:<sealed#1>}" brankelPath="/Brankel/">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)",
      R"(answer: xml, result 0
rows: none
records: none
)",
      R"(answer: xml, result 23
rows: none
records: none
)",
      R"(answer: xml, result 1
rows: none
records: none
)"},
     {0, 0, 0, 0, 0, 1, 1, 0, 0, 2, 2, 3, 3, 3, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2}},
    {"an Indexing V2 VM subclient with its parent",
     vmOfParent,
     {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="9" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:parent-esx.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="delta">
  <liveBrowseProxies hostName="delta.lan*delta*0*0" osId="90" isFbrBrankel="1" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)",
      R"(answer: xml, result 0
rows: none
records: none
)",
      kOwnAccessWithoutEsx,
      R"(answer: xml, result 23
rows: none
records: none
)",
      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="delta">
  <liveBrowseProxies hostName="delta.lan*delta*0*0" osId="90" isFbrBrankel="1" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)"},
     {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 3, 3, 3,
      4, 0, 0, 1, 1, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3}},
    {"an Amazon instance",
     [](MountParameterExports&) {
         // Type 301 makes the access key and the secret key take the places of user and password
         // in the credentials. The host and the ESX host are still answered from their usual
         // settings, and the list of outcomes is the same as for the vCenter instance in the first
         // case.
         InstanceTypeVirtualServer instance(kOwn);
         ASSERT_EQ(instance.setInstanceType(301), 0);
         ASSERT_EQ(instance.setAmazonAccessKey("AKIAEXAMPLE"), 0);
         ASSERT_EQ(instance.setAmazonSecretKey("amazon-secret"), 0);
     },
     {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:esx1.lan,username:AKIAEXAMPLE,password:<sealed#1>}" brankelPath="/Brankel/">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)",
      R"(answer: xml, result 0
rows: none
records: none
)",
      R"(answer: xml, result 23
rows: none
records: none
)"},
     {0, 0, 0, 0, 0, 1, 1, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    // The FBR Brankel's name unread (15) is taken from its row when it is
    // added as a proxy; its row unread (24) fails the export.
    {"the instance's FBR Unix Brankel outside the member servers",
     [](MountParameterExports&) { ASSERT_EQ(InstanceTypeVirtualServer(kOwn).setFBRUnixBrankel(9), 0); },
     {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<VirtualServer_VMMountInfo halvornId="2" subclientId="1" appTypeId="106" snapEngineId="0" clientId="5" mountId="77" isMountId="1" credentials="{vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:<sealed#1>}" brankelPath="/Brankel/" fbrBrankelName="delta">
  <liveBrowseProxies hostName="beta.lan*beta*0*0" osId="60" isFbrBrankel="0" />
  <liveBrowseProxies hostName="gamma.lan*gamma*0*0" osId="80" isFbrBrankel="0" />
  <liveBrowseProxies hostName="delta.lan*delta*0*0" osId="90" isFbrBrankel="1" />
</VirtualServer_VMMountInfo>
rows: none
records: none
)",
      R"(answer: xml, result 0
rows: none
records: none
)",
      R"(answer: xml, result 23
rows: none
records: none
)"},
     {0, 0, 0, 0, 0, 1, 1, 0, 0, 2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
};

class SnapshotMountDeniedReads : public MountParameterExports, public ::testing::WithParamInterface<DeniedCase> {};

TEST_P(SnapshotMountDeniedReads, AnswerEachFailureWhole) {
    const DeniedCase& c = GetParam();
    // Seeded once, outside the lambda, so that the reads made while seeding are not among those
    // denied.
    c.seed(*this);
    expectOutcomes(eachReadDenied([&] {
                       // The lambda runs once for each denied read, so the string is made anew
                       // each time and no text is left over from the run before. It returns just
                       // the code and the text; the lines on rows and records in the expected
                       // outcomes are added outside it.
                       std::string xml = "stale";
                       const unsigned int rc = EvAppMgr_GetVSASnapMountXMLParams(2, subclient, 77, true, "", xml);
                       return xmlAnswerText(rc, xml);
                   }),
                   c.outcomes, c.each);
}

INSTANTIATE_TEST_SUITE_P(Cases, SnapshotMountDeniedReads, ::testing::ValuesIn(kDeniedCases));

// Stored values that do not read: the instance's type, or an Amazon
// instance's secret key; each fails the export with its code and no text.
TEST_F(MountParameterExports, StoredValuesThatDoNotReadFailTheExport) {
    constexpr const char* kBadValue = R"(answer: xml, result 524291
rows: none
records: none
)";
    struct Case {
        const char* name;
        // Plain SQL run in order, since the setters could not store these values: setInstanceType,
        // for one, takes a number and not 'x'.
        std::vector<const char*> changes;
        const char* expected;
    };
    // The type can be updated because SetUp stored one for instance 31, while the Amazon secret
    // key has no row yet and must be inserted. The second case also needs type 301, since with
    // type 1 the password comes from the virtual server settings and not from that key.
    const Case cases[] = {
        {"an instance type that is no number",
         {"UPDATE APP_InstanceProp SET attrVal = 'x' WHERE componentNameId = 31 AND attrName = 'Virtual Server "
          "Instance Type'"},
         kBadValue},
        {"an Amazon secret key that does not open",
         {"UPDATE APP_InstanceProp SET attrVal = '301' WHERE componentNameId = 31 AND attrName = 'Virtual Server "
          "Instance Type'",
          "INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES (31, "
          "'Amazon Secret Key', 1, 'not-sealed', 1, 0)"},
         kBadValue},
    };
    WorldCopies world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a fresh world, so that the values broken by one case are not still
        // there in the next.
        world.fresh();
        for (const char* change : c.changes) sql(change);
        std::string xml = "stale";
        // Taken after the changes above, which would otherwise be reported as changes made by the
        // export.
        const RowSnapshot before = RowSnapshot::take();
        const unsigned int rc = EvAppMgr_GetVSASnapMountXMLParams(2, subclient, 77, true, "", xml);
        EXPECT_EQ(outcomeWithoutLogText(xmlAnswerText(rc, xml), before.changesTo(RowSnapshot::take())), c.expected);
    }
}

TEST_F(MountParameterExports, BlockLevelParametersAnswerEachDeniedReadWhole) {
    // The export answers code 23 with no text when its third or fourth read is denied, and the
    // loss of the first or second does not show. Client 5 and backup set 41 in the answer were not
    // passed in; the other values are arguments, except for the Brankel path.
    expectOutcomes(eachReadDenied([&] {
                       std::string xml = "stale";
                       const unsigned int rc =
                           EvAppMgr_GetBlockLevelMountXMLParams(2, subclient, 77, true, 106, 30, 31, -43, false, xml);
                       return xmlAnswerText(rc, xml);
                   }),
                   {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Jov_BlockLevelMountInfo halvornId="2" subclientId="1" appTypeId="106" clientId="5" mountId="77" isMountId="1" brankelPath="/Brankel/" value30="30" value31="31" backupSetId="41" value43="-43" />
rows: none
records: none
)",
                    R"(answer: xml, result 23
rows: none
records: none
)"},
                   {0, 0, 1, 1});
}

TEST_F(MountParameterExports, AmazonInstanceHandsTheAccessKeyAndTheSealedSecretKey) {
    InstanceTypeVirtualServer instance(kVCenter);
    ASSERT_EQ(instance.setInstanceType(301), 0);
    ASSERT_EQ(instance.setAmazonAccessKey("AKIAEXAMPLE"), 0);
    ASSERT_EQ(instance.setAmazonSecretKey("amazon-secret"), 0);
    std::string xml;
    ASSERT_EQ(EvAppMgr_GetVSASnapMountXMLParams(2, subclient, 77, true, "", xml), 0u);
    VirtualServer::VMMountInfo info;
    ASSERT_EQ(info.unserialize(xml), 0) << xml;
    const std::string credentials = info.getstring(Snap::credentials);
    const std::string prefix = "{vcname:vc.lan,esxname:esx1.lan,username:AKIAEXAMPLE,password:";
    // Has to be an ASSERT, since the next line cuts the text at the length of the prefix and would
    // throw if the credentials were shorter than that.
    ASSERT_EQ(credentials.compare(0, prefix.size(), prefix), 0) << credentials;
    // The length leaves out the prefix and the closing brace, so exactly the sealed key remains.
    // It is opened rather than compared, which shows that the secret key, not the virtual server
    // password, was handed over.
    EXPECT_EQ(clear(credentials.substr(prefix.size(), credentials.size() - prefix.size() - 1)), "amazon-secret");
}

// A credential value that would break the credential text: the field it is
// in, what stores it, the value.
struct RefusedCase {
    const char* field;
    void (*seed)(MountParameterExports&);
    const char* value;
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.field; }

// In the credential text a comma separates the fields and a brace ends it. A host "vc}.lan" would
// end the text early, and a user "ad,min" would run into the next field. There is a case for each
// field that holds plain text.
const RefusedCase kRefusedCases[] = {
    {"username",
     [](MountParameterExports&) { ASSERT_EQ(InstanceTypeVirtualServer(kOwn).setVirtualServerUser("ad,min"), 0); },
     "ad,min"},
    {"vcname",
     [](MountParameterExports&) { ASSERT_EQ(InstanceTypeVirtualServer(kOwn).setVirtualServerHost("vc}.lan"), 0); },
     "vc}.lan"},
    {"esxname",
     [](MountParameterExports& t) {
         // Written out, this host would give "esxname:esx,2,username:vcuser", where the 2 reads as
         // a field of its own.
         ASSERT_EQ(VirtualServerSubclientConfiguration(t.subclient).setESXHostName("esx,2"), 0);
     },
     "esx,2"},
};

class RefusedCredentials : public MountParameterExports, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCredentials, AreRefusedWithoutTheirValue) {
    const RefusedCase& c = GetParam();
    c.seed(*this);
    // Opened after the seed, so the lines checked are those of the export call.
    EvLogCapture log;
    std::string xml = "stale";
    EXPECT_NE(EvAppMgr_GetVSASnapMountXMLParams(2, subclient, 77, true, "", xml), 0u);
    EXPECT_EQ(xml, "");
    // The refusal names the field, never its value.
    std::vector<std::string> refusals;
    // Picks out the refusal by its fixed words, because the call may log other lines as well.
    for (const EvLogLine& line : log.lines())
        if (line.text.find("of the mount credentials") != std::string::npos) refusals.push_back(line.text);
    // Comparing the whole list demands exactly one refusal, and comparing its full text leaves no
    // room for the refused value in it.
    EXPECT_EQ(refusals, std::vector<std::string>{std::string("The ") + c.field +
                                                 " of the mount credentials holds ',' or '}': refused"});
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedCredentials, ::testing::ValuesIn(kRefusedCases));

TEST_F(MountParameterExports, ThePasswordReachesNoLogLine) {
    // Makes the export work with the password of instance 34, so that two instances with different
    // passwords are involved in the call.
    snapInfo(subclient, kOtherInstance);
    EvLogCapture log;
    std::string xml;
    ASSERT_EQ(EvAppMgr_GetVSASnapMountXMLParams(2, subclient, 77, true, "", xml), 0u);
    // Without a logged line the checks below would pass without having looked at anything.
    ASSERT_FALSE(log.lines().empty());
    // Looks for the password in clear, for its sealed form as stored, and for the password of
    // instance 31, which is also the tail of the first.
    for (const std::string& secret : {std::string("othersecret"), stored(kOtherInstance), std::string("secret")})
        EXPECT_FALSE(log.contains(secret)) << secret;
}

TEST_F(MountParameterExports, NoMountDataAnswersNothing) {
    // Neither 0 nor 9999 is a seeded subclient. The snapshot export treats that as having nothing
    // to mount: code 0 and an emptied string. The block-level export answers an error code
    // instead, as its own test checks.
    for (unsigned long id : {0ul, 9999ul}) {
        std::string xml = "stale";
        EXPECT_EQ(EvAppMgr_GetVSASnapMountXMLParams(2, id, 77, true, "", xml), 0u) << id;
        EXPECT_EQ(xml, "") << id;
    }
    // A VM-level subclient without a snapshot engine whose parent has no instance.
    indexingV2VmSubclient();
    // Differs from the table case with the same link just in the snapshot engine, which is not set
    // here. The stale text must be gone although the code is 0.
    linkToParent(999);
    std::string xml = "stale";
    EXPECT_EQ(EvAppMgr_GetVSASnapMountXMLParams(2, subclient, 77, true, "", xml), 0u);
    EXPECT_EQ(xml, "");
}

TEST_F(MountParameterExports, BlockLevelParametersHandTheArgumentsThrough) {
    // Names for each flag value the field that must carry the id and the one that must stay unset.
    // The members are references to the field constants, so nothing is copied.
    struct Case {
        bool isMountId;
        const FkField& set;
        const FkField& unset;
    };
    for (const Case& c :
         {Case{true, Mount::mountId, Mount::otherMountId}, Case{false, Mount::otherMountId, Mount::mountId}}) {
        std::string xml = "stale";
        // The three numbers 30, 31 and -43 differ from each other and from the ids, so a swapped
        // argument shows up in value30, value31 or value43. The negative one also shows that the
        // sign survives.
        ASSERT_EQ(EvAppMgr_GetBlockLevelMountXMLParams(2, subclient, 77, c.isMountId, 106, 30, 31, -43, false, xml),
                  0u);
        Jov::BlockLevelMountInfo info;
        ASSERT_EQ(info.unserialize(xml), 0) << xml;
        EXPECT_EQ(info.getint64(Mount::halvornId), 2);
        EXPECT_EQ(info.getint64(Mount::subclientId), static_cast<long long>(subclient));
        EXPECT_EQ(info.getint64(Mount::appTypeId), 106);
        // The client and the backup set are not among the arguments: the export looks them up from
        // the subclient.
        EXPECT_EQ(info.getint64(Mount::clientId), 5);
        EXPECT_EQ(info.getint64(Mount::backupSetId), 41);
        EXPECT_EQ(info.getint64(Mount::value30), 30);
        EXPECT_EQ(info.getint64(Mount::value31), 31);
        EXPECT_EQ(info.getint64(Mount::value43), -43);
        EXPECT_EQ(info.getstring(Mount::brankelPath), "/Brankel/");
        EXPECT_EQ(info.getint64(Mount::isMountId), c.isMountId ? 1 : 0);
        EXPECT_EQ(info.getint64(c.set), 77);
        EXPECT_FALSE(info.isSet(c.unset));
    }
    // An unknown subclient answers its code and no text.
    std::string xml = "stale";
    // The subclient has to exist because its client and backup set are needed, so an unknown one
    // is an error here and the string is emptied.
    EXPECT_NE(EvAppMgr_GetBlockLevelMountXMLParams(2, 9999, 77, true, 106, 0, 0, 0, false, xml), 0u);
    EXPECT_EQ(xml, "");
}

}  // namespace mount_parameter_exports_test
