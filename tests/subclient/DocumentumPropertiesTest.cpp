// The Documentum subclient's XML document of settings, sent through the
// property dispatcher with the commit item: what it stores and what it leaves.

#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientEdit.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "platform/password/KZPassword.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace documentum_properties_test {

// Builds settings documents section by section, sends each as an edit of one seeded subclient and
// checks the properties stored for it. The helpers below fill records by numeric position, and the
// fixture serializes the document, wraps it in request items and sends them. The first tests read
// single properties back by name, while the later ones compare the complete text of an outcome:
// answer, changed rows, audit and alert records, and log. Documents sent within one test build on
// the rows left by the earlier ones, so their order matters. The outcome texts spell out row ids
// and the subclient id, so they also depend on what was seeded and written before.
constexpr uint32_t kDocumentum = 128, kRepoSet = 41;

// Names a client by its id alone, with no name filled in. The id turns up as the first column of
// the stored lists: client(7) becomes the leading 7 of the FTI list.
Jov::IdName client(int64_t id) {
    Jov::IdName entity;
    entity.setint64(id, 1, 1);
    return entity;
}

// The password goes in as clear text inside the protected wrapper, so a stored value that is no
// longer clear must have been sealed on the way through the dispatcher.
Common::UserPassword account(const std::string& user, const std::string& password) {
    Common::UserPassword record;
    record.setstring(user, 1, 1);
    // The password is not a plain string field: it has to be carried by this wrapper and set with
    // the call for protected strings, unlike the user name above.
    FkProtectedText protectedText;
    protectedText.value = password;
    record.setpstringobject(protectedText, 2, 5);
    return record;
}

// Every test starts from one backup set and one Documentum subclient, "docbase", with none of the
// properties checked here stored yet. Tests describe a document, pass it to write() or edit(), and
// read the result with stored() or compare the whole outcome.
class DocumentumPropertiesTest : public SubclientEditFixture {
protected:
    // Extends the shared fixture's set-up, which has to be called explicitly because GoogleTest
    // runs only the most derived override.
    void SetUp() override {
        SubclientEditFixture::SetUp();
        // The stored modified time equals the one that editWithXml sends, and the outcome texts
        // show the same value, 1700000000, in the reply.
        seedBackupSet(kRepoSet, "repo").modified(kWeeklyTime);
        // The literals 128 and 41 are the values of kDocumentum and kRepoSet and have to change
        // with them. Client 5, agent 128, instance 1 and set 41 reappear in the expected alerts.
        // The policy given here is not what the StoragePolicyId property reads: its first store is
        // reported as a change from 0, not from 1.
        seedSubclient(5, 128, KZ_DEFAULT_INSTANCE_ID, 41, "docbase").dataPolicy(1).logPolicy(1);
        // The id is looked up by name after seeding instead of being assumed. The outcome texts do
        // spell it out as 6, so seeding another subclient ahead of this one would change them.
        docbase = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'docbase'"));
    }

    // Sends `document` as the XML item of an edit of "docbase", then commits.
    bool write(const Jov::DocumentumSubclientProperties& document) { return edited(send(edit(document))); }
    // Serializes a typed document and hands the text on. It only builds the request and does not
    // send it, so a test can prepare the items first and measure the send alone.
    RequestItems edit(const Jov::DocumentumSubclientProperties& document) {
        // Comes before the serialization on every call. Tests that build several documents repeat
        // it without harm.
        FkMessageBase::Initialize();
        std::string text;
        document.serialize(text, false);
        // Shares the item layout with tests that send raw text, so a valid document and a
        // malformed one differ in nothing but the XML item.
        return editWithXml(text);
    }
    // Takes any text, including text that is no document at all, which a typed record could not
    // produce.
    RequestItems editWithXml(const std::string& text) {
        // Starts from the agent's common items; the chain below then names the set and the
        // subclient, adds the XML and ends with the commit item. Keep the commit last, since it
        // acts on the text that comes before it.
        RequestItems items = agentItems(3, kDocumentum, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), kRepoSet)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), docbase)
            .text(itemId(Item::XmlText), text)
            .u32(itemId(Item::SubclientCommit), 0);
        return items;
    }

    // Reads one property of "docbase" as text, numbers included, so the number 2 compares as "2".
    // The tests expect an empty string for a property that was never stored, which means an empty
    // result does not tell a missing row from a row with an empty value.
    std::string stored(const std::string& name) const { return property(docbase, name); }

    // Stays 0 until SetUp has read the seeded id, so requests must be built inside a test body.
    uint32_t docbase = 0;
};

