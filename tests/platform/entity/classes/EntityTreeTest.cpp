#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/platform/entity/ContentRows.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace entity_tree_test {

const unsigned long kWide = (1ul << 32) + 5;  // low 32 bits: 5

TEST(EntityCallbacks, PropertyCallbackCutsNumbersToLow32Bits) {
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

TEST(EntityCallbacks, UpdateCallbackReplacesCacheEntriesOnlyForInstancesAndSubclients) {
    KZApplicationType agent;
    BackupSet backupSet;
    FsBackupSet fsBackupSet;
    Instance instance;
    Subclient subclient;
    for (ApplProperties* cache :
         std::initializer_list<ApplProperties*>{&agent, &backupSet, &fsBackupSet, &instance, &subclient})
        cache->addToPropCache("a", 1, "old", 0);

    EXPECT_EQ(static_cast<PropCallBack&>(agent).getPropertiesCallbackUpdate("a", 1, "x", 0, true), 0);
    EXPECT_EQ(static_cast<PropCallBack&>(backupSet).getPropertiesCallbackUpdate("a", 1, "x", 0, true), 0);
    EXPECT_EQ(static_cast<PropCallBack&>(fsBackupSet).getPropertiesCallbackUpdate("b", 1, "x", 0, false), 0);
    EXPECT_EQ(agent.findInPropCache("a")->getStringValue(), "old");
    EXPECT_EQ(backupSet.findInPropCache("a")->getStringValue(), "old");
    EXPECT_EQ(fsBackupSet.findInPropCache("b"), nullptr);

    EXPECT_EQ(static_cast<PropCallBack&>(instance).getPropertiesCallbackUpdate("a", kWide, "x", kWide, false), 0);
    EXPECT_EQ(static_cast<PropCallBack&>(subclient).getPropertiesCallbackUpdate("a", 1, "y", 0, true), 0);
    EXPECT_EQ(static_cast<PropCallBack&>(subclient).getPropertiesCallbackUpdate("b", 1, "z", 0, true), 0);
    EXPECT_EQ(instance.findInPropCache("a")->getStringValue(), "x");  // replaced, not added after the old one
    EXPECT_EQ(instance.findInPropCache("a")->getType(), 5);
    EXPECT_EQ(instance.findInPropCache("a")->getAttribute(), 5);
    EXPECT_EQ(subclient.findInPropCache("a")->getStringValue(), "y");
    EXPECT_EQ(subclient.findInPropCache("b")->getStringValue(), "z");
    PropertiesList all;
    subclient.getProperties(all);
    EXPECT_EQ(all.size(), 2u);
}

TEST(EntityCallbacks, ContentCallbackFillsTheContentCache) {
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

class EntityCallbacksOnTheDatabase : public ServerDbTest {};

TEST_F(EntityCallbacksOnTheDatabase, InitAllReadsAnInstancesStoredContentAgain) {
    KZApplicationType agent;
    BackupSet backupSet;
    Subclient subclient;
    EXPECT_EQ(agent.initAll(nullptr), 0);
    EXPECT_EQ(backupSet.initAll(nullptr), 0);
    EXPECT_EQ(subclient.initAll(nullptr), 0);

    const int id = ContentRows::insertInstance("Instance001");
    ContentRows::insert(id, ContentRows::kFiles, 1, "/first");
    Instance instance(id);
    ASSERT_EQ(instance.initAll(nullptr), 0) << instance.getErrorString(-1);
    BackupContent files;
    instance.getFiles(1, files);
    EXPECT_EQ(files.size(), 1u);

    DBtran tran(true);
    ASSERT_TRUE(tran.isStarted());
    ContentRows::insert(id, ContentRows::kFiles, 1, "/second");
    instance.getFiles(1, files);
    EXPECT_EQ(files.size(), 1u);  // the cache answers until it is read again
    ASSERT_EQ(instance.initAll(&tran), 0);
    instance.getFiles(1, files);
    EXPECT_EQ(files.size(), 2u);
    EXPECT_TRUE(tran.isStarted());  // the caller's transaction stays open
    ASSERT_EQ(tran.rollbackTran(), 0);
    ASSERT_EQ(instance.initAll(nullptr), 0);
    instance.getFiles(1, files);
    EXPECT_EQ(files.size(), 1u);

    Instance missing(id + 1);
    EXPECT_EQ(missing.initAll(nullptr), kEntityNotFound);
}

TEST(EntityCallbacks, PropertyCaseFlagIsNeverCleared) {
    Subclient subclient;
    EXPECT_FALSE(subclient.isPropsCaseSensitive());
    subclient.setPropsCaseSensitive();
    subclient.setPropsCaseSensitive();
    EXPECT_TRUE(subclient.isPropsCaseSensitive());
}

TEST(EntityAssignment, SubclientPolicyCopiesItsBackupSet) {
    SubclientPolicy source(12), target(13);
    source.addToPropCache("p", 1, "v", 0);
    static_cast<SubclientPolicy&>(target) = source;
    unsigned long id = 0;
    target.getBackupSetId(id);
    EXPECT_EQ(id, 12u);
    EXPECT_NE(target.findInPropCache("p"), nullptr);
}

TEST(EntityAssignment, AssignmentRowsCopyWhatTheirBaseCopies) {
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

TEST(EntityTree, DocumentumInstanceHasOneCacheAndOneIdentity) {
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

TEST(EntityTree, ConstructorsHandTheIdToTheRoot) {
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

// A delete that does not reach the complete object frees an address inside
// it or leaves the entity's own state behind: the sanitizer build reports either.
TEST(EntityTree, DeletingThroughACacheReachesTheCompleteObject) {
    static_assert(std::has_virtual_destructor_v<ApplProperties>);
    static_assert(std::has_virtual_destructor_v<ApplBackupContent>);
    const std::string longText(64, 'x');

    MsXchgArchiverSubclient* archiver = new MsXchgArchiverSubclient(33);
    archiver->setSubclientName(longText);
    archiver->addToPropCache(longText, 1, longText, 0);
    ApplProperties* properties = archiver;
    EXPECT_NE(static_cast<void*>(properties), static_cast<void*>(archiver));  // a base inside the object
    delete properties;

    DocumentumInstance* documentum = new DocumentumInstance(21);
    documentum->setInstanceName(longText);
    BackupContent paths;
    paths.addToContent(longText);
    documentum->simpleAddToFiles(1, paths);
    ApplBackupContent* content = documentum;
    delete content;

    SnapshotVolSubclient* snapshot = new SnapshotVolSubclient(3);
    snapshot->setSubclientName(longText);
    delete static_cast<ApplBackupContent*>(snapshot);
}

}  // namespace entity_tree_test
