// The Documentum subclient's XML document of settings, sent through the
// property dispatcher with the commit item: what it stores and what it leaves.

#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientEdit.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "platform/password/KZPassword.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace documentum_properties_test {

constexpr uint32_t kDocumentum = 128, kRepoSet = 41;

Jov::IdName client(int64_t id) {
    Jov::IdName entity;
    entity.setint64(id, 1, 1);
    return entity;
}

Common::UserPassword account(const std::string& user, const std::string& password) {
    Common::UserPassword record;
    record.setstring(user, 1, 1);
    FkProtectedText protectedText;
    protectedText.value = password;
    record.setpstringobject(protectedText, 2, 5);
    return record;
}

class DocumentumPropertiesTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        seedBackupSet(kRepoSet, "repo").modified(kWeeklyTime);
        seedSubclient(5, 128, KZ_DEFAULT_INSTANCE_ID, 41, "docbase").dataPolicy(1).logPolicy(1);
        docbase = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'docbase'"));
    }

    // Sends `document` as the XML item of an edit of "docbase", then commits.
    bool write(const Jov::DocumentumSubclientProperties& document) {
        FkMessageBase::Initialize();
        std::string text;
        document.serialize(text, false);
        RequestItems items = agentItems(3, kDocumentum, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), kRepoSet)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), docbase)
            .text(itemId(Item::XmlText), text)
            .u32(itemId(Item::SubclientCommit), 0);
        return edited(send(items));
    }

    std::string stored(const std::string& name) const { return property(docbase, name); }

    uint32_t docbase = 0;
};

// A full-text index section with its user, its backup flag and one server.
Jov::Record34 ftiSection(int64_t useUser, bool backup) {
    Jov::Record34 fti;
    fti.setstring("pre-fti.sh", 1, 1);
    fti.setint64(useUser, 6, 12);
    fti.setObjectAccessor(account("dmadmin", "sealed-secret"), 5, 11);
    fti.setint64(backup ? 1 : 0, 3, 9);
    Jov::DocumentumFTI server;
    server.setObjectAccessor(client(7), 1, 1);
    server.setstring("index1", 2, 2);
    server.setliststring({"a b", "c+d"}, 3, 6);
    Jov::DocumentumFTI noClient;
    noClient.setstring("skipped", 2, 2);
    fti.setlistobject(std::vector<Jov::DocumentumFTI>{server, noClient}, 4, 10);
    return fti;
}

