// The older console's snapshot volume units: the list and the set request.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologySnapshots.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"
#include "tests/topology/snapshots/SnapshotVolumeWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace snapshot_volume_units_test {

using Lines = std::vector<std::string>;

// The list request's record: six 32-bit numbers in a row, 24 bytes with no padding between them.
// get() fills it by position and hands it over whole, so a member added, widened or moved shifts
// the meaning of the values after it.
struct MsgGetSnapshotVolumeUnits {
    // Zero in the requests built here: the empty braces in get() value-initialise both elements.
    uint32_t requestValue[2];
    // detail picks the form of the answer. 0 gives the unit names alone, 1 adds the associations
    // and the volume map, and 2 is refused as an invalid request item.
    uint32_t halvornId, clientId, appType, detail;
};

// Adds the two requests under test, and builders for their items, to the shared snapshot volume
// world. A set request is put together in order: unit() opens it, numbers() and volume() append to
// the same items, end() closes it and set() sends it. The tests compare the reply with the stored
// units, properties, workflows, audits and alerts, so they rest on the starting rows: unit 50
// unitA of client 5 with workflows 70 and 71, and unit 60 foreign with workflow 72.
class SnapshotVolumeUnits : public SnapshotVolumeWorld {
protected:
    // Sends one list request per call, so calling it twice asks twice. The session is a parameter
    // because a closed one must get no reply at all.
    LegacyAnswer get(uint32_t detail, uint32_t session = kOpenSession) {
        Envelope envelope;
        envelope.console(1, session);
        // Client 5 is also the default client of unit(), so the list and the set requests look at
        // the same units: unitA is among them, while foreign belongs to another client and stays
        // out of the list.
        envelope.record(MsgGetSnapshotVolumeUnits{{}, 2, 5, kAgent, detail});
        return callLegacy("onMsgGetSnapshotVolumeUnits", envelope);
    }
    // Sends the items exactly as given and adds no end item. Callers wrap them in end() for a
    // complete request and pass them bare to see what an unfinished one does. The user decides the
    // outcome of the rights check and is the one the audit and the alert name.
    static LegacyAnswer set(const RequestItems& items, uint32_t user = 1, uint32_t session = kOpenSession) {
        return callConsoleItems("onMsgSetSnapshotVolumeUnit", items, user, session);
    }
    // Opens a set request for one unit. Operation 1 adds, 2 deletes and 3 updates; 0 leaves the
    // operation item out, which the ordering tests need. An add passes id 0 and learns the new id
    // from the status of the answer.
    static RequestItems unit(uint32_t operation, uint32_t id, const std::string& name, uint32_t client = 5) {
        return request(operation, Item::AssocSnapshotSubclient, id, name, client);
    }
    // Appends one volume as two items, the destination first and then the volume id with its
    // paths. The id of the second item also keys the stored destination: "E:", 14, "C:\\web" ends
    // up as "14\tE:" in one property and "14\tC:\\web" in the other. Several paths of one volume
    // are joined by tabs. Returns the items it was given, not a copy.
    static RequestItems& volume(RequestItems& items, const std::string& destination, uint32_t volumeId,
                                const std::string& paths) {
        return items.text(itemId(Item::DestinationVolume), destination)
            .numbered(itemId(Item::ReplicatedVolume), volumeId, paths);
    }
};

// The unit's stored associations are 40, 0 and 41, one per line, and the full list answers 40
// alone: reading stops at the 0, so 41 must not appear. The exact comparison also shows that
// neither the deleted unit nor the other client's unit slips in.
TEST_F(SnapshotVolumeUnits, ListedByNameOrInFullTheDeletedUnitSkipped) {
    // Names only: 15001 and the end item per live unit.
    EXPECT_EQ(described(get(0).reply), (Lines{"15001 50 unitA", "2052 0"}));
    // In full: the associations up to the 0, the volume map through the replication step.
    EXPECT_EQ(described(get(1).reply),
              (Lines{"15001 50 unitA", "15002 33 40", "15003 D:", "11679 12 C:\\data\tC:\\logs", "2052 0"}));
    // Checked apart from the items, because a refused list carries a status and is not ended; the
    // next test relies on that difference.
    EXPECT_TRUE(get(1).reply.ended());
}

