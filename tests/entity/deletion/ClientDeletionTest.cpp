/*
 * Drives the onControlClient request handler, and in two tests the deleteClient method directly,
 * against a seeded database, and checks the reply, the changed rows, the recorded events and the
 * log. The fixture gives clients alpha (5) and beta (6) rows of the same kinds and marks alpha
 * alone, so a test can delete alpha, see beta refused, or mark beta itself. A test usually takes a
 * row snapshot, sends a request, and compares the answer and changes as one text. Those texts hold
 * exact row ids, so they depend on the seeding order. Later tests repeat a request with one read
 * denied or one write refused per run, and pin down which failures stop the work.
 */
#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "platform/event/MessageCatalogue.h"
#include "platform/log/EvDebug.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/support/DeletionFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace client_deletion_test {

using Statuses = std::vector<std::pair<uint32_t, std::string>>;

// Gives the reply text for a message that takes no arguments, for use in the expected status
// lists. The expected outcomes spell the same sentences out in full, so a change of wording in the
// catalogue has to be carried into those raw strings as well; the status checks alone would follow
// it by themselves.
std::string text(unsigned long messageId) { return MessageCatalogue::render(messageId, ArgumentInfo()); }

// The item ids from which the requests in these tests are built: a client item names a client, and
// the operation item says what is to be done with the clients named. In these tests an operation
// value of 2 asks for a deletion and 37 for a reconfiguration.
const uint32_t kClientItem = itemId(Item::ClientEntry), kOperationItem = itemId(Item::Operation);

// Builds a deletion request as a flat list, the client items in the order given and then the
// operation. {kAlpha, kBeta} gives client 5, client 6, operation 2. The order of the ids matters
// to callers, because the clients are deleted and committed in turn. An empty list would give a
// request with an operation and no client.
RequestItems deleteClients(std::vector<unsigned long> clients) {
    RequestItems items;
    // The same item id is repeated for a further client; there is no single item that holds a
    // list. Nothing is filtered here, so an id of 0 or of a client that cannot be deleted goes
    // into the request unchanged, which the refusal cases need.
    for (unsigned long client : clients) items.u32(kClientItem, client);
    // The operation has to be in the request for anything to happen: the case "client items only"
    // leaves it out and gets no reply, no changed row and no log line.
    items.u32(kOperationItem, 2);
    return items;
}

// Both clients have the client platform and rows of their own in the tables
// a client's deletion cleans; alpha is marked for deletion.
class ClientDeletionTest : public DeletionFixture {
protected:
    // Leaves alpha ready to be deleted and beta one step short of it. Both clients get the same
    // kinds of rows, so a clean-up that forgets its client condition takes beta's rows too and
    // shows up in the comparison.
    void SetUp() override {
        // The base set-up has to come first. The clients themselves, their agents, subclients,
        // archive files and agent properties are not inserted here, yet the tests count them, so
        // they come from the base fixture.
        DeletionFixture::SetUp();
        for (unsigned long client : {kAlpha, kBeta}) {
            // Platform type 4 is the one that mark() names in its "Deleted Platform:4" property;
            // the two have to agree for the deletion to find its mark. With this as the client's
            // one platform the deletion takes the client record too, while a second platform keeps
            // the record.
            sql("INSERT INTO APP_Platform (clientId, platformType, install_dir) VALUES (?1, 4, '/opt')", {client});
            // An association refers to an entity by a type and an id, here type 2009 with the
            // client's id. The user association added in the clean-up test uses the same 2009 with
            // id 5, so both point at alpha.
            sql("INSERT INTO UMGroupAssociation (groupId, type1, id1) VALUES (3, 2009, ?1)", {client});
            sql("INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (?1, 1)", {client});
            sql("INSERT INTO PatchUpdateAgentInfo (clientId, cachePath) VALUES (?1, '/cache')", {client});
        }
        // Alpha stands on both sides of the mapping and beta on one. Deleting alpha has to remove
        // (5, 9) through the first column and (9, 5) through the second, and leave (6, 9), which
        // shares the id 9 with both of alpha's rows. A clean-up that looked at one column alone
        // would leave a row that rowsOf() counts.
        sql("INSERT INTO APP_VMToPMMap (VMClientId, PMClientId) VALUES (5, 9), (9, 5), (6, 9)");
        // Beta is deliberately left unmarked, because several tests need a client that is refused
        // for that reason. This is the first client property written, so it has id 1 in the
        // expected rows; a later mark(kBeta) gets id 2.
        mark(kAlpha);
    }

    // Writes the mark straight into the property table and not through a handler, so the deletion
    // can be tested without the step that normally sets it. The row gives no times, which is why
    // the expected texts show created=0 for it, where properties written by the application show a
    // masked time.
    void mark(unsigned long client) {
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal) VALUES (?1, 'Deleted "
            "Platform:4', 7, '1')",
            {client});
    }

    // Counts a client's rows over eight tables as one number, so 0 means that none of them kept a
    // row. After SetUp alpha has 25: 1 client, 16 subclients, 2 agents, 1 platform, 1 group
    // association, 1 package, 1 patch record and 2 mappings. Client properties, agent properties,
    // archive files and patchInfo rows are not in the sum; tests that care about those check them
    // by the row changes or by a query of their own.
    static long long rowsOf(unsigned long client) {
        // The one bound id is used in every subquery through ?1. COUNT gives 0 and not NULL for a
        // client without rows, so the sum stays a number after the client is gone. The mapping
        // condition uses OR, so a row that named the client on both sides would count once.
        return number(
            "SELECT (SELECT COUNT(*) FROM APP_Client WHERE id = ?1) + (SELECT COUNT(*) FROM APP_Application "
            "WHERE clientId = ?1) + (SELECT COUNT(*) FROM APP_JOVName WHERE clientId = ?1) + (SELECT "
            "COUNT(*) FROM APP_Platform WHERE clientId = ?1) + (SELECT COUNT(*) FROM UMGroupAssociation "
            "WHERE id1 = ?1) + (SELECT COUNT(*) FROM simInstalledPackages WHERE ClientId = ?1) + (SELECT "
            "COUNT(*) FROM PatchUpdateAgentInfo WHERE clientId = ?1) + (SELECT COUNT(*) FROM APP_VMToPMMap "
            "WHERE VMClientId = ?1 OR PMClientId = ?1)",
            {client});
    }
};

// The rows and records of alpha deleted whole.
const std::string kAlphaDeletedRows = R"(rows:
- APP_Application id=2000 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2010 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2011 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2020 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2021 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2030 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2031 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2040 clientId=5 appTypeId=22 instance=1 backupSet=204 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2041 clientId=5 appTypeId=22 instance=1 backupSet=204 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2050 clientId=5 appTypeId=22 instance=1 backupSet=205 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2051 clientId=5 appTypeId=22 instance=1 backupSet=205 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2060 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2061 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2070 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2071 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=5 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=0 modified=0 hjpId=0
- APP_EntityContent id=1 ownerKind=4 ownerId=2000 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=10 ownerKind=4 ownerId=2041 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=11 ownerKind=4 ownerId=2050 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=12 ownerKind=4 ownerId=2051 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=13 ownerKind=4 ownerId=2060 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=14 ownerKind=4 ownerId=2061 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=15 ownerKind=4 ownerId=2070 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=16 ownerKind=4 ownerId=2071 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=3 ownerKind=4 ownerId=2010 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=2011 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=5 ownerKind=4 ownerId=2020 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=6 ownerKind=4 ownerId=2021 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=7 ownerKind=4 ownerId=2030 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=8 ownerKind=4 ownerId=2031 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=9 ownerKind=4 ownerId=2040 contentKind=0 contentType=1 path=/data modified=0
- APP_JOVName id=1 clientId=5 appTypeId=33 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVName id=2 clientId=5 appTypeId=22 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=0 hjpId=0
- APP_JOVProp id=2 componentNameId=2 attrName=UserDescription attrType=1 attrVal=agent 1 created=<time> modified=0 hjpId=0
- APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=2 attrName=UserDescription attrType=1 attrVal=agent 1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
- APP_Platform clientId=5 platformType=4 install_dir=/opt refTime=0
- APP_SubClientProp id=1 componentNameId=2000 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=10 componentNameId=2041 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=11 componentNameId=2050 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=12 componentNameId=2051 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=13 componentNameId=2060 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=14 componentNameId=2061 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=15 componentNameId=2070 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=16 componentNameId=2071 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=2001 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=2010 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=2011 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=2020 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=6 componentNameId=2021 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=7 componentNameId=2030 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=2031 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=9 componentNameId=2040 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_VMToPMMap VMClientId=5 PMClientId=9
- APP_VMToPMMap VMClientId=9 PMClientId=5
- PatchUpdateAgentInfo id=1 clientId=5 isLocalDrive=0 cachePath=/cache username= passwd= isEnabled=0 autoSyncWithOQ=0 inSyncWithOQ=0 isDeleted=0 packageStatus=0 SWSharePath=
- UMGroupAssociation groupId=3 type1=2009 id1=5 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 flag=0
- archFile id=2000 halvornId=2 appId=2000 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2001 halvornId=2 appId=2001 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2010 halvornId=2 appId=2010 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2011 halvornId=2 appId=2011 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2020 halvornId=2 appId=2020 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2021 halvornId=2 appId=2021 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2030 halvornId=2 appId=2030 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2031 halvornId=2 appId=2031 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2040 halvornId=2 appId=2040 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2041 halvornId=2 appId=2041 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2050 halvornId=2 appId=2050 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2051 halvornId=2 appId=2051 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2060 halvornId=2 appId=2060 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2061 halvornId=2 appId=2061 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2070 halvornId=2 appId=2070 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2071 halvornId=2 appId=2071 jobId=0 archGroupId=0 fileType=0 cTime=0
- patchInfo ClientId=5 AppTypeId=22
- patchInfo ClientId=5 AppTypeId=33
- simInstalledPackages id=1 ClientId=5 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records:
event severity=1 messageId=0x2300001E detail2=256 text=The client [alpha] was deleted.
)";

