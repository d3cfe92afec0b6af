#include "platform/entity/EntityClasses.h"

#include <gtest/gtest.h>

namespace {

const unsigned long kWide = (1ul << 32) + 5;  // low 32 bits: 5

// Exposes the status of the cache operation the callbacks go through.
template <class Entity>
class CountingCache : public Entity {
public:
    using Entity::Entity;
    int updatePropCache(const ApplProperty& property) override
    {
        ++updates;
        ApplProperties::updatePropCache(property);
        return answer;
    }
    int updates = 0;
    int answer = 77;
};

class RecordingInstance : public Instance {
public:
    int initContent(void* tran, bool reload, bool lock) override
    {
        seenTran = tran;
        seenReload = reload;
        seenLock = lock;
        return 42;
    }
    void* seenTran = nullptr;
    bool seenReload = false;
    bool seenLock = true;
};

TEST(EntityCallbacks, PropertyCallbackCutsNumbersToLow32Bits)
{
    KZApplicationType agent(2, 33);
    BackupSet backupSet(7);
    Subclient subclient(8);
    Instance instance(9);
    for (PropCallBack* callback : std::initializer_list<PropCallBack*>{&agent, &backupSet, &subclient, &instance})
        callback->getPropertiesCallback("Name", kWide, "v", kWide);
    for (ApplProperties* cache : std::initializer_list<ApplProperties*>{&agent, &backupSet, &subclient, &instance}) {
        const ApplProperty* property = cache->findInPropCache("Name");
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->getType(), 5);
        EXPECT_EQ(property->getAttribute(), 5);
        EXPECT_EQ(property->getStringValue(), "v");
    }
}

TEST(EntityCallbacks, UpdateCallbackReturnsCacheStatusOnlyForInstancesAndSubclients)
{
    CountingCache<KZApplicationType> agent;
    CountingCache<BackupSet> backupSet;
    CountingCache<Instance> instance;
    CountingCache<Subclient> subclient;
    CountingCache<FsBackupSet> fsBackupSet;

    EXPECT_EQ(static_cast<PropCallBack&>(agent).getPropertiesCallbackUpdate("a", 1, "x", 0, true), 0);
    EXPECT_EQ(static_cast<PropCallBack&>(backupSet).getPropertiesCallbackUpdate("a", 1, "x", 0, true), 0);
    EXPECT_EQ(static_cast<PropCallBack&>(fsBackupSet).getPropertiesCallbackUpdate("a", 1, "x", 0, false), 0);
    EXPECT_EQ(agent.updates + backupSet.updates + fsBackupSet.updates, 0);
    EXPECT_EQ(agent.findInPropCache("a"), nullptr);

    EXPECT_EQ(static_cast<PropCallBack&>(instance).getPropertiesCallbackUpdate("a", kWide, "x", kWide, false), 77);
    subclient.answer = 0;
    EXPECT_EQ(static_cast<PropCallBack&>(subclient).getPropertiesCallbackUpdate("a", 1, "y", 0, true), 0);
    EXPECT_EQ(instance.updates, 1);
    EXPECT_EQ(instance.findInPropCache("a")->getType(), 5);
    EXPECT_EQ(subclient.findInPropCache("a")->getStringValue(), "y");
}

TEST(EntityCallbacks, ContentCallbackFillsTheContentCache)
{
    Instance instance;
    SubclientConf subclient;
    for (ContentCallBack* callback : std::initializer_list<ContentCallBack*>{&instance, &subclient}) {
        callback->initContentCallback(kWide, "/data");
        callback->SetCaseSensitive(true);
        callback->SetCaseSensitive(false);
    }
    EXPECT_FALSE(instance.isContentCaseSensitive());
    EXPECT_FALSE(subclient.isContentCaseSensitive());
    subclient.SetCaseSensitive(true);
    EXPECT_TRUE(subclient.isContentCaseSensitive());
}

TEST(EntityCallbacks, InitAll)
{
    KZApplicationType agent;
    BackupSet backupSet;
    Subclient subclient;
    EXPECT_EQ(agent.initAll(nullptr), 0);
    EXPECT_EQ(backupSet.initAll(nullptr), 0);
    EXPECT_EQ(subclient.initAll(nullptr), 0);

    RecordingInstance instance;
    int tran = 0;
    EXPECT_EQ(instance.initAll(&tran), 42);
    EXPECT_EQ(instance.seenTran, &tran);
    EXPECT_TRUE(instance.seenReload);
    EXPECT_FALSE(instance.seenLock);
}

