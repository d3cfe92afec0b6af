#include "platform/entity/AppIdInfo.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/RefTimes.h"
#include "platform/entity/ServiceRecords.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "platform/entity/classes/ComponentLookup.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/stores/ContentIndexEngine.h"

#include <gtest/gtest.h>
#include <typeinfo>

namespace records_test {

TEST(AppIdInfoRecord, DefaultsAndCopies) {
    AppIdInfo empty;
    EXPECT_EQ(empty.clientId + empty.subclientId + empty.policyId, 0u);
    EXPECT_TRUE(empty.subclientName.empty());
    EXPECT_EQ(empty.flags, 0);

    AppIdInfo source;
    source.clientId = 3;
    source.policyId = 9;
    source.instanceName = std::string("inst\0hidden", 11);
    source.backupSetName = "defaultBackupSet";
    source.subclientName = "it's 100%";
    source.flags = -2;

    AppIdInfo copy(source);
    EXPECT_EQ(copy.instanceName, "inst");
    EXPECT_EQ(copy.backupSetName, "defaultBackupSet");
    EXPECT_EQ(copy.subclientName, "it's 100%");
    EXPECT_EQ(copy.clientId, 3u);
    EXPECT_EQ(copy.policyId, 9u);
    EXPECT_EQ(copy.flags, -2);

    AppIdInfo assigned;
    assigned = source;
    EXPECT_EQ(assigned.instanceName, "inst");

    AppIdInfo& self = source;
    source = self;
    EXPECT_EQ(source.instanceName.size(), 11u);  // self-assignment changes nothing
}

TEST(ContentRecordTypes, CarryTheirFields) {
    MSSQLFFGProperty group("PRIMARY", 1, 2, true, 0);
    EXPECT_EQ(group.getFFGName(), "PRIMARY");
    EXPECT_EQ(group.getType(), 119);
    EXPECT_EQ(group.getFileGroupId(), 1u);
    EXPECT_TRUE(group.isContentAutoDiscovered());

    DAGDBProperty dag("DB1", "srv1");
    dag.setAssociatedServer("srv2");
    EXPECT_EQ(dag.getAssociatedServer(), "srv2");
    EXPECT_EQ(dag.getDBName(), "DB1");

    ApplProperty* asProperty = new SybaseIQProperty(10, "space", "/p", "main", 4);
    EXPECT_EQ(asProperty->getAttribute(), 4);
    delete static_cast<SybaseIQProperty*>(asProperty);
}

TEST(AdapterShapes, AssignmentCopiesStateAndKeepsClass) {
    App_InstallHelper failing;
    EXPECT_EQ(failing.DeconfigApp(1, 5, nullptr), kEntityNotAvailable);
    EXPECT_EQ(failing.getErrorString(), "App_InstallHelper::DeconfigApp is not available in this entity library");

    SubclientHelper target;
    static_cast<AdaptersBase&>(target) = failing;
    EXPECT_EQ(target.getErrorString(), failing.getErrorString());
    EXPECT_EQ(typeid(static_cast<AdaptersBase&>(target)), typeid(SubclientHelper));
    static_assert(sizeof(ClientFromInstanceId) == sizeof(AdaptersBase), "adapters carry no data of their own");
}

TEST(AdapterShapes, ComponentLookupPointInTime) {
    ComponentLookup lookup;
    EXPECT_FALSE(lookup.getPreservePIT());
    lookup.setPreservePIT(true);
    EXPECT_TRUE(lookup.getPreservePIT());
    ContentIndexEngine engine(9);
    EXPECT_EQ(engine.getCloudId(), 9u);
    EXPECT_EQ(ContentIndexEngine().getCloudId(), 0u);
    ClientGroupUpdateAgent agent(7);
    EXPECT_EQ(agent.getClientGroupId(), 7u);
    EXPECT_FALSE(agent.getPreservePIT());
}

TEST(KZClientRecord, AClientThatCannotBeReadLeavesOutputsAlone) {
    KZClient client(77);
    unsigned long release = 12;
    std::string name = "kept";
    EXPECT_NE(client.getReleaseId(release), 0);
    EXPECT_NE(client.getName(name), 0);
    EXPECT_EQ(release, 12u);
    EXPECT_EQ(name, "kept");
    EXPECT_FALSE(client.getErrorString(kEntityNoStore).empty());

    KZClient other(5);
    other = client;
    unsigned long id = 0;
    other.getClientId(id);
    EXPECT_EQ(id, 77u);
    unsigned long propertiesClient = 0;
    other.getClientProperties().getClientId(propertiesClient);
    EXPECT_EQ(propertiesClient, 77u);
}

TEST(ServiceRecordDefaults, FirewallAndPlanRecords) {
    FirewallOptions firewall;
    EXPECT_EQ(firewall.tunnelConnectionPort, 443);
    EXPECT_EQ(firewall.keepAliveSeconds, 180);
    EXPECT_EQ(firewall.tunnelInitSeconds, 30);
    EXPECT_FALSE(firewall.enabled || firewall.demilitarizedZone || firewall.forceSSL || firewall.lockdown);
    EXPECT_EQ(firewall.protocol, 2);
    EXPECT_EQ(PlanAssociationParams().action, "NoAction");

    SWCacheOperation cache;
    EXPECT_EQ(cache.clientId, -1);
    EXPECT_EQ(cache.operation, 0);
    EXPECT_FALSE(cache.option1 || cache.option2);
    EXPECT_EQ(cache.credentials.getSetNumber(), 20);
    EXPECT_EQ(cache.credentials.getClassNumber(), 0);
    EXPECT_TRUE(cache.items.empty());
}

TEST(ServiceRecordDefaults, AssociationWorkOwnsTheListsItWasGiven) {
    manageEntityAssociationInfo empty;
    EXPECT_EQ(empty.entities1, nullptr);
    EXPECT_FALSE(empty.option3 || empty.done);

    // The sanitizer run reports a list that the destructor leaves behind.
    auto* work = new manageEntityAssociationInfo;
    work->entities1 = new std::vector<KzEntities::GenericEntity>(2);
    work->entities3 = new std::vector<KzEntities::GenericEntity>(1);
    delete work;
}

TEST(NewAdapterOperations, FailWithTheirNameUntilOffered) {
    App_InstallHelper helper;
    EXPECT_EQ(helper.DeconfigApp(5, 33), kEntityNotAvailable);
    EXPECT_NE(helper.getErrorString().find("App_InstallHelper::DeconfigApp"), std::string::npos);
}

TEST(ReferenceTimes, KeepTheirKindAndDeleteThroughTheirOwnType) {
    BackupRefTime* time = new BackupRefTime(3);
    EXPECT_EQ(time->getTimeType(), 3);
    EXPECT_EQ(time->time(), 0);
    delete time;
    ChangeRefTime change;
    change.setTime(100);
    EXPECT_EQ(change.time(), 100);
}

TEST(ContentRecordTypes, ReadBackFromTheirStoredValue) {
    const ExchangeMBoxProperty written("box", "3:ab", "", "Store:1",
                                       "/o=a\x12"
                                       "b",
                                       "", "", true, false, "g-1");
    ApplProperty stored(written.getName(), written.getType(), written.getStringValue(), 0);
    const ExchangeMBoxProperty read(stored);
    EXPECT_EQ(read.getMailBoxName(), "box");
    EXPECT_EQ(read.getContainer(), "3:ab");
    EXPECT_EQ(read.getDisplayName(), "");
    EXPECT_EQ(read.getStoreName(), "Store:1");
    EXPECT_EQ(read.getPathname(),
              "/o=a\x12"
              "b");
    EXPECT_TRUE(read.isConfigured());
    EXPECT_FALSE(read.isContentAutoDiscovered());
    EXPECT_EQ(read.getGuid(), "g-1");

    DAGDBProperty dag("DB1", "srv1");
    dag.setAssociatedServer("srv2");
    EXPECT_EQ(DAGDBProperty(ApplProperty("DB1", 126, dag.getStringValue(), 0)).getAssociatedServer(), "srv2");

    // A value that is no record leaves the fields empty.
    for (const char* bad : {"", "x", "99:short", "-1:"})
        EXPECT_EQ(DAGDBProperty(ApplProperty("DB1", 126, bad, 0)).getAssociatedServer(), "") << bad;
}

}  // namespace records_test