// Deletes a client whose single platform goes, so the client record and its dependent rows go as
// well. The same result is checked in two ways: the full text of changes shows exactly what went,
// and the counts and the search for beta's id state the rule in a form that survives a change of
// the seeded columns.
TEST_F(ClientDeletionTest, RemovesOnlyTheClientsRows) {
    // Taken before the request, because beta's total is compared with itself and not with a fixed
    // number: whatever the base fixture seeds for beta, none of it may change.
    const long long betaRows = rowsOf(kBeta);
    // The snapshot must come after the seeding and before the request. Rows inserted after it
    // would appear as changes made by the deletion.
    RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer = controlAnswer("onControlClient", deleteClients({kAlpha}));
    // Success is a single status of 1 with an empty text; a failure is a status of 0 with a
    // reason. One entry is expected for the whole request.
    EXPECT_EQ(statuses(answer.reply), (Statuses{{1, ""}}));
    // The changes are kept in a variable because they are used three times: for the expected text,
    // for the failure message below and for the search through the removed rows.
    RowChanges changes = before.changesTo(RowSnapshot::take());
    // The status line of a success ends in a blank, since the empty reply text follows the colon.
    // That blank is part of the raw string, so an editor that strips trailing blanks breaks this
    // comparison. The rest of the text is shared with the test in which alpha is deleted before
    // beta is refused.
    EXPECT_EQ(outcome(answer, changes), R"(answer: legacy, result 0
status code 1 request 0x4D: 
)" + kAlphaDeletedRows);
    // Goes from 25 to 0. The changes are printed on failure, so the table that kept a row can be
    // found from the message.
    EXPECT_EQ(rowsOf(kAlpha), 0) << changes.describe();
    EXPECT_EQ(rowsOf(kBeta), betaRows);
    // Beta keeps its 16 subclients, the same number that alpha has just lost: eight backup sets
    // with a default and a data subclient in each.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE clientId = 6"), 16);
    // The mark is a client property, which rowsOf() does not count, so it is checked here. Once
    // the client record goes, the mark has to go with it.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientProp WHERE componentNameId = 5"), 0);
    // Goes through the removed rows of each changed table and looks for beta's id in the printed
    // form of the row. This catches a row of beta even in a table that rowsOf() leaves out, such
    // as patchInfo.
    for (const std::string& table : changes.tables())
        for (const std::string& row : changes.removedFrom(table)) {
            // The blank after the 6 ends the number, so that an id such as 60 or 61 is not taken
            // for beta.
            EXPECT_EQ(row.find("clientId=6 "), std::string::npos) << table << ": " << row;
            // Column names differ in case between tables: simInstalledPackages and patchInfo print
            // ClientId where others print clientId, and find() is case-sensitive. This form also
            // matches inside VMClientId=6, so a lost mapping of beta would be seen too.
            EXPECT_EQ(row.find("ClientId=6 "), std::string::npos) << table << ": " << row;
        }
    // Comparing the whole list shows that one event was recorded and no second one. The line holds
    // the severity, the message id in hex without its 0x, two detail numbers and the rendered
    // text; the outcome text above leaves the detail of 0 out.
    EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                    "1 2300001E 0 256 The client [alpha] was deleted.",
                                }));
}

// A client that still has another platform loses its agents, subclients and the deleted platform,
// but keeps its record. What belongs to the client as a whole also stays: the mark, the group
// association, the package, patch and mapping rows are missing from the expected changes. The
// event still says that the client was deleted.
TEST_F(ClientDeletionTest, AnotherPlatformKeepsTheClientRecord) {
    // The second platform is inserted before the snapshot, so it is part of the starting state and
    // does not show up as a change. Its type differs from the marked 4, and that is what makes the
    // deletion keep the record.
    sql("INSERT INTO APP_Platform (clientId, platformType, install_dir) VALUES (5, 2, '/media')");
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer = controlAnswer("onControlClient", deleteClients({kAlpha}));
    EXPECT_EQ(statuses(answer.reply), (Statuses{{1, ""}}));
    // The client record appears as a removed and an added line, which is how an update is shown.
    // The two lines differ in clientDescription alone, NULL before and empty after. So the record
    // is written in this case too, and a write refused there can still fail the deletion of a
    // platform.
    EXPECT_EQ(outcome(answer, before.changesTo(RowSnapshot::take())), R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2000 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2010 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2011 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2020 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2021 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2030 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2031 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2040 clientId=5 appTypeId=22 instance=1 backupSet=204 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2041 clientId=5 appTypeId=22 instance=1 backupSet=204 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2050 clientId=5 appTypeId=22 instance=1 backupSet=205 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2051 clientId=5 appTypeId=22 instance=1 backupSet=205 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2060 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2061 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2070 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2071 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_EntityContent id=1 ownerKind=4 ownerId=2000 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=10 ownerKind=4 ownerId=2041 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=11 ownerKind=4 ownerId=2050 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=12 ownerKind=4 ownerId=2051 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=13 ownerKind=4 ownerId=2060 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=14 ownerKind=4 ownerId=2061 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=15 ownerKind=4 ownerId=2070 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=16 ownerKind=4 ownerId=2071 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=3 ownerKind=4 ownerId=2010 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=2011 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=5 ownerKind=4 ownerId=2020 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=6 ownerKind=4 ownerId=2021 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=7 ownerKind=4 ownerId=2030 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=8 ownerKind=4 ownerId=2031 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=9 ownerKind=4 ownerId=2040 contentKind=0 contentType=1 path=/data modified=0
- APP_JOVName id=1 clientId=5 appTypeId=33 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVName id=2 clientId=5 appTypeId=22 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=0 hjpId=0
- APP_JOVProp id=2 componentNameId=2 attrName=UserDescription attrType=1 attrVal=agent 1 created=<time> modified=0 hjpId=0
- APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=2 attrName=UserDescription attrType=1 attrVal=agent 1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
- APP_Platform clientId=5 platformType=4 install_dir=/opt refTime=0
- APP_SubClientProp id=1 componentNameId=2000 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=10 componentNameId=2041 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=11 componentNameId=2050 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=12 componentNameId=2051 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=13 componentNameId=2060 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=14 componentNameId=2061 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=15 componentNameId=2070 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=16 componentNameId=2071 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=2001 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=2010 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=2011 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=2020 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=6 componentNameId=2021 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=7 componentNameId=2030 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=2031 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=9 componentNameId=2040 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- archFile id=2000 halvornId=2 appId=2000 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2001 halvornId=2 appId=2001 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2010 halvornId=2 appId=2010 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2011 halvornId=2 appId=2011 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2020 halvornId=2 appId=2020 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2021 halvornId=2 appId=2021 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2030 halvornId=2 appId=2030 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2031 halvornId=2 appId=2031 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2040 halvornId=2 appId=2040 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2041 halvornId=2 appId=2041 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2050 halvornId=2 appId=2050 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2051 halvornId=2 appId=2051 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2060 halvornId=2 appId=2060 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2061 halvornId=2 appId=2061 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2070 halvornId=2 appId=2070 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2071 halvornId=2 appId=2071 jobId=0 archGroupId=0 fileType=0 cTime=0
records:
event severity=1 messageId=0x2300001E detail2=256 text=The client [alpha] was deleted.
)");
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Client WHERE id = 5"), 1);
    // With type 2 as the one platform left, the concatenation is the text "2", which is read as
    // the number 2.
    EXPECT_EQ(number("SELECT group_concat(platformType) FROM APP_Platform WHERE clientId = 5"), 2);
    // Agents and subclients go with the deleted platform even though the client stays, so both
    // counts fall to 0.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_JOVName WHERE clientId = 5"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_Application WHERE clientId = 5"), 0);
    // The group association belongs to the client and not to a platform, so it stays as long as
    // the client record does.
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMGroupAssociation WHERE id1 = 5"), 1);
    EXPECT_EQ(recordedEvents(), (std::vector<std::string>{
                                    "1 2300001E 0 256 The client [alpha] was deleted.",
                                }));
}