TEST(EntityCallbacks, PropertyCaseFlagIsNeverCleared)
{
    Subclient subclient;
    EXPECT_FALSE(subclient.isPropsCaseSensitive());
    subclient.setPropsCaseSensitive();
    subclient.setPropsCaseSensitive();
    EXPECT_TRUE(subclient.isPropsCaseSensitive());
}

class PolicyProbe : public SubclientPolicy {
public:
    using SubclientPolicy::SubclientPolicy;
    int& policyType() { return policyType_; }
};

TEST(EntityAssignment, SubclientPolicyCopiesItsOwnInteger)
{
    PolicyProbe source(12), target(13);
    source.policyType() = 4;
    source.addToPropCache("p", 1, "v", 0);
    static_cast<SubclientPolicy&>(target) = source;
    EXPECT_EQ(target.policyType(), 4);
    unsigned long id = 0;
    target.getBackupSetId(id);
    EXPECT_EQ(id, 12u);
    EXPECT_NE(target.findInPropCache("p"), nullptr);
}

TEST(EntityAssignment, AssignmentRowsCopyWhatTheirBaseCopies)
{
    ApplicationTypeFileReplication source(3, 59), target(4, 60);
    source.addToPropCache("Enable Archive", 7, "1", 0);
    target = source;
    unsigned long client = 0, type = 0;
    target.getClientId(client);
    target.getAppTypeId(type);
    EXPECT_EQ(client, 3u);
    EXPECT_EQ(type, 59u);
    bool enabled = false;
    EXPECT_EQ(target.isEnableArchiveProperties(enabled), 0);
    EXPECT_TRUE(enabled);

    MsExchangeMBoxInstance mailbox(5), other(6);
    mailbox.SetCaseSensitive(true);
    other = mailbox;
    unsigned long instanceId = 0;
    other.getInstanceId(instanceId);
    EXPECT_EQ(instanceId, 5u);
    EXPECT_TRUE(other.isContentCaseSensitive());
}

TEST(EntityTree, DocumentumInstanceHasOneCacheAndOneIdentity)
{
    DocumentumInstance documentum(21);
    DB2Instance& db2 = documentum;
    OracleInstance& oracle = documentum;
    db2.addToPropCache("shared", 1, "x", 0);
    EXPECT_NE(oracle.findInPropCache("shared"), nullptr);
    unsigned long id = 0;
    oracle.getInstanceId(id);
    EXPECT_EQ(id, 21u);
    EXPECT_EQ(static_cast<ApplBackupContent*>(&db2), static_cast<ApplBackupContent*>(&oracle));
}

TEST(EntityTree, ConstructorsHandTheIdToTheRoot)
{
    FileReplicationSubClient replication(31);
    SAPInstance sap(32);
    MsXchgArchiverSubclient archiver(33);
    unsigned long a = 0, b = 0, c = 0;
    replication.getSubclientId(a);
    sap.getInstanceId(b);
    archiver.getSubclientId(c);
    EXPECT_EQ(a, 31u);
    EXPECT_EQ(b, 32u);
    EXPECT_EQ(c, 33u);
}

template <class Entity>
class DestructionProbe : public Entity {
public:
    explicit DestructionProbe(bool& destroyed) : m_destroyed(destroyed) {}
    ~DestructionProbe() override { m_destroyed = true; }

private:
    bool& m_destroyed;
};

TEST(EntityTree, DeletingThroughACacheReachesTheCompleteObject)
{
    bool viaProperties = false, viaContent = false;
    ApplProperties* properties = new DestructionProbe<MsXchgArchiverSubclient>(viaProperties);
    delete properties;
    ApplBackupContent* content = new DestructionProbe<DocumentumInstance>(viaContent);
    delete static_cast<ApplBackupContent*>(new SnapshotVolSubclient(3));
    delete content;
    EXPECT_TRUE(viaProperties);
    EXPECT_TRUE(viaContent);
}

}  // namespace