// A full-text index section with its user, its backup flag and one server.
Jov::Record34 ftiSection(int64_t useUser, bool backup) {
    Jov::Record34 fti;
    fti.setstring("pre-fti.sh", 1, 1);
    // Decides whether the account set on the next line is stored. With KZ_USE_IMPERSONATION the
    // name and password are kept; with 0 they are left out.
    fti.setint64(useUser, 6, 12);
    // Sent whatever useUser is, so a test passing 0 shows that the writer itself passes over the
    // account, not that the account was missing from the document.
    fti.setObjectAccessor(account("dmadmin", "sealed-secret"), 5, 11);
    // The backup flag is always present in this section, as 1 or 0. A test that needs a section
    // without any flag has to build its own record.
    fti.setint64(backup ? 1 : 0, 3, 9);
    // Becomes one line of the stored list: client id, tab, index name, tab, values, newline.
    Jov::DocumentumFTI server;
    server.setObjectAccessor(client(7), 1, 1);
    server.setstring("index1", 2, 2);
    // A space and a plus sign inside the values exercise the escaping, and two values exercise the
    // separator. A space is stored as +1, a plus as +2 and the values are joined by a semicolon,
    // so this pair becomes a+1b;c+2d.
    server.setliststring({"a b", "c+d"}, 3, 6);
    // An entry with a name but no client is dropped from the stored list without failing the
    // request. Its name, "skipped", must not show up in the expected text.
    Jov::DocumentumFTI noClient;
    noClient.setstring("skipped", 2, 2);
    fti.setlistobject(std::vector<Jov::DocumentumFTI>{server, noClient}, 4, 10);
    return fti;
}

// Fills all four sections in one document, so the expected values also show that the sections do
// not overwrite each other. Positions count per record: the same pair of numbers can mean
// different things in two sections.
TEST_F(DocumentumPropertiesTest, StoresEverySectionInTheFormTheLookupReads) {
    Jov::DocumentumSubclientProperties document;
    // Position 1 of the document takes the FTI section; the database goes to 2, the SA section to
    // 3 and the storage section to 4.
    document.setObjectAccessor(ftiSection(KZ_USE_IMPERSONATION, true), 1, 1);
    // Carries no backup flag, unlike the FTI section, yet the list it sends is expected to be
    // stored.
    Jov::Record36 sa;
    sa.setstring("post-sa.sh", 2, 5);
    // Stored as client id, name and path separated by tabs and closed by a newline, here 8,
    // filestore_01 and /data/fs01.
    Jov::DocumentumSA area;
    area.setObjectAccessor(client(8), 1, 1);
    area.setstring("filestore_01", 2, 2);
    area.setstring("/data/fs01", 3, 6);
    sa.setlistobject(std::vector<Jov::DocumentumSA>{area}, 4, 10);
    document.setObjectAccessor(sa, 3, 3);
    Jov::Record35 db;
    // Ends up as BackupDB. In this section the flag sits at 4, 10, while the FTI and SA sections
    // keep theirs at 3, 9.
    db.setint64(1, 4, 10);
    // Ends up as BackupMode with the value 2. The position is the one that holds the on/off flag
    // in the FTI and SA sections, so do not copy a line between sections unchecked.
    db.setint64(2, 3, 9);
    // Only the id of this client is stored, as DBSqlClientId 9.
    db.setObjectAccessor(client(9), 11, 17);
    db.setint64(3, 12, 18);
    document.setObjectAccessor(db, 2, 2);
    Jov::Record40 storage;
    // Becomes StoragePolicyId 3, and the 4 on the next line becomes Data Backup Streams. Distinct
    // numbers make a swapped pair visible.
    storage.setint64(3, 1, 1);
    storage.setint64(4, 2, 2);
    // Pairs a client with its number of streams; client 8 with 2 streams is stored as 8, a tab, 2
    // and a newline.
    Jov::SAClientStreams streams;
    streams.setObjectAccessor(client(8), 1, 1);
    streams.setint64(2, 2, 2);
    storage.setlistobject(std::vector<Jov::SAClientStreams>{streams}, 4, 4);
    document.setObjectAccessor(storage, 4, 4);
    // Stops the test at once on a refused edit, since every comparison below would otherwise fail
    // for the same reason.
    ASSERT_TRUE(write(document));

    // Property names exactly as stored, spaces and colons included, with the text each must hold.
    // The two BackupTime rows at 0 come on top of what the document says: they are the reference
    // times added because a backup was turned on.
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
    // Only asks that the two backup flags have been stored; the later outcome texts pin the flag's
    // value, for example BackupFTI with 1.
    EXPECT_NE(stored("BackupFTI"), "");
    EXPECT_NE(stored("BackupDB"), "");
    // The commit item seals the password before the writer stores it.
    const std::string password = stored("PrePostFTIBkpUserPassword");
    // Has to hold before decrypting, so the test ends here if the value is not in stored form.
    ASSERT_TRUE(KZPassword::isStoredForm(password.c_str())) << "not in the clear";
    char clear[64] = "";
    // Goes in as the size of the buffer and comes back as the length of the clear text, which is
    // why the comparison below builds its string from it.
    unsigned long capacity = sizeof clear;
    // A result other than zero means success here. The assertion guards the buffer and the length,
    // which are used right after it.
    ASSERT_NE(KZPassword().decrypt(password.c_str(), clear, &capacity), 0);
    EXPECT_EQ(std::string(clear, capacity), "sealed-secret");

    // The same document again changes nothing and still succeeds.
    ASSERT_TRUE(write(document));
    // The list is replaced or left as it is, never appended to: a second write must not double the
    // line.
    EXPECT_EQ(stored("FTI List"), "7\tindex1\ta+1b;c+2d\n");
}