// A list that fails must answer with a single status in place of the items, with no half list and
// no end. The cases run in one world without a reset, so the one that damages the stored data
// comes last.
TEST_F(SnapshotVolumeUnits, AListThatCannotBeAnsweredGetsOneStatus) {
    // One failing list: what to change in the database beforehand, the detail to ask for, and the
    // status with its text.
    struct Case {
        const char* name;
        // Runs just before the request, not when the table is built, so the damage of a later case
        // does not reach an earlier one.
        std::function<void()> arrange;
        uint32_t detail;
        std::pair<long long, std::string> answer;
    };
    // The first case needs no change, since the detail alone is wrong. The second overwrites the
    // associations of every unit, as its UPDATE does not filter by unit, with an id that is no
    // subclient. The unit's name is still readable, so the message can name unitA.
    const Case cases[] = {
        {"a detail that names no unit", [] {}, 2, {0, text(Msg::RequestItemMissingOrInvalid)}},
        {"an association that is no subclient",
         [] { sql("UPDATE APP_SubClientProp SET attrVal = '99\n' WHERE attrName = 'Associated Subclients'"); },
         1,
         {0, text(Msg::SnapshotVolumeUnitNotRead, {"unitA"})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Must follow arrange(), which prepares the rows this request reads.
        const LegacyAnswer answer = get(c.detail);
        EXPECT_EQ(statusOf(answer), c.answer);
        // An end after the status would present the failure as a complete, empty list.
        EXPECT_FALSE(answer.reply.ended());
    }
}

// Both requests have to check the session before anything else: no status, no error text, and
// nothing written.
TEST_F(SnapshotVolumeUnits, AClosedSessionGetsNoReply) {
    EXPECT_TRUE(get(1, kClosedSession).reply.empty());
    // The same add gets id 61 in an open session, as the next test shows, so the silence here is
    // due to the session and not to bad items.
    RequestItems items = unit(1, 0, "unitB");
    EXPECT_TRUE(set(end(items), 1, kClosedSession).reply.empty());
    // An empty reply alone would not prove that the add was dropped, so the stored units are
    // compared too.
    EXPECT_EQ(units(), (Lines{"50:unitA", "60:foreign"}));
}

// Follows a complete add through everything it leaves behind: the answer, the unit, its three
// properties, the audit, the alert and the hidden backup set. It then repeats the add to show that
// a known name creates no second unit.
TEST_F(SnapshotVolumeUnits, AnAddAnswersTheNewIdAndStoresItsAssociationsAndVolumes) {
    RequestItems items = unit(1, 0, "unitB");
    // The association goes out as a pair of numbers, of which the second is stored: {33, 41}
    // becomes the line "41". The list answers in the same paired form, 33 and 40 for a stored 40.
    numbers(items, Item::SnapshotVolumeAssociation, {33, 41});
    volume(items, "E:", 14, "C:\\web");
    // Sent as user 10, not the default user 1, so the add goes through for a user other than the
    // default one.
    const LegacyAnswer answer = set(end(items), 10);
    // For an add the status is the id of the unit, here 61, with an empty text. An update or a
    // delete answers 1, and a refusal answers 0 with a message.
    EXPECT_EQ(statusOf(answer), std::make_pair(61LL, std::string()));
    EXPECT_EQ(units(), (Lines{"50:unitA", "60:foreign", "61:unitB"}));
    // The three properties share a format: one line per entry, each closed by a newline, with a
    // tab between the volume id and what belongs to it.
    EXPECT_EQ(propertyOf(61, "Associated Subclients"), "41\n");
    EXPECT_EQ(propertyOf(61, "QR Volumes"), "14\tC:\\web\n");
    EXPECT_EQ(propertyOf(61, "QR Destination Volumes"), "14\tE:\n");
    // An audit is written as the operation followed by its bracketed details. The two adjacent
    // literals form one string, so the list holds a single entry.
    EXPECT_EQ(audits(), (Lines{"54000085 [0x550000CA (filer)] [0x550000CE (Snapshot Volume)] [Snapshot volume unit "
                               "[unitB]]"}));
    // An alert is written as alert id, condition, comment message and the arguments of that
    // message: 3021, condition 7, message 53000099, unitB.
    EXPECT_EQ(alerts(), (Lines{"3021/7 53000099:unitB"}));
    BackupSet unitsBackupSet(3);
    // Asserted, not just expected: without a found backup set the flag read below would say
    // nothing about set 3.
    ASSERT_EQ(unitsBackupSet.lookup(), 0);
    // Starts as false so that a call that leaves it alone fails the expectation.
    bool hidden = false;
    unitsBackupSet.isHidden(hidden);
    EXPECT_TRUE(hidden) << "the units' backup set is hidden on an add";
    // The same add again meets the unit it made: its id, nothing added.
    RequestItems again = unit(1, 0, "unitB");
    // This add carries no associations or volumes and comes from another user, yet it answers 61
    // again: the name decides that the unit exists. The caller cannot tell from the answer whether
    // the unit was new.
    EXPECT_EQ(statusOf(set(end(again))), std::make_pair(61LL, std::string()));
    EXPECT_EQ(units(), (Lines{"50:unitA", "60:foreign", "61:unitB"}));
}

// An item the request does not know is passed over: what follows it is
// stored as without it.
TEST_F(SnapshotVolumeUnits, AnItemOfAnotherRequestIsPassedOver) {
    RequestItems items = unit(1, 0, "unitC");
    // Placed between the opening of the request and the association, so a reader that stopped at
    // the unknown item, or lost its place there, would miss the association that follows.
    items.u32(9999, 7);  // no item of this request
    numbers(items, Item::SnapshotVolumeAssociation, {33, 41});
    const LegacyAnswer answer = set(end(items), 10);
    EXPECT_EQ(statusOf(answer), std::make_pair(61LL, std::string()));
    EXPECT_EQ(units(), (Lines{"50:unitA", "60:foreign", "61:unitC"}));
    // Same value as for the add without the stray item, which shows that the pair after it was
    // read from its proper start.
    EXPECT_EQ(propertyOf(61, "Associated Subclients"), "41\n");
}

// The limit has to be checked before the unit is stored, so a refused add leaves no unit and no
// audit behind.
TEST_F(SnapshotVolumeUnits, AnAddBeyondTheSubclientLimitIsRefused) {
    // With a limit of 4 the subclients already in the world leave no room for one more. Asserted,
    // because under a failed setting the add would go through and the test would fail for the
    // wrong reason.
    ASSERT_EQ(KZGlobalParam().setMaximumSubclients(4), 0);
    RequestItems items = unit(1, 0, "unitB");
    EXPECT_EQ(statusOf(set(end(items))), std::make_pair(0LL, text(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR)));
    EXPECT_EQ(units(), (Lines{"50:unitA", "60:foreign"}));
    EXPECT_TRUE(audits().empty());
}

// Sending a name that differs from the stored one is a rename; sending the stored one is a plain
// update. The two write different audits and alerts, while the properties end up the same.
TEST_F(SnapshotVolumeUnits, AnUpdateRenamesOrUpdatesAndTwoVolumesReplaceTheMap) {
    // One update: the name to send and the records expected from it. A rename lists both names in
    // its audit and alert, a plain update just one.
    struct Case {
        const char* name;
        std::string unitName;
        Lines audits, alerts;
    };
    // The order matters. The first case turns unitA into unitZ, and the second sends unitZ again,
    // which is the unit's own name just because the first one ran.
    const Case cases[] = {
        {"a new name",
         "unitZ",
         {"54000086 [0x550000CA (filer)] [0x550000CE (Snapshot Volume)] [Snapshot volume unit [unitA] renamed to "
          "[unitZ]]"},
         {"3021/7 5300009A:unitA:unitZ"}},
        {"its own name",
         "unitZ",
         {"54000087 [0x550000CA (filer)] [0x550000CE (Snapshot Volume)] [Snapshot volume unit [unitZ]]"},
         {"3021/7 5300009B:unitZ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the records of the case before, since the audits and alerts are compared as
        // complete lists.
        forgetRecords();
        RequestItems items = unit(3, kUnit, c.unitName);
        numbers(items, Item::SnapshotVolumeAssociation, {33, 40});
        // Two volumes in one request tell replacing from adding. The first must clear the old
        // entry for volume 12, and the second must join the first instead of clearing it too.
        volume(items, "F:", 20, "C:\\one");
        volume(items, "G:", 21, "C:\\two\tC:\\three");
        // An update answers 1 and not the unit's id, even for a rename.
        EXPECT_EQ(statusOf(set(end(items), 10)), std::make_pair(1LL, std::string()));
        EXPECT_EQ(units(), (Lines{"50:unitZ", "60:foreign"}));
        EXPECT_EQ(propertyOf(kUnit, "Associated Subclients"), "40\n");
        // Volume 12 is gone, 20 and 21 stand in the order sent, and the two paths of 21 keep their
        // tab.
        EXPECT_EQ(propertyOf(kUnit, "QR Volumes"), "20\tC:\\one\n21\tC:\\two\tC:\\three\n");
        EXPECT_EQ(audits(), c.audits);
        EXPECT_EQ(alerts(), c.alerts);
    }
}

// The workflows of a unit go with it, so a failure at either a workflow or the commit must bring
// back all of them. Two failing attempts come first and the real delete last, on rows that must
// still be as they began.
TEST_F(SnapshotVolumeUnits, ADeleteTakesTheWorkflowsAndTheUnitInOneTransaction) {
    {
        // The second workflow's removal fails: nothing is deleted, its message answers.
        FailingWrite fault("APP_ZIPWorkFlowName", 2);
        RequestItems items = unit(2, kUnit, "unitA");
        // The message names wfB, the workflow whose removal failed. By then wfA has already been
        // removed inside the transaction.
        EXPECT_EQ(statusOf(set(end(items))), std::make_pair(0LL, text(Msg::SnapshotWorkflowOperationFailed, {"wfB"})));
    }
    EXPECT_EQ(units(), (Lines{"50:unitA", "60:foreign"}));
    // wfA is the row to look at: its removal had gone through and is back only because the
    // transaction was undone.
    EXPECT_EQ(workflows(), (Lines{"70:wfA:50", "71:wfB:50", "72:wfForeign:60"}));
    EXPECT_TRUE(audits().empty());
    {
        // The commit fails: nothing is deleted, the unit's message answers.
        const FailingCommit failing;
        RequestItems items = unit(2, kUnit, "unitA");
        // At the commit no single workflow is to blame, so the text is about the unit and differs
        // from the one above.
        EXPECT_EQ(statusOf(set(end(items))), std::make_pair(0LL, text(Msg::GUIMSG_SVU_CONFIG_FAILED, {"unitA"})));
    }
    EXPECT_EQ(units(), (Lines{"50:unitA", "60:foreign"}));
    EXPECT_EQ(workflows(), (Lines{"70:wfA:50", "71:wfB:50", "72:wfForeign:60"}));
    EXPECT_TRUE(audits().empty());
    // Nothing has cleared the records since the test began, so this covers both failed attempts.
    EXPECT_TRUE(alerts().empty());
    // The same request as before, now with both faults out of scope. It succeeds because the
    // failed attempts left the unit and its workflows in place.
    RequestItems items = unit(2, kUnit, "unitA");
    EXPECT_EQ(statusOf(set(end(items))), std::make_pair(1LL, std::string()));
    EXPECT_EQ(units(), (Lines{"60:foreign"}));
    // Workflow 72 belongs to unit 60 and must survive the delete of unit 50.
    EXPECT_EQ(workflows(), (Lines{"72:wfForeign:60"}));
    // Counts rows of any age, as a property that was merely closed by a modified time would still
    // be a row here.
    EXPECT_EQ(number("SELECT count(*) FROM APP_SubClientProp WHERE componentNameId = 50"), 0);
    EXPECT_EQ(audits(),
              (Lines{"54000088 [0x550000CA (filer)] [0x550000CE (Snapshot Volume)] [Snapshot volume unit [unitA]]"}));
    EXPECT_EQ(alerts(), (Lines{"3021/7 5300009C:unitA"}));
}

// Items that name a unit but no operation change nothing: answered 1, with
// no alert and no audit of a change that was not made.
TEST_F(SnapshotVolumeUnits, ARequestWithoutAnOperationChangesAndAuditsNothing) {
    // Operation 0 makes unit() leave out the operation item, so the new name unitZ is carried
    // along but never applied.
    RequestItems items = unit(0, kUnit, "unitZ");
    numbers(items, Item::SnapshotVolumeAssociation, {33, 41});
    // Sent without end(), and that is what gets the 1. The same opening closed with an end item is
    // refused, as the table of the next test shows.
    EXPECT_EQ(statusOf(set(items)), std::make_pair(1LL, std::string()));
    EXPECT_EQ(units(), (Lines{"50:unitA", "60:foreign"}));
    EXPECT_EQ(propertyOf(kUnit, "Associated Subclients"), "40\n0\n41\n");
    EXPECT_TRUE(audits().empty());
    EXPECT_TRUE(alerts().empty());
}

// Each refused request must give one answer of status 0 and leave units, workflows and audits
// untouched. That also lets the cases share one world, whatever their order.
TEST_F(SnapshotVolumeUnits, RequestsOutOfOrderOrOutOfRightsAreRefusedOnce) {
    // As the list's reply lays out a unit item, a four-byte id precedes the name, so 2044
    // characters make an item of 2048 bytes.
    const std::string longName(2044, 'n');
    // One refused request, the user who sends it, and the answer and alerts expected.
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
        // An empty text does not mean an empty message: the loop below then asks for some text
        // without comparing it.
        std::pair<long long, std::string> answer;
        // Empty for all cases but the missing right, which raises an alert of its own.
        Lines alerts;
    };
    // Takes its argument by value, so end() has a named object to work on even when a temporary is
    // passed, and the caller's items stay without an end item.
    auto ended = [](RequestItems items) { return end(items); };
    // Built by hand because unit() would put the rights item in front; here the operation is the
    // first item the handler meets.
    RequestItems early;
    early.u32(itemId(Item::Operation), 1);
    // Used below without an end item: the volume itself has to be refused for coming before an
    // operation.
    RequestItems volumeFirst = unit(0, kUnit, "unitA");
    volume(volumeFirst, "D:", 12, "C:\\x");
    // A delete of unitA followed by a second unit item. If the later item could take the place of
    // the first, the delete would fall on a unit other than the one the operation was given for.
    RequestItems anotherAfterOperation = unit(2, kUnit, "unitA");
    anotherAfterOperation.numbered(itemId(Item::AssocSnapshotSubclient), kForeignUnit, "foreign");
    // User 16 lacks the right, and its row is the one that expects an alert: "0/12" is condition
    // 12 with no alert id. The other client's unit is tried with an update and a delete, since
    // both must check the owner. The update without an end item shows that an operation takes
    // effect no earlier than the end of its request.
    const Case cases[] = {
        {"an operation before the rights item", ended(early), 1, {0, text(Msg::RequestItemMissingOrInvalid)}, {}},
        {"a user without the right", ended(unit(3, kUnit, "unitZ")), 16, {0, ""}, {"0/12"}},
        {"a volume before the operation", volumeFirst, 1, {0, text(Msg::RequestItemMissingOrInvalid)}, {}},
        {"an end without an operation",
         ended(unit(0, kUnit, "unitA")),
         1,
         {0, text(Msg::RequestItemMissingOrInvalid)},
         {}},
        {"a unit item over its size", ended(unit(1, 0, longName)), 1, {0, text(Msg::RequestItemMissingOrInvalid)}, {}},
        {"another client's unit",
         ended(unit(3, kForeignUnit, "foreign")),
         1,
         {0, text(Msg::SnapshotVolumeUnitOfOtherClient, {"foreign"})},
         {}},
        {"another client's unit deleted",
         ended(unit(2, kForeignUnit, "foreign")),
         1,
         {0, text(Msg::SnapshotVolumeUnitOfOtherClient, {"foreign"})},
         {}},
        {"an update without its end item", unit(3, kUnit, "unitZ"), 1, {0, text(Msg::RequestItemMissingOrInvalid)}, {}},
        {"another unit named after the operation",
         ended(anotherAfterOperation),
         1,
         {0, text(Msg::RequestItemMissingOrInvalid)},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed because the alert of the user without the right would otherwise still be there
        // for the cases after it.
        forgetRecords();
        const auto answer = statusOf(set(c.items, c.user));
        EXPECT_EQ(answer.first, c.answer.first);
        // The row without a text must still give the console some message to show, so an empty
        // answer fails here too.
        if (c.answer.second.empty())
            EXPECT_FALSE(answer.second.empty());
        else
            EXPECT_EQ(answer.second, c.answer.second);
        EXPECT_EQ(alerts(), c.alerts);
        EXPECT_EQ(units(), (Lines{"50:unitA", "60:foreign"}));
        EXPECT_EQ(workflows(), (Lines{"70:wfA:50", "71:wfB:50", "72:wfForeign:60"}));
        EXPECT_TRUE(audits().empty());
    }
}

// An add, an update, a delete and the full list, with each of their reads
// denied in turn.
TEST_F(SnapshotVolumeUnits, EachReadDeniedInTurn) {
    // The complete delete as text: the answer, then the changed rows, then the records. A row that
    // goes is marked "-" and one that comes "+"; a changed row shows as both. In these raw strings
    // a "\n" is two characters, the printed form of a newline in the value, and "<time>" stands
    // where the moment of the run would be.
    const std::string kOutcome1 = R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=50 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=unitA subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=1 componentNameId=50 attrName=Associated Subclients attrType=1 attrVal=40\n0\n41\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=0 hjpId=0
- APP_ZIPWorkFlowName id=70 name=wfA ZIPVolUnit=50 property= volProperty= flag=0 status=0 refTime=0 modified=0
- APP_ZIPWorkFlowName id=71 name=wfB ZIPVolUnit=50 property= volProperty= flag=0 status=0 refTime=0 modified=0
records:
audit operation=0x54000088 userId=1 text=Delete a snapshot volume unit
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit [unitA]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=1 comments=Snapshot volume unit [unitA] deleted.
  eventMessageId=0x4A00003F commentMessageId=0x5300009C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009C argumentType=11 sequence=1 text=unitA
)";
    // No reply at all, as for a closed session. All four requests give it when their first read is
    // denied.
    const std::string kOutcome2 = R"(answer: legacy, result 0
no reply
rows: none
records: none
)";
    // The failed delete: a status with the unit's name, and no row changed.
    const std::string kOutcome3 = R"(answer: legacy, result 0
status code 0 request 0x29: The operation on snapshot volume unit [unitA] failed.
rows: none
records: none
)";
    // The complete add. Besides unit 61 and its three properties it touches the backup set, which
    // gets a Hidden row and a new modified time, and it stores the default instance name. The
    // properties take the ids 4, 5 and 6 in the order of writing: destinations, volumes,
    // associations.
    const std::string kOutcome4 = R"(answer: legacy, result 0
status code 61 request 0x29: 
rows:
+ APP_Application id=61 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=unitB subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=3 name=SnapshotVolBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=3 name=SnapshotVolBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=3 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=61 attrName=QR Destination Volumes attrType=1 attrVal=14\tE:\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=61 attrName=QR Volumes attrType=1 attrVal=14\tC:\\web\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=61 attrName=Associated Subclients attrType=1 attrVal=41\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000085 userId=10 text=Add a snapshot volume unit
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit [unitB]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=10 comments=Snapshot volume unit [unitB] added.
  eventMessageId=0x4A00003F commentMessageId=0x53000099 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000099 argumentType=11 sequence=1 text=unitB
)";
    // The first of three texts for a rights check that could not be made, one for each table it
    // reads: UMUsers, UMGroups and UMRoles. Each answers 0, changes no row and raises the alert of
    // condition 12. They name user 10, so the delete, sent as user 1, spells out its own.
    const std::string kOutcome5 = R"(answer: legacy, result 0
status code 0 request 0x29: The rights of user [10] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert condition=12 whomId=10 comment=The rights of user [10] could not be checked: access to UMUsers.login is prohibited
)";
    const std::string kOutcome6 = R"(answer: legacy, result 0