// Both clients are marked, so one request deletes both and gives one status for the request, not
// one for each client.
TEST_F(ClientDeletionTest, TwoClientsInOneRequest) {
    // SetUp marks alpha alone. Without this line beta would be refused and the request would
    // answer 0, which is the subject of the next test.
    mark(kBeta);
    // deleteClients() has already added the operation, so the request sent is client 5, client 6,
    // operation 2, operation 2. The repeated operation does not bring a second reply.
    EXPECT_EQ(statuses(control("onControlClient", deleteClients({kAlpha, kBeta}).u32(kOperationItem, 2))),
              (Statuses{{1, ""}}));
    // The sum of two counts, neither of which can be negative, is 0 just when both are 0.
    EXPECT_EQ(rowsOf(kAlpha) + rowsOf(kBeta), 0);
}

// The clients commit one by one: the one before a refused client stays deleted.
TEST_F(ClientDeletionTest, EachClientCommitsOnItsOwn) {
    // Taken before the request so that alpha's rows appear as removed although the request as a
    // whole answers a failure.
    const RowSnapshot before = RowSnapshot::take();
    // The order is what matters: alpha, which can be deleted, comes before beta, which is not
    // marked.
    const LegacyAnswer answer = controlAnswer("onControlClient", deleteClients({kAlpha, kBeta}));
    // The one reply carries beta's refusal. Nothing in it says that alpha was deleted; a caller
    // who needs to know that has to look at the rows or the events.
    EXPECT_EQ(statuses(answer.reply), (Statuses{{0, text(Msg::ClientNotMarkedForDeletion)}}));
    // The refusal is followed by the same rows and the same event as when alpha is deleted by
    // itself, and then by the two error lines for client 6. The two raw strings around
    // kAlphaDeletedRows supply the reply and the log, so a change to the shared part alters both
    // tests.
    EXPECT_EQ(outcome(answer, before.changesTo(RowSnapshot::take())), R"(answer: legacy, result 0
status code 0 request 0x4D: The client must be marked for deletion before it can be deleted.
)" + kAlphaDeletedRows + R"(log:
error canBeDeleted: Morvane not previously marked for deletion cannot be deleted.
error LibConfigAppClientProp::deleteClient: Client [6] was not deleted: The client must be marked for deletion before it can be deleted.
)");
    EXPECT_EQ(rowsOf(kAlpha), 0);
    // Greater than 0 is enough here, because the outcome above lists every changed row and none of
    // them is beta's.
    EXPECT_GT(rowsOf(kBeta), 0);
}