// A section that is absent from the document leaves its part untouched, and a present section
// stores only the fields it was given. Here that is one script name and no backup flag, so no
// reference times may appear either.
TEST_F(DocumentumPropertiesTest, ADatabaseSectionAloneLeavesTheOtherPartsAndTheReferenceTimes) {
    Jov::DocumentumSubclientProperties document;
    Jov::Record35 db;
    db.setstring("pre-db.sh", 1, 1);
    document.setObjectAccessor(db, 2, 2);
    ASSERT_TRUE(write(document));
    EXPECT_EQ(stored("PreDbBkpProcess"), "pre-db.sh");
    // Stands for all parts of the absent sections: a script, a flag, both lists and one reference
    // time. The outcomes further down show BackupTime:1 and BackupTime:2 being written together.
    for (const char* untouched : {"PreFtiBkpProcess", "BackupFTI", "FTI List", "SA List", "BackupTime:1"})
        EXPECT_EQ(stored(untouched), "") << untouched;
}

// Starts with no account stored and sends a complete one together with the user setting 0. Neither
// the setting nor the name nor the password may appear, although the edit itself succeeds.
TEST_F(DocumentumPropertiesTest, AUserOtherThanImpersonationLeavesTheStoredAccountAlone) {
    Jov::DocumentumSubclientProperties document;
    document.setObjectAccessor(ftiSection(0, true), 1, 1);
    ASSERT_TRUE(write(document));
    EXPECT_EQ(stored("UsePrePostFTIUser"), "");
    EXPECT_EQ(stored("PrePostFTIBkpUserName"), "");
    EXPECT_EQ(stored("PrePostFTIBkpUserPassword"), "");
}

// Works in two steps: the first document turns the FTI backup on with one server, the second turns
// it off without mentioning the list. Only the flag in the second one can be what empties the
// list.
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
    // No values were set for the server, so the third column is empty but its tab remains. The
    // check also proves there is a list to clear in the next step.
    ASSERT_EQ(stored("FTI List"), "7\tindex1\t\n");
    // Turning the backup on added the reference times. They are deleted here so that a BackupTime
    // row found at the end could only come from turning it off.
    sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName LIKE 'BackupTime:%'", {docbase});

    Jov::DocumentumSubclientProperties off;
    Jov::Record34 ftiOff;
    // An explicit 0 is not the same as leaving the flag out: 0 clears the list, while a section
    // without the flag keeps it.
    ftiOff.setint64(0, 3, 9);
    off.setObjectAccessor(ftiOff, 1, 1);
    ASSERT_TRUE(write(off));
    // Clearing may leave a row with an empty value instead of removing it, as the SA List row in
    // the step outcomes below shows. Both read back as an empty string.
    EXPECT_EQ(stored("FTI List"), "");
    EXPECT_EQ(stored("BackupTime:1"), "");
}

