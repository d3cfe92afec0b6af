#include "msg/Common.h"
#include "msg/KZGui.h"
#include "platform/crypto/Kzc.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace backup_set_lookup_test {

namespace D = EVGui::ESXAutoDiscoverFields;
namespace B = EVGui::BackupsetPropFields;
namespace V = EVGui::VMEntitySubclientAssociationFields;

// Backup set 41 of instance 31 with subclients 7 "default" (two VMs and a
// property of another type), 8 "gone" (deleted, one VM) and 9 "web" (one
// VM); VM backup sets 50 and 51 are its children, 50 without an id.
class BackupSetLookupTest : public VirtualServerFixture {
protected:
    void SetUp() override {
        VirtualServerFixture::SetUp();
        Common::RegisterSubsystem();
        sql("DELETE FROM APP_Application");
        seedBackupSet(50, "vm-a");
        seedBackupSet(51, "vm-b");
        seedSubclient(5, 106, 31, 41, "default").id(7);
        seedSubclient(5, 106, 31, 41, "gone").id(8);
        seedSubclient(5, 106, 31, 41, "web").id(9);
        vms(7, {"alpha", "beta"});
        Subclient(7).setProperty(ApplProperty("Virtual Server ESX Host name", ApplProperty::kText, "esx-a", 0));
        vms(8, {"ghost"});
        Subclient deleted(8);
        ASSERT_EQ(deleted.setDeleted(), 0);
        ASSERT_EQ(deleted.update(), 0);
        vms(9, {"gamma"});
        seedClient(20, "index-a");
        seedClient(21, "index-b");
        sql("INSERT INTO APP_VMBackupSet (VMClientId, ParentBackupSetId, ChildBackupSetId) VALUES (6, 41, 0), "
            "(8, 41, 51)");
        indexServer(41, 20);
        indexServer(51, 21);
    }
    static void vms(unsigned long subclient, const std::vector<std::string>& names) {
        PropertiesList list;
        for (const std::string& name : names) list.add(VirtualServerProperty("guid-" + name, name, "esx1", false, 0));
        ASSERT_EQ(Subclient(subclient).setProperties(list, nullptr), 0);
    }
    static void indexServer(unsigned long backupSet, long client) {
        VirtualServerBackupSet entity(backupSet);
        ASSERT_EQ(entity.setProperties(EntityAccess::single("Index Server Client Id", client), nullptr), 0);
    }
    static EVGui::GetBackupsetPropertyReq request(unsigned long instance = kVCenter) {
        EVGui::GetBackupsetPropertyReq r;
        auto* appId = r.getObjectAccessor(true, EVGui::GetBackupsetPropertyReqFields::appId);
        appId->setint64(EVGui::AppIdFields::clientId, 5);
        appId->setint64(EVGui::AppIdFields::appType, 106);
        appId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(instance));
        appId->setint64(EVGui::AppIdFields::backupSetId, 41);
        return r;
    }
    static EVGui::BackupsetProp ask(const EVGui::GetBackupsetPropertyReq& r = request()) {
        Envelope env;
        caller(env);
        XmlAnswer answer = callXml("onMsgVirtualServer", r, env);
        EXPECT_EQ(answer.result, 0) << answer.xml;
        return answer.decode<EVGui::BackupsetProp>();
    }
    // Each content entry as "subclient-id name vm host guid".
    static std::vector<std::string> content(EVGui::BackupsetProp& response) {
        std::vector<std::string> lines;
        if (auto* list = response.getlistobject<EVGui::VMEntitySubclientAssociation>(B::vmContent, false))
            for (auto& entry : *list)
                lines.push_back(std::to_string(entry.getint64(V::subclientId)) + " " +
                                entry.getstring(V::subclientName) + " " + entry.getstring(V::vmName) + " " +
                                entry.getstring(V::hostName) + " " + entry.getstring(V::vmGuid));
        return lines;
    }
    static std::string indexServerName(EVGui::BackupsetProp& response) {
        auto* props = response.getObjectAccessor(false, B::indexServer);
        auto* client =
            props ? props->getObjectAccessor(false, App::IndexServerBackupsetPropsFields::indexServer) : nullptr;
        return client ? client->getstring(KzEntities::ClientEntityFields::clientName) : "";
    }
};