// Runs a table of requests that must leave the database unchanged, with faults made by triggers,
// refusals by rule, and requests that name nothing usable. The cases share one world and do not
// restore it between runs. That works because a passing case changes no row, and because its
// trigger or open transaction is removed at the end of the loop.
TEST_F(ClientDeletionTest, FailuresAndRefusalsChangeNothing) {
    // The first case is the hardest on the rollback: the client record is removed near the end of
    // the deletion, after the agents, subclients and associations have gone, so "rows: none" shows
    // that all that earlier work was undone. A failed deletion records no event either.
    struct Case {
        const char* what;
        // SQL run before the request, or an empty string for none. A BEFORE trigger that raises
        // ABORT makes SQLite fail the statement with its constraint code 19, the [19] in the
        // expected log lines. The last case runs BEGIN instead, which leaves a transaction open on
        // the connection, so the service cannot start its own and the handler finds no response it
        // can read.
        const char* setUp;
        // Mostly built by deleteClients(). The cases that need something else build the list by
        // hand: one leaves the operation out, and two use operation 37. An id of 0 fails for
        // deletion and for reconfiguration with the same reply, but a log line is written for the
        // deletion alone.
        RequestItems items;
        // The user the request runs as. kAdmin is used where the failure has to come from the data
        // or the fault, so that the rights check does not answer first; kAlice lacks Agent
        // Management on client 5 and is stopped by it.
        uint32_t user;
        Statuses replies;  // an empty text: the rights checker's own
        // The whole expected text: reply, rows, records and error lines. The error lines tell
        // apart cases that give the same reply. Five different causes may lie behind "could not
        // all be deleted", and the reply does not say which table refused.
        const char* outcome;
        // Undoes setUp. The default lets a case leave the member out, and IF EXISTS lets it run
        // after cases that made no trigger. The last case gives ROLLBACK to end the transaction
        // that its BEGIN opened.
        const char* tearDown = "DROP TRIGGER IF EXISTS keep";
    } cases[] = {
        {"the client record cannot be removed",
         "CREATE TRIGGER keep BEFORE DELETE ON APP_Client BEGIN SELECT RAISE(ABORT, 'kept'); END",
         deleteClients({kAlpha}),
         kAdmin,
         {{0, text(Msg::GUIMSG_DELETE_SOME_ARCH_DATA)}},
         R"(answer: legacy, result 0
status code 0 request 0x4D: The agent's data could not all be deleted.
rows: none
records: none
log:
error EvAppMgr::deleteClient: Error [19] removing client itself
error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
        {"the client record cannot be updated when its platform goes",
         "CREATE TRIGGER keep BEFORE UPDATE ON APP_Client BEGIN SELECT RAISE(ABORT, 'kept'); END",
         deleteClients({kAlpha}),
         kAdmin,
         {{0, text(Msg::GUIMSG_DELETE_SOME_ARCH_DATA)}},
         R"(answer: legacy, result 0
status code 0 request 0x4D: The agent's data could not all be deleted.
rows: none
records: none
log:
error EvAppMgr::deleteClient: Error [19] removing client platform itself
error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
        {"the client platform cannot be removed",
         "CREATE TRIGGER keep BEFORE DELETE ON APP_Platform BEGIN SELECT RAISE(ABORT, 'kept'); END",
         deleteClients({kAlpha}),
         kAdmin,
         {{0, text(Msg::GUIMSG_DELETE_SOME_ARCH_DATA)}},
         R"(answer: legacy, result 0
status code 0 request 0x4D: The agent's data could not all be deleted.
rows: none
records: none
log:
error EvAppMgr::deleteClient: Error [19] removing client platform itself
error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
        {"a mapping cannot be removed",
         "CREATE TRIGGER keep BEFORE DELETE ON APP_VMToPMMap BEGIN SELECT RAISE(ABORT, 'kept'); END",
         deleteClients({kAlpha}),
         kAdmin,
         {{0, text(Msg::GUIMSG_DELETE_SOME_ARCH_DATA)}},
         R"(answer: legacy, result 0
status code 0 request 0x4D: The agent's data could not all be deleted.
rows: none
records: none
log:
error EvAppMgr::deleteClient: Failed to delete the virtual entries from APP_VMToPMMap table for client [5]. Error [19]
error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
        {"no rights", "", deleteClients({kAlpha}), kAlice, {{0, ""}}, R"(answer: legacy, result 0
status code 0 request 0x4D: User [alice] does not have the right to [Agent Management] on [Client [5]]
rows: none
records: none
log:
error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: User [alice] does not have the right to [Agent Management] on [Client [5]]
)"},
        {"not marked for deletion",
         "",
         deleteClients({kBeta}),
         kAdmin,
         {{0, text(Msg::ClientNotMarkedForDeletion)}},
         R"(answer: legacy, result 0
status code 0 request 0x4D: The client must be marked for deletion before it can be deleted.
rows: none
records: none
log:
error canBeDeleted: Morvane not previously marked for deletion cannot be deleted.
error LibConfigAppClientProp::deleteClient: Client [6] was not deleted: The client must be marked for deletion before it can be deleted.
)"},
        {"the server's own client",
         "",
         deleteClients({2}),
         kAdmin,
         {{0, text(Msg::ServerClientNotDeleted)}},
         R"(answer: legacy, result 0
status code 0 request 0x4D: The server's own client cannot be deleted.
rows: none
records: none
log:
error LibConfigAppClientProp::deleteClient: Client [2] was not deleted: The server's own client cannot be deleted.
)"},
        {"client items only", "", RequestItems().u32(kClientItem, kAlpha), kAdmin, {}, R"(answer: legacy, result 0
no reply
rows: none
records: none
)"},
        {"an id of 0 names no client",
         "",
         deleteClients({0}),
         kAdmin,
         {{0, text(Msg::GUIMSG_APPMGR_DEL_CLIENT)}},
         R"(answer: legacy, result 0
status code 0 request 0x4D: The client could not be deleted or reconfigured.
rows: none
records: none
log:
error onControlClient: The delete request names no client
)"},
        {"a reconfiguration that names no client",
         "",
         RequestItems().u32(kClientItem, 0).u32(kOperationItem, 37),
         kAdmin,
         {{0, text(Msg::GUIMSG_APPMGR_DEL_CLIENT)}},
         R"(answer: legacy, result 0
status code 0 request 0x4D: The client could not be deleted or reconfigured.
rows: none
records: none
)"},
        {"a reconfiguration without rights",
         "",
         RequestItems().u32(kClientItem, kAlpha).u32(kOperationItem, 37),
         kAlice,
         {{0, ""}},
         R"(answer: legacy, result 0
status code 0 request 0x4D: User [alice] does not have the right to [Agent Management] on [Client [5]]
rows: none
records: none
log:
error ::onControlClient: User [alice] does not have the right to [Agent Management] on [Client [5]]
)"},
        {"the configuration service cannot start its transaction and answers nothing readable",
         "BEGIN",
         deleteClients({kAlpha}),
         kAdmin,
         {{0, text(Msg::GUIMSG_GENERIC_FAILURE)}},
         R"(answer: legacy, result 0
status code 0 request 0x4D: OPERATION FAILED: Please check logs for more details.
rows: none
records: none
log:
error LibConfigApp: cannot start a transaction: cannot start a transaction within a transaction
error onControlClient: Failed to unserialize delete client response
)",
         "ROLLBACK"},
    };
    // The order of steps matters: set the fault up, take the snapshot, send the request, compare,
    // and then take the fault away so that the next case starts without it.
    for (const Case& c : cases) {
        // Adds the case's description to a failure message, since the checks below are the same
        // lines for each case.
        SCOPED_TRACE(c.what);
        // Tests the first character, so an empty string means that there is nothing to run. The
        // pointer itself has to be valid in every case.
        if (*c.setUp) sql(c.setUp);
        // Taken after the set-up, so the comparison covers what the request did and nothing that
        // the set-up SQL did.
        RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = controlAnswer("onControlClient", c.items, c.user);
        EXPECT_EQ(outcome(answer, before.changesTo(RowSnapshot::take())), c.outcome);
        Statuses replies = statuses(answer.reply);
        // This has to be an ASSERT: the loop below indexes c.replies with the positions of the
        // actual replies, and a longer answer would read past its end. For "client items only"
        // both lists are empty and the loop does not run.
        ASSERT_EQ(replies.size(), c.replies.size());
        for (size_t i = 0; i < replies.size(); ++i) {
            EXPECT_EQ(replies[i].first, c.replies[i].first);
            // An empty expected text means that the wording is not compared here, just whether
            // there is one. For the reply {0, ""} the comparison on the right is false, so the
            // actual text must not be empty. A status of 1 would have to come with an empty text.
            if (c.replies[i].second.empty())
                EXPECT_EQ(replies[i].second.empty(), c.replies[i].first == 1);
            else
                EXPECT_EQ(replies[i].second, c.replies[i].second);
        }
        // Compares the rows a second time, apart from the printed outcome. The outcome already
        // says "rows: none", but this check does not depend on the expected text being right and
        // lists the rows when it fails.
        RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changes.empty()) << changes.describe();
        // The trigger cases all use the name keep, so the next CREATE TRIGGER would fail if this
        // one were still there. A trigger left behind would also make later cases fail for the
        // wrong reason.
        sql(c.tearDown);
    }
}

// Calls deleteClient directly, once without and once with a transaction of its own, on the same
// client. The failing call must leave alpha complete, since the second call then has to delete it.
// Alice, who is refused when she sends the request, is not refused here, so a caller of this
// method cannot count on it to check that right.
TEST_F(ClientDeletionTest, WorkerWithoutTransactionOpensItsOwn) {
    // Zeroed, so an untouched buffer reads as an empty string. The check below for a non-empty
    // reason then shows that the failing call wrote one.
    char reason[1024] = {};
    // Declared before the reference to the handlers that is obtained through it, so it is still
    // alive whenever that reference is used.
    WholeApp whole;
    EntityDeletionHandlers& manager = EntityDeletionHandlers::of(whole.app());
    char name[] = "alpha";
    // Declared just before the first call, so the lines it holds belong to the deletion and not to
    // the start of the application.
    EvLogCapture log;
    // The last argument tells the method whether to open a transaction itself. With false, and
    // none opened by this test, the call is expected to fail and to say why in reason.
    EXPECT_FALSE(manager.deleteClient(2, kAlpha, name, kAlice, reason, nullptr, 0, false));
    EXPECT_NE(std::string(reason), "");
    // The text after the comparison is printed on failure only; it names the rule being checked,
    // that a failure ends its transaction at the place where it happened and does not leave it for
    // later.
    EXPECT_FALSE(log.contains("own transaction left open")) << "rolled back where it failed";
    EXPECT_GT(rowsOf(kAlpha), 0);
    // The same call with its own transaction succeeds. If it fails, the message shows the reason
    // buffer, which may still hold the text of the first call, because it is not cleared in
    // between.
    EXPECT_TRUE(manager.deleteClient(2, kAlpha, name, kAlice, reason, nullptr, 0, true)) << reason;
    EXPECT_EQ(rowsOf(kAlpha), 0);
}

// A deletion on its own transaction that cannot start or commit fails with
// the deletion's failure text and keeps the client.
TEST_F(ClientDeletionTest, AnOwnTransactionThatCannotStartOrCommitKeepsTheClient) {
    // One application serves both faults, so the second run also shows that the first failure left
    // the handlers in a state in which they can be called again.
    WholeApp whole;
    EntityDeletionHandlers& manager = EntityDeletionHandlers::of(whole.app());
    char name[] = "alpha";
    // Each fault is paired with the start of the log line it must produce. The first stops the
    // deletion before any row is touched, the second after the work is done, when the commit is
    // refused. The lines are cut off after the colon, where the database's own message follows.
    const std::pair<WriteFault, const char*> cases[] = {
        {WriteFault::heldLock(), "Failed to start transaction: "},
        {WriteFault::refusedCommit(), "Failed to commit the deletion of client [5]: "},
    };
    for (const auto& [fault, line] : cases) {
        SCOPED_TRACE(fault.name);
        // Read anew for each fault, so the check at the end compares the client with its state
        // just before this run.
        const long long rows = rowsOf(kAlpha);
        // Fresh for each fault: a text left over from the first would satisfy the check of the
        // second.
        char reason[1024] = {};
        EvLogCapture log;
        // The fault is in force while the callable runs. The rows are counted before and after the
        // call, outside it, so a held lock does not get in the way of the count.
        EXPECT_FALSE(underFault(
            fault, dbPath(), [&] { return manager.deleteClient(2, kAlpha, name, kAdmin, reason, nullptr, 0, true); }));
        // The caller gets the general failure text for both faults. Which step failed is in the
        // log alone, so the check of the log line is what tells the two cases apart.
        EXPECT_EQ(std::string(reason), text(Msg::GUIMSG_APPMGR_DEL_CLIENT));
        EXPECT_TRUE(log.contains(line));
        EXPECT_FALSE(log.contains("own transaction left open"));
        // Matters most for the refused commit: by then the deletion has removed the rows within
        // its transaction, and they have to be back in full.
        EXPECT_EQ(rowsOf(kAlpha), rows);
    }
}

// Follows one deconfigured agent through three reconfiguration requests: one for a client that is
// no NAS client, one by a user without rights, and one that succeeds. The successful one has to
// come last, because it removes the state that the others are tried on.
TEST_F(ClientDeletionTest, ReconfiguresADeconfiguredNasClient) {
    // The operating system decides whether a client can be reconfigured and which agent is meant.
    // Type 16 counts as NAS and leads to the agent of type 13, which is added on the next line.
    sql("UPDATE APP_Client SET simOperatingSystemId = 16 WHERE id = 6");
    seedAgent(6, 13);
    // Deconfigures the agent through the application's own class, so that the property is stored
    // in the form the handler reads. Both calls answer 0 for success, and a failure here ends the
    // test, since the requests below would then be tried on an agent that was never deconfigured.
    KZApplicationType nas(kBeta, 13);
    ASSERT_EQ(nas.setDeleted(), 0);
    ASSERT_EQ(nas.update(), 0);
    // Builds the request for operation 37. It takes the client as an argument because alpha and
    // beta are both tried below.
    const auto reconfigure = [](unsigned long client) {
        return RequestItems().u32(kClientItem, client).u32(kOperationItem, 37);
    };
    // The failure reply is made of this fixed opening and a reason from the catalogue, so the
    // expected text is joined in the same way.
    const std::string failed = "The agent could not be reconfigured: ";
    // Alpha's operating system is 0, which is no NAS type, so the request is refused before its
    // agents matter.
    EXPECT_EQ(statuses(control("onControlClient", reconfigure(kAlpha))),
              (Statuses{{0, failed + text(Msg::GUIMSG_REASON_NOT_NAS)}}));
    // One reply is expected for Alice. Its text is not compared here; the table of refusals above
    // holds the full wording for a reconfiguration without rights.
    EXPECT_EQ(statuses(control("onControlClient", reconfigure(kBeta), kAlice)).size(), 1u);
    // A property in force has modified 0. When its value changes, the old row is given a time
    // there and a new row is added, as the changes in the next test show. Agent properties are
    // stored under the id of the agent's row and not under the client's id, so the inner query
    // looks that id up first.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_JOVProp WHERE componentNameId = (SELECT id FROM APP_JOVName WHERE "
                     "clientId = 6 AND appTypeId = 13) AND attrName = 'Deleted' AND modified = 0"),
              1);
    EXPECT_EQ(statuses(control("onControlClient", reconfigure(kBeta))), (Statuses{{1, ""}}));
    // Starts as true, the value that must not come back, so the check fails if isDeleted() leaves
    // the variable untouched.
    bool deleted = true;
    // A new object, so the state comes from the database through lookup() and not from the object
    // that set the agent deleted earlier.
    KZApplicationType after(kBeta, 13);
    ASSERT_EQ(after.lookup(), 0);
    after.isDeleted(deleted);
    EXPECT_FALSE(deleted);
}