// A section that does not send its backup flag, on or off, leaves the list
// of the part as stored.
TEST_F(DocumentumPropertiesTest, ASectionWithoutItsBackupFlagLeavesItsList) {
    Jov::DocumentumSubclientProperties document;
    document.setObjectAccessor(ftiSection(0, true), 1, 1);
    ASSERT_TRUE(write(document));
    // Makes sure the list exists first; otherwise its absence from the changed rows below would
    // prove nothing.
    ASSERT_EQ(stored("FTI List"), "7\tindex1\ta+1b;c+2d\n");
    Jov::DocumentumSubclientProperties preOnly;
    Jov::Record34 fti;
    // The only field of the second document. It differs from the stored "pre-fti.sh", so exactly
    // one property has something to change.
    fti.setstring("pre-fti-2.sh", 1, 1);
    preOnly.setObjectAccessor(fti, 1, 1);
    const auto [answer, outcome] = whole([&] { return send(edit(preOnly)); });
    // A changed property keeps its old row, now with a modified time, and gets a new row with the
    // new value: id 1 is closed and id 6 added. FTI List and BackupFTI are missing from the rows,
    // which is the point of the test. The message behind 0x530001B9 words each change as an
    // instance name whatever the property, so read the bracketed values, not the wording.
    EXPECT_EQ(outcome, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00repo\x00
  2013 SubclientEntry: \x06\x00\x00\x00docbase\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=PreFtiBkpProcess attrType=1 attrVal=pre-fti.sh created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=PreFtiBkpProcess attrType=1 attrVal=pre-fti.sh created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=PreFtiBkpProcess attrType=1 attrVal=pre-fti-2.sh created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docbase)
  messageId=0x530001B9 text=Instance name changed from [pre-fti.sh] to [pre-fti-2.sh]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=128 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Instance name changed from [pre-fti.sh] to [pre-fti-2.sh]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=pre-fti.sh
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=pre-fti-2.sh
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [128] user [1] [Instance name changed from [pre-fti.sh] to [pre-fti-2.sh]]
)");
}

// The FTI and SA backups switched in turn, the reference times cleared
// before each: only a part turned on while the other part's backup is off
// starts the subclient from full backups.
TEST_F(DocumentumPropertiesTest, APartTurnedOnBesideTheOtherAddsNoReferenceTimes) {
    // Builds, but does not send, a document whose one section holds nothing except its backup
    // flag. Section 1 is FTI and any other number gives SA; the number matches the position that
    // the section takes in the document.
    auto backup = [this](uint32_t section, bool on) {
        Jov::DocumentumSubclientProperties document;
        if (section == 1) {
            Jov::Record34 fti;
            fti.setint64(on ? 1 : 0, 3, 9);
            document.setObjectAccessor(fti, 1, 1);
        } else {
            // The SA flag uses the same position in its record as the FTI flag, so the two
            // branches differ only in record type and place in the document.
            Jov::Record36 sa;
            sa.setint64(on ? 1 : 0, 3, 9);
            document.setObjectAccessor(sa, 3, 3);
        }
        return edit(document);
    };
    // The steps depend on their order. SA goes on while FTI has no flag, which counts as off, so
    // both reference times are added. FTI then goes on beside SA, SA goes off, and SA returns
    // beside FTI, none of which adds them. Turning SA off also stores an empty SA List. Error
    // 524289 is logged when a flag is read that has no row yet, so it appears in the first two
    // steps only.
    const struct {
        const char* what;
        uint32_t section;
        bool on;
        const char* outcome;
    } steps[] = {
        {"the SA backup on while the FTI backup is off", 3, true, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00repo\x00
  2013 SubclientEntry: \x06\x00\x00\x00docbase\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docbase)
  messageId=0x530001B9 text=Instance name changed from [0] to [1]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=128 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Instance name changed from [0] to [1]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=1
log:
error EvSubClient::setDocumentumSubclientProperties: Error [524289] returned from getSkipSABackup.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [128] user [1] [Instance name changed from [0] to [1]]
)"},
        {"the FTI backup on beside the SA backup", 1, true, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00repo\x00
  2013 SubclientEntry: \x06\x00\x00\x00docbase\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=4 componentNameId=6 attrName=BackupFTI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docbase)
  messageId=0x530001B9 text=Instance name changed from [0] to [1]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=128 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Instance name changed from [0] to [1]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=1
log:
error EvSubClient::setDocumentumSubclientProperties: Error [524289] returned from getSkipFtiBackup.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [128] user [1] [Instance name changed from [0] to [1]]
)"},
        {"the SA backup off", 3, false, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00repo\x00
  2013 SubclientEntry: \x06\x00\x00\x00docbase\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=1 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupSA attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=SA List attrType=1 attrVal= created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docbase)
  messageId=0x530001B9 text=Instance name changed from [1] to [0]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=128 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Instance name changed from [1] to [0]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [128] user [1] [Instance name changed from [1] to [0]]
)"},
        {"the SA backup on again beside the FTI backup", 3, true, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00repo\x00
  2013 SubclientEntry: \x06\x00\x00\x00docbase\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=5 componentNameId=6 attrName=BackupSA attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=BackupSA attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=BackupSA attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docbase)
  messageId=0x530001B9 text=Instance name changed from [0] to [1]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=128 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Instance name changed from [0] to [1]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [128] user [1] [Instance name changed from [0] to [1]]
)"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Runs before the outcome is measured, so the deletion itself does not show among the
        // changed rows. Ids of deleted rows are not given out again: the first step adds ids 1 to
        // 3, the times 2 and 3 are deleted, and the next step still starts at 4.
        sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName LIKE 'BackupTime:%'", {docbase});
        const RequestItems items = backup(step.section, step.on);
        // Only the text half of the result is compared; it already includes the answer, so the
        // answer object is not needed.
        EXPECT_EQ(whole([&] { return send(items); }).second, step.outcome);
    }
}