// What the backup-set setting stores, the lookup reads back.
TEST_F(BackupSetLookupTest, AnswersTheStoredRulesListsContentAndIndexServer) {
    EVGui::SetBackupsetPropertyReq set;
    auto* prop = set.getObjectAccessor(true, EVGui::SetBackupsetPropertyReqFields::backupSetProp);
    auto* appId = prop->getObjectAccessor(true, B::appId);
    *appId = *request().getObjectAccessor(true, EVGui::GetBackupsetPropertyReqFields::appId);
    auto* rules = prop->getObjectAccessor(true, B::autoDiscover);
    rules->setint64(D::autoDiscover, 1);
    rules->setint64(D::autoDiscoverType, 3);
    rules->setint64(D::handleUnassociatedGuestHosts, 1);
    rules->setint64(D::defaultBackupSet, 1);
    prop->setint64(B::backupType, 2);
    rules->getlistobject<EVGui::VMEntitySubclientAssociation>(D::clusters, true)
        ->emplace_back()
        .setstring(V::vmName, "cluster-a");
    rules->getObjectAccessor(true, D::windowsPackages)->setint64(Common::WindowsPackagesFields::windowsX64, 1);
    Envelope env;
    caller(env);
    ASSERT_EQ(callXml("onMsgVirtualServer", set, env).failure().first, 0);

    EVGui::BackupsetProp response = ask();
    auto* answered = response.getObjectAccessor(true, B::autoDiscover);
    EXPECT_EQ(answered->getint64(D::autoDiscover), 1);
    EXPECT_EQ(answered->getint64(D::autoDiscoverType), 3);
    EXPECT_EQ(answered->getint64(D::handleUnassociatedGuestHosts), 1);
    EXPECT_EQ(answered->getint64(D::defaultBackupSet), 1);
    EXPECT_EQ(response.getint64(B::backupType), 2);
    auto* clusters = answered->getlistobject<EVGui::VMEntitySubclientAssociation>(D::clusters, false);
    ASSERT_NE(clusters, nullptr);
    ASSERT_EQ(clusters->size(), 1u);
    EXPECT_EQ((*clusters)[0].getstring(V::vmName), "cluster-a");
    EXPECT_EQ(
        answered->getObjectAccessor(true, D::windowsPackages)->getint64(Common::WindowsPackagesFields::windowsX64), 1);
    EXPECT_EQ(answered->getObjectAccessor(false, D::dataStores), nullptr);
    // The deleted subclient adds nothing; the property of another type is no VM.
    EXPECT_EQ(content(response),
              (std::vector<std::string>{"7 default alpha esx1 guid-alpha", "7 default beta esx1 guid-beta",
                                        "9 web gamma esx1 guid-gamma"}));
    EXPECT_EQ(response.getObjectAccessor(true, B::appId)->getint64(EVGui::AppIdFields::backupSetId), 41);
}