// beta's deconfigured NAS agent brought back by the client's
// reconfiguration, with each read denied and then each write refused in
// turn, each run on the world as it was, its error lines kept: a step that
// fails answers a failure and keeps nothing.
TEST_F(ClientDeletionTest, ANasReconfigurationWithEachReadDeniedAndEachWriteRefused) {
    // The same preparation as in the test before: beta becomes a NAS client with a deconfigured
    // agent of type 13. It has to be complete before the runs start, because each of them begins
    // from the world as it stands then.
    sql("UPDATE APP_Client SET simOperatingSystemId = 16 WHERE id = 6");
    seedAgent(6, 13);
    KZApplicationType nas(kBeta, 13);
    ASSERT_EQ(nas.setDeleted(), 0);
    ASSERT_EQ(nas.update(), 0);
    // A callable without arguments, because the two helpers below send the same request many
    // times, once for each read or write that they make fail.
    const auto reconfigure = [] {
        return controlAnswer("onControlClient", RequestItems().u32(kClientItem, kBeta).u32(kOperationItem, 37));
    };
    // Passing outcomeText puts the error lines into the results. They are needed here, because
    // several reads give the same reply, for example 4, 6, 7 and 8 with "the database could not be
    // read", and differ in the log alone.
    const auto denied = deletionReadsDeniedInTurn(reconfigure, outcomeText);
    const auto refused = deletionWritesRefusedInTurn(reconfigure, outcomeText);
    // Keys number the denied reads; {9, 12} means that both give the same text. Key 0 is the whole
    // run, and the others list lines lost and gained against it. Read 1 ends the request without a
    // reply. Reads 3 to 12 answer a failure and keep nothing. Read 2 costs the client's name in
    // the event, and 13 and 14 add a log line, but with these three the agent is still brought
    // back. "(6 more)" folds the rest of the seven lines that the success had.
    EXPECT_EQ(denied,
              byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=7 componentNameId=5 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
event severity=1 messageId=0x230002CD detail2=256 text=NAS client [beta] reconfigured.
)"},
                      {{1}, R"(- status code 1 request 0x4D: 
- (6 more)
+ no reply
+ rows: none
+ records: none
+ log:
+ error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
+ error ::onControlClient: Browser session id [7] has been closed.
)"},
                      {{2}, R"(- event severity=1 messageId=0x230002CD detail2=256 text=NAS client [beta] reconfigured.
+ event severity=1 messageId=0x230002CD detail2=256 text=NAS client [] reconfigured.
)"},
                      {{3}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
+ records: none
+ log:
+ error EvSecurityMgr: Rights check [canManageClient] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
+ error ::onControlClient: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
                      {{4}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: the database could not be read.
+ rows: none
+ records: none
+ log:
+ error ::onControlClient: Error looking up client Info
+ error ::onControlClient: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                      {{5}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: only NAS agents can be reconfigured.
+ rows: none
+ records: none
+ log:
+ error ::onControlClient: Cannot reconfigure Client OS [16]
+ error ::onControlClient: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                      {{6}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: the database could not be read.
+ rows: none
+ records: none
+ log:
+ error ::onControlClient: Error [-1] fetching appType properties [access to APP_JOVName.id is prohibited].
+ error ::onControlClient: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                      {{7}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: the database could not be read.
+ rows: none
+ records: none
+ log:
+ error ::onControlClient: Error [-1] fetching appType properties [access to APP_jOVType.type is prohibited].
+ error ::onControlClient: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                      {{8}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: the database could not be read.
+ rows: none
+ records: none
+ log:
+ error ::onControlClient: Error [-1] fetching appType properties [access to APP_JOVProp.id is prohibited].
+ error ::onControlClient: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                      {{9, 12}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: The NAS client could not be undeleted: access to APP_JOVName.id is prohibited
+ rows: none
+ records: none
+ log:
+ error ::onControlClient: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                      {{10}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: The NAS client could not be undeleted: access to APP_jOVType.type is prohibited
+ rows: none
+ records: none
+ log:
+ error ::onControlClient: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                      {{11}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: The NAS client could not be undeleted: access to APP_JOVProp.id is prohibited
+ rows: none
+ records: none
+ log:
+ error ::onControlClient: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
                      {{13}, R"(+ log:
+ error ::onControlClient: Errorcode [23] fetching client properties properties [access to APP_Client.id is prohibited].
)"},
                      {{14}, R"(+ log:
+ error ::onControlClient: Errorcode [-1] fetching client properties properties [access to APP_ClientProp.id is prohibited].
)"}}));
    // The reconfiguration makes two writes, one that gives the old Deleted=1 row its time and one
    // that adds the row with Deleted=0. Refusing either gives the same reply and leaves no change,
    // so the agent cannot end up with its old property closed and no new one in its place.
    EXPECT_EQ(refused, byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=7 componentNameId=5 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
event severity=1 messageId=0x230002CD detail2=256 text=NAS client [beta] reconfigured.
)"},
                               {{1, 2}, R"(- status code 1 request 0x4D: 
- (6 more)
+ status code 0 request 0x4D: The agent could not be reconfigured: The NAS client could not be undeleted: write refused
+ rows: none
+ records: none
+ log:
+ error ::onControlClient: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"}}));
}

// A reconfiguration brings back the NAS agent its client's operating system
// names: 88 for type 55, 13 for a type the operating-system records call NAS.
TEST_F(ClientDeletionTest, ReconfigurationByOperatingSystem) {
    // One request serves all cases. What differs is the state of beta, which the loop prepares
    // before sending it.
    const auto reconfigure = RequestItems().u32(kClientItem, kBeta).u32(kOperationItem, 37);
    // The expected agent follows from the operating system and not from what the client has. In
    // the third case type 55 asks for agent 88 while beta has a deconfigured 13, and the reply is
    // the same as for an agent that is not deconfigured.
    struct Case {
        const char* what;
        // Written to beta's record before the request. The value 1 in the last case is no NAS
        // type, so that case fails at the operating system although its agent is deconfigured.
        int os;
        unsigned long agent;  // beta's agent of this type, when not 0
        // When false, the agent exists but is in use, and the request is refused because there is
        // nothing to bring back.
        bool deconfigured;
        const char* outcome;
    } cases[] = {
        {"type 55, its agent deconfigured", 55, 88, true, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_ClientProp id=2 componentNameId=6 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=6 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=7 componentNameId=5 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
event severity=1 messageId=0x230002CD detail2=256 text=NAS client [beta] reconfigured.
)"},
        {"type 55, its agent configured", 55, 88, false, R"(answer: legacy, result 0
status code 0 request 0x4D: The agent could not be reconfigured: the agent is not deconfigured.
rows: none
records: none
log:
error ::onControlClient: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
        {"type 55, a deconfigured agent of the other NAS type", 55, 13, true, R"(answer: legacy, result 0
status code 0 request 0x4D: The agent could not be reconfigured: the agent is not deconfigured.
rows: none
records: none
log:
error ::onControlClient: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
        {"a NAS type, its agent deconfigured", 16, 13, true, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_ClientProp id=2 componentNameId=6 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=6 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=7 componentNameId=5 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
event severity=1 messageId=0x230002CD detail2=256 text=NAS client [beta] reconfigured.
)"},
        {"not a NAS type", 1, 13, true, R"(answer: legacy, result 0
status code 0 request 0x4D: The agent could not be reconfigured: only NAS agents can be reconfigured.
rows: none
records: none
log:
error ::onControlClient: Cannot reconfigure Client OS [1]
error ::onControlClient: Some error occurred - rolling back the transaction created during apptype reconfiguration
)"},
    };
    // Saved once, before the first case changes anything. The object is constant and is restored
    // from repeatedly.
    const SavedRows world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores at the start of a case and not at its end, so that a case also starts from the
        // saved rows when the one before it failed. The expected texts need this: agent row 5 and
        // properties 6 and 7 get these ids only when the tables hold the same rows each time.
        world.restore();
        sql("UPDATE APP_Client SET simOperatingSystemId = ?1 WHERE id = 6", {c.os});
        seedAgent(kBeta, c.agent);
        // Deconfigures the seeded agent in the same way as the tests above. The ASSERTs stop the
        // test if that fails, as the outcome would then describe another state than the case
        // names.
        if (c.deconfigured) {
            KZApplicationType agent(kBeta, c.agent);
            ASSERT_EQ(agent.setDeleted(), 0);
            ASSERT_EQ(agent.update(), 0);
        }
        // Beta gets the platform's deletion mark in every case, whether its agent is deconfigured
        // or not. A successful reconfiguration closes this mark as well, shown by property 2
        // getting a modified time, while the refused cases leave it in force.
        mark(kBeta);
        EXPECT_EQ(ran("onControlClient", reconfigure).outcome, c.outcome);
    }
}

// Each read of the deletion failing in turn, each run on the world as it
// was: a read the deletion needs that fails answers a failure and keeps
// nothing; the run whole is under 0.
TEST_F(ClientDeletionTest, EachReadFailingInTurn) {
    // Key 0 of the expected map holds the whole text; any other key lists the lines lost with a
    // minus and gained with a plus. A long run of lost lines is folded: the status line and "(85
    // more)" stand for 86 lines, which are the status, two headings, 82 row lines and the event.
    // An empty text means that the run did not differ from the whole one.
    struct Case {
        const char* what;
        // The first reads come before the deletion proper and have results of their own. Read 1
        // gives no reply and read 3 stops at the rights check. Reads 4 and 5 make alpha look
        // unmarked, so a mark that cannot be read refuses the deletion. Read 6 is passed over: the
        // client goes, but the event names it as empty.
        const char* handler;
        // Most later reads either change nothing or end in the text about the agent's data; 7 and
        // 383 give the general client text. Reads 375 to 380 lie between: the deletion succeeds,
        // but property rows of the deleted agents are left without a closing time, row 2 for 375
        // to 377 and rows 1 and 5 for 378 to 380.
        RequestItems request;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"a client", "onControlClient", deleteClients({kAlpha}),
         byRead(
             {{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2000 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2010 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2011 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2020 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2021 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2030 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2031 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2040 clientId=5 appTypeId=22 instance=1 backupSet=204 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2041 clientId=5 appTypeId=22 instance=1 backupSet=204 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2050 clientId=5 appTypeId=22 instance=1 backupSet=205 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2051 clientId=5 appTypeId=22 instance=1 backupSet=205 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2060 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2061 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2070 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2071 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=5 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=0 modified=0 hjpId=0
- APP_EntityContent id=1 ownerKind=4 ownerId=2000 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=10 ownerKind=4 ownerId=2041 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=11 ownerKind=4 ownerId=2050 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=12 ownerKind=4 ownerId=2051 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=13 ownerKind=4 ownerId=2060 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=14 ownerKind=4 ownerId=2061 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=15 ownerKind=4 ownerId=2070 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=16 ownerKind=4 ownerId=2071 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=3 ownerKind=4 ownerId=2010 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=2011 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=5 ownerKind=4 ownerId=2020 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=6 ownerKind=4 ownerId=2021 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=7 ownerKind=4 ownerId=2030 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=8 ownerKind=4 ownerId=2031 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=9 ownerKind=4 ownerId=2040 contentKind=0 contentType=1 path=/data modified=0
- APP_JOVName id=1 clientId=5 appTypeId=33 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVName id=2 clientId=5 appTypeId=22 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=0 hjpId=0
- APP_JOVProp id=2 componentNameId=2 attrName=UserDescription attrType=1 attrVal=agent 1 created=<time> modified=0 hjpId=0
- APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=2 attrName=UserDescription attrType=1 attrVal=agent 1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
- APP_Platform clientId=5 platformType=4 install_dir=/opt refTime=0
- APP_SubClientProp id=1 componentNameId=2000 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=10 componentNameId=2041 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=11 componentNameId=2050 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=12 componentNameId=2051 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=13 componentNameId=2060 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=14 componentNameId=2061 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=15 componentNameId=2070 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=16 componentNameId=2071 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=2001 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=2010 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=2011 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=2020 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=6 componentNameId=2021 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=7 componentNameId=2030 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=2031 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=9 componentNameId=2040 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_VMToPMMap VMClientId=5 PMClientId=9
- APP_VMToPMMap VMClientId=9 PMClientId=5
- PatchUpdateAgentInfo id=1 clientId=5 isLocalDrive=0 cachePath=/cache username= passwd= isEnabled=0 autoSyncWithOQ=0 inSyncWithOQ=0 isDeleted=0 packageStatus=0 SWSharePath=
- UMGroupAssociation groupId=3 type1=2009 id1=5 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 flag=0
- archFile id=2000 halvornId=2 appId=2000 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2001 halvornId=2 appId=2001 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2010 halvornId=2 appId=2010 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2011 halvornId=2 appId=2011 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2020 halvornId=2 appId=2020 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2021 halvornId=2 appId=2021 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2030 halvornId=2 appId=2030 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2031 halvornId=2 appId=2031 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2040 halvornId=2 appId=2040 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2041 halvornId=2 appId=2041 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2050 halvornId=2 appId=2050 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2051 halvornId=2 appId=2051 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2060 halvornId=2 appId=2060 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2061 halvornId=2 appId=2061 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2070 halvornId=2 appId=2070 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2071 halvornId=2 appId=2071 jobId=0 archGroupId=0 fileType=0 cTime=0
- patchInfo ClientId=5 AppTypeId=22
- patchInfo ClientId=5 AppTypeId=33
- simInstalledPackages id=1 ClientId=5 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records:
event severity=1 messageId=0x2300001E detail2=256 text=The client [alpha] was deleted.
)"},
              {{1}, R"(- status code 1 request 0x4D: 
- (85 more)
+ no reply
+ rows: none
+ records: none
)"},
              {{2,   11,  12,  15,  16,  19,  20,  23,  24,  27,  28,  31,  32,  35,  36,  39,  40,  43,  44,  47,  48,
                51,  52,  55,  56,  59,  60,  63,  64,  67,  68,  71,  72,  75,  76,  79,  80,  81,  82,  83,  84,  87,
                88,  89,  90,  91,  92,  95,  96,  97,  98,  99,  100, 103, 104, 105, 106, 109, 110, 113, 114, 115, 116,
                117, 118, 121, 122, 123, 124, 125, 126, 129, 130, 131, 132, 133, 134, 137, 138, 139, 140, 143, 144, 147,
                148, 149, 150, 151, 152, 155, 156, 157, 158, 159, 160, 163, 164, 165, 166, 167, 168, 171, 172, 173, 174,
                177, 178, 181, 182, 183, 184, 185, 186, 189, 190, 191, 192, 193, 194, 197, 198, 199, 200, 201, 202, 205,
                206, 207, 208, 211, 212, 215, 216, 217, 218, 219, 222, 223, 224, 225, 226, 229, 230, 231, 234, 235, 238,
                239, 240, 241, 242, 245, 246, 247, 248, 249, 252, 253, 254, 257, 258, 261, 262, 263, 264, 265, 268, 269,
                270, 271, 272, 275, 276, 277, 280, 281, 284, 285, 286, 287, 288, 291, 292, 293, 294, 295, 298, 299, 300,
                303, 304, 307, 308, 309, 312, 315, 316, 319, 320, 321, 324, 327, 328, 331, 332, 333, 336, 339, 340, 343,
                344, 345, 348, 351, 352, 357, 358, 363, 364, 369, 370},
               R"()"},
              {{3}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
+ records: none
)"},
              {{4, 5}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The client must be marked for deletion before it can be deleted.
+ rows: none
+ records: none
)"},
              {{6}, R"(- event severity=1 messageId=0x2300001E detail2=256 text=The client [alpha] was deleted.
+ event severity=1 messageId=0x2300001E detail2=256 text=The client [] was deleted.
)"},
              {{7, 383}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The client could not be deleted or reconfigured.
+ rows: none
+ records: none
)"},
              {{8,   9,   10,  13,  14,  17,  18,  21,  22,  25,  26,  29,  30,  33,  34,  37,  38,  41,  42,
                45,  46,  49,  50,  53,  54,  57,  58,  61,  62,  65,  66,  69,  70,  73,  74,  77,  78,  85,
                86,  93,  94,  101, 102, 107, 108, 111, 112, 119, 120, 127, 128, 135, 136, 141, 142, 145, 146,
                153, 154, 161, 162, 169, 170, 175, 176, 179, 180, 187, 188, 195, 196, 203, 204, 209, 210, 213,
                214, 220, 221, 227, 228, 232, 233, 236, 237, 243, 244, 250, 251, 255, 256, 259, 260, 266, 267,
                273, 274, 278, 279, 282, 283, 289, 290, 296, 297, 301, 302, 305, 306, 310, 311, 313, 314, 317,
                318, 322, 323, 325, 326, 329, 330, 334, 335, 337, 338, 341, 342, 346, 347, 349, 350, 353, 354,
                355, 356, 359, 360, 361, 362, 365, 366, 367, 368, 371, 372, 373, 374, 381, 382},
               R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
)"},
              {{375, 376, 377},
               R"(- - APP_JOVProp id=2 componentNameId=2 attrName=UserDescription attrType=1 attrVal=agent 1 created=<time> modified=0 hjpId=0
- + APP_JOVProp id=2 componentNameId=2 attrName=UserDescription attrType=1 attrVal=agent 1 created=<time> modified=<time> hjpId=0
)"},
              {{378, 379, 380},
               R"(- - APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=0 hjpId=0
- - APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- (1 more)
- + APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
)"}})},
    };
    // outcomeText is not passed here, so these results carry no log lines, unlike those of the
    // reconfiguration. The keys count the reads of one particular run: a query added to the
    // deletion, removed from it or moved shifts the numbers after it, and the long lists then have
    // to be worked out again.
    for (const Case& c : cases)
        EXPECT_EQ(deletionReadsDeniedInTurn([&] { return controlAnswer(c.handler, c.request); }), c.expected) << c.what;
}

// Each clean-up of a client that goes whole, its write refused in turn, each
// run on the world as it was (alpha also with a user's entity association, a
// certificate and a patch row of its own): the associations and the agents stop
// the deletion, which keeps nothing; the patch, package and
// certificate rows are logged and left, and the client goes. Each case: how
// its run differs from the whole one, then the errors it logged.
TEST_F(ClientDeletionTest, EachCleanUpWithItsWriteRefused) {
    // These three rows give the remaining clean-ups something to do, since a BEFORE trigger for
    // each row does not fire when no row matches. They have to be inserted before the copies of
    // the world are made below.
    sql("INSERT INTO UMUserandGroupEntityAssociation (userId, capabilities, entityType, objectId) VALUES (11, 1, "
        "2009, 5)");
    sql("INSERT INTO APP_Certificate (clientId, validFrom, validTo, status) VALUES (5, 0, 0, 0)");
    // Agent type 0 marks a row that belongs to neither of alpha's agents, 33 and 22. With it the
    // whole run removes three patchInfo rows, and a refused delete there leaves all three: the
    // expected text shows this row and "(2 more)".
    sql("INSERT INTO patchInfo (ClientId, AppTypeId) VALUES (5, 0)");
    // Makes the callable for one run. An empty string gives the run without a fault; otherwise the
    // string names the event and the table for the trigger, such as DELETE ON main.patchInfo.
    const auto run = [&](const std::string& refused) {
        // The string is copied into the returned callable. The parameter is a reference that may
        // be bound to a temporary made from a literal, so the callable should not depend on how
        // long that lives.
        return [&, refused] {
            // A temporary trigger belongs to the connection and is not stored in the main
            // database. That is why the cases name their tables with main in front. The name
            // follows "temp." in the DROP below for the same reason.
            if (!refused.empty())
                sql("CREATE TEMP TRIGGER refused BEFORE " + refused + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
            const LegacyAnswer answer = controlAnswer("onControlClient", deleteClients({kAlpha}));
            // Dropped before the callable returns, since the next case creates a trigger with the
            // same name and must not run under this one.
            if (!refused.empty()) sql("DROP TRIGGER temp.refused");
            return legacyAnswerText(answer.result, answer.reply);
        };
    };
    // Made after the extra rows above, so that each run starts with them.
    WorldCopies world;
    // The run without a fault is the baseline that the others are compared with. It is taken
    // before the loop, and therefore outside the log captures made there.
    const std::string whole = world.run(0, run("")).outcome;
    struct Case {
        // Completes "CREATE TEMP TRIGGER refused BEFORE ...". The certificate case names UPDATE
        // and not DELETE, because the deletion changes the certificate row and does not remove it.
        const char* refused;
        // The lines that differ from the baseline, then "logged:" and the errors. Where the
        // deletion goes on, the difference is just the change that did not take place. Where it
        // stops, 90 lines are lost, shown as the status and "(89 more)": the 86 of a plain
        // deletion of alpha, one for the user association, one for the patch row and two for the
        // changed certificate.
        const char* outcome;
    };
    // The first two cases and the last stop the deletion: a client must not go while an
    // association still points at it or an agent remains. The patch, package and certificate cases
    // log an error and carry on, so the reply is still a success and the log is the one place that
    // tells of the row left behind.
    const Case cases[] = {
        {"DELETE ON main.UMGroupAssociation", R"(- status code 1 request 0x4D: 
- (89 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
logged:
error EvAppMgr::deleteClient: Error while deleting association for clientId [5] from table UmGroupAssociation: [refused]
error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
        {"DELETE ON main.UMUserandGroupEntityAssociation", R"(- status code 1 request 0x4D: 
- (89 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
logged:
error EvAppMgr::deleteClient: Error while deleting association for clientId [5] from table UMSecurityAssociations: [19]
error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
        {"DELETE ON main.patchInfo", R"(- - patchInfo ClientId=5 AppTypeId=0
- (2 more)
logged:
error EvAppMgr::deleteClient: Failed to delete the entries from patchInfo table for client [5]
)"},
        {"DELETE ON main.simInstalledPackages",
         R"(- - simInstalledPackages id=1 ClientId=5 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
logged:
error EvAppMgr::deleteClient: Failed to delete the entries from simInstalledpackages table for client [5].  Error [19]
)"},
        {"UPDATE ON main.APP_Certificate",
         R"(- - APP_Certificate id=1 caId=0 clientId=5 validFrom=0 validTo=0 status=0 kind=2 name= certificate= sealedKey= owner=
- (1 more)
logged:
error deleteClient: Couldn't uninstall certificates of client 5: 19
)"},
        {"DELETE ON main.APP_JOVName", R"(- status code 1 request 0x4D: 
- (89 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
logged:
error EvAppMgr::deleteClient: Error [19] removing appytpe platform 
error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        // A new capture for each case, declared before the run, so its lines come from that run
        // alone.
        const EvLogCapture capture;
        const std::string outcome = world.run(0, run(c.refused)).outcome;
        std::string logged;
        // Keeps the lines of level 1, which are printed as errors, and leaves out other levels, so
        // that an added informational line does not break the expected texts.
        for (const EvLogLine& line : capture.lines())
            if (line.level == 1) logged += "error " + line.tag + ": " + line.text + "\n";
        // The log is joined on after the comparison with the baseline, so the error lines appear
        // in full and without plus or minus signs.
        EXPECT_EQ(linesChanged(whole, outcome) + "logged:\n" + logged, c.outcome);
    }
}

// Each write of the deletion of client alpha refused in turn, each run on
// the world as it was, its error lines kept: a write that fails answers a failure and
// keeps nothing, and no audit or event names the deletion.
TEST_F(ClientDeletionTest, EachWriteRefusedInTurn) {
    // The log is part of the results because the reply hardly tells the writes apart: it is the
    // same for all of them but 78. For 73 to 75 the log shows a patch or package error first and
    // then a refused mapping delete. It is the mapping that stops the deletion; the clean-up test
    // shows that a patch or package error by itself does not.
    const auto outcomes = deletionWritesRefusedInTurn(
        [&] { return controlAnswer("onControlClient", deleteClients({kAlpha})); }, outcomeText);
    // Writes 1 to 64 remove the 16 subclients with four writes apiece, the archive files first.
    // They run in four rounds of 16, eight for agent type 33 and then eight for 22; the number in
    // "Error(1)" to "Error(4)" is the round. Writes 65 to 69 belong to the agents, 70 and 71 to
    // the platform, 72 to the group association, 73 to 77 to patch, package and mapping rows, 78
    // to the update agent's record named UA in the log, and 79 and 80 to the client. A new write
    // shifts the later keys.
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x4D: 
rows:
- APP_Application id=2000 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2001 clientId=5 appTypeId=33 instance=1 backupSet=200 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2010 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2011 clientId=5 appTypeId=33 instance=1 backupSet=201 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2020 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2021 clientId=5 appTypeId=33 instance=101 backupSet=202 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2030 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2031 clientId=5 appTypeId=33 instance=101 backupSet=203 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2040 clientId=5 appTypeId=22 instance=1 backupSet=204 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2041 clientId=5 appTypeId=22 instance=1 backupSet=204 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2050 clientId=5 appTypeId=22 instance=1 backupSet=205 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2051 clientId=5 appTypeId=22 instance=1 backupSet=205 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2060 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2061 clientId=5 appTypeId=22 instance=102 backupSet=206 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2070 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=2071 clientId=5 appTypeId=22 instance=102 backupSet=207 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=data subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=5 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=0 modified=0 hjpId=0
- APP_EntityContent id=1 ownerKind=4 ownerId=2000 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=10 ownerKind=4 ownerId=2041 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=11 ownerKind=4 ownerId=2050 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=12 ownerKind=4 ownerId=2051 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=13 ownerKind=4 ownerId=2060 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=14 ownerKind=4 ownerId=2061 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=15 ownerKind=4 ownerId=2070 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=16 ownerKind=4 ownerId=2071 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=2 ownerKind=4 ownerId=2001 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=3 ownerKind=4 ownerId=2010 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=4 ownerKind=4 ownerId=2011 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=5 ownerKind=4 ownerId=2020 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=6 ownerKind=4 ownerId=2021 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=7 ownerKind=4 ownerId=2030 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=8 ownerKind=4 ownerId=2031 contentKind=0 contentType=1 path=/data modified=0
- APP_EntityContent id=9 ownerKind=4 ownerId=2040 contentKind=0 contentType=1 path=/data modified=0
- APP_JOVName id=1 clientId=5 appTypeId=33 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVName id=2 clientId=5 appTypeId=22 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
- APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=0 hjpId=0
- APP_JOVProp id=2 componentNameId=2 attrName=UserDescription attrType=1 attrVal=agent 1 created=<time> modified=0 hjpId=0
- APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=UserDescription attrType=1 attrVal=agent 0 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=2 attrName=UserDescription attrType=1 attrVal=agent 1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=5 componentNameId=1 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
- APP_Platform clientId=5 platformType=4 install_dir=/opt refTime=0
- APP_SubClientProp id=1 componentNameId=2000 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=10 componentNameId=2041 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=11 componentNameId=2050 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=12 componentNameId=2051 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=13 componentNameId=2060 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=14 componentNameId=2061 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=15 componentNameId=2070 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=16 componentNameId=2071 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=2001 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=2010 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=4 componentNameId=2011 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=5 componentNameId=2020 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=6 componentNameId=2021 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=7 componentNameId=2030 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=2031 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_SubClientProp id=9 componentNameId=2040 attrName=Description attrType=7 attrVal=subclient created=0 modified=0 hjpId=0
- APP_VMToPMMap VMClientId=5 PMClientId=9
- APP_VMToPMMap VMClientId=9 PMClientId=5
- PatchUpdateAgentInfo id=1 clientId=5 isLocalDrive=0 cachePath=/cache username= passwd= isEnabled=0 autoSyncWithOQ=0 inSyncWithOQ=0 isDeleted=0 packageStatus=0 SWSharePath=
- UMGroupAssociation groupId=3 type1=2009 id1=5 type2=0 id2=0 type3=0 id3=0 type4=0 id4=0 flag=0
- archFile id=2000 halvornId=2 appId=2000 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2001 halvornId=2 appId=2001 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2010 halvornId=2 appId=2010 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2011 halvornId=2 appId=2011 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2020 halvornId=2 appId=2020 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2021 halvornId=2 appId=2021 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2030 halvornId=2 appId=2030 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2031 halvornId=2 appId=2031 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2040 halvornId=2 appId=2040 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2041 halvornId=2 appId=2041 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2050 halvornId=2 appId=2050 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2051 halvornId=2 appId=2051 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2060 halvornId=2 appId=2060 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2061 halvornId=2 appId=2061 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2070 halvornId=2 appId=2070 jobId=0 archGroupId=0 fileType=0 cTime=0
- archFile id=2071 halvornId=2 appId=2071 jobId=0 archGroupId=0 fileType=0 cTime=0
- patchInfo ClientId=5 AppTypeId=22
- patchInfo ClientId=5 AppTypeId=33
- simInstalledPackages id=1 ClientId=5 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records:
event severity=1 messageId=0x2300001E detail2=256 text=The client [alpha] was deleted.
)"},
                                {{1, 5, 17, 21, 33, 37, 49, 53}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error ArchiveManagerOQ: write refused
+ error deleteArchStuffForAppId: Error deleting ArchStuffForAppId [19]
+ error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
+ error EvAppMgr::deleteClient: Failed to removeAllAppIds for clientId [5]: [19].
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{2, 3, 4, 6, 7, 8}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error removeAllAppIds: Error(1) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
+ error EvAppMgr::deleteClient: Failed to removeAllAppIds for clientId [5]: [19].
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{9, 13, 25, 29, 41, 45, 57, 61}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error ArchiveManagerOQ: write refused
+ error deleteArchStuffForAppId: Error deleting ArchStuffForAppId [19]
+ error removeAllAppIds: Roll back transaction to delete appType [22] for clientId: [5].
+ error EvAppMgr::deleteClient: Failed to removeAllAppIds for clientId [5]: [19].
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{10, 11, 12, 14, 15, 16}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error removeAllAppIds: Error(1) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [22] for clientId: [5].
+ error EvAppMgr::deleteClient: Failed to removeAllAppIds for clientId [5]: [19].
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{18, 19, 20, 22, 23, 24}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error removeAllAppIds: Error(2) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
+ error EvAppMgr::deleteClient: Failed to removeAllAppIds for clientId [5]: [19].
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{26, 27, 28, 30, 31, 32}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error removeAllAppIds: Error(2) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [22] for clientId: [5].
+ error EvAppMgr::deleteClient: Failed to removeAllAppIds for clientId [5]: [19].
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{34, 35, 36, 38, 39, 40}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error removeAllAppIds: Error(3) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
+ error EvAppMgr::deleteClient: Failed to removeAllAppIds for clientId [5]: [19].
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{42, 43, 44, 46, 47, 48}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error removeAllAppIds: Error(3) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [22] for clientId: [5].
+ error EvAppMgr::deleteClient: Failed to removeAllAppIds for clientId [5]: [19].
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{50, 51, 52, 54, 55, 56}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error removeAllAppIds: Error(4) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [33] for clientId: [5].
+ error EvAppMgr::deleteClient: Failed to removeAllAppIds for clientId [5]: [19].
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{58, 59, 60, 62, 63, 64}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error removeAllAppIds: Error(4) removing applicationId [19].
+ error removeAllAppIds: Roll back transaction to delete appType [22] for clientId: [5].
+ error EvAppMgr::deleteClient: Failed to removeAllAppIds for clientId [5]: [19].
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{65, 66, 67, 68, 69}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error EvAppMgr::deleteClient: Error [19] removing appytpe platform 
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{70, 71}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error EvAppMgr::deleteClient: Error [19] removing client platform itself
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{72}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error EvAppMgr::deleteClient: Error while deleting association for clientId [5] from table UmGroupAssociation: [write refused]
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{73}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error EvAppMgr::deleteClient: Failed to delete the entries from patchInfo table for client [5]
+ error EvAppMgr::deleteClient: Failed to delete the entries from simInstalledpackages table for client [5].  Error [19]
+ error EvAppMgr::deleteClient: Failed to delete the virtual entries from APP_VMToPMMap table for client [5]. Error [19]
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{74}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error EvAppMgr::deleteClient: Failed to delete the entries from patchInfo table for client [5]
+ error EvAppMgr::deleteClient: Failed to delete the virtual entries from APP_VMToPMMap table for client [5]. Error [19]
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{75}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error EvAppMgr::deleteClient: Failed to delete the entries from simInstalledpackages table for client [5].  Error [19]
+ error EvAppMgr::deleteClient: Failed to delete the virtual entries from APP_VMToPMMap table for client [5]. Error [19]
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{76}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error EvAppMgr::deleteClient: Failed to delete the virtual entries from APP_VMToPMMap table for client [5]. Error [19]
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{77}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error EvAppMgr::deleteClient: Failed to delete the physical entries from APP_VMToPMMap table for client [5]. Error [19]
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"},
                                {{78}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The client could not be deleted or reconfigured.
+ rows: none
+ records: none
+ log:
+ error EvAppMgr::deleteClient: Error cleaning up UA[5] info:write refused
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The client could not be deleted or reconfigured.
)"},
                                {{79, 80}, R"(- status code 1 request 0x4D: 
- (85 more)
+ status code 0 request 0x4D: The agent's data could not all be deleted.
+ rows: none
+ records: none
+ log:
+ error EvAppMgr::deleteClient: Error [19] removing client itself
+ error LibConfigAppClientProp::deleteClient: Client [5] was not deleted: The agent's data could not all be deleted.
)"}}));
}

}  // namespace client_deletion_test
