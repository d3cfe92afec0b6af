// The agent pages of the mail, SharePoint and file replication families and
// the short pages: each row's items in order, then the edge cases of each
// family.

#include "platform/log/EvDebug.h"
#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/ItemIds.h"
#include "tests/support/MailAgentPageFixture.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <cstring>
#include <functional>
#include <list>
#include <map>
#include <optional>

namespace mail_agent_pages_test {

using Ids = ItemIds;

// Ids are compared as ordered lists, so the sequence inside a constant matters as much as its
// members: kPaths is 5511, 5510, 5512 because the items leave the page in that order, not in
// numeric order. Each page's id list spelled out from its start in this file begins with kLead.
// kClose ends the pages that run to their end with result 1; a page that stops early has kLead but
// no kClose, and the stop rows below are written that way.
const Ids kLead{2626, 2234, 16016}, kClose{7460, 2407, 8578}, kVersions{8510, 8511}, kPaths{5511, 5510, 5512};
// The file-system-like common items of an agent with nothing stored.
const Ids kCommon{8513, 8514, 2010};
// Shared by the mailbox, archiver, data migrator and public folder rows. Its last id, 8532, is the
// first sealed item of those pages, and sealing needs an open session. That is why the
// closed-session row of MailboxStops spells out 9012, 9013 and 9015 by hand: the page ends between
// the third and the fourth id of this list.
const Ids kMailboxHead{9012, 9013, 9015, 8532};
// Follows kMailboxHead on the pages of types 8, 54 and 45; the archiver (67) and the public
// folders (35 and 82) go straight on to 9016. The last id, 16087, is a second sealed item, so
// these three pages have a second place where a failed seal can end them.
const Ids kOnline{16076, 16106, 16087};
// Sent by types 54, 45 and 82. The place differs: on 54 and 82 the three ids are the last before
// kClose, while on 45 they stand before 16044, so the list cannot simply be appended to each of
// these pages.
const Ids kRestoreMessages{2160, 2161, 2162};

// Adds to the shared fixture the two helpers needed here alone: one to collect the repeated items
// of a reply, and one to move the client to another release. Seeding, page() and opened() are used
// as the fixture gives them.
class MailAgentPages : public MailAgentPageFixture {
protected:
    // Collects the items with one id in reply order, for ids that may occur more than once, such
    // as the rules under 7156, where reply.item() yields a single item. The pointers returned lead
    // into keep, which the caller owns: it must outlive them and stay unchanged, and a second call
    // with the same vector makes the earlier pointers invalid. No match gives an empty vector, so
    // callers check the size before they index.
    std::vector<const ReplyItem*> all(const Reply& reply, uint32_t id, std::vector<ReplyItem>& keep) {
        // The assignment replaces whatever an earlier call left in keep, so one vector can serve
        // several calls in turn, as long as the pointers from the call before are no longer used.
        keep = reply.items();
        std::vector<const ReplyItem*> out;
        // The loop runs over keep by reference, not over reply.items(), because the addresses
        // taken here must belong to storage that is still there after the function returns.
        for (const ReplyItem& item : keep)
            if (item.id == id) out.push_back(&item);
        return out;
    }
    // Changes the stored release of client 5, the client whose pages are read throughout this
    // file. The new value holds for the pages read afterwards, so a test must read what it wants
    // of the earlier release first. The id is bound as ?1 and not written into the statement.
    static void release(unsigned long id) { sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 5", {id}); }
};

// Walks one row per agent type and checks each page twice: the ids in order between kLead and
// kClose, then the whole outcome as text, with values, changed rows, records and log. The seeding
// decides which optional items appear, so a property added here can lengthen a page, and the
// expected ids and the text of its row must then change together.
TEST_F(MailAgentPages, EveryRowSendsItsItemsInOrder) {
    // Two server names parted by a line feed come back as two 9019 items, dc1.lan and dc2.lan, in
    // stored order. The other mailbox rows store no list and so send no 9019 at all: the item is
    // repeated per name, not sent empty.
    singleInstance(8, {{"AD Server List", "dc1.lan\ndc2.lan"}});
    // The shares value holds a tab between its two parts, and item 16001 goes out with the byte
    // 0x15 in its place: D:\idx, 0x15, idx$. With the second property these account for 16001 and
    // 9346, which stand on the page of type 8 alone, after its 9019 items.
    agent(5, 8, {{ExtendedProperties::kSharesProperty, "D:\\idx\tidx$"}, {ExtendedProperties::kOwaProperty, "o"}});
    // These agents get one instance and no property from this call, so their rows show what goes
    // out for values that are not stored: zeros, empty texts, the profile name Outlook. The
    // instance itself is needed by the mailbox pages, which end after kVersions without one, as
    // the first row of MailboxStops shows.
    for (unsigned long type : {54, 67, 45, 35, 82, 9, 69, 27, 32, 46, 78, 89, 84}) singleInstance(type);
    singleInstance(53);
    // With these two properties stored, 9446 stands between 15552 and 15553, and 15554 follows
    // 15553. The same agent without them, in ATextNotStoredIsSentEmpty, sends neither item. The
    // version is visible twice: 15553 holds the bytes E8 03 00 00, which is 0x3E8 or 1000, and
    // 16044 starts with the same four bytes before its text.
    agent(5, 53, {{"jOV Version", "1000"}, {"Copy Backup", "1"}});
    // A remote SQL user that is not stored goes out empty, not as the path read before it.
    agent(5, 69,
          {{"IndexBackupRestorePath", "E:\\index"},
           {"ReleaseTopologyManagerLock", "1"},
           {"SQLDBHostedRemoteSQLSrv", "1"}});
    // One stored user among several that are not. Item 22013 carries o365 after its four zero
    // bytes, while 22015 before it and 2401 after it hold the four bytes and nothing more, so the
    // name does not spill into a neighbour.
    agent(5, 78, {{"Office365Username", "o365"}});
    // The run that types 8 and 54 share. The archiver sends no 15553, and the data migrator
    // neither 9451 nor 15553, so those two rows write out their own ids instead of using this
    // list.
    const Ids tail8{9451, 16013, 16014, 15553, 16044};
    // Opens the pages of types 9 and 69. Type 53 cannot use it, because its stored copy flag puts
    // 9446 in the middle of the list, between 15552 and 15553.
    const Ids dbHead{8510, 8511, 15552, 15553};
    // Stands just before kClose on types 9, 53 and 69. What lies between the head and this tail is
    // what sets the three pages apart: SharePoint adds 9063, 15982, 15986 and 2401 after 8533.
    const Ids dbTail{9389, 15498, 16013, 9390, 16044};
    // The same ten items are expected of types 84 and 107. The first of them, 2401, is a sealed
    // one, so a page without an open session gets as far as kVersions and sends none of the rest.
    const Ids settings{2401, 15400, 15401, 15402, 15356, 15403, 15404, 15405, 15423, 15910};
    // One agent type and what its page must hold. The table is read top to bottom over one
    // seeding, and no row alters what the next one reads, since each outcome must state that no
    // stored row changed.
    struct Case {
        // Printed when a check fails, so the failing agent can be told from the many others that
        // run through the same lines.
        const char* row;
        uint32_t type;
        // The ids between kLead and kClose, which the loop puts around them. A repeated id is
        // listed as often as it is sent: the mailbox row has 9019 twice.
        Ids expected;
        // The page as text. Bytes outside plain text are written as escapes, and a value of
        // exactly four bytes is also given as a number, lowest byte first: FF 02 00 00 is 255 + 2
        // * 256 = 767. That rule explains 9012 without a server name: the item is a number
        // followed by a name, so with an empty name its four bytes are left and print as (5).
        // Sealed items show their opened content inside sealed(...).
        std::string outcome;
    } cases[] = {
        {"mailbox", 8,
         cat({kCommon, kVersions, kMailboxHead, kOnline, {9016, 9261, 9017, 2607, 9019, 9019, 16001, 9346}, tail8}),
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  9013 ExchangeProfileName: Outlook
  9015 ExchangeMailboxName: 
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  16076 ExchangeOnlineEnabled: \x00\x00\x00\x00 (0)
  16106 ExchangeOnlineProfileName: 
  16087 ExchangeOnlineAccount: sealed(\n\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2607 JobResultsThreshold: \x00\x00\x00\x00 (0)
  9019 AdServer: dc1.lan
  9019 AdServer: dc2.lan
  16001 ContentIndexingShare: D:\\idx\x15idx$
  9346 OwaAddress: o
  9451 HostedExchange: \x00\x00\x00\x00 (0)
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  16014 OptimizeDataForSearch: \x00\x00\x00\x00 (0)
  15553 AgentVersionNumber: \x00\x00\x00\x00 (0)
  16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
)"},
        {"classic mailbox", 54,
         cat({kCommon, kVersions, kMailboxHead, kOnline, {9016, 9261, 9017, 2607}, tail8, {9468}, kRestoreMessages}),
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  9013 ExchangeProfileName: Outlook
  9015 ExchangeMailboxName: 
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  16076 ExchangeOnlineEnabled: \x00\x00\x00\x00 (0)
  16106 ExchangeOnlineProfileName: 
  16087 ExchangeOnlineAccount: sealed(\n\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2607 JobResultsThreshold: \x00\x00\x00\x00 (0)
  9451 HostedExchange: \x00\x00\x00\x00 (0)
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  16014 OptimizeDataForSearch: \x00\x00\x00\x00 (0)
  15553 AgentVersionNumber: \x00\x00\x00\x00 (0)
  16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
  9468 ArchivePropertiesEnabled: \x00\x00\x00\x00 (0)
  2160 RestoreMessageMagnetic: 
  2161 RestoreMessageTape: 
  2162 RestoreMessageOffline: 
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
)"},
        {"archiver", 67, cat({kCommon, kVersions, kMailboxHead, {9016, 9017, 2607, 9261, 9451, 16013, 16014, 16044}}),
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  9013 ExchangeProfileName: Outlook
  9015 ExchangeMailboxName: 
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2607 JobResultsThreshold: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9451 HostedExchange: \x00\x00\x00\x00 (0)
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  16014 OptimizeDataForSearch: \x00\x00\x00\x00 (0)
  16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
)"},
        {"data migrator", 45,
         cat({kCommon,
              kVersions,
              kMailboxHead,
              kOnline,
              {9016, 9261, 9017, 2607, 9247, 9248, 15987, 15983, 15984, 15979, 16013, 16014},
              kRestoreMessages,
              {16044}}),
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  9013 ExchangeProfileName: Outlook
  9015 ExchangeMailboxName: 
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  16076 ExchangeOnlineEnabled: \x00\x00\x00\x00 (0)
  16106 ExchangeOnlineProfileName: 
  16087 ExchangeOnlineAccount: sealed(\n\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2607 JobResultsThreshold: \x00\x00\x00\x00 (0)
  9247 ForceRecallsForOutlookAddin: \x00\x00\x00\x00 (0)
  9248 ForceRecallsForOwa: \x00\x00\x00\x00 (0)
  15987 MaxSimultaneousStubRecoveries: \x00\x00\x00\x00 (0)
  15983 TimeBetweenRecalls: \x00\x00\x00\x00 (0)
  15984 TimeToWaitAfterMax: \x00\x00\x00\x00 (0)
  15979 AutoDiscoveryEnabled: \x00\x00\x00\x00 (0)
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  16014 OptimizeDataForSearch: \x00\x00\x00\x00 (0)
  2160 RestoreMessageMagnetic: 
  2161 RestoreMessageTape: 
  2162 RestoreMessageOffline: 
  16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
)"},
        {"public folder", 35, cat({kCommon, kVersions, kMailboxHead, {9016, 9261, 9017}}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  9013 ExchangeProfileName: Outlook
  9015 ExchangeMailboxName: 
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
)"},
        {"public folder with restore texts", 82,
         cat({kCommon, kVersions, kMailboxHead, {9016, 9261, 9017}, kRestoreMessages}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  9013 ExchangeProfileName: Outlook
  9015 ExchangeMailboxName: 
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2160 RestoreMessageMagnetic: 
  2161 RestoreMessageTape: 
  2162 RestoreMessageOffline: 
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
)"},
        {"Exchange database", 9, cat({dbHead, {9012, 9262, 8532, 8533}, dbTail}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  15552 ReplicaBackupFlags: \x00\x00\x00\x00 (0)
  15553 AgentVersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  9262 ThrottlingParameter: \x00\x00\x00\x00 (0)
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  8533 BackupLevel: \x00\x00\x00\x00 (0)
  9389 GenerateActivityLog: \x00\x00\x00\x00 (0)
  15498 DataLocation: 
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  9390 ChangeJournalUserCredential: sealed()
  16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"Exchange database of version 1000", 53,
         cat({{8510, 8511, 15552, 9446, 15553, 15554, 9012, 9262, 8532, 8533}, dbTail}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  15552 ReplicaBackupFlags: \x00\x00\x00\x00 (0)
  9446 CopyBackupEnabled: \x01\x00\x00\x00 (1)
  15553 AgentVersionNumber: \xE8\x03\x00\x00 (1000)
  15554 DagName: 
  9012 FilerName: \x05\x00\x00\x00 (5)
  9262 ThrottlingParameter: \x00\x00\x00\x00 (0)
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  8533 BackupLevel: \x00\x00\x00\x00 (0)
  9389 GenerateActivityLog: \x00\x00\x00\x00 (0)
  15498 DataLocation: 
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  9390 ChangeJournalUserCredential: sealed()
  16044 ExchangeVersion: \xE8\x03\x00\x00Exchange unknown version
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"SharePoint on the Exchange database page", 69,
         cat({dbHead, {9012, 9262, 8532, 8533, 9063, 15982, 15986, 2401}, dbTail}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  15552 ReplicaBackupFlags: \x00\x00\x00\x00 (0)
  15553 AgentVersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  9262 ThrottlingParameter: \x00\x00\x00\x00 (0)
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  8533 BackupLevel: \x00\x00\x00\x00 (0)
  9063 ReleaseTopologyManagerLock: \x01\x00\x00\x00 (1)
  15982 IndexBackupRestorePath: E:\\index
  15986 SqlDatabaseOnRemoteServer: \x01\x00\x00\x00 (1)
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  9389 GenerateActivityLog: \x00\x00\x00\x00 (0)
  15498 DataLocation: 
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  9390 ChangeJournalUserCredential: sealed()
  16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"Brimlow", 27, cat({kVersions, {9012, 8532, 8533}}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  8533 BackupLevel: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"SharePoint database", 32, cat({kVersions, {9012, 8532, 8533}}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  8533 BackupLevel: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"SharePoint document", 46, cat({kCommon, kVersions, {8532, 9012}}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  9012 FilerName: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error lookupFileSystemLikeCommonItems: Error[1] returned from getJOVVersion().
)"},
        {"SharePoint at release 13", 78,
         cat({kCommon, kVersions, {8532, 9012, 9063, 15982, 22017, 22016, 22015, 22013, 15986, 2401}}),
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  8532 ExchangeUserCredential: sealed(\x00\x00\x00\x00)
  9012 FilerName: \x00\x00\x00\x00 (0)
  9063 ReleaseTopologyManagerLock: \x00\x00\x00\x00 (0)
  15982 IndexBackupRestorePath: 
  22017 TenantUrl: 
  22016 AzureAccountKey: 
  22015 AzureUserAccountCredential: sealed(\x00\x00\x00\x00)
  22013 Office365UserCredential: sealed(\x00\x00\x00\x00o365)
  15986 SqlDatabaseOnRemoteServer: \x00\x00\x00\x00 (0)
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error lookupFileSystemLikeCommonItems: Error[1] returned from getJOVVersion().
)"},
        {"SharePoint archiver at release 13", 89, cat({kCommon, kVersions, {8532, 9012, 9058}}),
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  8532 ExchangeUserCredential: sealed(\x00\x00\x00\x00)
  9012 FilerName: \x00\x00\x00\x00 (0)
  9058 StubRetentionTime: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
)"},
        {"file replication", 84, cat({kVersions, settings}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  15400 CdrLogLocation: 
  15401 DestinationLogVolumeThrottle: \x00\x00\x00\x00 (0)
  15402 DestinationLogVolumeStopLogs: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15403 SourceLogVolumeAbort: \x00\x00\x00\x00 (0)
  15404 ReplicationOsPriority: \x00\x00\x00\x00 (0)
  15405 LogFlushWaitMinutes: \x00\x00\x00\x00 (0)
  15423 TransferRateMbPerSecond: \x00\x00\x00\x00 (0)
  15910 OntapUserCredential: sealed()
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"file replication target", 107, cat({kVersions, settings}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  15400 CdrLogLocation: 
  15401 DestinationLogVolumeThrottle: \x00\x00\x00\x00 (0)
  15402 DestinationLogVolumeStopLogs: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15403 SourceLogVolumeAbort: \x00\x00\x00\x00 (0)
  15404 ReplicationOsPriority: \x00\x00\x00\x00 (0)
  15405 LogFlushWaitMinutes: \x00\x00\x00\x00 (0)
  15423 TransferRateMbPerSecond: \x00\x00\x00\x00 (0)
  15910 OntapUserCredential: sealed()
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileReplicationProperties: the agent 107 of client 5 does not exist
)"},
        {"file system", 1, cat({{8513, 8514, 8498, 11791, 11797, 9312, 9468, 2010}, kVersions, kPaths}),
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  8498 NdmpInstalled: \x00\x00\x00\x00 (0)
  11791 MaxCacheSize: \x00\x00\x00\x00Teskal Max Cache Size
  11797 MinCacheSize: \x00\x00\x00\x00Teskal Min Cache Size
  9312 OcsEnabled: \x00\x00\x00\x00 (0)
  9468 ArchivePropertiesEnabled: \x00\x00\x00\x00 (0)
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error lookupFileSystemLikeCommonItems: Unable to get getMaxSimultStubRecoveries
error lookupFileSystemLikeCommonItems: Unable to getTimeBtwRecalls
error lookupFileSystemLikeCommonItems: Unable to getTimeToWaitAfterMax
error AgentPage: Unable to get [5511] [Directory Order] 
error AgentPage: Unable to get [5510] [Directory Delimiter] 
error AgentPage: Unable to get [5512] [Case Sensitivity] 
)"},
        {"Windows image", 65, cat({{8513, 8514, 11791, 11797, 2010}, kVersions, kPaths, {5516}}),
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  11791 MaxCacheSize: \x00\x00\x00\x00Teskal Max Cache Size
  11797 MinCacheSize: \x00\x00\x00\x00Teskal Min Cache Size
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  5516 MaxSnapshotCacheSize: \xFF\xFF\xFF\xFF (4294967295)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error AgentPage: Unable to get [5511] [Directory Order] 
error AgentPage: Unable to get [5510] [Directory Delimiter] 
error AgentPage: Unable to get [5512] [Case Sensitivity] 
)"},
        {"Unix image", 75, cat({kCommon, kVersions, kPaths, {5516}}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  5516 MaxSnapshotCacheSize: \xFF\xFF\xFF\xFF (4294967295)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error AgentPage: Unable to get [5511] [Directory Order] 
error AgentPage: Unable to get [5510] [Directory Delimiter] 
error AgentPage: Unable to get [5512] [Case Sensitivity] 
)"},
        {"Lotus Notes document", 7, cat({kCommon, kVersions, {5512, 9247}}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  9247 ForceRecallsForOutlookAddin: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error AgentPage: Unable to get [5512] [Case Sensitivity] 
)"},
        {"Lotus Notes database", 6, cat({kCommon, kVersions, {5512}}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error AgentPage: Unable to get [5512] [Case Sensitivity] 
)"},
        {"Active Directory", 41, cat({kCommon, kVersions, kPaths, {2401}}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error AgentPage: Unable to get [5511] [Directory Order] 
error AgentPage: Unable to get [5510] [Directory Delimiter] 
error AgentPage: Unable to get [5512] [Case Sensitivity] 
)"},
        {"GroupWise", 71, cat({kVersions, {2401}}), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"Sybase", 5, kVersions, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"Sybase IQ", 126, kVersions, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"MySQL", 104, kVersions, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
    };
    // The rows from type 107 on have no instance seeded by this test and still close with result
    // 1; for 107 the log even says that the agent does not exist, yet its settings go out as zeros
    // and empty texts. So an agent that is not stored is no failure on these pages, unlike on a
    // mailbox page without an instance.
    for (const Case& c : cases) {
        // Has to be taken before the page is read, because the outcome text lists the rows that
        // differ from it. Taken afterwards, it would hold a change made by the page itself and the
        // "rows: none" line would prove nothing.
        const RowSnapshot before = RowSnapshot::take();
        // No session is named here, and the page gets one that can seal, as the sealed items of
        // the outcomes show. The call leaves its result in lastResult, which holds until the next
        // page() call, so the checks on it belong right after this line.
        Reply reply = page(5, c.type);
        EXPECT_EQ(ids(reply), cat({kLead, c.expected, kClose})) << c.row;
        EXPECT_EQ(lastResult, 1) << c.row;
        // Catches what the id list cannot show: a wrong value under the right id, a changed row, a
        // record made on the way, or a new log line. The text takes m_secure along, so that sealed
        // items can be compared by what they hold.
        EXPECT_EQ(pageOutcomeText(lastResult, reply, m_secure, before), c.outcome) << c.row;
    }
}

// Settings of the agents stored with a value other than their preset: each
// item carries its own, the rest of the page as it is. The classic mailbox
// agent alone sends its archiving flag.
TEST_F(MailAgentPages, StoredSettingsReachTheirItems) {
    // None of the three agents has a property at this point, so the first reading of each page
    // shows the preset values, and the differences below come from the properties of the row
    // alone.
    for (unsigned long type : {54, 67, 78}) singleInstance(type);
    // Each row uses another agent type. What a row stores is not taken back afterwards, so a
    // second row for one of these types would start from the values the first one left behind.
    const struct {
        const char* what;
        uint32_t type;
        // Names and values as they are stored on the agent, as text even where the item is a
        // number. The stored form and the sent form need not agree: Enable Archive is stored as 1
        // and item 9468 then carries 2.
        std::vector<std::pair<const char*, const char*>> properties;
        // The difference between the two outcomes: lines starting with - were there before, lines
        // starting with + came instead. A run of removed lines is cut to its first and a count, so
        // "(2 more)" in the SharePoint row stands for 15982 and 22017. The empty text of type 67
        // is a check in itself: its page has no 9468, and storing the flag must not bring one in.
        const char* changed;
    } cases[] = {
        {"the classic mailbox's archiving",
         54,
         {{"Enable Archive", "1"}},
         R"(-   9468 ArchivePropertiesEnabled: \x00\x00\x00\x00 (0)
+   9468 ArchivePropertiesEnabled: \x02\x00\x00\x00 (2)
)"},
        {"no archiving flag on another mailbox", 67, {{"Enable Archive", "1"}}, R"()"},
        {"SharePoint of release 13",
         78,
         {{"ReleaseTopologyManagerLock", "1"},
          {"IndexBackupRestorePath", "E:\\index"},
          {"TenantUrl", "https://tenant.lan"},
          {"SQLDBHostedRemoteSQLSrv", "1"}},
         R"(-   9063 ReleaseTopologyManagerLock: \x00\x00\x00\x00 (0)
- (2 more)
+   9063 ReleaseTopologyManagerLock: \x01\x00\x00\x00 (1)
+   15982 IndexBackupRestorePath: E:\\index
+   22017 TenantUrl: https://tenant.lan
-   15986 SqlDatabaseOnRemoteServer: \x00\x00\x00\x00 (0)
+   15986 SqlDatabaseOnRemoteServer: \x01\x00\x00\x00 (1)
)"},
    };
    for (const auto& c : cases) {
        // Returns nothing, as ASSERT_EQ needs in a lambda, since the macro leaves by a plain
        // return. A failed store therefore ends this lambda and not the test, and the comparison
        // below still runs and reports as well.
        const auto store = [&] {
            // This local object hides the fixture's agent() helper inside the lambda. The
            // properties are set on it one by one, so that a failure names the property that could
            // not be stored.
            KZApplicationType agent(5, c.type);
            for (const auto& [name, value] : c.properties)
                ASSERT_EQ(agent.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
        };
        // Takes its own snapshot at each call. The rows written by store lie between the two
        // calls, so they are already part of the second snapshot and do not appear as changes made
        // by the page.
        const auto outcome = [&] {
            const RowSnapshot before = RowSnapshot::take();
            const Reply reply = page(5, c.type);
            return pageOutcomeText(lastResult, reply, m_secure, before);
        };
        // Compares the page read without the properties with the page read with them. Stating the
        // difference rather than two whole pages means that a value moving to a wrong item shows
        // up as an extra line here.
        EXPECT_EQ(changedBy(store, outcome), c.changed) << c.what;
    }
}

// Fills the mailbox page with real values and looks at single items. Users are stored on the
// instance and come out sealed behind a leading number, 4 for 8532 and 10 for 16087. Two agent
// flags are stored unreadable on purpose, and the page treats them differently: one goes out as 0,
// the other is not sent.
TEST_F(MailAgentPages, MailboxValuesAndSealedUsers) {
    // Longer than the item can hold, to show the cut. Of the 3000 characters 2043 remain, and with
    // the four bytes of the leading number the item is 2047 bytes long.
    const std::string longServer(3000, 's');
    // No "Profile Name" is among these properties, which is what makes 9013 fall back to Outlook
    // further down. Adding one would take that case away from the test.
    singleInstance(8, {{"Server Name", longServer.c_str()},
                       {"Mailbox Name", "backup-mbx"},
                       {"User Name", "CORP\\exadmin"},
                       {"Exchange Online Account", "svc@tenant"},
                       {"Journal Mailbox Threshold", "70"}});
    // The version 14 feeds two items, 15553 as a number and 16044 as the number followed by a
    // name. The two values "x" do not read as flags; neither of them ends the page, in contrast to
    // a version "x", which does so in MailboxStops.
    agent(5, 8, {{"jOV Version", "14"}, {"Hosted Exchange", "x"}, {"Manage Content Automatically", "x"}});
    Reply reply = page(5, 8);
    EXPECT_EQ(reply.item(9012).data, record(5, std::string(2043, 's'))) << "the server name cut to 2043";
    EXPECT_EQ(reply.item(9013).data, "Outlook") << "no profile stored";
    EXPECT_EQ(reply.item(9015).data, "backup-mbx");
    // opened() gives the content behind the seal, here the number 4 and then the user. Comparing
    // the opened form keeps the check on the content, whatever the sealed bytes look like.
    EXPECT_EQ(opened(reply.item(8532)), record(4, "CORP\\exadmin"));
    EXPECT_EQ(opened(reply.item(16087)), record(10, "svc@tenant"));
    EXPECT_EQ(reply.item(2607).u32(), 70u);
    EXPECT_EQ(reply.item(9451).u32(), 0u) << "a hosted flag that cannot be read still goes out";
    EXPECT_EQ(reply.item(15553).u32(), 14u);
    // The version name follows the four bytes of the number in one item: 14 gives Exchange 2010,
    // whereas 0 and 1000 in the other tests give the text Exchange unknown version.
    EXPECT_EQ(reply.item(16044).data, record(14, "Exchange 2010"));
    // The ids are collected to prove an absence. Item 9451 above is there with the value 0, while
    // 16013 must not be in the list at all, and that is counted over the ids and not read from a
    // value.
    const Ids got = ids(reply);
    EXPECT_EQ(std::count(got.begin(), got.end(), 16013u), 0) << "an unreadable content flag is left out";
}

// Shows four places where a mailbox page ends early. What was sent up to that point stays in the
// reply, the closing items are not added, and the result is 0. The text of the log tells the
// causes apart, except that no instance and two instances give the same message.
TEST_F(MailAgentPages, MailboxStops) {
    singleInstance(8);
    singleInstance(54);
    // Together with the next two lines this gives agent 14 two instances: its own from here, and
    // 99, which becomes its instance through the subclient that is seeded under it. An instance
    // row alone, without that subclient, would not be tied to the agent by anything in this test.
    singleInstance(14);
    seedInstance(99, "second");
    seedSubclient(5, 14, 99, 314, "default");
    // A version that is no number. The page of type 54 needs it for 15553, so it goes as far as
    // 16014 and stops there, although the items after it could be read.
    agent(5, 54, {{"jOV Version", "x"}});
    // An agent without an instance and without properties. Its page gets through the common and
    // the version items, which do not depend on an instance, and ends where the mailbox part
    // begins.
    agent(5, 105, {});
    struct Case {
        const char* what;
        // The session is part of the row because one of the stops depends on it: type 8 is set up
        // properly here and ends early through kClosedSession alone.
        uint32_t type, session;
        // The whole list from the first item on, kLead included, unlike in
        // EveryRowSendsItsItemsInOrder, where the loop adds both ends. The end of this list is the
        // point of the stop.
        Ids expected;
        // 0 in each of these rows, the value that tells a stopped page from one that ran to its
        // end with 1.
        long result;
        std::string outcome;
    } cases[] = {
        {"no instance", 105, kOpenSession, cat({kLead, kCommon, kVersions}), 0, R"(answer: legacy, result 0
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error lookupExchangeMBProperties: More than one instance found [-1]
)"},
        {"two instances", 14, kOpenSession, cat({kLead, kCommon, kVersions}), 0, R"(answer: legacy, result 0
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error lookupExchangeMBProperties: More than one instance found [-1]
)"},
        {"a closed session before 8532", 8, kClosedSession, cat({kLead, kCommon, kVersions, {9012, 9013, 9015}}), 0,
         R"(answer: legacy, result 0
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  9013 ExchangeProfileName: Outlook
  9015 ExchangeMailboxName: 
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error AgentPage: Browser session id [8] has been closed.
)"},
        {"an unreadable version", 54, kOpenSession,
         cat({kLead, kCommon, kVersions, kMailboxHead, kOnline, {9016, 9261, 9017, 2607, 9451, 16013, 16014}}), 0,
         R"(answer: legacy, result 0
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  9013 ExchangeProfileName: Outlook
  9015 ExchangeMailboxName: 
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  16076 ExchangeOnlineEnabled: \x00\x00\x00\x00 (0)
  16106 ExchangeOnlineProfileName: 
  16087 ExchangeOnlineAccount: sealed(\n\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2607 JobResultsThreshold: \x00\x00\x00\x00 (0)
  9451 HostedExchange: \x00\x00\x00\x00 (0)
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  16014 OptimizeDataForSearch: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error lookupExchangeMBProperties: ErrorCode [524291] returned from getJOVversion
)"},
    };
    for (const Case& c : cases) {
        const RowSnapshot before = RowSnapshot::take();
        Reply reply = page(5, c.type, c.session);
        // Checks where the page ended. The outcome text below then holds the reason, since a page
        // that stops at the right item for a wrong cause would show the same ids.
        EXPECT_EQ(ids(reply), c.expected) << c.what;
        EXPECT_EQ(lastResult, c.result) << c.what;
        EXPECT_EQ(pageOutcomeText(lastResult, reply, m_secure, before), c.outcome) << c.what;
    }
}

// Follows the backup level from the subclients to the page: a deleted subclient is passed over,
// the first live one supplies 8533, and the next live one adds no second item. The same reading
// also covers the replica flag, the throttling value and the two sealed users.
TEST_F(MailAgentPages, ExchangeDatabaseBackupLevelAndFlags) {
    // Both values belong to the instance: the user goes out sealed in 8532 and the throttling
    // value as the number in 9262.
    singleInstance(9, {{"User Name", "dbadmin"}, {"Throttling Parameter", "3"}});
    // Three agent properties: the replica flag appears as 1 in 15552, and the change journal user
    // is sealed in 9390. The instance's user is another name, so a mix-up of the two sealed items
    // would be noticed.
    agent(5, 9, {{"Backup From Replica", "1"}, {"Copy Backup", "0"}, {"Change Journal User Name", "cj-user"}});
    // Subclients of the backup set: a deleted one first, then two live ones.
    sql("UPDATE APP_Application SET subclientStatus = 4 WHERE appTypeId = 9");
    // Has to come after the update above, which marks each subclient stored for type 9 at that
    // moment. Seeded earlier, these two would be marked deleted as well and no live subclient
    // would be left to supply a level. Instance 109 is the one that singleInstance(9) made, 100
    // plus the type.
    seedSubclient(5, 9, 109, 309, "second");
    seedSubclient(5, 9, 109, 309, "third");
    // The id is looked up by name because the seeding does not hand it back here. The name
    // "second" must therefore be unique among the subclients of the test.
    MsExchangeSubclient second(
        static_cast<unsigned long>(number("SELECT id FROM APP_Application WHERE "
                                          "subclientName = 'second'")));
    // The level is stored on the first live subclient alone. If the page took it from "third"
    // instead, 8533 would not show 2, and if it took both, there would be two items.
    ASSERT_EQ(second.setProperty(ApplProperty("Backup Level", ApplProperty::kText, "2", 0)), 0);
    Reply reply = page(5, 9);
    EXPECT_EQ(reply.item(15552).u32(), 1u);
    EXPECT_EQ(reply.item(9262).u32(), 3u);
    EXPECT_EQ(opened(reply.item(8532)), record(4, "dbadmin"));
    // Owns the items that levels points into, so it has to be declared before the call and live as
    // long as levels is used.
    std::vector<ReplyItem> keep;
    const auto levels = all(reply, 8533, keep);
    ASSERT_EQ(levels.size(), 1u) << "only the first live subclient";
    EXPECT_EQ(levels[0]->u32(), 2u);
    // The content of 9390 is the bare user name. The mailbox and database user in 8532 has a
    // four-byte number before the name, so a reader of the reply must not skip four bytes here.
    EXPECT_EQ(opened(reply.item(9390)), "cj-user") << "sealed as a bare text";
}

// The Exchange database page: a content flag that cannot be read is left out
// and the page goes on; a subclient list that cannot be read (its
// command-line subclients are read from the subclient properties) stops the
// page after the sealed user, without a backup level. Neither changes a row
// or records anything.
TEST_F(MailAgentPages, ExchangeDatabaseFailuresLeaveOutOrStop) {
    singleInstance(9);
    // Stays in place for both rows. In the second one the page ends before it comes to this flag,
    // so the flag plays a part in the first row alone.
    agent(5, 9, {{"Manage Content Automatically", "x"}});
    // What both rows send after kLead. The list ends with the sealed user 8532; the next item
    // would be 8533, which needs the subclient list.
    const Ids head{8510, 8511, 15552, 15553, 9012, 9262, 8532};
    struct Case {
        const char* what;
        const char* unreadable;  // a table moved aside; null: none
        // In the first row 16013 is absent between 15498 and 9390 and everything around it is
        // still sent, with kClose at the end. In the second row nothing follows the head.
        Ids expected;
        long result;
        // A part of the message that the page writes to the log. In the first row it is the sole
        // sign of the trouble apart from the absent item, since the result is 1 as on a good page.
        const char* logged;
    } cases[] = {
        {"an unreadable content flag", nullptr, cat({kLead, head, {8533, 9389, 15498, 9390, 16044}, kClose}), 1,
         "Unable to isAutoDiscoverContentEnabled"},
        {"a subclient list that cannot be read", "APP_SubClientProp", cat({kLead, head}), 0,
         "Get Sub Client List Failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Optional, so that a row without a table name runs against unharmed tables through the
        // same code. The failure begins when the object is made inside the optional and not at its
        // declaration.
        std::optional<FailingRead> broken;
        if (c.unreadable) broken.emplace(c.unreadable, FailingRead::kNoTable);
        // Made anew in each pass and before the page is read, so a message logged while reading is
        // caught, and one from the row before cannot satisfy the check.
        const EvLogCapture log;
        // Declared outside the lambda because changesBy returns the changed rows and not the
        // reply. The lambda assigns it by reference, and lastResult is set in the same call.
        Reply reply;
        const RowChanges changes = changesBy([&] { reply = page(5, 9); });
        // Ends the read failure right after the page and before the checks. Without this line it
        // would last until the end of the pass, and the code that follows would still work with
        // the table moved aside.
        broken.reset();
        EXPECT_EQ(ids(reply), c.expected);
        EXPECT_EQ(lastResult, c.result);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_TRUE(changes.empty()) << changes.describe();
        // Comparing with an empty list rather than testing for emptiness makes a failure print the
        // entries that were recorded. Alerts, audits and events are looked at one by one, since a
        // failed read could leave a trace in one kind alone.
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
}

// The SharePoint version-2 database page seals its remote SQL Server user
// as stored, with the index path and the remote-server flag before it.
TEST_F(MailAgentPages, SharePointV2DatabaseSealsItsRemoteSqlUser) {
    // Type 69 is a SharePoint agent on the page of the Exchange database, so the items checked
    // here lie between the 8533 and the 9389 of that page. The row for this type in
    // EveryRowSendsItsItemsInOrder stores no remote user; this test stores one.
    singleInstance(69);
    agent(5, 69,
          {{"IndexBackupRestorePath", "E:\\index"},
           {"SQLDBHostedRemoteSQLSrv", "1"},
           {"RemoteSQLSrvUserName", "CORP\\sqlv2"}});
    const Reply reply = page(5, 69);
    EXPECT_EQ(reply.item(15982).data, "E:\\index");
    // The number before the user is 0 here, not the 4 that stands before the user in 8532. Type 78
    // fills 2401 from another property, so this result cannot be carried over to that page.
    EXPECT_EQ(opened(reply.item(2401)), record(0, "CORP\\sqlv2"));
}

// The three SharePoint types start alike and then differ. Type 46 seals the instance's user into
// 8532, whereas type 78 seals the agent's remote SQL user there and puts the instance's user into
// 2401. The last part lowers the release and shows that the additional items of types 78 and 89
// depend on it.
TEST_F(MailAgentPages, SharePointDocumentByTypeAndRelease) {
    // For type 46 both values come from the instance: the user goes into 8532 after the number 4,
    // and the server into 9012 after the number 0. On the mailbox pages 9012 starts with 5
    // instead.
    singleInstance(46, {{"User Name", "spuser"}, {"Server Name", "sp01"}});
    // The name farm is chosen apart from sqluser below, because the two end up in different items
    // of the same page and a swap has to be visible.
    singleInstance(78, {{"User Name", "farm"}});
    singleInstance(89);
    // Four agent values for the page of type 78. Three of them are users that go out sealed after
    // a zero number, in 8532, 22015 and 22013; the key goes out unsealed in 22016, in the form in
    // which it is stored.
    agent(5, 78,
          {{"RemoteSQLSrvUserName", "sqluser"},
           {"AzureAccountKey", "stored-key-form"},
           {"AzureUserAccount", "azure"},
           {"Office365Username", "o365"}});
    agent(5, 89, {{"Stub Retention Time", "30"}});
    Reply document = page(5, 46);
    EXPECT_EQ(opened(document.item(8532)), record(4, "spuser"));
    EXPECT_EQ(document.item(9012).data, record(0, "sp01"));
    Reply v2 = page(5, 78);
    // Expects the remote SQL user from the agent, not farm from the instance. On type 69 the same
    // property reaches 2401 instead of 8532.
    EXPECT_EQ(opened(v2.item(8532)), record(0, "sqluser"));
    EXPECT_EQ(v2.item(22016).data, "stored-key-form") << "the key as stored";
    EXPECT_EQ(opened(v2.item(22015)), record(0, "azure"));
    EXPECT_EQ(opened(v2.item(22013)), record(0, "o365"));
    // The instance's user arrives in 2401 on this page, the reverse of the check on 8532 above.
    // Together the two lines fix which source belongs to which item.
    EXPECT_EQ(opened(v2.item(2401)), record(0, "farm"));
    EXPECT_EQ(page(5, 89).item(9058).u32(), 30u);

    // From here on the pages are those of release 12. The properties stored above stay as they
    // are, so whatever disappears does so through the release alone. The checks on single items
    // had to be made before this call.
    release(12);
    // Item 9058 is gone although a retention time of 30 is still stored; 8532 and 9012 remain and
    // the page closes normally.
    EXPECT_EQ(ids(page(5, 89)), cat({kLead, kCommon, kVersions, {8532, 9012}, kClose}));
    // Of the ten items that follow kVersions before, eight are no longer sent, 9063 up to 2401 in
    // the order of the page, and the same two remain as for type 89. The sealed and the unsealed
    // Azure items are among those that go.
    EXPECT_EQ(ids(page(5, 78)), cat({kLead, kCommon, kVersions, {8532, 9012}, kClose}));
}

// Puts together what a file replication page can carry beyond its fixed settings: the operation
// window rules of the agent under 7156 and the stored credentials under 11687 and 11701. It then
// takes one rule apart byte by byte, because the rule goes out as a fixed binary record whose
// layout has to stay as it is.
TEST_F(MailAgentPages, FileReplicationRulesAndCredentials) {
    // The credentials hold parts separated by the byte 0x15. A hexadecimal escape in C++ runs on
    // over further hexadecimal digits, so these literals work because the next letter is t, s, m
    // or p; a part starting with a to f or with a digit would be swallowed into the escape and
    // would need the literal split in two. The transfer rate "x" is meant to be unreadable.
    agent(5, 84,
          {{"Destination Machine User", "dest"},
           {"Log File Location", "/var/log/repl"},
           {"Replication Option Flags", "6"},
           {"Transfer Rate MB Per Second", "x"},
           {"ONTAP User Name", "ontap"},
           {"App Credentials 22", "scott\x15tiger"},
           {"App Credentials 9", "exadmin\x15second\x15mail01.lan"},
           {"App Credentials 33", "fsuser\x15pw"}});
    // Longer than the name field of a rule. Of the 2000 characters 1023 remain, which with the
    // closing zero fill the 1024 bytes from offset 76 to 1100.
    const std::string longName(2000, 'r');
    // Two rules belong to agent 84 and one to agent 33. The third must not appear, which the count
    // of two further down checks. The first rule has small numbers that differ from column to
    // column, 1 to 7, so two columns swapped in the record would be noticed. The long description
    // is bound as ?1.
    sql("INSERT INTO APP_OpWindowRule (id, clientId, appTypeId, opType, daysOfWeek, startDate, endDate, startTime, "
        "endTime, utilization, description) VALUES (4, 5, 84, 1, 2, 3, 4, 5, 6, 7, 'nightly'), "
        "(8, 5, 84, 16, 127, 0, 0, 60, 120, 0, ?1), (9, 5, 33, 1, 1, 0, 0, 0, 1, 0, 'another agent')",
        {longName});
    Reply reply = page(5, 84);
    const Ids got = ids(reply);
    // The end of the page as one run. Starting at 15910 proves that the rules follow the last
    // setting directly. After the two rules come four items for three stored credentials: 11687
    // three times, with one 11701 after the second of them, and then kClose.
    EXPECT_EQ(Ids(got.end() - 10, got.end()), (Ids{15910, 7156, 7156, 11687, 11687, 11701, 11687, 7460, 2407, 8578}));
    // On this agent 2401 comes from the user of the destination machine, again with the number 0
    // before the name.
    EXPECT_EQ(opened(reply.item(2401)), record(0, "dest"));
    EXPECT_EQ(reply.item(15400).data, "/var/log/repl");
    EXPECT_EQ(reply.item(15356).u32(), 6u);
    EXPECT_EQ(reply.item(15423).u32(), 0u) << "an unreadable setting goes out as 0";
    // The ONTAP user is sealed without a number before it, unlike 2401 on the same page. The two
    // sealed users of one page thus have to be read in different ways.
    EXPECT_EQ(opened(reply.item(15910)), "ontap");

    // Holds the copies that rules points into and must not be refilled while the loop below reads
    // them.
    std::vector<ReplyItem> keep;
    const auto rules = all(reply, 7156, keep);
    // An ASSERT rather than an EXPECT, since the loop indexes two entries and must not start with
    // fewer.
    ASSERT_EQ(rules.size(), 2u);
    struct Want {
        // The first 64 bytes of the record as sixteen numbers. Positions 3 and 4 are client 5 and
        // type 84, position 8 is the id of the rule, and 9 to 15 are the columns from opType to
        // utilization in the order of the insert: for the first rule 1, 2, 3, 4, 5, 6, 7. The
        // other positions are fixed, 2 at the start and zeros.
        uint32_t words[16];
        // Expected after the cut, so the second row has 1023 letters where 2000 were stored.
        std::string name;
    } want[] = {{{2, 0, 0, 5, 84, 0, 0, 0, 4, 1, 2, 3, 4, 5, 6, 7}, "nightly"},
                {{2, 0, 0, 5, 84, 0, 0, 0, 8, 16, 127, 0, 0, 60, 120, 0}, std::string(1023, 'r')}};
    for (size_t i = 0; i < 2; ++i) {
        const std::string& data = rules[i]->data;
        // The size does not depend on the name: both records have 5456 bytes, one with a short and
        // one with a cut name. It is an ASSERT because the reads at fixed offsets below rely on
        // that length.
        ASSERT_EQ(data.size(), 5456u);
        // Compares 16 * 4 = 64 bytes at once, from the start of the record. The bytes from 64 to
        // 75, between the numbers and the name, are not looked at by this test.
        EXPECT_EQ(std::memcmp(data.data(), want[i].words, sizeof want[i].words), 0) << i;
        // Building a string from the pointer reads up to the first zero byte, so this also checks
        // that the name is closed: for the cut name that zero has to stand at 76 + 1023 = 1099,
        // just before the next field.
        EXPECT_EQ(std::string(data.data() + 76), want[i].name) << i;
        uint32_t level = 9;
        // Copied out rather than read through a cast pointer, because the bytes of a string need
        // not be aligned for a 32-bit number. Offset 1100 is where the name field ends: 76 + 1024.
        std::memcpy(&level, data.data() + 1100, 4);
        EXPECT_EQ(level, 3u) << "an agent's rule";
        // Beyond the level, from 1104 to the end at 5456, the record holds zeros. This keeps stray
        // memory or a piece of the longer name out of the unused part.
        EXPECT_EQ(data.find_first_not_of('\0', 1104), std::string::npos) << i;
    }
    // Without an open session the first sealed item, 2401, cannot be made, and the page ends after
    // the versions. Rules and credentials are not sent then, although they are still stored.
    EXPECT_EQ(ids(page(5, 84, kClosedSession)), cat({kLead, kVersions}));
    EXPECT_EQ(lastResult, 0);
}

// An image agent's stored snapshot cache size is sent as stored, by each
// image agent; the rest of its page as it is without one.
TEST_F(MailAgentPages, AStoredSnapshotCacheSize) {
    // Both image agents go through the same steps and must show the same difference, though their
    // pages are not alike: type 65 has the two cache size items 11791 and 11797, and type 75 has
    // not.
    for (const uint32_t type : {65u, 75u}) {
        SCOPED_TRACE(type);
        // The first reading needs the agent without a stored size, so that the page shows its
        // value for that case.
        agent(5, type, {});
        // As the snapshot is taken inside, storing the size between the two readings is not
        // counted as a change made by the second one.
        const auto outcome = [&] {
            const RowSnapshot before = RowSnapshot::take();
            const Reply reply = page(5, type);
            return pageOutcomeText(lastResult, reply, m_secure, before);
        };
        // Has to be kept before the size is stored, as the state to compare with. In it 5516
        // consists of four FF bytes, printed as 4294967295.
        const std::string unstored = outcome();
        agent(5, type, {{"Max Snapshot Cache Size", "2048"}});
        // One line goes and one comes, and nothing else on the page moves. The stored text 2048 is
        // sent as the number 0x800, the bytes 00 08 00 00 with the lowest first.
        EXPECT_EQ(linesChanged(unstored, outcome()), R"(-   5516 MaxSnapshotCacheSize: \xFF\xFF\xFF\xFF (4294967295)
+   5516 MaxSnapshotCacheSize: \x00\x08\x00\x00 (2048)
)");
    }
}

// Gathers small cases of the pages that have few items of their own: a value that is not stored, a
// flag that cannot be read, the property that feeds 2401 on two more agents, and a closed session
// on a page whose sealed item comes late.
TEST_F(MailAgentPages, ShortPageEdges) {
    // A flag that does not read. The page of type 7 sends it as 9247 after 5512, so it has to end
    // between the two.
    agent(5, 7, {{"Restore To Recovered Items Folder", "x"}});
    // This property and FsUserId below fill the same item, 2401, on their pages. With the remote
    // SQL user on type 69, the instance's user on type 78 and the destination user on type 84, the
    // one id has five sources in this file, so the name of the item does not tell which property
    // to store.
    agent(5, 41, {{"AD User Name", "CORP\\ad"}});
    agent(5, 71, {{"FsUserId", "gw-admin"}});
    Reply image = page(5, 75);
    EXPECT_EQ(image.item(5516).data, std::string(4, '\xFF')) << "a size that is not stored";
    // The path item 5512 is sent, though this test stores no case setting for it, and the page
    // ends at the flag after it. A value that is not stored lets the page go on; one that is
    // stored but cannot be read stops it here.
    EXPECT_EQ(ids(page(5, 7)), cat({kLead, kCommon, kVersions, {5512}})) << "an unreadable recovered-items flag";
    // Belongs to the page read in the line above. The next page() call overwrites lastResult, so
    // the order of these lines matters.
    EXPECT_EQ(lastResult, 0);
    EXPECT_EQ(opened(page(5, 41).item(2401)), record(0, "CORP\\ad"));
    EXPECT_EQ(opened(page(5, 71).item(2401)), record(0, "gw-admin"));
    // Shows how far the page of type 41 gets without an open session: the common items, the
    // versions and the paths are sent, since none of them is sealed, and the last item of its own,
    // 2401, is where it ends.
    EXPECT_EQ(ids(page(5, 41, kClosedSession)), cat({kLead, kCommon, kVersions, kPaths}));
    EXPECT_EQ(lastResult, 0);
}

// Each read of a mailbox family's page failing in turn: the page stops where
// a read it needs fails, leaves out an optional item whose read failed, and
// never changes a row.
TEST_F(MailAgentPages, EachReadFailingInTurn) {
    // The instances are filled with values that differ from what goes out when nothing is stored,
    // such as mail01, Ops and 70. An item that quietly fell back to its default after a failed
    // read would otherwise look the same as a good one.
    for (unsigned long type : {8, 54, 45, 35, 67})
        singleInstance(type, {{"Server Name", "mail01"},
                              {"Profile Name", "Ops"},
                              {"Mailbox Name", "backup-mbx"},
                              {"User Name", "CORP\\exadmin"},
                              {"Journal Mailbox Threshold", "70"},
                              {"AD Server List", "dc1.lan"},
                              {"Restore In Progress Message Magnetic", "on disk"}});
    // Version 14 and hosted flag 1 serve the same end. When the agent's read fails on the mailbox
    // page, 9451 drops from 1 to 0 and the version from 14 to 0 with the text Exchange unknown
    // version, and the page still ends with result 1. A version that is stored but unreadable
    // stops that page instead.
    for (unsigned long type : {8, 54, 45, 35, 67}) agent(5, type, {{"jOV Version", "14"}, {"Hosted Exchange", "1"}});
    // The keys are the positions of the reads in the run of the page. A read added to or taken
    // from a page moves the numbers of those after it, so the groups have to be renumbered even if
    // nothing else changes. An empty text says that denying those reads leaves the outcome as it
    // was.
    struct Case {
        const char* what;
        // The five types differ in the order and number of their reads. Denying read 23 ends the
        // pages of types 8, 54 and 45 at 16087, the second sealed item; on type 35, which has no
        // such item, read 23 already belongs to the activity flags.
        uint32_t type;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"mailbox", 8,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00mail01
  9013 ExchangeProfileName: Ops
  9015 ExchangeMailboxName: backup-mbx
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00CORP\\exadmin)
  16076 ExchangeOnlineEnabled: \x00\x00\x00\x00 (0)
  16106 ExchangeOnlineProfileName: 
  16087 ExchangeOnlineAccount: sealed(\n\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2607 JobResultsThreshold: F\x00\x00\x00 (70)
  9019 AdServer: dc1.lan
  9451 HostedExchange: \x01\x00\x00\x00 (1)
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  16014 OptimizeDataForSearch: \x00\x00\x00\x00 (0)
  15553 AgentVersionNumber: \x0E\x00\x00\x00 (14)
  16044 ExchangeVersion: \x0E\x00\x00\x00Exchange 2010
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 24, 25, 26, 27, 28, 29, 42}, R"()"},
                 {{12}, R"(-   2010 ClientHostName: \x05\x00\x00\x00alpha.lan
)"},
                 {{15, 16, 17, 18, 19, 20, 21}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9012 FilerName: \x05\x00\x00\x00mail01
- (19 more)
)"},
                 {{22}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00CORP\\exadmin)
- (16 more)
)"},
                 {{23}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   16087 ExchangeOnlineAccount: sealed(\n\x00\x00\x00)
- (13 more)
)"},
                 {{30, 31, 32}, R"(-   9451 HostedExchange: \x01\x00\x00\x00 (1)
+   9451 HostedExchange: \x00\x00\x00\x00 (0)
-   15553 AgentVersionNumber: \x0E\x00\x00\x00 (14)
- (1 more)
+   15553 AgentVersionNumber: \x00\x00\x00\x00 (0)
+   16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
)"},
                 {{33}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{34}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{35}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{36}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{37}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{38}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{39}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{40}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{41}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
        {"classic mailbox", 54,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00mail01
  9013 ExchangeProfileName: Ops
  9015 ExchangeMailboxName: backup-mbx
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00CORP\\exadmin)
  16076 ExchangeOnlineEnabled: \x00\x00\x00\x00 (0)
  16106 ExchangeOnlineProfileName: 
  16087 ExchangeOnlineAccount: sealed(\n\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2607 JobResultsThreshold: F\x00\x00\x00 (70)
  9019 AdServer: dc1.lan
  9451 HostedExchange: \x01\x00\x00\x00 (1)
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  16014 OptimizeDataForSearch: \x00\x00\x00\x00 (0)
  15553 AgentVersionNumber: \x0E\x00\x00\x00 (14)
  16044 ExchangeVersion: \x0E\x00\x00\x00Exchange 2010
  9468 ArchivePropertiesEnabled: \x00\x00\x00\x00 (0)
  2160 RestoreMessageMagnetic: on disk
  2161 RestoreMessageTape: 
  2162 RestoreMessageOffline: 
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 24, 25, 26, 27, 28, 29, 42}, R"()"},
                 {{12}, R"(-   2010 ClientHostName: \x05\x00\x00\x00alpha.lan
)"},
                 {{15, 16, 17, 18, 19, 20, 21}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9012 FilerName: \x05\x00\x00\x00mail01
- (23 more)
)"},
                 {{22}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00CORP\\exadmin)
- (20 more)
)"},
                 {{23}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   16087 ExchangeOnlineAccount: sealed(\n\x00\x00\x00)
- (17 more)
)"},
                 {{30, 31, 32}, R"(-   9451 HostedExchange: \x01\x00\x00\x00 (1)
+   9451 HostedExchange: \x00\x00\x00\x00 (0)
-   15553 AgentVersionNumber: \x0E\x00\x00\x00 (14)
- (1 more)
+   15553 AgentVersionNumber: \x00\x00\x00\x00 (0)
+   16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
)"},
                 {{33}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{34}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{35}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{36}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{37}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{38}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{39}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{40}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{41}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
        {"data migrator", 45,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00mail01
  9013 ExchangeProfileName: Ops
  9015 ExchangeMailboxName: backup-mbx
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00CORP\\exadmin)
  16076 ExchangeOnlineEnabled: \x00\x00\x00\x00 (0)
  16106 ExchangeOnlineProfileName: 
  16087 ExchangeOnlineAccount: sealed(\n\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2607 JobResultsThreshold: F\x00\x00\x00 (70)
  9019 AdServer: dc1.lan
  9247 ForceRecallsForOutlookAddin: \x00\x00\x00\x00 (0)
  9248 ForceRecallsForOwa: \x00\x00\x00\x00 (0)
  15987 MaxSimultaneousStubRecoveries: \x00\x00\x00\x00 (0)
  15983 TimeBetweenRecalls: \x00\x00\x00\x00 (0)
  15984 TimeToWaitAfterMax: \x00\x00\x00\x00 (0)
  15979 AutoDiscoveryEnabled: \x00\x00\x00\x00 (0)
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  16014 OptimizeDataForSearch: \x00\x00\x00\x00 (0)
  2160 RestoreMessageMagnetic: on disk
  2161 RestoreMessageTape: 
  2162 RestoreMessageOffline: 
  16044 ExchangeVersion: \x0E\x00\x00\x00Exchange 2010
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 36}, R"()"},
                 {{12}, R"(-   2010 ClientHostName: \x05\x00\x00\x00alpha.lan
)"},
                 {{15, 16, 17, 18, 19, 20, 21}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9012 FilerName: \x05\x00\x00\x00mail01
- (26 more)
)"},
                 {{22}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00CORP\\exadmin)
- (23 more)
)"},
                 {{23}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   16087 ExchangeOnlineAccount: sealed(\n\x00\x00\x00)
- (20 more)
)"},
                 {{24, 25, 26}, R"(-   15987 MaxSimultaneousStubRecoveries: \x00\x00\x00\x00 (0)
-   16044 ExchangeVersion: \x0E\x00\x00\x00Exchange 2010
+   16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
)"},
                 {{27}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{28}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{29}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{30}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{31}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{32}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{33}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{34}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{35}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
        {"public folder", 35,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00mail01
  9013 ExchangeProfileName: Ops
  9015 ExchangeMailboxName: backup-mbx
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00CORP\\exadmin)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 32}, R"()"},
                 {{12}, R"(-   2010 ClientHostName: \x05\x00\x00\x00alpha.lan
)"},
                 {{15, 16, 17, 18, 19, 20, 21}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9012 FilerName: \x05\x00\x00\x00mail01
- (9 more)
)"},
                 {{22}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00CORP\\exadmin)
- (6 more)
)"},
                 {{23}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{24}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{25}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{26}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{27}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{28}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{29}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{30}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{31}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
        {"archiver", 67,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00mail01
  9013 ExchangeProfileName: Ops
  9015 ExchangeMailboxName: backup-mbx
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00CORP\\exadmin)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2607 JobResultsThreshold: F\x00\x00\x00 (70)
  9261 UseCsvdeDiscovery: 
  9019 AdServer: dc1.lan
  9451 HostedExchange: \x01\x00\x00\x00 (1)
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  16014 OptimizeDataForSearch: \x00\x00\x00\x00 (0)
  16044 ExchangeVersion: \x0E\x00\x00\x00Exchange 2010
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 35}, R"()"},
                 {{12}, R"(-   2010 ClientHostName: \x05\x00\x00\x00alpha.lan
)"},
                 {{15, 16, 17, 18, 19, 20, 21}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9012 FilerName: \x05\x00\x00\x00mail01
- (15 more)
)"},
                 {{22}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00CORP\\exadmin)
- (12 more)
)"},
                 {{23, 24, 25}, R"(-   9451 HostedExchange: \x01\x00\x00\x00 (1)
+   9451 HostedExchange: \x00\x00\x00\x00 (0)
-   16044 ExchangeVersion: \x0E\x00\x00\x00Exchange 2010
+   16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
)"},
                 {{26}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{27}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{28}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{29}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{30}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{31}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{32}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{33}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{34}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
    };
    // Reads the page again for each denied read and compares the whole map. The activity flags
    // show how fine the grain is: on the mailbox, reads 33 to 41 each clear one bit of 767. Read
    // 33 gives 766, read 34 gives 765, and so on by doubling to 639 for read 40; read 41 takes
    // away 512 and leaves 255. Denying any of these nine leaves the result at 1.
    for (const Case& c : cases)
        EXPECT_EQ(readsDeniedInTurn([&] { return page(5, c.type); }, lastResult, m_secure), c.expected) << c.what;
}

// A text the agent or its instance does not store is sent empty, whatever
// text the page read before it: each row stores every other text of its
// page, its second row the others.
TEST_F(MailAgentPages, ATextNotStoredIsSentEmpty) {
    using Names = std::list<std::string>;
    // Stored and unstored texts alternate along the page. The server name is there and the mailbox
    // name after it is not; the online profile is there and the online account after it is not.
    // The profile name o365 has exactly four characters, so the outcome also prints it as a
    // number: the bytes 6F 33 36 35, lowest first, make 892744559.
    singleInstance(54, {{"Server Name", "mbx01"}, {"User Name", "exadmin"}, {"Exchange Online Profile Name", "o365"}});
    // Of the three restore texts the first is stored, so the tape and offline items after it have
    // a text they could wrongly repeat.
    singleInstance(82, {{"Restore In Progress Message Magnetic", "on disk"}});
    // The server name precedes the sealed user 8532, which is not stored and must therefore hold
    // its number alone.
    singleInstance(53, {{"Server Name", "db01"}});
    // The log location goes out in 15498, ahead of the sealed journal user 9390. As 9390 has no
    // number before its text, the expected form for an unstored user is an empty seal.
    agent(5, 53, {{"Log Location", "E:\\logs"}});
    singleInstance(78);
    // Three texts at alternating places of the page: 15982 is filled and 22017 empty, 22016 filled
    // and 22015 empty, then 22013 filled and 2401 empty. Each empty item thus has a filled one
    // before it.
    agent(5, 78,
          {{"IndexBackupRestorePath", "E:\\index"}, {"AzureAccountKey", "key-form"}, {"Office365Username", "o365"}});
    singleInstance(84);
    // The user goes into 2401 and the log location that follows in 15400 is not stored. The second
    // row for this agent turns the two around.
    agent(5, 84, {{"Destination Machine User", "repl"}});
    // Stands in the rows that change nothing beforehand. The loop calls the function of each row
    // without asking whether there is one, and calling an empty std::function throws.
    const std::function<void()> nothing = [] {};
    const struct {
        const char* what;
        uint32_t type;
        // Run before the page of the row is read. A row called "the other texts" builds on what
        // the row above it left stored, so it must stay directly behind that row.
        std::function<void()> before;
        // The whole outcome, not a difference, so that each text on the page, stored or not, can
        // be seen at its place.
        std::string expected;
    } cases[] = {
        {"mailbox", 54, nothing, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00mbx01
  9013 ExchangeProfileName: Outlook
  9015 ExchangeMailboxName: 
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00exadmin)
  16076 ExchangeOnlineEnabled: \x00\x00\x00\x00 (0)
  16106 ExchangeOnlineProfileName: o365 (892744559)
  16087 ExchangeOnlineAccount: sealed(\n\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2607 JobResultsThreshold: \x00\x00\x00\x00 (0)
  9451 HostedExchange: \x00\x00\x00\x00 (0)
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  16014 OptimizeDataForSearch: \x00\x00\x00\x00 (0)
  15553 AgentVersionNumber: \x00\x00\x00\x00 (0)
  16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
  9468 ArchivePropertiesEnabled: \x00\x00\x00\x00 (0)
  2160 RestoreMessageMagnetic: 
  2161 RestoreMessageTape: 
  2162 RestoreMessageOffline: 
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
)"},
        {"mailbox, the other texts", 54,
         [] {
             // Instance 154 is the one that belongs to type 54, 100 plus the type. Removing the
             // user leaves the server name and the online profile stored, so both still show in
             // the second row.
             ASSERT_EQ(Instance(154).removeProperties(Names{"User Name"}), 0);
             // Now the mailbox name is stored and the user after it is not: 9015 must carry
             // journal, and the sealed 8532 the number 4 with nothing behind it.
             instanceProperties(154, {{"Mailbox Name", "journal"}});
         },
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00mbx01
  9013 ExchangeProfileName: Outlook
  9015 ExchangeMailboxName: journal
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  16076 ExchangeOnlineEnabled: \x00\x00\x00\x00 (0)
  16106 ExchangeOnlineProfileName: o365 (892744559)
  16087 ExchangeOnlineAccount: sealed(\n\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2607 JobResultsThreshold: \x00\x00\x00\x00 (0)
  9451 HostedExchange: \x00\x00\x00\x00 (0)
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  16014 OptimizeDataForSearch: \x00\x00\x00\x00 (0)
  15553 AgentVersionNumber: \x00\x00\x00\x00 (0)
  16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
  9468 ArchivePropertiesEnabled: \x00\x00\x00\x00 (0)
  2160 RestoreMessageMagnetic: 
  2161 RestoreMessageTape: 
  2162 RestoreMessageOffline: 
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
)"},
        {"public folder", 82, nothing, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  9013 ExchangeProfileName: Outlook
  9015 ExchangeMailboxName: 
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2160 RestoreMessageMagnetic: on disk
  2161 RestoreMessageTape: 
  2162 RestoreMessageOffline: 
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
)"},
        {"public folder, the other texts", 82,
         [] {
             // Takes the first restore text away, so that 2160 has to go out empty. Both this and
             // the new text below concern instance 182, that of type 82.
             ASSERT_EQ(Instance(182).removeProperties(Names{"Restore In Progress Message Magnetic"}), 0);
             // With the middle one of the three texts stored, the empty ones lie on both sides of
             // it: 2160 before it and 2162 after it.
             instanceProperties(182, {{"Restore In Progress Message Tape", "on tape"}});
         },
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00 (5)
  9013 ExchangeProfileName: Outlook
  9015 ExchangeMailboxName: 
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
  9261 UseCsvdeDiscovery: 
  9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
  2160 RestoreMessageMagnetic: 
  2161 RestoreMessageTape: on tape
  2162 RestoreMessageOffline: 
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
)"},
        {"Exchange database", 53, nothing, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  15552 ReplicaBackupFlags: \x00\x00\x00\x00 (0)
  15553 AgentVersionNumber: \x00\x00\x00\x00 (0)
  9012 FilerName: \x05\x00\x00\x00db01
  9262 ThrottlingParameter: \x00\x00\x00\x00 (0)
  8532 ExchangeUserCredential: sealed(\x04\x00\x00\x00)
  8533 BackupLevel: \x00\x00\x00\x00 (0)
  9389 GenerateActivityLog: \x00\x00\x00\x00 (0)
  15498 DataLocation: E:\\logs
  16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
  9390 ChangeJournalUserCredential: sealed()
  16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"SharePoint documents", 78, nothing, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  8532 ExchangeUserCredential: sealed(\x00\x00\x00\x00)
  9012 FilerName: \x00\x00\x00\x00 (0)
  9063 ReleaseTopologyManagerLock: \x00\x00\x00\x00 (0)
  15982 IndexBackupRestorePath: E:\\index
  22017 TenantUrl: 
  22016 AzureAccountKey: key-form
  22015 AzureUserAccountCredential: sealed(\x00\x00\x00\x00)
  22013 Office365UserCredential: sealed(\x00\x00\x00\x00o365)
  15986 SqlDatabaseOnRemoteServer: \x00\x00\x00\x00 (0)
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error lookupFileSystemLikeCommonItems: Error[1] returned from getJOVVersion().
)"},
        {"SharePoint documents, the other texts", 78,
         [] {
             // The three names go in one call, and the check is that the call returned 0. If one
             // of them stayed stored, the page would show its text where the row expects none.
             ASSERT_EQ(KZApplicationType(5, 78).removeProperties(
                           Names{"IndexBackupRestorePath", "AzureAccountKey", "Office365Username"}),
                       0);
             // Fills the two places that were empty in the row before, 22017 and 22015. The
             // neighbours that were filled, 15982, 22016 and 22013, are now the empty ones, so
             // between them the two rows test each of the five items in both states.
             agent(5, 78, {{"TenantUrl", "https://tenant"}, {"AzureUserAccount", "azure"}});
         },
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  8532 ExchangeUserCredential: sealed(\x00\x00\x00\x00)
  9012 FilerName: \x00\x00\x00\x00 (0)
  9063 ReleaseTopologyManagerLock: \x00\x00\x00\x00 (0)
  15982 IndexBackupRestorePath: 
  22017 TenantUrl: https://tenant
  22016 AzureAccountKey: 
  22015 AzureUserAccountCredential: sealed(\x00\x00\x00\x00azure)
  22013 Office365UserCredential: sealed(\x00\x00\x00\x00)
  15986 SqlDatabaseOnRemoteServer: \x00\x00\x00\x00 (0)
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error lookupFileSystemLikeCommonItems: Error[1] returned from getJOVVersion().
)"},
        {"file replication", 84, nothing, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  2401 FsUserCredential: sealed(\x00\x00\x00\x00repl)
  15400 CdrLogLocation: 
  15401 DestinationLogVolumeThrottle: \x00\x00\x00\x00 (0)
  15402 DestinationLogVolumeStopLogs: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15403 SourceLogVolumeAbort: \x00\x00\x00\x00 (0)
  15404 ReplicationOsPriority: \x00\x00\x00\x00 (0)
  15405 LogFlushWaitMinutes: \x00\x00\x00\x00 (0)
  15423 TransferRateMbPerSecond: \x00\x00\x00\x00 (0)
  15910 OntapUserCredential: sealed()
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"file replication, the other texts", 84,
         [] {
             // Without the user the sealed 2401 shrinks to its four zero bytes.
             ASSERT_EQ(KZApplicationType(5, 84).removeProperties(Names{"Destination Machine User"}), 0);
             // The location follows 2401 on the page and is stored now, so the pair is the reverse
             // of the row before. The sealed 15910 further down stays empty and must not take up
             // the path.
             agent(5, 84, {{"Log File Location", "/var/log/repl"}});
         },
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  2401 FsUserCredential: sealed(\x00\x00\x00\x00)
  15400 CdrLogLocation: /var/log/repl
  15401 DestinationLogVolumeThrottle: \x00\x00\x00\x00 (0)
  15402 DestinationLogVolumeStopLogs: \x00\x00\x00\x00 (0)
  15356 ReplicationOptionFlags: \x00\x00\x00\x00 (0)
  15403 SourceLogVolumeAbort: \x00\x00\x00\x00 (0)
  15404 ReplicationOsPriority: \x00\x00\x00\x00 (0)
  15405 LogFlushWaitMinutes: \x00\x00\x00\x00 (0)
  15423 TransferRateMbPerSecond: \x00\x00\x00\x00 (0)
  15910 OntapUserCredential: sealed()
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
    };
    for (const auto& c : cases) {
        // Comes before the snapshot, so that removing and storing properties is not counted as a
        // change made by the page. In the other order the outcome would no longer say "rows: none"
        // for the rows that prepare something.
        c.before();
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = page(5, c.type);
        EXPECT_EQ(pageOutcomeText(lastResult, reply, m_secure, before), c.expected) << c.what;
    }
}

// A stored value that does not read as its type: a value the page needs
// ends the page there (answered as a failure), one it can do without is
// left out or sent as its default; each row against its page with nothing
// wrong stored.
TEST_F(MailAgentPages, AValueThatDoesNotReadStopsThePageOrIsLeftOut) {
    // One instance for each type, with a server name and nothing else, so the pages run to their
    // end before a bad value is stored. The type also gives the id of the instance, which the
    // switches below compute again.
    for (unsigned long type : {54, 67, 45, 53}) singleInstance(type, {{"Server Name", "mbx01"}});
    // Says on which object the property of a row is stored. The name of a property does not tell,
    // and stored on the wrong object it would not reach the page, so the row would show no
    // difference.
    enum class Of { Instance, Agent, Subclient };
    // Whether an unreadable value stops a page is a matter of the page, not of the property. The
    // same version property ends the mailbox page and the Exchange database page with result 0,
    // but on the data migrator page it costs item 16044 alone and the result stays 1.
    const struct {
        const char* what;
        uint32_t type;
        Of of;
        // Must be written as the page looks it up. The same name is used to store the bad value
        // and to remove it again.
        const char* property;
        // The difference from the good page. For a stop, the first - line names the item where the
        // page ended and the count covers the rest: with the online flag of type 54 it is 16076
        // and 18 more, 19 items in all. The rows of type 53 also gain the line "log:", since the
        // good page of that agent logs nothing; the other types already have a log part from their
        // common items.
        std::string expected;
    } cases[] = {
        {"mailbox: online", 54, Of::Instance, "Exchange Online Enabled", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   16076 ExchangeOnlineEnabled: \x00\x00\x00\x00 (0)
- (18 more)
+ error lookupExchangeMBProperties: ErrorCode [524291] returned from isExchangeOnlineEnabled.
)"},
        {"mailbox: deleted item retention", 54, Of::Instance, "Backup Deleted Item Retention",
         R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
- (15 more)
+ error lookupExchangeMBProperties: ErrorCode [524291] returned from getBackupDeletedItemRetention.
)"},
        {"mailbox: hidden mailbox", 54, Of::Instance, "Backup Hidden Mailbox", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
- (13 more)
+ error lookupExchangeMBProperties: ErrorCode [524291] returned from getBackupHiddenMailbox.
)"},
        {"mailbox: journal threshold", 54, Of::Instance, "Journal Mailbox Threshold", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   2607 JobResultsThreshold: \x00\x00\x00\x00 (0)
- (12 more)
+ error lookupExchangeMBProperties: ErrorCode [524291] returned from getJournalMailBoxThreshold.
)"},
        {"mailbox: agent version", 54, Of::Agent, "jOV Version", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   15553 AgentVersionNumber: \x00\x00\x00\x00 (0)
- (8 more)
+ error lookupExchangeMBProperties: ErrorCode [524291] returned from getJOVversion
)"},
        {"mailbox: content managed", 54, Of::Agent, "Manage Content Automatically",
         R"(-   16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
+ error lookupExchangeMBProperties: Unable to getManageContentAutomaticallyFlag
)"},
        {"mailbox: optimized for search", 54, Of::Agent, "Optimize Data For Search",
         R"(-   16014 OptimizeDataForSearch: \x00\x00\x00\x00 (0)
+ error lookupExchangeMBProperties: Unable to isOptimizeDataSearchEnabled
)"},
        {"archiver: deleted item retention", 67, Of::Instance, "Backup Deleted Item Retention",
         R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9016 BackupDeletedItemRetention: \x00\x00\x00\x00 (0)
- (10 more)
+ error lookupExchangeArchiverProperties: Error [524291] returned from getBackupDeletedItemRetention.
)"},
        {"archiver: hidden mailbox", 67, Of::Instance, "Backup Hidden Mailbox", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9017 BackupHiddenMailbox: \x00\x00\x00\x00 (0)
- (9 more)
+ error lookupExchangeArchiverProperties: ErrorCode [524291] returned from getBackupHiddenMailbox.
)"},
        {"archiver: journal threshold", 67, Of::Instance, "Journal Mailbox Threshold", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   2607 JobResultsThreshold: \x00\x00\x00\x00 (0)
- (8 more)
+ error lookupExchangeArchiverProperties: ErrorCode [524291] returned from getJournalMailBoxThreshold.
)"},
        {"data migrator: recalls for the add-in", 45, Of::Instance, "Force Recalls For Outlook Addin User",
         R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9247 ForceRecallsForOutlookAddin: \x00\x00\x00\x00 (0)
- (14 more)
+ error lookupDataMigratorProperties: ErrorCode [524291] returned from getForceRecallsForOutlookAddinUser.
)"},
        {"data migrator: recalls for OWA", 45, Of::Instance, "Force Recalls OWA User", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9248 ForceRecallsForOwa: \x00\x00\x00\x00 (0)
- (13 more)
+ error lookupDataMigratorProperties: ErrorCode [524291] returned from getForceRecallsOWAUser.
)"},
        {"data migrator: stub recoveries", 45, Of::Agent, "MaxSimultStubRecoveries",
         R"(-   15987 MaxSimultaneousStubRecoveries: \x00\x00\x00\x00 (0)
+ error lookupDataMigratorProperties: Unable to get getMaxSimultStubRecoveries
)"},
        {"data migrator: time between recalls", 45, Of::Agent, "TimeBtwRecalls",
         R"(-   15983 TimeBetweenRecalls: \x00\x00\x00\x00 (0)
+ error lookupDataMigratorProperties: Unable to getTimeBtwRecalls
)"},
        {"data migrator: wait after the most", 45, Of::Agent, "TimeToWaitAfterMax",
         R"(-   15984 TimeToWaitAfterMax: \x00\x00\x00\x00 (0)
+ error lookupDataMigratorProperties: Unable to getTimeToWaitAfterMax
)"},
        {"data migrator: auto discovery", 45, Of::Agent, "Auto Discovery Enabled",
         R"(-   15979 AutoDiscoveryEnabled: \x00\x00\x00\x00 (0)
+ error lookupDataMigratorProperties: Unable to isAutoDiscoveryEnabled
)"},
        {"data migrator: agent version", 45, Of::Agent, "jOV Version",
         R"(-   16044 ExchangeVersion: \x00\x00\x00\x00Exchange unknown version
+ error lookupDataMigratorProperties: Unable to getExchangeVersion
)"},
        {"Exchange database: agent version", 53, Of::Agent, "jOV Version", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   15553 AgentVersionNumber: \x00\x00\x00\x00 (0)
- (12 more)
+ log:
+ error lookupExchangeDBProperties: ErrorCode [524291] returned from getJOVversion
)"},
        {"Exchange database: throttling", 53, Of::Instance, "Throttling Parameter", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9262 ThrottlingParameter: \x00\x00\x00\x00 (0)
- (10 more)
+ log:
+ error lookupExchangeDBProperties: ErrorCode [524291] returned from getThrottlingParameter.
)"},
        {"Exchange database: backup level", 53, Of::Subclient, "Backup Level", R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   8533 BackupLevel: \x00\x00\x00\x00 (0)
- (8 more)
+ log:
+ error lookupExchangeDBProperties: Error [524291] returned from getBackupLevel.
)"},
        {"Exchange database: content managed", 53, Of::Agent, "Manage Content Automatically",
         R"(-   16013 DbAutoDiscovery: \x00\x00\x00\x00 (0)
+ log:
+ error lookupExchangeDBProperties: Unable to isAutoDiscoverContentEnabled
)"},
    };
    // Reads the page with a snapshot of its own, so that neither the bad value stored between two
    // runs nor its removal counts as a change made by the page.
    const auto run = [&](uint32_t type) {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = page(5, type);
        return pageOutcomeText(lastResult, reply, m_secure, before);
    };
    for (const auto& c : cases) {
        // Read anew for each row rather than once per type. It stands for the state in which the
        // bad value is then stored, so the difference shows the effect of this one property.
        const std::string whole = run(c.type);
        // One text serves for numbers and flags alike, because it reads as neither. It is stored
        // as text, and the store itself must succeed, so the trouble arises when the page reads it
        // and not before.
        const ApplProperty bad(c.property, ApplProperty::kText, "not a number", 0);
        // Looked up in each pass, though the backup level row alone uses it. It takes the
        // subclient that the seeding made for the type; with more than one per type the id found
        // might not be that of the subclient the page reads.
        const unsigned long subclient = static_cast<unsigned long>(
            number("SELECT id FROM APP_Application WHERE appTypeId = " + std::to_string(c.type)));
        switch (c.of) {
        // The instance id is computed from the type, 154 for type 54, as the seeding assigns it. A
        // type seeded with another instance would need its own id here.
        case Of::Instance: ASSERT_EQ(Instance(100 + c.type).setProperty(bad), 0); break;
        case Of::Agent: ASSERT_EQ(KZApplicationType(5, c.type).setProperty(bad), 0); break;
        case Of::Subclient: ASSERT_EQ(Subclient(subclient).setProperty(bad), 0); break;
        }
        // Runs the page a second time with the bad value in place and compares it line by line
        // with the good run.
        EXPECT_EQ(linesChanged(whole, run(c.type)), c.expected) << c.what;
        // removeProperties takes a list of names, so the single name is wrapped in one.
        const std::list<std::string> names{c.property};
        // Takes the bad value away again from the same object. Seven rows in a row use type 54; if
        // the online flag stayed unreadable, the page would keep ending at 16076, and a later row
        // such as the journal threshold, which lies behind it, would find no difference at all. An
        // ASSERT that fails here ends the whole test, since the rows that follow would compare
        // against a damaged page.
        switch (c.of) {
        case Of::Instance: ASSERT_EQ(Instance(100 + c.type).removeProperties(names), 0); break;
        case Of::Agent: ASSERT_EQ(KZApplicationType(5, c.type).removeProperties(names), 0); break;
        case Of::Subclient: ASSERT_EQ(Subclient(subclient).removeProperties(names), 0); break;
        }
    }
}

}  // namespace mail_agent_pages_test