// A machine's stored value reads as the record reads it: its fields up to
// the first that is missing or malformed, the rest empty.
TEST_F(BackupSetLookupTest, AMachineWhoseValueIsNoRecordAnswersTheFieldsItHolds) {
    const struct {
        const char* value;
        const char* answered;
    } cases[] = {
        {"no record", "9 web   guid-gamma"},
        {"5:gamma9:esx1", "9 web gamma  guid-gamma"},
        {"5:gamma4:esx21:0", "9 web gamma esx2 guid-gamma"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        sql(std::string("UPDATE APP_SubClientProp SET attrVal = '") + c.value +
            "' WHERE componentNameId = 9 AND attrType = 121 AND modified = 0");
        EVGui::BackupsetProp response = ask();
        EXPECT_EQ(content(response), (std::vector<std::string>{"7 default alpha esx1 guid-alpha",
                                                               "7 default beta esx1 guid-beta", c.answered}));
    }
}

// The console names the discovery lists of ESX subclients and wildcard guest
// hosts; their entries are stored and answered as they came.
TEST_F(BackupSetLookupTest, TheEsxAndWildcardListsCarryTheirEntries) {
    const std::string set =
        "<EVGui_SetBackupsetPropertyReq><backupSetProp><appId clientId=\"5\" appType=\"106\" instanceId=\"" +
        std::to_string(kVCenter) +
        "\" backupSetId=\"41\"/><autoDiscover autoDiscover=\"1\">"
        "<esxSubclients f1_1_s=\"esx-a\" f2_2=\"7\"/><esxSubclients f1_1_s=\"esx-b\" f2_2=\"9\"/>"
        "<wildCardGuestHosts f1_1_s=\"web*\"/></autoDiscover></backupSetProp></EVGui_SetBackupsetPropertyReq>";
    Envelope env;
    caller(env);
    ASSERT_EQ(callXmlText("onMsgVirtualServer", set, env).failure().first, 0);

    EVGui::BackupsetProp response = ask();
    auto* rules = response.getObjectAccessor(true, B::autoDiscover);
    struct Case {
        FkField field;
        std::vector<std::string> texts;
    } cases[] = {{D::esxSubclients, {"esx-a", "esx-b"}}, {D::wildCardGuestHosts, {"web*"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.num);
        std::vector<std::string> texts;
        if (auto* entries = rules->getlistobject(c.field.pos, c.field.num, 0, 0, false))
            for (FkMessageBase& entry : *entries) texts.push_back(entry.getstring(1, 1));
        EXPECT_EQ(texts, c.texts);
    }
    const std::string answer = callXml("onMsgVirtualServer", request(), env).xml;
    EXPECT_NE(answer.find("<esxSubclients f1_1_s=\"esx-b\" f2_2=\"9\""), std::string::npos) << answer;
    EXPECT_NE(answer.find("<wildCardGuestHosts f1_1_s=\"web*\""), std::string::npos) << answer;
}

TEST_F(BackupSetLookupTest, ABackupSetWithoutListsAnswersItsFlagsAndLogsEachMissingList) {
    sql("DELETE FROM APP_Application");
    EvLogCapture log;
    EVGui::BackupsetProp response = ask();
    for (const char* line :
         {"Empty ESX AutoDiscoverSubClientsBlob from DB for backupset[41]",
          "Empty ESX ResourcePool from DB for backupset[41]", "Empty Virtual APP from DB for backupset[41]",
          "Empty WindowsOSBlob from DB for backupset[41]", "Empty UnixOSBlob from DB for backupset[41]"})
        EXPECT_TRUE(log.contains(line)) << line;
    auto* rules = response.getObjectAccessor(true, B::autoDiscover);
    EXPECT_EQ(rules->getint64(D::autoDiscover), 0);
    EXPECT_EQ(rules->getObjectAccessor(false, D::unixPackages), nullptr);
    EXPECT_TRUE(content(response).empty());
}

// A stored list that does not decode is logged and left out; the rest answers.
TEST_F(BackupSetLookupTest, AnUndecodableListIsLeftOut) {
    VirtualServerBackupSet backupSet(41);
    ASSERT_EQ(backupSet.setResourcePoolBlob(L"<not xml", nullptr), 0);
    EvLogCapture log;
    EVGui::BackupsetProp response = ask();
    EXPECT_TRUE(log.contains("returned from unserialize of getResourcePoolBlob."));
    EXPECT_EQ(response.getObjectAccessor(true, B::autoDiscover)->getObjectAccessor(false, D::resourcePools), nullptr);
    EXPECT_EQ(content(response).size(), 3u);
}

// The frame's own failures are answered with their texts after the lookup's
// lines, which name the code as Error.
TEST_F(BackupSetLookupTest, TheFramesFailuresLogTheLookupsLines) {
    const struct {
        bool failInitialize, failSerialize;
        const char* xml;
        long result;
        const char* line;
        const char* answered;
    } cases[] = {
        {true, false, "<EVGui_GetBackupsetPropertyReq/>", 1, "] returned from FkMessageBase::Initialize.",
         "Failed to initialize Browse request. Please check VoVizU.log for more information."},
        {false, false, "<EVGui_GetBackupsetPropertyReq", 1, "] returned from unserialize.",
         "XML Message unserialization failed."},
        {false, true, nullptr, FkError::SerializeFailed, "] returned from serialize.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Envelope env;
        caller(env);
        std::string xml = c.xml ? c.xml : "";
        if (!c.xml) {
            ASSERT_EQ(request().serialize(xml, false), 0);
        }
        EvLogCapture log;
        FkMessageTestHooks::failInitialize(c.failInitialize);
        FkMessageTestHooks::failSerialize(c.failSerialize);
        const long result =
            VirtualizationHandlers::of(WholeApp().app()).getVirtualServerBackupSetProps(&env.info(), xml);
        FkMessageTestHooks::failInitialize(false);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(log.contains("Error [")) << "the line names the code as Error";
        EXPECT_FALSE(log.contains("ErrorCode ["));
        EXPECT_TRUE(log.contains(c.line));
        if (!c.answered) {
            EXPECT_EQ(xml, "");
            continue;
        }
        KZGui::GenericResp answer;
        ASSERT_EQ(answer.unserialize(xml), 0) << xml;
        EXPECT_EQ(answer.getint64(KZGui::GenericRespFields::errorCode), 1);
        EXPECT_EQ(answer.getstring(KZGui::GenericRespFields::errorMessage), c.answered);
    }
}

// A subclient whose identity does not resolve ends the walk; what came before stays.
TEST_F(BackupSetLookupTest, AnUnresolvableSubclientEndsTheWalk) {
    sql("UPDATE APP_Application SET clientId = 6 WHERE id = 8");
    EvLogCapture log;
    EVGui::BackupsetProp response = ask();
    EXPECT_TRUE(
        log.contains("Failed to get ApplicationId; halvorn=2 client=5 appType=106 instance=31 backupSet=41 "
                     "subClient=8."));
    EXPECT_EQ(content(response),
              (std::vector<std::string>{"7 default alpha esx1 guid-alpha", "7 default beta esx1 guid-beta"}));
}

// A backup set of six subclients of fifty machines each answers every
// machine of its live subclients in id order, each subclient's in the order
// stored (a machine changed later comes last): not the deleted or
// command-line subclients, not a removed machine, not a property of another type.
TEST_F(BackupSetLookupTest, ASeededBackupSetAnswersEveryMachineOfItsLiveSubclients) {
    sql("DELETE FROM APP_Application");
    constexpr unsigned long kFirst = 100, kSubclients = 6, kMachines = 50, kDeleted = 102, kCommandLine = 103,
                            kEdited = 104;
    const auto vmName = [](unsigned long subclient, unsigned long m) {
        return "vm" + std::to_string(subclient) + "-" + std::to_string(m * 7 % kMachines);
    };
    std::vector<std::string> expected;
    for (unsigned long subclient = kFirst; subclient < kFirst + kSubclients; ++subclient) {
        const std::string name = "sc" + std::to_string(subclient);
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES (" +
            std::to_string(subclient) + ", 5, 106, 31, 41, '" + name + "')");
        PropertiesList machines;
        // Stored in an order unlike their names.
        for (unsigned long m = kMachines; m-- > 0;) {
            const std::string vm = vmName(subclient, m), host = "esx" + std::to_string(m % 4);
            machines.add(VirtualServerProperty("guid-" + vm, vm, host, m % 2 == 0, 0));
            if (subclient != kDeleted && subclient != kCommandLine && !(subclient == kEdited && m < 3))
                expected.push_back(std::to_string(subclient) + " " + name + " " + vm + " " + host + " guid-" + vm);
        }
        if (subclient == kEdited)
            expected.push_back("104 sc104 " + vmName(kEdited, 2) + " esx-moved guid-" + vmName(kEdited, 2));
        ASSERT_EQ(Subclient(subclient).setProperties(machines, nullptr), 0);
    }
    Subclient deleted(kDeleted);
    ASSERT_EQ(deleted.setDeleted(), 0);
    ASSERT_EQ(deleted.update(), 0);
    ASSERT_EQ(Subclient(kCommandLine).setProperty(ApplProperty("CommandLineSubclient", ApplProperty::kText, "1", 0)),
              0);
    Subclient edited(kEdited);
    ASSERT_EQ(edited.setProperty(ApplProperty("Virtual Server ESX Host name", ApplProperty::kText, "esx-a", 0)), 0);
    const std::string moved = vmName(kEdited, 2);
    ASSERT_EQ(edited.setProperty(VirtualServerProperty("guid-" + moved, moved, "esx-moved", true, 0)), 0);
    for (unsigned long m : {0ul, 1ul}) ASSERT_EQ(edited.removeProperty("guid-" + vmName(kEdited, m)), 0);

    EVGui::BackupsetProp response = ask();
    EXPECT_EQ(content(response), expected);
    // The reply's text is the one the lookup answered when each entry was a
    // copy of one entry filled in turn (its digest).
    Envelope env;
    caller(env);
    const XmlAnswer reply = callXml("onMsgVirtualServer", request(), env);
    EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(reply.xml)), "ffbfef77955847fd75d343fe919cc171fda50e43f3832f174d3ff4a4ad15c9a1");
}

// A hypervisor instance answers the index server of its first child with an
// id; without children, or for a VM instance, the backup set's own.
TEST_F(BackupSetLookupTest, TheIndexServerComesFromTheFirstChildBackupSetWithAnId) {
    EVGui::BackupsetProp hypervisor = ask();
    EXPECT_EQ(indexServerName(hypervisor), "index-b");
    EVGui::BackupsetProp vmInstance = ask(request(kVmGuest));
    EXPECT_EQ(indexServerName(vmInstance), "index-a");
    sql("DELETE FROM APP_VMBackupSet");
    EVGui::BackupsetProp childless = ask();
    EXPECT_EQ(indexServerName(childless), "index-a");
}

}  // namespace backup_set_lookup_test