// Each document in turn on the world the earlier ones left, its whole
// outcome compared: the answer, the rows it changed and its records.
TEST_F(DocumentumPropertiesTest, EachDocumentsWholeOutcome) {
    // One request with its expected outcome. Entries that name no table leave the last field null,
    // and then nothing is refused.
    struct Case {
        const char* what;
        // A function and not a finished request, so each document is built when its turn comes in
        // the loop.
        std::function<RequestItems()> request;
        const char* outcome;
        const char* refusedTable = nullptr;  // its first write refused during the run
    };
    // Turns a function that fills the storage section into a request builder, which spares each
    // case the code around the section.
    auto storage = [this](std::function<void(Jov::Record40&)> fill) {
        // The filler is captured by copy because the returned builder is called long after this
        // function's parameter is gone.
        return [this, fill] {
            Jov::DocumentumSubclientProperties document;
            Jov::Record40 section;
            fill(section);
            document.setObjectAccessor(section, 4, 4);
            return edit(document);
        };
    };
    // The second case relies on the data streams and the stream list stored by the first. The last
    // two must leave no rows and no records: one fails while storing and the other before anything
    // is decoded, and both report that all changes were rolled back.
    const Case cases[] = {
        {"a storage section with its stream list", storage([](Jov::Record40& section) {
             section.setint64(3, 1, 1);
             section.setint64(4, 2, 2);
             Jov::SAClientStreams streams;
             streams.setObjectAccessor(client(8), 1, 1);
             streams.setint64(2, 2, 2);
             // The list is stored as a row but brings no audit or alert line of its own. Only the
             // two numbers are reported, as 0 to 3 and 0 to 4.
             section.setlistobject(std::vector<Jov::SAClientStreams>{streams}, 4, 4);
         }),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00repo\x00
  2013 SubclientEntry: \x06\x00\x00\x00docbase\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=StoragePolicyId attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Data Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=SA Streams attrType=1 attrVal=8\t2\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docbase)
  messageId=0x530001B9 text=Instance name changed from [0] to [3]
  messageId=0x530001B9 text=Instance name changed from [0] to [4]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=128 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Instance name changed from [0] to [3]\nInstance name changed from [0] to [4]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=3
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=2 text=4
log:
error EvSubClient::setDocumentumSubclientProperties: Error [524289] returned from getStroragePolicyId.
error EvSubClient::setDocumentumSubclientProperties: Error [524289] returned from getDataBkpStream.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [128] user [1] [Instance name changed from [0] to [3]; Instance name changed from [0] to [4]]
)"},
        {"a storage section without its stream list keeps the stored streams", storage([](Jov::Record40& section) {
             // Repeats the 4 stored by the first case, so it produces no row and no message. The
             // other three values are new and take ids 4, 5 and 6.
             section.setint64(4, 2, 2);
             // Stored as Log Backup Streams; the 50 and the 1 on the lines below become
             // DataThreshold and DataThresholdBool.
             section.setint64(2, 3, 3);
             section.setint64(50, 6, 6);
             section.setint64(1, 5, 5);
         }),
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00repo\x00
  2013 SubclientEntry: \x06\x00\x00\x00docbase\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=4 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=DataThreshold attrType=7 attrVal=50 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=DataThresholdBool attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docbase)
  messageId=0x530001B9 text=Instance name changed from [0] to [2]
  messageId=0x530001B9 text=Instance name changed from [0] to [50]
  messageId=0x530001B9 text=Instance name changed from [0] to [1]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=128 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Instance name changed from [0] to [2]\nInstance name changed from [0] to [50]\nInstance name changed from [0] to [1]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=2 text=50
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=3 text=1
log:
error EvSubClient::setDocumentumSubclientProperties: Error [524289] returned from getLogBkpStream.
error EvSubClient::setDocumentumSubclientProperties: Error [524289] returned from getDataThreshold.
error EvSubClient::setDocumentumSubclientProperties: Error [524289] returned from getDataThresholdBool.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [128] user [1] [Instance name changed from [0] to [2]; Instance name changed from [0] to [50]; Instance name changed from [0] to [1]]
)"},
        {"a storage section whose write is refused", storage([](Jov::Record40& section) { section.setint64(6, 2, 2); }),
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::setDocumentumSubclientProperties: Error [19] returned from setDataBkpStream.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)",
         "APP_SubClientProp"},
        {"a document that does not decode", [this] { return editWithXml("<not a document"); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to preprocess the xml for password for DocumentumSubclientProperties
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
    };
    std::string outcomes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built ahead of the snapshot and the refusal, so that nothing but the send falls between
        // them and the comparison.
        const RequestItems items = c.request();
        const RowSnapshot before = RowSnapshot::take();
        // Empty for most cases. An optional lets the refusal begin after the snapshot and end at a
        // chosen point instead of at the end of the loop body.
        std::optional<FailingWrite> refused;
        if (c.refusedTable) refused.emplace(c.refusedTable, 1);
        // Yields the answer as well as the text; both are used here, since the outcome is checked
        // in two ways.
        auto [answer, outcome] = whole([&] { return send(items); });
        outcomes += outcome;
        // Ends the refusal before the second snapshot is taken and before the next case runs, so
        // it covers the send alone.
        refused.reset();
        // Composes the outcome a second time from the answer and the difference between the two
        // snapshots, and checks it per case, so a failure is reported under the case's own name.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
    // The texts of the four cases joined in order; each ends with a newline, so no separator is
    // needed. It repeats the expected texts above, so a change to one case has to be made in both
    // places.
    EXPECT_EQ(outcomes, R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00repo\x00
  2013 SubclientEntry: \x06\x00\x00\x00docbase\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=1 componentNameId=6 attrName=StoragePolicyId attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Data Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=SA Streams attrType=1 attrVal=8\t2\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docbase)
  messageId=0x530001B9 text=Instance name changed from [0] to [3]
  messageId=0x530001B9 text=Instance name changed from [0] to [4]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=128 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Instance name changed from [0] to [3]\nInstance name changed from [0] to [4]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=3
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=2 text=4
log:
error EvSubClient::setDocumentumSubclientProperties: Error [524289] returned from getStroragePolicyId.
error EvSubClient::setDocumentumSubclientProperties: Error [524289] returned from getDataBkpStream.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [128] user [1] [Instance name changed from [0] to [3]; Instance name changed from [0] to [4]]
answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: )\x00\x00\x00repo\x00
  2013 SubclientEntry: \x06\x00\x00\x00docbase\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=4 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=DataThreshold attrType=7 attrVal=50 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=DataThresholdBool attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D3 text=0x550000D3 (docbase)
  messageId=0x530001B9 text=Instance name changed from [0] to [2]
  messageId=0x530001B9 text=Instance name changed from [0] to [50]
  messageId=0x530001B9 text=Instance name changed from [0] to [1]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=128 instanceId=1 backupsetId=41 subclientId=6 whomId=1 comments=Instance name changed from [0] to [2]\nInstance name changed from [0] to [50]\nInstance name changed from [0] to [1]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=2 text=50
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=3 text=1
log:
error EvSubClient::setDocumentumSubclientProperties: Error [524289] returned from getLogBkpStream.
error EvSubClient::setDocumentumSubclientProperties: Error [524289] returned from getDataThreshold.
error EvSubClient::setDocumentumSubclientProperties: Error [524289] returned from getDataThresholdBool.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [128] user [1] [Instance name changed from [0] to [2]; Instance name changed from [0] to [50]; Instance name changed from [0] to [1]]
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::setDocumentumSubclientProperties: Error [19] returned from setDataBkpStream.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to preprocess the xml for password for DocumentumSubclientProperties
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)");
}

}  // namespace documentum_properties_test