TEST_F(DocumentumPropertiesTest, StoresEverySectionInTheFormTheLookupReads) {
    Jov::DocumentumSubclientProperties document;
    document.setObjectAccessor(ftiSection(KZ_USE_IMPERSONATION, true), 1, 1);
    Jov::Record36 sa;
    sa.setstring("post-sa.sh", 2, 5);
    Jov::DocumentumSA area;
    area.setObjectAccessor(client(8), 1, 1);
    area.setstring("filestore_01", 2, 2);
    area.setstring("/data/fs01", 3, 6);
    sa.setlistobject(std::vector<Jov::DocumentumSA>{area}, 4, 10);
    document.setObjectAccessor(sa, 3, 3);
    Jov::Record35 db;
    db.setint64(1, 4, 10);
    db.setint64(2, 3, 9);
    db.setObjectAccessor(client(9), 11, 17);
    db.setint64(3, 12, 18);
    document.setObjectAccessor(db, 2, 2);
    Jov::Record40 storage;
    storage.setint64(3, 1, 1);
    storage.setint64(4, 2, 2);
    Jov::SAClientStreams streams;
    streams.setObjectAccessor(client(8), 1, 1);
    streams.setint64(2, 2, 2);
    storage.setlistobject(std::vector<Jov::SAClientStreams>{streams}, 4, 4);
    document.setObjectAccessor(storage, 4, 4);
    ASSERT_TRUE(write(document));

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"PreFtiBkpProcess", "pre-fti.sh"},
        {"UsePrePostFTIUser", "1"},
        {"PrePostFTIBkpUserName", "dmadmin"},
        {"FTI List", "7\tindex1\ta+1b;c+2d\n"},
        {"PostSABkpProcess", "post-sa.sh"},
        {"SA List", "8\tfilestore_01\t/data/fs01\n"},
        {"BackupMode", "2"},
        {"DBSqlClientId", "9"},
        {"DBNumberOfStreams", "3"},
        {"StoragePolicyId", "3"},
        {"Data Backup Streams", "4"},
        {"SA Streams", "8\t2\n"},
        {"BackupTime:1", "0"},
        {"BackupTime:2", "0"},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(stored(name), value) << name;
    EXPECT_NE(stored("BackupFTI"), "");
    EXPECT_NE(stored("BackupDB"), "");
    // The commit item seals the password before the writer stores it.
    const std::string password = stored("PrePostFTIBkpUserPassword");
    ASSERT_TRUE(KZPassword::isStoredForm(password.c_str())) << "not in the clear";
    char clear[64] = "";
    unsigned long capacity = sizeof clear;
    ASSERT_NE(KZPassword().decrypt(password.c_str(), clear, &capacity), 0);
    EXPECT_EQ(std::string(clear, capacity), "sealed-secret");

    // The same document again changes nothing and still succeeds.
    ASSERT_TRUE(write(document));
    EXPECT_EQ(stored("FTI List"), "7\tindex1\ta+1b;c+2d\n");
}

TEST_F(DocumentumPropertiesTest, ADatabaseSectionAloneLeavesTheOtherPartsAndTheReferenceTimes) {
    Jov::DocumentumSubclientProperties document;
    Jov::Record35 db;
    db.setstring("pre-db.sh", 1, 1);
    document.setObjectAccessor(db, 2, 2);
    ASSERT_TRUE(write(document));
    EXPECT_EQ(stored("PreDbBkpProcess"), "pre-db.sh");
    for (const char* untouched : {"PreFtiBkpProcess", "BackupFTI", "FTI List", "SA List", "BackupTime:1"})
        EXPECT_EQ(stored(untouched), "") << untouched;
}

TEST_F(DocumentumPropertiesTest, AUserOtherThanImpersonationLeavesTheStoredAccountAlone) {
    Jov::DocumentumSubclientProperties document;
    document.setObjectAccessor(ftiSection(0, true), 1, 1);
    ASSERT_TRUE(write(document));
    EXPECT_EQ(stored("UsePrePostFTIUser"), "");
    EXPECT_EQ(stored("PrePostFTIBkpUserName"), "");
    EXPECT_EQ(stored("PrePostFTIBkpUserPassword"), "");
}

TEST_F(DocumentumPropertiesTest, TurningABackupOffClearsItsListAndAddsNoReferenceTimes) {
    Jov::DocumentumSubclientProperties document;
    Jov::Record34 fti;
    fti.setint64(1, 3, 9);
    Jov::DocumentumFTI server;
    server.setObjectAccessor(client(7), 1, 1);
    server.setstring("index1", 2, 2);
    fti.setlistobject(std::vector<Jov::DocumentumFTI>{server}, 4, 10);
    document.setObjectAccessor(fti, 1, 1);
    ASSERT_TRUE(write(document));
    ASSERT_EQ(stored("FTI List"), "7\tindex1\t\n");
    sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName LIKE 'BackupTime:%'", {docbase});

    Jov::DocumentumSubclientProperties off;
    Jov::Record34 ftiOff;
    ftiOff.setint64(0, 3, 9);
    off.setObjectAccessor(ftiOff, 1, 1);
    ASSERT_TRUE(write(off));
    EXPECT_EQ(stored("FTI List"), "");
    EXPECT_EQ(stored("BackupTime:1"), "");
}

}  // namespace documentum_properties_test