status code 0 request 0x29: The rights of user [10] could not be checked: access to UMGroups.allCapabilities is prohibited
rows: none
records:
alert condition=12 whomId=10 comment=The rights of user [10] could not be checked: access to UMGroups.allCapabilities is prohibited
)";
    const std::string kOutcome7 = R"(answer: legacy, result 0
status code 0 request 0x29: The rights of user [10] could not be checked: access to UMRoles.capabilitiesBitMask is prohibited
rows: none
records:
alert condition=12 whomId=10 comment=The rights of user [10] could not be checked: access to UMRoles.capabilitiesBitMask is prohibited
)";
    // The complete rename. Properties are not overwritten: the current row is closed with a
    // modified time and a new row is inserted, so the last row with modified=0 is the one in
    // force. Two volumes therefore leave rows 4 and 5 already closed, and rows 6, 7 and 8 current.
    // The unit's own row is changed in place and keeps its modified=0.
    const std::string kOutcome8 = R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=50 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=unitA subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=50 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=unitZ subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=1 componentNameId=50 attrName=Associated Subclients attrType=1 attrVal=40\n0\n41\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=50 attrName=Associated Subclients attrType=1 attrVal=40\n0\n41\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n20\tF:\n created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=20\tC:\\one\n created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n20\tF:\n21\tG:\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=20\tC:\\one\n21\tC:\\two\tC:\\three\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=50 attrName=Associated Subclients attrType=1 attrVal=40\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000086 userId=10 text=Rename a snapshot volume unit
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000117 text=Snapshot volume unit [unitA] renamed to [unitZ]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=10 comments=Snapshot volume unit [unitA] renamed to [unitZ].
  eventMessageId=0x4A00003F commentMessageId=0x5300009A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009A argumentType=11 sequence=1 text=unitA
  eventMessageId=0x4A00003F commentMessageId=0x5300009A argumentType=11 sequence=1 text=unitZ
)";
    // The failed update names unitZ, the name asked for, although the stored unit is still unitA.
    const std::string kOutcome9 = R"(answer: legacy, result 0
