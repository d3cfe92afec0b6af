#pragma once
// A Unix file-system backup set on the browse Halvorn of BrowseFixture:
//   alpha (5): Linux File System (29), instance 31 "fs", backup set 41 "fsSet"
//   (the default one, modified at kSetModified) whose subclient policy is 51
//   subclients of 41:  101 default (content, filters, commands, backup times)
//                      102 member of the policy      103 decoupled from the policy
//                      104 command line              105 hidden
//                      106 deleted at kDeletedAt
//   subclient policy 51 "fsPolicy" (policy type 29) with subclient 201, whose filters the members inherit
//   storage policy 7 "spOne" is the data and index policy of 101

#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/EntityStore.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"

#include <string>

class SubclientFixture : public BrowseFixture {
protected:
    static constexpr uint32_t kLinuxFs = 29;
    static constexpr uint32_t kInstance = 31;
    static constexpr uint32_t kBackupSet = 41;
    static constexpr uint32_t kPolicySet = 51;
    static constexpr uint32_t kSetModified = 1700000500;
    static constexpr long kDeletedAt = 1700100000;
    static constexpr long kWritten = 1600000000;

    void SetUp() override {
        BrowseFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (29, 'Linux File System', 'Linux')");
        seedAgent(5, 29);
        seedInstance(31, "fs");
        seedBackupSet(41, "fsSet").status(8).modified(1700000500);
        seedBackupSet(51, "fsPolicy");
        seedStoragePolicy(7, "spOne");
        seedSubclient(5, 29, 31, 41, "default").id(101).status(8).dataPolicy(7).logPolicy(7);
        seedSubclient(5, 29, 31, 41, "member").id(102);
        seedSubclient(5, 29, 31, 41, "decoupled").id(103);
        seedSubclient(5, 29, 31, 41, "cmdline").id(104);
        seedSubclient(5, 29, 31, 41, "hidden").id(105);
        seedSubclient(5, 29, 31, 41, "deleted").id(106);
        seedSubclient(5, 1030, 31, 51, "policy").id(201);
        backupSetProperty(41, "Associated subclient Policy", "51");
        backupSetProperty(51, "SubclientPolicyjOVType", "29");
        // Writing its properties moved the backup set's time of change.
        sql("UPDATE APP_BackupSetName SET modified = 1700000500 WHERE id = 41");

        SubclientConf main(101);
        BackupContent files, tmp, cache;
        files.addToContent("/home");
        files.addToContent("/etc");
        tmp.addToContent("*.tmp");
        cache.addToContent("/home/cache");
        ASSERT_EQ(main.updateFiles(files), 0);
        ASSERT_EQ(main.updateFilters(2, tmp), 0);
        ASSERT_EQ(main.updateFilters(3, cache), 0);
        subclientProperty(101, "PreCommand:1", "prescan.sh");
        subclientProperty(101, "PostCommand:2", "post.sh");
        subclientProperty(101, "PreCommand:4", "snap.sh");
        subclientProperty(101, "BackupTime:1", "1700000000");
        subclientProperty(101, "BackupTime:2", "1700003600");
        subclientProperty(101, "PrePostOption", "5");
        subclientProperty(101, "UseMultipleStreamsWithinDrive", "1");
        subclientProperty(101, "MaxNumberOfStreams", "4");
        subclientProperty(101, "RPOMinutes", "15");
        subclientProperty(101, "RTOMinutes", "60");
        subclientProperty(101, "PrePostUserName", "backup-op");
        subclientProperty(101, "UsePrePostUser", "1");
        subclientProperty(101, "MiningUserPassword", "stored-form");
        subclientProperty(101, "SymbolicLinkContentAssociations", "/lnk\t/target/a\t/target/b");

        SubclientConf policy(201);
        BackupContent iso;
        iso.addToContent("*.iso");
        ASSERT_EQ(policy.updateFilters(2, iso), 0);
        subclientProperty(102, "SubclientPolicyId", "201");
        subclientProperty(102, "UseSCPFilters", "1");
        subclientProperty(103, "SubclientPolicyId", "201");
        subclientProperty(103, "Decouple SCP Content", "1");
        subclientProperty(104, "CommandLineSubclient", "1");

        Subclient hidden(105);
        ASSERT_EQ(hidden.setHidden(), 0);
        ASSERT_EQ(hidden.update(), 0);
        Subclient deleted(106);
        ASSERT_EQ(deleted.setDeleted(), 0);
        ASSERT_EQ(deleted.update(), 0);
        sql("UPDATE APP_SubClientProp SET attrVal = ?1 WHERE componentNameId = 106 AND attrName = ?2",
            {DbValue(static_cast<long long>(kDeletedAt)), DbValue(std::string(kSubclientDeletedTime))});
        // The properties date from long before the deletion.
        sql("UPDATE APP_SubClientProp SET created = ?1", {DbValue(static_cast<long long>(kWritten))});
    }

    template <class Entity>
    static void entityProperty(unsigned long id, const std::string& name, const std::string& value) {
        Entity entity(id);
        ASSERT_EQ(entity.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    }

    static void subclientProperty(unsigned long id, const std::string& name, const std::string& value) {
        entityProperty<Subclient>(id, name, value);
    }

    static void backupSetProperty(unsigned long id, const std::string& name, const std::string& value) {
        entityProperty<BackupSet>(id, name, value);
    }
};