status code 0 request 0x29: The operation on snapshot volume unit [unitZ] failed.
rows: none
records: none
)";
    // The complete full list with numbers shown as raw little-endian bytes, a printable byte as
    // its character: "2" is 50, the unit; "!" and "(" are 33 and 40, the association; \x0C is 12,
    // the volume.
    const std::string kOutcome10 = R"(answer: legacy, result 0
items type 1135
  15001 AssocSnapshotSubclient: 2\x00\x00\x00unitA
  15002 SnapshotVolumeAssociation: !\x00\x00\x00(\x00\x00\x00
  15003 DestinationVolume: D:
  11679 ReplicatedVolume: \x0C\x00\x00\x00C:\\data\tC:\\logs
  2052 End: \x00\x00\x00\x00 (0)
end type 1135
rows: none
records: none
)";
    // The list's failure for one unit. It replaces the whole list, with no items before it.
    const std::string kOutcome11 = R"(answer: legacy, result 0
status code 0: The snapshot volume unit [unitA] could not be read.
rows: none
records: none
)";
    // The three requests are kept without their end item, and each run closes a copy, as a run is
    // repeated for one denied read after another.
    RequestItems add = unit(1, 0, "unitB");
    numbers(add, Item::SnapshotVolumeAssociation, {33, 41});
    volume(add, "E:", 14, "C:\\web");
    // The same items as in the rename case above, so the text for read 0 shows row by row what
    // that test checks through its helpers.
    RequestItems update = unit(3, kUnit, "unitZ");
    numbers(update, Item::SnapshotVolumeAssociation, {33, 40});
    volume(update, "F:", 20, "C:\\one");
    volume(update, "G:", 21, "C:\\two\tC:\\three");
    RequestItems removal = unit(2, kUnit, "unitA");
    // One request with the outcomes of its denied reads. An entry gives the first and last read of
    // a range and the text they share; 0 is the run with nothing denied. The ranges follow on
    // without a gap, from 0 to 28 for the add, so a read added to or taken from a handler shifts
    // the entries after it.
    const struct {
        const char* what;
        // Called anew for each denied read, so it has to build its request from scratch and must
        // not depend on an earlier call.
        std::function<LegacyAnswer()> run;
        std::vector<each_read_denied::Denied> outcomes;
    } cases[] = {
        {"an add",
         [&] {
             // The outcomes show how far an add gets. Up to read 9 nothing is stored. From 10 unit
             // 61 stays although the answer is 0, from 24 its destinations stay too, and at 26 its
             // volumes as well: the steps are not one transaction. At 27 and 28 the add is
             // complete, and the audit merely lacks a name in its parentheses.
             RequestItems items = add;
             return set(end(items), 10);
         },
         {{0, 0, kOutcome4},
          {1, 1, kOutcome2},
          {2, 2, kOutcome5},
          {3, 3, kOutcome6},
          {4, 4, kOutcome7},
          {5, 9, R"(answer: legacy, result 0
status code 0 request 0x29: The operation on snapshot volume unit [unitB] failed.
rows: none
records: none
)"},
          {10, 13, R"(answer: legacy, result 0
status code 0 request 0x29: The operation on snapshot volume unit [unitB] failed.
rows:
+ APP_Application id=61 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=unitB subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records: none
)"},
          {14, 17, kOutcome4},
          {18, 18, R"(answer: legacy, result 0
status code 61 request 0x29: 
rows:
+ APP_Application id=61 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=unitB subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=61 attrName=QR Destination Volumes attrType=1 attrVal=14\tE:\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=61 attrName=QR Volumes attrType=1 attrVal=14\tC:\\web\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=61 attrName=Associated Subclients attrType=1 attrVal=41\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000085 userId=10 text=Add a snapshot volume unit
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit [unitB]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=10 comments=Snapshot volume unit [unitB] added.
  eventMessageId=0x4A00003F commentMessageId=0x53000099 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000099 argumentType=11 sequence=1 text=unitB
)"},
          {19, 23, R"(answer: legacy, result 0
status code 0 request 0x29: 
rows:
+ APP_Application id=61 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=unitB subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=3 name=SnapshotVolBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=3 name=SnapshotVolBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=3 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
records: none
)"},
          {24, 25, R"(answer: legacy, result 0
status code 0 request 0x29: 
rows:
+ APP_Application id=61 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=unitB subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=3 name=SnapshotVolBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=3 name=SnapshotVolBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=3 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=61 attrName=QR Destination Volumes attrType=1 attrVal=14\tE:\n created=<time> modified=0 hjpId=0
records: none
)"},
          {26, 26, R"(answer: legacy, result 0
status code 0 request 0x29: The operation on snapshot volume unit [unitB] failed.
rows:
+ APP_Application id=61 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=unitB subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=3 name=SnapshotVolBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=3 name=SnapshotVolBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=3 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=61 attrName=QR Destination Volumes attrType=1 attrVal=14\tE:\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=61 attrName=QR Volumes attrType=1 attrVal=14\tC:\\web\n created=<time> modified=0 hjpId=0
records: none
)"},
          {27, 27, R"(answer: legacy, result 0
status code 61 request 0x29: 
rows:
+ APP_Application id=61 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=unitB subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=3 name=SnapshotVolBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=3 name=SnapshotVolBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=3 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=61 attrName=QR Destination Volumes attrType=1 attrVal=14\tE:\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=61 attrName=QR Volumes attrType=1 attrVal=14\tC:\\web\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=61 attrName=Associated Subclients attrType=1 attrVal=41\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000085 userId=10 text=Add a snapshot volume unit
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit [unitB]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=10 comments=Snapshot volume unit [unitB] added.
  eventMessageId=0x4A00003F commentMessageId=0x53000099 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000099 argumentType=11 sequence=1 text=unitB
)"},
          {28, 28, R"(answer: legacy, result 0
status code 61 request 0x29: 
rows:
+ APP_Application id=61 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=unitB subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=3 name=SnapshotVolBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=3 name=SnapshotVolBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=3 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=1 name=DefaultInstanceName refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=4 componentNameId=61 attrName=QR Destination Volumes attrType=1 attrVal=14\tE:\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=61 attrName=QR Volumes attrType=1 attrVal=14\tC:\\web\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=61 attrName=Associated Subclients attrType=1 attrVal=41\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000085 userId=10 text=Add a snapshot volume unit
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x55000116 text=Snapshot volume unit [unitB]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=10 comments=Snapshot volume unit [unitB] added.
  eventMessageId=0x4A00003F commentMessageId=0x53000099 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000099 argumentType=11 sequence=1 text=unitB
)"}}},
        {"an update",
         [&] {
             // The volumes are stored one after the other before the unit takes its new name. At
             // 16 the destination of volume 20 is stored, from 17 also its paths, at 21 the
             // destination of volume 21, and unit 50 is still unitA in all of these. From 22 the
             // update is complete.
             RequestItems items = update;
             return set(end(items), 10);
         },
         {{0, 0, kOutcome8},
          {1, 1, kOutcome2},
          {2, 2, kOutcome5},
          {3, 3, kOutcome6},
          {4, 4, kOutcome7},
          {5, 5, kOutcome9},
          {6, 7, kOutcome8},
          {8, 11, kOutcome9},
          {12, 15, R"(answer: legacy, result 0
status code 0 request 0x29: 
rows: none
records: none
)"},
          {16, 16, R"(answer: legacy, result 0
status code 0 request 0x29: 
rows:
- APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n20\tF:\n created=<time> modified=0 hjpId=0
records: none
)"},
          {17, 20, R"(answer: legacy, result 0
status code 0 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n20\tF:\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=20\tC:\\one\n created=<time> modified=0 hjpId=0
records: none
)"},
          {21, 21, R"(answer: legacy, result 0
status code 0 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n20\tF:\n created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=20\tC:\\one\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n20\tF:\n21\tG:\n created=<time> modified=0 hjpId=0
records: none
)"},
          {22, 22, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=50 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=unitA subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=50 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=unitZ subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=1 componentNameId=50 attrName=Associated Subclients attrType=1 attrVal=40\n0\n41\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=50 attrName=Associated Subclients attrType=1 attrVal=40\n0\n41\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n20\tF:\n created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=20\tC:\\one\n created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n20\tF:\n21\tG:\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=20\tC:\\one\n21\tC:\\two\tC:\\three\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=50 attrName=Associated Subclients attrType=1 attrVal=40\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000086 userId=10 text=Rename a snapshot volume unit
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000117 text=Snapshot volume unit [unitA] renamed to [unitZ]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=10 comments=Snapshot volume unit [unitA] renamed to [unitZ].
  eventMessageId=0x4A00003F commentMessageId=0x5300009A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009A argumentType=11 sequence=1 text=unitA
  eventMessageId=0x4A00003F commentMessageId=0x5300009A argumentType=11 sequence=1 text=unitZ
)"},
          {23, 23, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=50 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=unitA subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=50 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=unitZ subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=1 componentNameId=50 attrName=Associated Subclients attrType=1 attrVal=40\n0\n41\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=50 attrName=Associated Subclients attrType=1 attrVal=40\n0\n41\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n20\tF:\n created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=20\tC:\\one\n created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n20\tF:\n21\tG:\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=20\tC:\\one\n21\tC:\\two\tC:\\three\n created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=50 attrName=Associated Subclients attrType=1 attrVal=40\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000086 userId=10 text=Rename a snapshot volume unit
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x55000117 text=Snapshot volume unit [unitA] renamed to [unitZ]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=10 comments=Snapshot volume unit [unitA] renamed to [unitZ].
  eventMessageId=0x4A00003F commentMessageId=0x5300009A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009A argumentType=11 sequence=1 text=unitA
  eventMessageId=0x4A00003F commentMessageId=0x5300009A argumentType=11 sequence=1 text=unitZ
)"}}},
        {"a delete",
         [&] {
             // Sent as user 1, so the rights text at read 2 differs from the shared ones. At 12
             // and 13 the delete has been made, and the denied read costs the audit one of its
             // names, not the delete its success.
             RequestItems items = removal;
             return set(end(items));
         },
         {{0, 0, kOutcome1},
          {1, 1, kOutcome2},
          {2, 2, R"(answer: legacy, result 0
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
          {3, 3, kOutcome3},
          {4, 5, kOutcome1},
          {6, 7, kOutcome3},
          {8, 8, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=50 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=unitA subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=1 componentNameId=50 attrName=Associated Subclients attrType=1 attrVal=40\n0\n41\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=0 hjpId=0
records:
audit operation=0x54000088 userId=1 text=Delete a snapshot volume unit
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit [unitA]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=1 comments=Snapshot volume unit [unitA] deleted.
  eventMessageId=0x4A00003F commentMessageId=0x5300009C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009C argumentType=11 sequence=1 text=unitA
)"},
          {9, 9, kOutcome2},
          {10, 11, kOutcome1},
          {12, 12, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=50 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=unitA subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=1 componentNameId=50 attrName=Associated Subclients attrType=1 attrVal=40\n0\n41\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=0 hjpId=0
- APP_ZIPWorkFlowName id=70 name=wfA ZIPVolUnit=50 property= volProperty= flag=0 status=0 refTime=0 modified=0
- APP_ZIPWorkFlowName id=71 name=wfB ZIPVolUnit=50 property= volProperty= flag=0 status=0 refTime=0 modified=0
records:
audit operation=0x54000088 userId=1 text=Delete a snapshot volume unit
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Snapshot Volume)
  messageId=0x55000116 text=Snapshot volume unit [unitA]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=1 comments=Snapshot volume unit [unitA] deleted.
  eventMessageId=0x4A00003F commentMessageId=0x5300009C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009C argumentType=11 sequence=1 text=unitA
)"},
          {13, 13, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=50 clientId=5 appTypeId=47 instance=1 backupSet=3 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName=unitA subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=1 componentNameId=50 attrName=Associated Subclients attrType=1 attrVal=40\n0\n41\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=50 attrName=QR Volumes attrType=1 attrVal=12\tC:\\data\tC:\\logs\n created=1 modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=50 attrName=QR Destination Volumes attrType=1 attrVal=12\tD:\n created=1 modified=0 hjpId=0
- APP_ZIPWorkFlowName id=70 name=wfA ZIPVolUnit=50 property= volProperty= flag=0 status=0 refTime=0 modified=0
- APP_ZIPWorkFlowName id=71 name=wfB ZIPVolUnit=50 property= volProperty= flag=0 status=0 refTime=0 modified=0
records:
audit operation=0x54000088 userId=1 text=Delete a snapshot volume unit
  messageId=0x550000CA text=0x550000CA (filer)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x55000116 text=Snapshot volume unit [unitA]
alert alertId=3021 condition=7 clientId=5 appTypeId=47 whomId=1 comments=Snapshot volume unit [unitA] deleted.
  eventMessageId=0x4A00003F commentMessageId=0x5300009C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300009C argumentType=11 sequence=1 text=unitA
)"}}},
        {"the full list",
         [&] { return get(1); },
         {{0, 0, kOutcome10},
          {1, 1, kOutcome2},
          {2, 4, R"(answer: legacy, result 0
status code 0: The snapshot volume units of the client could not be listed.
rows: none
records: none
)"},
          {5, 6, kOutcome11},
          {7, 8, kOutcome10},
          {9, 11, kOutcome11},
          {12, 13, R"(answer: legacy, result 0
status code 0: The snapshot volume unit [gone] could not be read.
rows: none
records: none
)"}}},
    };
    // The expected texts all start from the same rows: every stored add gets id 61 and every
    // update finds unitA. Each run therefore has to begin from the untouched world, whichever
    // requests ran before it.
    for (const auto& c : cases) {
        each_read_denied::expectEachReadDenied(
            c.what,
            [&] {
                const LegacyAnswer answer = c.run();
                // Turns result and reply into the first part of the text compared, so a change in
                // the result code shows up as well as one in the reply.
                return legacyAnswerText(answer.result, answer.reply);
            },
            c.outcomes);
    }
}

}  // namespace snapshot_volume_units_test
