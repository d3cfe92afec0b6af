// The agent property page: one case per row of the page table, then the
// edge cases of the dispatcher and of the shared blocks.

#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/AgentPageFixture.h"
#include "tests/support/ItemIds.h"

#include "catalogue/messages/EntityBrowse.h"
#include "entity/browse/AgentPage.h"
#include "platform/event/EvEvent.h"

#include <arpa/inet.h>

#include <map>

namespace agent_page_test {

using Ids = ItemIds;

// Item ids in the order a page sends them, joined with cat() into the expected lists below. kLead
// opens a page, even one that then fails; kClose ends a page that ran to its end, so its absence
// goes together with result 0. The NAS rows list 5511 and 5510 themselves because they send no
// 5512, and the database rows send 5512 without the other two.
const Ids kLead{2626, 2234, 16016}, kClose{7460, 2407, 8578}, kVersions{8510, 8511}, kPaths{5511, 5510, 5512};
// The file-system-like common items of an agent with nothing stored, by the sets its type is in.
const Ids kBareCommon{8513, 8514, 2010};

// Adds only the suite name to the base fixture. The tests lean on what the base keeps: page()
// sends one request and leaves the handler's result in lastResult, and m_secure is the connection
// with which sealed credentials are opened again.
class AgentPages : public AgentPageFixture {};

// Asks for one page per table row and pins the entire outcome: item order, bytes, result, changed
// rows, records and log lines. The agents are stored first, because an item such as 16001 or 4118
// is sent only when its property exists. A page that lacks an optional setting still succeeds and
// usually logs the failed read; a missing filer name makes the NetApp page of client 6 stop with
// result 0.
TEST_F(AgentPages, EveryRowSendsItsBlocksInOrder) {
    // The shares property holds one share per line, with a tab between path and share name. The
    // page sends one 16001 item per line and puts byte 0x15 where the tab was, so the two lines
    // arrive as D:\idx, 0x15, idx$ and E:\x, 0x15, x$. The second property is sent as it is, in
    // item 9346 after the shares.
    agent(5, 11,
          {{ExtendedProperties::kSharesProperty, "D:\\idx\tidx$\nE:\\x\tx$"},
           {ExtendedProperties::kOwaProperty, "https://owa.lan"}});
    // Client 5 has a filer and client 6 has none, so the two NetApp rows show both ends. With the
    // filer the page goes on with 9012, 8534 and 4118; without it the page stops after the path
    // items and sends no closing items.
    agent(5, 73, {{"Filer Name", "filer1"}, {"User Name", "root"}, {"Stubs Location", "/vol/stubs"}});
    // Only the time between recalls is stored. The page of type 66 sends it as item 15983, where
    // the byte for 10 prints as a newline escape, and leaves out 15987 and 15984 with a log line
    // for each.
    agent(5, 66, {{"TimeBtwRecalls", "10"}});
    // Tags are a list with one tag per line and become one 15975 item each, in the stored order.
    // The other settings are missing on this client, so 15976 and 15510 to 15514 are left out and
    // logged, while 15515 is still sent, sealed around an empty text.
    agent(5, 85, {{"DC Enabled", "1"}, {ExtendedProperties::kTagsProperty, "Finance\nLegal"}});
    // Client 7 stores the settings that client 5 lacks, but no tags. Enabled is 0 and online is 1,
    // so mixing up the two would show. The period of 600 is 0x258 and is sent low byte first,
    // which prints as the letter X followed by 0x02.
    agent(7, 85,
          {{"MetaData File Location", "E:\\dc meta"},
           {"DC Enabled", "0"},
           {"DC Online", "1"},
           {"DC Client Priority", "4"},
           {"DC Update Interval", "30"},
           {"DC Inactivity Period", "600"},
           {"AD Server Name", "ad1.lan"},
           {"AD User Name", "LAN\\dcuser"}});
    // The number in the property name becomes the leading number of the credential. 22 is sent as
    // 00 00 00 16, high byte first, unlike the low-byte-first numbers of the other items. Only
    // scott, the part before the 0x15 separator, is inside the sealed item; the part after it does
    // not appear on the page.
    agent(5, 47, {{"App Credentials 22", "scott\x15tiger"}});
    // The Db2 flag is stored as 1 and the Oracle flag in the next statement as 0. Both are sent,
    // so whether the item appears depends on the property being readable and not on its value. The
    // Oracle RAC row has no readable flag and therefore no 9423.
    agent(5, 37, {{"Auto Discover DB2 Instances", "1"}});
    // The stored priority makes the Oracle page send 8512, its one item between the opening items
    // and the version items. The other database rows have no priority and go straight to the
    // versions.
    agent(5, 22, {{"Auto Discover Oracle Instances", "0"}, {"Priority", "3"}});
    // These agents are stored without properties. Their pages show what is sent when nothing is
    // set: zero numbers, empty texts, the text for an unknown version, and log lines for settings
    // that were looked for and not found.
    for (unsigned long type : {42, 34, 48, 17, 21, 36}) agent(5, type, {});
    // The last row is a page that completes although something it asks for is out of reach. The
    // older SQL Server page keeps result 1 and its closing items, while the failure to reach the
    // agent goes into an event record and the log and not into the reply.
    struct Case {
        // Printed with a failed check. The checks sit in a shared loop, so without this label the
        // message would not tell which row broke.
        const char* row;
        // Clients 5, 6 and 7 are alpha, beta and gamma, as their 2010 items show. The type selects
        // the blocks of the page, and the client decides what can be filled in: of the three NAS
        // rows, only client 5 with type 13 sends the sealed login 2401.
        uint32_t client, type;
        // An id is listed as often as its item is sent, which is twice for 16001 and 15975. The
        // list repeats part of the outcome text, but gives a short difference when a block is
        // moved, added or dropped.
        Ids expected;
        // 1 is a page sent to its end, 0 one that stopped. Type 2 has no page and stops after the
        // three opening items; the NetApp page without a filer stops later, after 5512.
        long result;
        // The reply in readable form. Bytes are escaped and an item that is only a number has its
        // decimal value in brackets; a credential appears as sealed(...) around its opened
        // content. Then come changed rows, records and log lines. The log part is absent when
        // nothing was logged, as for the recovery director of type 72.
        std::string outcome;
    } cases[] = {
        {"Win2K", 5, 11,
         cat({kLead,
              {8513, 8514, 8498, 11791, 11797, 9312, 9468, 2010},
              kVersions,
              kPaths,
              {16001, 16001, 9346},
              kClose}),
         1, R"(answer: legacy, result 1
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
  16001 ContentIndexingShare: D:\\idx\x15idx$
  16001 ContentIndexingShare: E:\\x\x15x$
  9346 OwaAddress: https://owa.lan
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
        {"WinXP, every common step", 5, 33,
         cat({kLead,
              {8512, 8513, 8514, 8498, 2231, 15987, 15983, 15984, 11791, 11797, 9312, 9468, 2010},
              kVersions,
              kPaths,
              kClose}),
         1, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8512 AgentPriority: \x05\x00\x00\x00App Type Prority
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  8498 NdmpInstalled: \x00\x00\x00\x00 (0)
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  15987 MaxSimultaneousStubRecoveries: \x04\x00\x00\x00 (4)
  15983 TimeBetweenRecalls: \x1E\x00\x00\x00 (30)
  15984 TimeToWaitAfterMax: <\x00\x00\x00 (60)
  11791 MaxCacheSize: \x84\x03\x00\x00Teskal Max Cache Size
  11797 MinCacheSize: d\x00\x00\x00Teskal Min Cache Size
  9312 OcsEnabled: \x00\x00\x00\x00 (0)
  9468 ArchivePropertiesEnabled: \x00\x00\x00\x00 (0)
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x0011 SP24
  8511 VersionNumber: \x10\x00\x00\x00 (16)
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x03\x00\x00\x00 (3)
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
        {"Windows .NET 64", 5, 43,
         cat({kLead, {8513, 8514, 8498, 11791, 11797, 9312, 9468, 2010}, kVersions, kPaths, kClose}), 1,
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
        {"Windows .NET 32", 5, 42,
         cat({kLead, {8513, 8514, 8498, 11791, 11797, 9312, 9468, 2010}, kVersions, kPaths, kClose}), 1,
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
        {"WinXP 64", 5, 34, cat({kLead, {8513, 8514, 8498, 11791, 11797, 9312, 9468, 2010}, kVersions, kPaths, kClose}),
         1, R"(answer: legacy, result 1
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
        {"Linux", 5, 29, cat({kLead, {8513, 8514, 8498, 9468, 2010}, kVersions, kPaths, kClose}), 1,
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  8498 NdmpInstalled: \x00\x00\x00\x00 (0)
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
        {"SAN volume on Unix", 5, 48, cat({kLead, kBareCommon, kVersions, kPaths, kClose}), 1,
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
error AgentPage: Unable to get [5511] [Directory Order] 
error AgentPage: Unable to get [5510] [Directory Delimiter] 
error AgentPage: Unable to get [5512] [Case Sensitivity] 
)"},
        {"HP-UX", 5, 17, cat({kLead, {8513, 8514, 9468, 2010}, kVersions, kPaths, kClose}), 1,
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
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
        {"AIX", 5, 21, cat({kLead, {8513, 8514, 8498, 9468, 2010}, kVersions, kPaths, kClose}), 1,
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  8498 NdmpInstalled: \x00\x00\x00\x00 (0)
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
        {"Tru64", 5, 36, cat({kLead, {8513, 8514, 9468, 2010}, kVersions, kPaths, kClose}), 1,
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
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
        {"Solaris", 5, 74, cat({kLead, {8513, 8514, 9468, 2010}, kVersions, kPaths, kClose}), 1,
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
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
        {"proxy host", 5, 76, cat({kLead, kBareCommon, kVersions, kPaths, kClose}), 1, R"(answer: legacy, result 1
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
        {"SAN volume", 5, 24, cat({kLead, {8513, 8514, 11791, 11797, 2010}, kVersions, kPaths, kClose}), 1,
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
        {"Unix proxy host", 5, 87, cat({kLead, kBareCommon, kVersions, kPaths, kClose}), 1, R"(answer: legacy, result 1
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
        {"recovery director", 5, 72, cat({kLead, kVersions, kClose}), 1, R"(answer: legacy, result 1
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
        {"NAS with an NDMP host", 5, 13,
         cat({kLead, kBareCommon, kVersions, {2401, 9540, 9541, 9542, 9543, 10201, 9468, 5511, 5510}, kClose}), 1,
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
  2401 FsUserCredential: sealed(\x00\x00\x00\x00ndmp-admin)
  9540 FPolicyPrimaryClient: \x00\x00\x00\x00 (0)
  9541 FPolicySecondaryClient: \x00\x00\x00\x00 (0)
  9542 NasHttpPort: \x00\x00\x00\x00 (0)
  9543 CifsPath: 
  10201 ProxyStubAddress: 
  9468 ArchivePropertiesEnabled: \x00\x00\x00\x00 (0)
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error lookupNasProperties: Unable to getCelera CIFS path for client[5], appType[13], errorCode[524289]
error lookupNasProperties: Unable to get Proxy Stub Address for client[5], appType[13], errorCode[524289]
error AgentPage: Unable to get [5511] [Directory Order] 
error AgentPage: Unable to get [5510] [Directory Delimiter] 
)"},
        {"NAS without one", 6, 13,
         cat({kLead, {8513, 8514, 2010}, kVersions, {9540, 9541, 9542, 9543, 10201, 9468, 5511, 5510}, kClose}), 1,
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x06\x00\x00\x00beta.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  9540 FPolicyPrimaryClient: \x00\x00\x00\x00 (0)
  9541 FPolicySecondaryClient: \x00\x00\x00\x00 (0)
  9542 NasHttpPort: \x00\x00\x00\x00 (0)
  9543 CifsPath: 
  10201 ProxyStubAddress: 
  9468 ArchivePropertiesEnabled: \x00\x00\x00\x00 (0)
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error lookupNasProperties: Unable to getCelera CIFS path for client[6], appType[13], errorCode[524289]
error lookupNasProperties: Unable to get Proxy Stub Address for client[6], appType[13], errorCode[524289]
error AgentPage: Unable to get [5511] [Directory Order] 
error AgentPage: Unable to get [5510] [Directory Delimiter] 
)"},
        {"Centera NAS", 5, 88,
         cat({kLead, kBareCommon, kVersions, {9540, 9541, 9542, 9543, 10201, 9468, 5511, 5510}, kClose}), 1,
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
  9540 FPolicyPrimaryClient: \x00\x00\x00\x00 (0)
  9541 FPolicySecondaryClient: \x00\x00\x00\x00 (0)
  9542 NasHttpPort: \x00\x00\x00\x00 (0)
  9543 CifsPath: 
  10201 ProxyStubAddress: 
  9468 ArchivePropertiesEnabled: \x00\x00\x00\x00 (0)
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error lookupNasProperties: Unable to getCelera CIFS path for client[5], appType[88], errorCode[524289]
error lookupNasProperties: Unable to get Proxy Stub Address for client[5], appType[88], errorCode[524289]
error AgentPage: Unable to get [5511] [Directory Order] 
error AgentPage: Unable to get [5510] [Directory Delimiter] 
)"},
        {"NetWare", 5, 12, cat({kLead, {8513, 8514, 2010}, kVersions, {2401}, kPaths, kClose}), 1,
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
  2401 FsUserCredential: sealed(\x00\x00\x00\x00NW\\backup)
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
error AgentPage: Unable to get [5511] [Directory Order] 
error AgentPage: Unable to get [5510] [Directory Delimiter] 
error AgentPage: Unable to get [5512] [Case Sensitivity] 
)"},
        {"NDS", 5, 10, cat({kLead, kBareCommon, kVersions, {2401, 5505}, kPaths, kClose}), 1,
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
  2401 FsUserCredential: sealed(\x00\x00\x00\x00NW\\backup)
  5505 NdsTreeName: CORP-TREE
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
error AgentPage: Unable to get [5511] [Directory Order] 
error AgentPage: Unable to get [5510] [Directory Delimiter] 
error AgentPage: Unable to get [5512] [Case Sensitivity] 
)"},
        {"NetApp data migrator", 5, 73, cat({kLead, kBareCommon, kVersions, kPaths, {9012, 8534, 4118}, kClose}), 1,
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
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  9012 FilerName: \x00\x00\x00\x00filer1
  8534 FilerUserCredential: sealed(\x00\x00\x00\x00root)
  4118 StubsLocation: /vol/stubs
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
error lookupNTAPDMProperties: Unable to getMaxSimultStubRecoveries
error lookupNTAPDMProperties: Unable to getTimeBtwRecalls
error lookupNTAPDMProperties: Unable to getTimeToWaitAfterMax
)"},
        {"NetApp without a filer", 6, 73, cat({kLead, kBareCommon, kVersions, kPaths}), 0, R"(answer: legacy, result 0
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x06\x00\x00\x00beta.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
error lookupFileSystemLikeCommonItems: Error [524289] returned from isNewIndexIfFail
error AgentPage: Unable to get [5511] [Directory Order] 
error AgentPage: Unable to get [5510] [Directory Delimiter] 
error AgentPage: Unable to get [5512] [Case Sensitivity] 
error lookupNTAPDMProperties: ErrorCode [524289] returned from getFilerName.
)"},
        {"Windows data migrator", 5, 58,
         cat({kLead, {8513, 8514, 2010}, kVersions, kPaths, {15515, 10210, 10211, 10212, 10213, 9387, 9370}, kClose}),
         1, R"(answer: legacy, result 1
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
  15515 AdUserName: sealed()
  10210 ProxyFileExpiration: \x00\x00\x00\x00 (0)
  10211 ProxyFilePruneInterval: \x00\x00\x00\x00 (0)
  10212 NfsShareForEmc: \x00\x00\x00\x00 (0)
  10213 DataMigratorUserName: sealed()
  9387 EndUserEraseEnabled: \x00\x00\x00\x00 (0)
  9370 EndUserEraseFolders: 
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
error lookupFSDataMigratorProperties: Unable to getADServerName
error lookupFSDataMigratorProperties: Error returned from getADUserName.
error lookupFSDataMigratorProperties: Error returned from getFSDMUserName.
)"},
        {"UNIX data migrator", 5, 66, cat({kLead, {8513, 8514, 2010}, kVersions, kPaths, {15983}, kClose}), 1,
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
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  15983 TimeBetweenRecalls: \n\x00\x00\x00 (10)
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
error lookupUNIXDataMigratorProperties: Unable to get getMaxSimultStubRecoveries
error lookupUNIXDataMigratorProperties: Unable to getTimeToWaitAfterMax
)"},
        {"NetWare data migrator", 5, 83, cat({kLead, kBareCommon, kVersions, kPaths, {2401}, kClose}), 1,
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
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  2401 FsUserCredential: sealed(\x00\x00\x00\x00NW\\backup)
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
error lookupNetwareDataMigratorProperties: Unable to get getMaxSimultStubRecoveries
error lookupNetwareDataMigratorProperties: Unable to getTimeBtwRecalls
error lookupNetwareDataMigratorProperties: Unable to getTimeToWaitAfterMax
)"},
        {"data classification", 5, 85,
         cat({kLead, kBareCommon, kVersions, kPaths, {15977, 15515, 15975, 15975}, kClose}), 1,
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
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  15977 ClassificationEnabled: \x01\x00\x00\x00 (1)
  15515 AdUserName: sealed()
  15975 ClassificationTag: Finance
  15975 ClassificationTag: Legal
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
error lookupDataClassificationProperties: Unable to getMetaDataFileLocation
error lookupDataClassificationProperties: Unable to get isOnline
error lookupDataClassificationProperties: Unable to get getClientPriority
error lookupDataClassificationProperties: Unable to get getUpdateInterval
error lookupDataClassificationProperties: Unable to get getInactivityPeriod
error lookupDataClassificationProperties: Unable to getADServerName
error lookupDataClassificationProperties: Error returned from getADUserName.
)"},
        {"data classification with every setting stored", 7, 85,
         cat({kLead, kBareCommon, kVersions, kPaths, {15976, 15977, 15510, 15511, 15512, 15513, 15514, 15515}, kClose}),
         1, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  2010 ClientHostName: \x07\x00\x00\x00gamma.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  15976 MetaDataFileLocation: E:\\dc meta
  15977 ClassificationEnabled: \x00\x00\x00\x00 (0)
  15510 ClassificationOnline: \x01\x00\x00\x00 (1)
  15511 ClassificationClientPriority: \x04\x00\x00\x00 (4)
  15512 ClassificationUpdateInterval: \x1E\x00\x00\x00 (30)
  15513 ClassificationInactivityPeriod: X\x02\x00\x00 (600)
  15514 AdServerName: ad1.lan
  15515 AdUserName: sealed(LAN\\dcuser)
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
        {"replication", 5, 47, cat({kLead, {8513, 8514, 11791, 11797, 2010}, kVersions, kPaths, {11687}, kClose}), 1,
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
  11687 AppCredential: sealed(\x00\x00\x00\x16scott)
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
        {"Informix", 5, 3, cat({kLead, kVersions, {5512, 7441}, kClose}), 1, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  7441 ClientOsNumber: \x01\x00\x00\x00 (1)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error AgentPage: Unable to get [5512] [Case Sensitivity] 
)"},
        {"SAP", 5, 79, cat({kLead, kVersions, {5512, 7441}, kClose}), 1, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  7441 ClientOsNumber: \x01\x00\x00\x00 (1)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error AgentPage: Unable to get [5512] [Case Sensitivity] 
)"},
        {"Db2", 5, 37, cat({kLead, kVersions, {5512, 7441, 13142}, kClose}), 1, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  7441 ClientOsNumber: \x01\x00\x00\x00 (1)
  13142 AutoDiscoverDb2: \x01\x00\x00\x00 (1)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error AgentPage: Unable to get [5512] [Case Sensitivity] 
)"},
        {"Oracle", 5, 22, cat({kLead, {8512}, kVersions, {5512, 7441, 9423}, kClose}), 1, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8512 AgentPriority: \x03\x00\x00\x00App Type Prority
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  7441 ClientOsNumber: \x01\x00\x00\x00 (1)
  9423 AutoDiscoverOracle: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error AgentPage: Unable to get [5512] [Case Sensitivity] 
)"},
        {"Oracle RAC", 5, 80, cat({kLead, kVersions, {5512, 7441}, kClose}), 1, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  7441 ClientOsNumber: \x03\x00\x00\x00 (3)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error AgentPage: Unable to get [5512] [Case Sensitivity] 
error lookupOracle8Properties: Error [524289] returned from isHidden.
error lookupOracle8Properties: Unable to getAutoDiscoverOracleInstances, error [524289]
)"},
        {"storage resource management", 5, 600, cat({kLead, kVersions, {7441, 9404}, kClose}), 1,
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  7441 ClientOsNumber: \x01\x00\x00\x00 (1)
  9404 Migrated: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupSRMProperties: Error [524289] returned by isMigrated().
)"},
        {"virtual server", 5, 106, cat({kLead, kVersions, {7441, 8513, 8514, 9468}, kClose}), 1,
         R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  7441 ClientOsNumber: \x01\x00\x00\x00 (1)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  9468 ArchivePropertiesEnabled: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupVirtualServerProperties: Error [524289] returned from isCreateNewIndex
error lookupVirtualServerProperties: Error [524289] returned from isNewIndexIfFail
)"},
        {"Documentum", 5, 128, cat({kLead, kVersions, {7441}, kClose}), 1, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  7441 ClientOsNumber: \x01\x00\x00\x00 (1)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"version number alone", 5, 130, cat({kLead, {8511}, kClose}), 1, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"no page", 5, 2, kLead, 0, R"(answer: legacy, result 0
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {"older SQL Server without its agent", 5, 4, cat({kLead, {8510, 8511}, kClose}), 1, R"(answer: legacy, result 1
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
records:
event severity=3 messageId=0x9000048 text=The SQL Server agent settings of the client could not be read: The SQL Server agent of client [alpha.lan] was not reached: client machine 'alpha.lan' has no entry in the client directory
log:
error EvEvent: Major event [0x09000048] [The SQL Server agent settings of the client could not be read: The SQL Server agent of client [alpha.lan] was not reached: client machine 'alpha.lan' has no entry in the client directory]
)"},
    };
    // The rows run one after another on the same database with no cleaning up between them. That
    // is sound as long as a page only reads, and the "rows: none" line in each expected outcome
    // keeps watch over that.
    for (const Case& c : cases) {
        // Taken inside the loop and before the request, so a changed row is charged to the page
        // that changed it. The agents stored at the top of the test are already in it and do not
        // count as changes.
        const RowSnapshot before = RowSnapshot::take();
        // Comes before the checks because it sets lastResult, which the outcome text and the
        // result check both read.
        Reply reply = page(c.client, c.type);
        // The connection is passed so that sealed items can be opened. Their expected text shows
        // the login that was sealed, which the sent bytes do not reveal.
        EXPECT_EQ(pageOutcomeText(lastResult, reply, m_secure, before), c.outcome) << c.row;
        EXPECT_EQ(ids(reply), c.expected) << c.row;
        EXPECT_EQ(lastResult, c.result) << c.row;
        // Applies to the stopped pages as well. Without the closing frame the receiver would have
        // no sign that the reply is complete.
        EXPECT_TRUE(reply.ended()) << c.row;
    }
}

// Guards the link between the AgentFamily values and the page table. The row found for a family
// must name that same family; a row put in the wrong place would give its agents the blocks of a
// neighbour. For family 0 the row must say 0, for family 1 it must say 1, and so on up to the
// last.
TEST_F(AgentPages, RowsAreInTheOrderOfTheirFamilies) {
    // VersionNumberOnly is taken as the last family. A family added behind it is not checked until
    // this bound is moved.
    for (int family = 0; family <= static_cast<int>(AgentFamily::VersionNumberOnly); ++family)
        EXPECT_EQ(static_cast<int>(agentPageRow(static_cast<AgentFamily>(family)).family), family);
}

// Looks at single values: first for client 5 with type 33, an agent with much stored, then for
// type 29, which has little, and finally for the request for remote properties. That last request
// has a handler of its own and answers a much shorter list.
TEST_F(AgentPages, DispatcherItemsAndVersions) {
    // Switches off activity types 2 to 8 for this one agent. In item 7460 a type n of this range
    // is bit n - 1, so the seven rows clear bits 1 to 7, which add up to 254.
    sql("INSERT INTO APP_ActivityControl (clientId, appTypeId, activityType, enabled) VALUES "
        "(5, 33, 2, 0), (5, 33, 3, 0), (5, 33, 4, 0), (5, 33, 5, 0), (5, 33, 6, 0), (5, 33, 7, 0), (5, 33, 8, 0)");
    // The description goes out as plain text in 2407, with no number in front. The item belongs to
    // the closing block and is sent for an agent without a description too, only empty.
    agent(5, 33, {{"UserDescription", "the file server"}});
    Reply reply = page(5, 33);
    // A page with no activity switched off has 767, that is 0x2FF. Taking away 254 leaves 513, or
    // 0x201: bits 0 and 9 stay set because no row disables their activities.
    EXPECT_EQ(reply.item(7460).u32(), 513u);
    EXPECT_EQ(reply.item(2407).data, "the file server");
    // The bare agent below has 0 here. Zero also appears when the read behind this item fails, as
    // the WinXP row of EachReadFailingInTurn shows for read 34, so it can mean unread as well as
    // none.
    EXPECT_EQ(reply.item(8578).u32(), 3u);
    // record() builds the form used by many items: a four-byte number, low byte first, then the
    // text without a terminator. The number in front of the version is 1 whether or not a version
    // is known.
    EXPECT_EQ(reply.item(8510).data, record(1, "11 SP24"));
    // The number and the version text stand or fall together. When read 21 of the WinXP page is
    // denied, 8510 falls back to the unknown text and 8511 to 0 in the same run.
    EXPECT_EQ(reply.item(8511).u32(), 16u);
    EXPECT_EQ(reply.item(8512).data, record(5, "App Type Prority"));
    // Four bytes of number and 16 of label make 20. A terminating zero sent by mistake would make
    // it 21.
    EXPECT_EQ(reply.item(8512).data.size(), 20u);
    // The number is the policy id and the text is what storagePolicyName gives for it. When the
    // name cannot be read the item is still sent, with a name made from the id.
    EXPECT_EQ(reply.item(2231).data, record(7, "Gold"));
    // The client id and the host name. If the client cannot be read, 2010 is left out and the page
    // goes on to the versions without it.
    EXPECT_EQ(reply.item(2010).data, record(5, "alpha.lan"));
    // In the page text this number shows as the bytes 84 03, because 900 is 3 * 256 + 132. An
    // agent without the setting sends the same label behind a zero.
    EXPECT_EQ(reply.item(11791).data, record(900, "Teskal Max Cache Size"));

    // Type 29 has no version, description or update status, so its page shows what those items
    // fall back to.
    Reply bare = page(5, 29);
    EXPECT_EQ(bare.item(2407).data.size(), 0u) << "a description that is not stored";
    EXPECT_EQ(bare.item(8578).u32(), 0u);
    // Filled with zeros so that the text is terminated whatever evPrintf writes, since record()
    // then takes it as a C string.
    char unknown[1024] = {};
    // The expected text is fetched from the message catalogue by its id, so this check follows a
    // rewording. The whole-page texts above spell the sentence out and would have to be changed by
    // hand.
    EvEvent().evPrintf(Msg::NoVersionInformation, unknown, sizeof unknown, 0);
    // The leading number is 1 here too, so it does not tell a known version from an unknown one.
    // The 0 in 8511 does.
    EXPECT_EQ(bare.item(8510).data, record(1, unknown));
    EXPECT_EQ(bare.item(8511).u32(), 0u);

    // Same client and type, other handler. The reply has none of the opening or closing items of
    // the property page, so the full id list is compared and not just the two items.
    Reply remote = page(5, 33, kOpenSession, "onMsgGetAppTypeRemoteProperties");
    EXPECT_EQ(ids(remote), (Ids{8510, 2051}));
    // The property page gives "11 SP24" for the same agent; this request adds the update behind a
    // comma.
    EXPECT_EQ(remote.item(8510).data, record(1, "11 SP24,U5"));
    // An empty text is still sent with its number in front, so the item is four bytes long and not
    // empty.
    EXPECT_EQ(remote.item(2051).data, record(1, ""));
    // Filled by the direct call below. It starts empty, so the check on it shows that nothing was
    // added, not that something was cleared.
    std::string text;
    // Joining a missing version and a missing update without looking would leave a lone comma. The
    // call goes past the handler to show this, and answers 1 even though it has nothing to tell.
    EXPECT_EQ(getPatchString(6, 33, text), 1);
    EXPECT_EQ(text, "") << "no patch text and no comma";
}

// Item 2626 is a zone id, an offset in minutes and the zone name. The agent's zone is sent if it
// names a stored zone whose offset is no more than a day; otherwise the zone of the Halvorn row is
// sent. The four calls cover a zone that is unset, just too far, just near enough and unknown.
TEST_F(AgentPages, TimeZoneIsTheAgentsUnlessUnsetOrUnreadable) {
    // Bias has the opposite sign of the offset that is sent. -1440 becomes 1440, the largest
    // offset accepted here, and -1441 becomes 1441, one minute too many. Zone 33 with 0 is the one
    // to fall back to.
    sql("INSERT INTO SchedTimeZone (TimeZoneID, TimeZoneName, Bias) VALUES (31, 'Day plus one', -1441), "
        "(32, 'A full day', -1440), (33, '(UTC) Halvorn', 0)");
    // The fallback is stored by name while the item starts with an id, so the name has to match
    // zone 33 exactly for the id to be found.
    sql("UPDATE APP_Halvorn SET timeZone = '(UTC) Halvorn' WHERE id = 2");
    // Stores the zone if one is given, then asks for the page and splits the item after eight
    // bytes, into the two numbers and the name. The call with nullptr has to come first: later
    // calls store a zone on the same agent, which would then no longer be without one.
    auto zoneOf = [&](const char* stored) {
        if (stored) agent(5, 29, {{"TimeZone", stored}});
        const std::string data = page(5, 29).item(2626).data;
        return std::make_pair(data.size() >= 8 ? data.substr(0, 8) : std::string(), data.substr(8));
    };
    // Builds the two leading numbers from the memory of the ints, so their byte order is that of
    // the machine that runs the test. On a little-endian machine head(33, 0) is 21 00 00 00
    // followed by four zero bytes.
    auto head = [](int32_t id, int32_t offset) {
        return std::string(reinterpret_cast<const char*>(&id), 4) +
               std::string(reinterpret_cast<const char*>(&offset), 4);
    };
    // Numbers and name are compared as a pair. A fallback that took the name of one zone and the
    // id of the other would fail.
    EXPECT_EQ(zoneOf(nullptr), std::make_pair(head(33, 0), std::string("(UTC) Halvorn"))) << "not stored";
    // A zone that is out of range is dropped as a whole. Its offset is not clipped to 1440, and
    // neither its id nor its name is sent.
    EXPECT_EQ(zoneOf("31"), std::make_pair(head(33, 0), std::string("(UTC) Halvorn"))) << "offset 1441";
    // The only call that gets the agent's own zone. Without it, a page that always sent the
    // fallback would pass the other three.
    EXPECT_EQ(zoneOf("32"), std::make_pair(head(32, 1440), std::string("A full day"))) << "offset 1440";
    // Runs after zone 32 was accepted, so it also shows that the earlier zone was replaced and
    // does not linger.
    EXPECT_EQ(zoneOf("99"), std::make_pair(head(33, 0), std::string("(UTC) Halvorn"))) << "no such zone";
}

// The three path items come from global settings kept per application type. The stored order is
// sent reduced by one, so 1 becomes 0 and 0 becomes -1. When no order is stored the item is 0, the
// same as for a stored 1.
TEST_F(AgentPages, PathSyntaxAndItsFallbacks) {
    // The settings are stored under a type number alone, with no client, so they hold for the
    // agents of that type on any client.
    KZGlobalParam settings;
    // Type 29 gets all three settings, type 63 the order alone and type 64 none. That puts the
    // fallback of each item beside a stored value, and shows that one missing setting does not
    // disturb another.
    ASSERT_EQ(settings.setDirOrder(29, 1), 0);
    ASSERT_EQ(settings.setDirDelimiter(29, "/"), 0);
    ASSERT_EQ(settings.setCaseSensitivity(29, 1), 0);
    // A stored 0 is a real value and has to be told from a missing one. The page does so: the
    // stored 0 of type 63 gives -1, the missing order of type 64 gives 0.
    ASSERT_EQ(settings.setDirOrder(63, 0), 0);
    struct Case {
        // The item is read back unsigned, so the -1 of type 63 is compared as 4294967295.
        uint32_t type, order;
        std::string delimiter;
        uint32_t caseSensitive;
    } cases[] = {
        {29, 0, "/", 1},
        {63, static_cast<uint32_t>(-1), "", 0},  // a stored order of 0; the rest not stored
        {64, 0, "", 0},                          // nothing stored
    };
    for (const Case& c : cases) {
        // No agent is stored here for the types. The page is asked for anyway, because these items
        // are looked up by type and their fallbacks do not end the page.
        Reply reply = page(5, c.type);
        EXPECT_EQ(reply.item(5511).u32(), c.order) << c.type;
        // The delimiter is sent as bare text with no number and no terminator. A missing one gives
        // an empty item, not a missing item.
        EXPECT_EQ(reply.item(5510).data, c.delimiter) << c.type;
        // Passed on as stored, 1 staying 1, unlike the order above it, which is shifted.
        EXPECT_EQ(reply.item(5512).u32(), c.caseSensitive) << c.type;
    }
}

// Calls the lookup directly, without a page. Ids 0 and 1 mean that no policy is assigned, a policy
// with a name gives that name, and one without gives ArchiveGroup followed by its id.
TEST_F(AgentPages, StoragePolicyNames) {
    EXPECT_EQ(storagePolicyName(0), "Not Assigned");
    // Policy 1 shares the label of 0, so an agent that points to it is shown as having no policy.
    EXPECT_EQ(storagePolicyName(1), "Not Assigned");
    // This is the policy of the WinXP agent, whose page sends it as the number 7 and this name in
    // item 2231.
    EXPECT_EQ(storagePolicyName(7), "Gold");
    // No name is found for 9, and the id goes into the label so that different unnamed policies
    // stay distinguishable. A page reaches the same branch when the read of the name fails, and
    // then shows ArchiveGroup7 for policy 7.
    EXPECT_EQ(storagePolicyName(9), "ArchiveGroup9");
}

// Opens each credential as the receiver would and makes sure the login cannot be read in the bytes
// sent. Three layouts occur: a zero number and a login in 2401, a login alone in 15515 and 10213,
// and a high-byte-first number with a login in 11687.
TEST_F(AgentPages, SealedCredentialsOpenToTheirRecords) {
    // The value has three parts with 0x15 between them. The first goes into the sealed item 11687
    // and the third into item 11701; the middle part is expected in neither. The two-part value
    // used in the whole-page tests has no third part, and there 11701 is not sent.
    agent(5, 47, {{"App Credentials 9", "exadmin\x15second\x15mail01.lan"}});
    // The folders are stored one per line and arrive in reverse order with semicolons between
    // them. Three different letters are the fewest that show both the order and the separator
    // beyond doubt.
    agent(5, 58, {{"AD User Name", "CORP\\dm"}, {"FSDM User Name", "dmuser"}, {"End User Erase Folders", "A\nB\nC"}});
    struct Case {
        uint32_t type;
        // The page of type 58 has two sealed items, so the item id is needed beside the type to
        // say which one is meant.
        uint32_t item;
        // The exact bytes inside the seal. For type 47 the length 4 is given with the literal,
        // because it starts with zero bytes and would otherwise be taken as an empty string.
        std::string plaintext;
    } cases[] = {
        {13, 2401, record(0, "ndmp-admin")},
        {12, 2401, record(0, "NW\\backup")},
        {10, 2401, record(0, "NW\\backup")},
        {58, 15515, "CORP\\dm"},
        {58, 10213, "dmuser"},
        {47, 11687, std::string("\0\0\0\x09", 4) + "exadmin"},
    };
    for (const Case& c : cases) {
        // Asks with an open session and a secure connection, the two things a sealed item needs.
        // The tests with one of them missing follow further down.
        Reply reply = page(5, c.type);
        const ReplyItem& sealed = reply.item(c.item);
        // Four of the records begin with a number, and substr(4) steps over it so that the search
        // is for the login alone. Searching for the whole record would miss a login sent in the
        // clear behind an altered number.
        EXPECT_EQ(sealed.data.find(c.plaintext.substr(4)), std::string::npos) << c.type << " is sent in the clear";
        // The opened text must end with the login. For type 47 that also shows that the 0x15 and
        // the second part of the stored value were not sealed along with it.
        EXPECT_EQ(opened(sealed), c.plaintext) << c.type;
    }
    // A second request for the same page, this time for an item that is not sealed.
    Reply replication = page(5, 47);
    // Sent as bare text with neither seal nor number, so it can be compared directly.
    EXPECT_EQ(replication.item(11701).data, "mail01.lan");
    // A, B and C are stored in that order; the page turns the list around.
    EXPECT_EQ(page(5, 58).item(9370).data, "C;B;A");
}

// Gives each page its own numbers, so an item filled from a neighbouring setting or from the agent
// of another type shows as a wrong value. The recall settings are 3, 9, 29 for type 33, then 4,
// 10, 30 for type 66 and 5, 11, 31 for type 83.
TEST_F(AgentPages, SettingsCarryTheValuesRead) {
    // The three recall settings have the same names for the next two types, but not the same path
    // to the page. Type 33 sends them with the common items, between the lead and the versions;
    // types 66 and 83 send them in a block of their own after the path items.
    agent(6, 33, {{"MaxSimultStubRecoveries", "3"}, {"TimeBtwRecalls", "9"}, {"TimeToWaitAfterMax", "29"}});
    agent(6, 66, {{"MaxSimultStubRecoveries", "4"}, {"TimeBtwRecalls", "10"}, {"TimeToWaitAfterMax", "30"}});
    // The whole-page row of this type has none of the three stored and logs each as unread, with
    // no item sent. Here they are stored and all three items appear.
    agent(6, 83, {{"MaxSimultStubRecoveries", "5"}, {"TimeBtwRecalls", "11"}, {"TimeToWaitAfterMax", "31"}});
    // Enabled and online are both 1, so this test cannot tell those two apart. The client 7 row of
    // EveryRowSendsItsBlocksInOrder does, with 0 and 1.
    agent(6, 85,
          {{"DC Enabled", "1"},
           {"DC Online", "1"},
           {"DC Client Priority", "7"},
           {"DC Update Interval", "60"},
           {"DC Inactivity Period", "90"}});
    // Type, item and number are of one kind and easy to swap when a row is added; the order is the
    // one named in the struct.
    const struct {
        uint32_t type, item, value;
    } cases[] = {{33, 15987, 3},  {33, 15983, 9}, {33, 15984, 29}, {66, 15987, 4},  {66, 15983, 10},
                 {66, 15984, 30}, {83, 15987, 5}, {83, 15983, 11}, {83, 15984, 31}, {85, 15977, 1},
                 {85, 15510, 1},  {85, 15511, 7}, {85, 15512, 60}, {85, 15513, 90}};
    // Asks for a page anew for each item, fourteen requests for four different pages. That is
    // harmless because a page changes nothing, and the type and item printed on failure point to
    // the row.
    for (const auto& c : cases) EXPECT_EQ(page(6, c.type).item(c.item).u32(), c.value) << c.type << " " << c.item;
}

// Each setting of the shared and own items stored with a value other than
// its preset: each item carries its own, the rest of the page as it is (a
// flag not stored is logged as not read).
TEST_F(AgentPages, StoredSettingsReachTheirItems) {
    // Stores settings with values other than the presets and looks only at what changes on the
    // page. A stored 1 arrives as 1 in the index and OCS items, but as 2 in 9468, the archive
    // properties.
    const struct {
        const char* what;
        // Each type stands for one block: 33 for the common items, 13 for the NAS items and 78 for
        // an item that is sent only when the agent version is stored.
        uint32_t type;
        // Values are stored as text whatever the item holds. The two policy clients are stored as
        // ids and come back as records with the client's name, 6 with beta and 7 with gamma, where
        // an unset one is a bare zero. The port 8080 is 0x1F90 and appears as the bytes 90 1F.
        std::vector<std::pair<const char*, const char*>> properties;
        // The lines that differ between the two outcomes. Of a run of removed lines the first is
        // shown and the rest are counted, while added lines are listed in full. Log lines take
        // part: once a setting is stored, the message that it could not be read is among the
        // removed ones.
        const char* changed;
    } cases[] = {
        {"WinXP indexing, OCS and archiving",
         33,
         {{"CreateNewIndex", "1"}, {"NewIndexIfFail", "1"}, {"EnableOCS", "1"}, {"Enable Archive", "1"}},
         R"(-   8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
- (1 more)
+   8513 CreateIndexOnFull: \x01\x00\x00\x00Create Index On Full
+   8514 CreateIndexWhenFail: \x01\x00\x00\x00Create Index When Fail
-   9312 OcsEnabled: \x00\x00\x00\x00 (0)
- (1 more)
+   9312 OcsEnabled: \x01\x00\x00\x00 (1)
+   9468 ArchivePropertiesEnabled: \x02\x00\x00\x00 (2)
- error lookupFileSystemLikeCommonItems: Error [524289] returned from isCreateNewIndex
- (1 more)
)"},
        {"NAS with its NDMP login",
         13,
         {{"FPolicy Primary Client Id", "6"},
          {"FPolicy Secondary Client Id", "7"},
          {"Celera NAS HTTP Port", "8080"},
          {"Celera CIFS Path", "\\\\celera\\cifs"},
          {"Proxy Stub Address", "10.0.0.9"},
          {"Enable Archive", "1"}},
         R"(-   9540 FPolicyPrimaryClient: \x00\x00\x00\x00 (0)
- (5 more)
+   9540 FPolicyPrimaryClient: \x06\x00\x00\x00beta
+   9541 FPolicySecondaryClient: \x07\x00\x00\x00gamma
+   9542 NasHttpPort: \x90\x1F\x00\x00 (8080)
+   9543 CifsPath: \\\\celera\\cifs
+   10201 ProxyStubAddress: 10.0.0.9
+   9468 ArchivePropertiesEnabled: \x02\x00\x00\x00 (2)
- error lookupNasProperties: Unable to getCelera CIFS path for client[5], appType[13], errorCode[524289]
- (1 more)
)"},
        {"SharePoint documents: the agent version",
         78,
         {{"jOV Version", "9"}},
         R"(+   16075 AgentVersion: \t\x00\x00\x00 (9)
- error lookupFileSystemLikeCommonItems: Error[1] returned from getJOVVersion().
)"},
    };
    for (const auto& c : cases) {
        // The agent has to be there for the first outcome. Its properties are held back until
        // store runs, so that the first outcome shows the presets.
        agent(5, c.type, {});
        // Adds the properties to the agent stored above, through its entity object. ASSERT_EQ
        // inside a lambda leaves only the lambda, so after a failed store the comparison below
        // still runs and may report a second failure.
        const auto store = [&] {
            // Created when store runs, not earlier, so it works on the agent as it stands after
            // the first outcome.
            KZApplicationType entity(5, c.type);
            for (const auto& [name, value] : c.properties)
                ASSERT_EQ(entity.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
        };
        // Run once before and once after the store. Nothing in it depends on the settings, so any
        // difference between the two texts comes from what store wrote.
        const auto outcome = [&] {
            // A fresh snapshot for each run. With one snapshot shared by both, the rows written by
            // store would show up as changed by the page.
            const RowSnapshot before = RowSnapshot::take();
            const Reply reply = page(5, c.type);
            return pageOutcomeText(lastResult, reply, m_secure, before);
        };
        // changedBy needs both steps as callables because it has to place the store between two
        // runs of the page.
        EXPECT_EQ(changedBy(store, outcome), c.changed) << c.what;
    }
}

// A text that is too long for the page buffer is shortened, and the cut falls between two
// characters. The rule is checked on seven items of five page types, so that a block copying its
// text in another way would be found.
TEST_F(AgentPages, TextsAreCutToThePageBufferBetweenCharacters) {
    std::string longText;
    // 1500 characters of two bytes make 3000 bytes. The text has to be longer than the page buffer
    // for a cut to happen at all, so a much larger buffer would call for a longer text here.
    for (int i = 0; i < 1500; ++i) longText += "\u00e9";  // two bytes each
    // Only the third part is long. It is the one sent in 11701, and the short parts before it make
    // sure that the cut is applied to this part alone and not to the whole stored value.
    const std::string credential = std::string("user\x15second\x15") + longText;
    // Both texts are on the same page, so it also shows that the first long text does not spoil
    // the second.
    agent(5, 13, {{"Celera CIFS Path", longText.c_str()}, {"Proxy Stub Address", longText.c_str()}});
    agent(5, 10, {{"Tree Name", longText.c_str()}});
    // The folder list has no line break and so holds a single folder. Turning the list around
    // leaves it as it is, and 9370 can be compared with the same kept text as the others.
    agent(5, 58, {{"AD Server Name", longText.c_str()}, {"End User Erase Folders", longText.c_str()}});
    // Without a line break this is one tag, which gives a single 15975 item.
    agent(5, 85, {{ExtendedProperties::kTagsProperty, longText.c_str()}});
    agent(5, 47, {{"App Credentials 9", credential.c_str()}});
    // With an even buffer size N there is room for N - 1 bytes beside the terminator. That is an
    // odd number and would split a two-byte character, so N - 2 bytes remain. The expression
    // relies on the size being even; with an odd size N - 1 bytes would hold whole characters.
    const std::string kept = longText.substr(0, LegacyItems::kScratchSize - 2);
    const struct {
        // The items in order are the CIFS path and proxy stub address, the tree name, the
        // directory server and erase folders, a tag, and the third part of the credential.
        uint32_t type, item;
    } cases[] = {{13, 9543}, {13, 10201}, {10, 5505}, {58, 15514}, {58, 9370}, {85, 15975}, {47, 11701}};
    // The comparison is made inside EXPECT_TRUE, so a failure prints the type and item and not two
    // very long texts.
    for (const auto& c : cases) EXPECT_TRUE(page(5, c.type).item(c.item).data == kept) << c.type << " " << c.item;
}

// Type 12 sends a sealed login right after the version items. With a closed session the page ends
// there: the login, the path items and the closing items are all missing. What comes before needs
// no sealing and is sent as usual.
TEST_F(AgentPages, AClosedSessionEndsThePageAtItsSealedItem) {
    Reply reply = page(5, 12, kClosedSession);
    // On an open session the NetWare row continues with 2401, kPaths and kClose. The missing tail
    // shows that the page was ended and did not just skip one item.
    EXPECT_EQ(ids(reply), cat({kLead, {8513, 8514, 2010}, kVersions}));
    // The result is how the caller learns that the page is incomplete; the items already sent are
    // not taken back.
    EXPECT_EQ(lastResult, 0);
    EXPECT_TRUE(reply.ended());
}

// The record lacks its third number, which for an application type page is the type. Three
// handlers are tried, one of them for backup sets, since they share the rule and the wording of
// the refusal.
TEST_F(AgentPages, AShortRecordIsRefused) {
    for (const char* handler :
         {"onMsgGetAppTypeProperties", "onMsgGetAppTypeRemoteProperties", "onMsgGetBackupSetProperties"}) {
        // A complete record for an agent page would be {0, 5, 12}, as the next test sends it for
        // client 5 and type 12.
        Reply reply = request(handler, {0, 5});
        // Asserted because the text of a status is of no use to the next check if no status was
        // sent.
        ASSERT_TRUE(reply.hasStatus()) << handler;
        EXPECT_EQ(reply.statusText(), "The request is not complete") << handler;
        // The refusal comes before the first item. A page that fails later differs in this, since
        // it has already sent at least the three opening items.
        EXPECT_TRUE(reply.items().empty()) << handler;
    }
}

// The counterpart of the closed session above. Here the request has no secure connection, and the
// page leaves out the credential alone, goes on to its end and answers 1. Lacking the means to
// seal is tolerated; a session that is over is not.
TEST_F(AgentPages, ACredentialThatCannotBeSealedIsSkipped) {
    // no secure connection to seal for
    Reply reply = request("onMsgGetAppTypeProperties", {0, 5, 12});
    // The list of the NetWare row with 2401 taken out and the order otherwise the same.
    EXPECT_EQ(ids(reply), cat({kLead, {8513, 8514, 2010}, kVersions, kPaths, kClose}));
    EXPECT_EQ(lastResult, 1);
}

// Checks details that the whole-page texts show less directly: exact item sizes, the zero record
// of an unset client, and the RAC page, which takes values from a node on another client.
TEST_F(AgentPages, OwnItemsOfTheSmallAndDatabasePages) {
    Reply virtualServer = page(5, 106);
    // Four bytes of number and 20 of label. The label of 8514 is two letters longer, hence 26
    // below, and neither item ends in a zero byte.
    EXPECT_EQ(virtualServer.item(8513).data.size(), 24u);
    EXPECT_EQ(virtualServer.item(8514).data.size(), 26u);
    EXPECT_EQ(virtualServer.item(7441).u32(), 1u);
    // The RAC agent is asked for on client 5, but its operating system number is that of client 7.
    // The other database pages of client 5 send 1 in this item, so the 3 cannot have come from
    // client 5 itself.
    Reply rac = page(5, 80);
    EXPECT_EQ(rac.item(7441).u32(), 3u) << "the os of node client 7";
    // The flag is stored on client 7 and the page is again asked for on client 5. In the
    // whole-page row, where no flag is stored, 9423 is missing and two log lines tell of the
    // failed reads.
    agent(7, 80, {{"Auto Discover Oracle Instances", "1"}});
    EXPECT_EQ(page(5, 80).item(9423).u32(), 1u) << "the flag of client 7's agent";
    Reply nas = page(5, 13);
    // An unset policy client is a zero number with an empty name, four bytes in all. With an id
    // stored, the name of that client follows the number.
    EXPECT_EQ(nas.item(9540).data, record(0, ""));
}

// The virtual server agent's stored flags reach its page: the index flags
// as 1, the archive properties as 2.
TEST_F(AgentPages, TheVirtualServerPageCarriesItsStoredFlags) {
    // The file-system pages read the same three properties with the common items. This page reads
    // them in a block of its own, which is why the log lines of its bare row name
    // lookupVirtualServerProperties, and why it needs a check of its own.
    agent(5, 106, {{"CreateNewIndex", "1"}, {"NewIndexIfFail", "1"}, {"Enable Archive", "1"}});
    // Taken after the agent was stored, so "rows: none" below speaks about the page request only.
    const RowSnapshot before = RowSnapshot::take();
    const Reply reply = page(5, 106);
    // Compared with the bare row of type 106, three items have new values and the log part is
    // gone, because both index flags can now be read. An unset 9468 is sent as 0 without a log
    // line, so only its value shows the difference.
    EXPECT_EQ(pageOutcomeText(lastResult, reply, m_secure, before), R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  7441 ClientOsNumber: \x01\x00\x00\x00 (1)
  8513 CreateIndexOnFull: \x01\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x01\x00\x00\x00Create Index When Fail
  9468 ArchivePropertiesEnabled: \x02\x00\x00\x00 (2)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)");
}

// The list of agents can carry their pages: under kProperties the entry of an agent also holds the
// items of its property page. The expected entry is put together from the plain entry and a real
// page request, so it stays right when a page gains or loses an item.
TEST_F(AgentPages, TheAgentListEmbedsEachPageUnderThePropertiesFlag) {
    // The list without the flag, used as the base to which the page items are added.
    const Reply plain = request("onMsgGetAppTypes", agentsOf(5));
    // Has to differ from the plain request in the flag alone. User and session are written out
    // only because the flag comes after them in the argument list.
    const Reply expanded = request("onMsgGetAppTypes", agentsOf(5), kAdmin, kOpenSession, kProperties);
    // 33 has a long file-system page made of many blocks; 80 has a short database page with values
    // from another client.
    for (uint32_t type : {33u, 80u}) {
        // An agent missing from the list would give an empty entry. That is ruled out first, so
        // that the comparison is made on a real entry.
        ASSERT_FALSE(entry(plain, 2230, type).empty()) << type;
        // Only ids are compared here; the values of the embedded items are left to the tests of
        // the single page.
        EXPECT_EQ(entry(expanded, 2230, type), withPage(entry(plain, 2230, type), ids(page(5, type)))) << type;
    }
}

// Each read of an agent page failing in turn, one page of each family of
// blocks: the page stops where a read it needs fails, leaves out an item
// whose read failed, and never changes a row.
TEST_F(AgentPages, EachReadFailingInTurn) {
    // One share, so one 16001 item. Denying read 22, 23 or 24 removes it, which shows that
    // fetching one property takes several reads and that losing any of these loses the item, while
    // the page goes on.
    agent(5, 11, {{ExtendedProperties::kSharesProperty, "D:\\idx\tidx$"}});
    // The filer name is needed for the page. Denying read 17, 18 or 19 ends it at 9012 with result
    // 0 and loses five more items. Read 20 ends it at the sealed login 8534, with four more lost.
    agent(5, 73, {{"Filer Name", "filer1"}, {"User Name", "root"}, {"Stubs Location", "/vol/stubs"}});
    // For type 58 this setting is sent with the common items, ahead of 2010. Reads 22 and 23
    // belong to the two sealed items of the page and end it there: the first loses 15515 and nine
    // more items, the second 10213 and five more.
    agent(5, 58, {{"TimeBtwRecalls", "10"}});
    // Denying a read of the flag or of the tag costs only that item. Read 20 ends the page at
    // 15515, although the login sealed there is empty, so the step is needed for sealing and does
    // not depend on a stored login.
    agent(5, 85, {{"DC Enabled", "1"}, {ExtendedProperties::kTagsProperty, "Finance"}});
    // Denying read 17, 18 or 19 has the effect of a credential that is not stored: 11687 is left
    // out and the page goes on to result 1. Denying read 20 ends the page at the same item with
    // result 0.
    agent(5, 47, {{"App Credentials 22", "scott\x15tiger"}});
    // The flag is 1 here, unlike the 0 of the whole-page row. Denied reads leave out 8512 or 9423,
    // but 7441 is still sent, as 0, when its read 11 fails; a zero there can therefore mean
    // unknown.
    agent(5, 22, {{"Auto Discover Oracle Instances", "1"}, {"Priority", "3"}});
    // From read 11 on, the Db2 page has the same numbers as the Oracle page: the operating system,
    // three reads for the flag, nine for the activities and one that changes nothing.
    agent(5, 37, {{"Auto Discover DB2 Instances", "1"}});
    // Each page has nine reads in a row that decide item 7460, and a denied one clears its bit.
    // 767 turns into 766, 765, 763 and so on to 639, and into 255 for the last, which is bit 9. An
    // activity whose state cannot be read is thus shown as switched off.
    struct Case {
        const char* row;
        // The read numbers count within one page, so they belong to this pair. A read added to or
        // removed from a block shifts the numbers behind it, and the groups of that page have to
        // be written anew.
        uint32_t client, type;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"Win2K", 5, 11,
         byRead({{{0}, R"(answer: legacy, result 1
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
  16001 ContentIndexingShare: D:\\idx\x15idx$
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 25, 26, 27, 37}, R"()"},
                 {{16}, R"(-   2010 ClientHostName: \x05\x00\x00\x00alpha.lan
)"},
                 {{22, 23, 24}, R"(-   16001 ContentIndexingShare: D:\\idx\x15idx$
)"},
                 {{28}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{29}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{30}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{31}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{32}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{33}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{34}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{35}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{36}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
        {"WinXP", 5, 33,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8512 AgentPriority: \x05\x00\x00\x00App Type Prority
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  8498 NdmpInstalled: \x00\x00\x00\x00 (0)
  2231 StoragePolicy: \x07\x00\x00\x00Gold
  15987 MaxSimultaneousStubRecoveries: \x04\x00\x00\x00 (4)
  15983 TimeBetweenRecalls: \x1E\x00\x00\x00 (30)
  15984 TimeToWaitAfterMax: <\x00\x00\x00 (60)
  11791 MaxCacheSize: \x84\x03\x00\x00Teskal Max Cache Size
  11797 MinCacheSize: d\x00\x00\x00Teskal Min Cache Size
  9312 OcsEnabled: \x00\x00\x00\x00 (0)
  9468 ArchivePropertiesEnabled: \x00\x00\x00\x00 (0)
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x0011 SP24
  8511 VersionNumber: \x10\x00\x00\x00 (16)
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x03\x00\x00\x00 (3)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 11, 12, 13, 14, 16, 17, 20, 22, 23, 24}, R"()"},
                 {{5, 6, 7}, R"(-   8512 AgentPriority: \x05\x00\x00\x00App Type Prority
)"},
                 {{8, 9, 10}, R"(-   15987 MaxSimultaneousStubRecoveries: \x04\x00\x00\x00 (4)
- (4 more)
+   11791 MaxCacheSize: \x00\x00\x00\x00Teskal Max Cache Size
+   11797 MinCacheSize: \x00\x00\x00\x00Teskal Min Cache Size
)"},
                 {{15}, R"(-   2231 StoragePolicy: \x07\x00\x00\x00Gold
)"},
                 {{18}, R"(-   2231 StoragePolicy: \x07\x00\x00\x00Gold
+   2231 StoragePolicy: \x07\x00\x00\x00ArchiveGroup7
)"},
                 {{19}, R"(-   2010 ClientHostName: \x05\x00\x00\x00alpha.lan
)"},
                 {{21}, R"(-   8510 ClientVersion: \x01\x00\x00\x0011 SP24
- (1 more)
+   8510 ClientVersion: \x01\x00\x00\x00No version information is available.
+   8511 VersionNumber: \x00\x00\x00\x00 (0)
)"},
                 {{25}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{26}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{27}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{28}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{29}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{30}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{31}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{32}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{33}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"},
                 {{34}, R"(-   8578 UpdateStatus: \x03\x00\x00\x00 (3)
+   8578 UpdateStatus: \x00\x00\x00\x00 (0)
)"}})},
        {"NAS with an NDMP host", 5, 13,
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
  2401 FsUserCredential: sealed(\x00\x00\x00\x00ndmp-admin)
  9540 FPolicyPrimaryClient: \x00\x00\x00\x00 (0)
  9541 FPolicySecondaryClient: \x00\x00\x00\x00 (0)
  9542 NasHttpPort: \x00\x00\x00\x00 (0)
  9543 CifsPath: 
  10201 ProxyStubAddress: 
  9468 ArchivePropertiesEnabled: \x00\x00\x00\x00 (0)
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 6, 7, 10, 11, 12, 22}, R"()"},
                 {{5}, R"(-   2010 ClientHostName: \x05\x00\x00\x00alpha.lan
)"},
                 {{8}, R"(-   2401 FsUserCredential: sealed(\x00\x00\x00\x00ndmp-admin)
)"},
                 {{9}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   2401 FsUserCredential: sealed(\x00\x00\x00\x00ndmp-admin)
- (11 more)
)"},
                 {{13}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{14}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{15}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{16}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{17}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{18}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{19}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{20}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{21}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
        {"NDS", 5, 10,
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
  2401 FsUserCredential: sealed(\x00\x00\x00\x00NW\\backup)
  5505 NdsTreeName: CORP-TREE
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 21, 22, 23, 33}, R"()"},
                 {{11}, R"(-   2010 ClientHostName: \x05\x00\x00\x00alpha.lan
)"},
                 {{14, 15, 16}, R"(-   2401 FsUserCredential: sealed(\x00\x00\x00\x00NW\\backup)
+   2401 FsUserCredential: sealed(\x00\x00\x00\x00)
)"},
                 {{17}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   2401 FsUserCredential: sealed(\x00\x00\x00\x00NW\\backup)
- (7 more)
)"},
                 {{18, 19, 20}, R"(-   5505 NdsTreeName: CORP-TREE
+   5505 NdsTreeName: 
)"},
                 {{24}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{25}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{26}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{27}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{28}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{29}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{30}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{31}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{32}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
        {"NetApp data migrator", 5, 73,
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
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  9012 FilerName: \x00\x00\x00\x00filer1
  8534 FilerUserCredential: sealed(\x00\x00\x00\x00root)
  4118 StubsLocation: /vol/stubs
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 21, 22, 23, 33}, R"()"},
                 {{11}, R"(-   2010 ClientHostName: \x05\x00\x00\x00alpha.lan
)"},
                 {{17, 18, 19}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   9012 FilerName: \x00\x00\x00\x00filer1
- (5 more)
)"},
                 {{20}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   8534 FilerUserCredential: sealed(\x00\x00\x00\x00root)
- (4 more)
)"},
                 {{24}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{25}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{26}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{27}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{28}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{29}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{30}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{31}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{32}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
        {"Windows data migrator", 5, 58,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8513 CreateIndexOnFull: \x00\x00\x00\x00Create Index On Full
  8514 CreateIndexWhenFail: \x00\x00\x00\x00Create Index When Fail
  15983 TimeBetweenRecalls: \n\x00\x00\x00 (10)
  2010 ClientHostName: \x05\x00\x00\x00alpha.lan
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  15515 AdUserName: sealed()
  10210 ProxyFileExpiration: \x00\x00\x00\x00 (0)
  10211 ProxyFilePruneInterval: \x00\x00\x00\x00 (0)
  10212 NfsShareForEmc: \x00\x00\x00\x00 (0)
  10213 DataMigratorUserName: sealed()
  9387 EndUserEraseEnabled: \x00\x00\x00\x00 (0)
  9370 EndUserEraseFolders: 
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 6, 7, 11, 13, 14, 15, 16, 17, 19, 20, 21, 33}, R"()"},
                 {{8, 9, 10}, R"(-   15983 TimeBetweenRecalls: \n\x00\x00\x00 (10)
)"},
                 {{12}, R"(-   2010 ClientHostName: \x05\x00\x00\x00alpha.lan
)"},
                 {{18}, R"(-   15515 AdUserName: sealed()
)"},
                 {{22}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   15515 AdUserName: sealed()
- (9 more)
)"},
                 {{23}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   10213 DataMigratorUserName: sealed()
- (5 more)
)"},
                 {{24}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{25}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{26}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{27}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{28}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{29}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{30}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{31}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{32}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
        {"data classification", 5, 85,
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
  5511 DirectoryOrder: \x00\x00\x00\x00 (0)
  5510 DirectoryDelimiter: 
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  15977 ClassificationEnabled: \x01\x00\x00\x00 (1)
  15515 AdUserName: sealed()
  15975 ClassificationTag: Finance
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 33}, R"()"},
                 {{11}, R"(-   2010 ClientHostName: \x05\x00\x00\x00alpha.lan
)"},
                 {{17, 18, 19}, R"(-   15977 ClassificationEnabled: \x01\x00\x00\x00 (1)
)"},
                 {{20}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   15515 AdUserName: sealed()
- (4 more)
)"},
                 {{21, 22, 23}, R"(-   15975 ClassificationTag: Finance
)"},
                 {{24}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{25}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{26}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{27}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{28}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{29}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{30}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{31}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{32}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
        {"replication", 5, 47,
         byRead({{{0}, R"(answer: legacy, result 1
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
  11687 AppCredential: sealed(\x00\x00\x00\x16scott)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 30}, R"()"},
                 {{11}, R"(-   2010 ClientHostName: \x05\x00\x00\x00alpha.lan
)"},
                 {{17, 18, 19}, R"(-   11687 AppCredential: sealed(\x00\x00\x00\x16scott)
)"},
                 {{20}, R"(- answer: legacy, result 1
+ answer: legacy, result 0
-   11687 AppCredential: sealed(\x00\x00\x00\x16scott)
- (3 more)
)"},
                 {{21}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{22}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{23}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{24}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{25}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{26}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{27}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{28}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{29}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
        {"Oracle", 5, 22,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8512 AgentPriority: \x03\x00\x00\x00App Type Prority
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  7441 ClientOsNumber: \x01\x00\x00\x00 (1)
  9423 AutoDiscoverOracle: \x01\x00\x00\x00 (1)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 8, 9, 10, 24}, R"()"},
                 {{5, 6, 7}, R"(-   8512 AgentPriority: \x03\x00\x00\x00App Type Prority
)"},
                 {{11}, R"(-   7441 ClientOsNumber: \x01\x00\x00\x00 (1)
+   7441 ClientOsNumber: \x00\x00\x00\x00 (0)
)"},
                 {{12, 13, 14}, R"(-   9423 AutoDiscoverOracle: \x01\x00\x00\x00 (1)
)"},
                 {{15}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{16}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{17}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{18}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{19}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{20}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{21}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{22}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{23}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
        {"Db2", 5, 37,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  5512 CaseSensitivity: \x00\x00\x00\x00 (0)
  7441 ClientOsNumber: \x01\x00\x00\x00 (1)
  13142 AutoDiscoverDb2: \x01\x00\x00\x00 (1)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 24}, R"()"},
                 {{11}, R"(-   7441 ClientOsNumber: \x01\x00\x00\x00 (1)
+   7441 ClientOsNumber: \x00\x00\x00\x00 (0)
)"},
                 {{12, 13, 14}, R"(-   13142 AutoDiscoverDb2: \x01\x00\x00\x00 (1)
)"},
                 {{15}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{16}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{17}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{18}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{19}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{20}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{21}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{22}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{23}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
        {"storage resource management", 5, 600,
         byRead({{{0}, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  7441 ClientOsNumber: \x01\x00\x00\x00 (1)
  9404 Migrated: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 6, 16}, R"()"},
                 {{5}, R"(-   7441 ClientOsNumber: \x01\x00\x00\x00 (1)
+   7441 ClientOsNumber: \x00\x00\x00\x00 (0)
)"},
                 {{7}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
)"},
                 {{8}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
)"},
                 {{9}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
)"},
                 {{10}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
)"},
                 {{11}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
)"},
                 {{12}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
)"},
                 {{13}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
)"},
                 {{14}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
)"},
                 {{15}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
)"}})},
    };
    // Asks for the page once with nothing denied and then once for each read, denying that one.
    // The page is passed as a callable so that it can be repeated. An empty expected text stands
    // for a denied read that leaves the reply as it was, and a result that turns to 0 marks a read
    // the page cannot do without. Log lines are not part of these texts, so a failure that is only
    // logged looks like no change.
    for (const Case& c : cases)
        EXPECT_EQ(readsDeniedInTurn([&] { return page(c.client, c.type); }, lastResult, m_secure), c.expected) << c.row;
}

// The highest application type the page table serves has its page; the type
// after it has none and answers a failure after the opening items. A
// file-system data migrator with end-user erase on sends it on.
TEST_F(AgentPages, TheHighestTypeAndTheEraseSetting) {
    // Type 652 gets the storage resource management page, with the same outcome as type 600 in the
    // first test. It is the upper end of the range, so a bound set one too low would fail here.
    agent(5, 652, {});
    // This agent is stored as well, so its missing page is due to the type and not to a missing
    // agent. A bound set one too high would give it a page and fail.
    agent(5, 653, {});
    // Only the switch is stored and no folders. 9387 becomes 1, where the whole-page row of this
    // type has 0, and 9370 is sent next to it as an empty text.
    agent(5, 58, {{"End User Erase Enabled", "1"}});
    const struct {
        uint32_t type;
        // Whole outcomes, as in the first test. Type 653 stops after the three opening items and
        // writes no log line, so the result 0 is the only sign that there is no page for it.
        std::string expected;
    } cases[] = {{652, R"(answer: legacy, result 1
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
  8510 ClientVersion: \x01\x00\x00\x00No version information is available.
  8511 VersionNumber: \x00\x00\x00\x00 (0)
  7441 ClientOsNumber: \x01\x00\x00\x00 (1)
  9404 Migrated: \x00\x00\x00\x00 (0)
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  2407 Description: 
  8578 UpdateStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupSRMProperties: Error [524289] returned by isMigrated().
)"},
                 {653, R"(answer: legacy, result 0
items type 1008 request 0x29
  2626 AgentTimeZone: \x00\x00\x00\x00\x00\x00\x00\x00
  2234 RequiresMoreConfig: \x00\x00\x00\x00 (0)
  16016 SrmEnabled: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {58, R"(answer: legacy, result 1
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
  15515 AdUserName: sealed()
  10210 ProxyFileExpiration: \x00\x00\x00\x00 (0)
  10211 ProxyFilePruneInterval: \x00\x00\x00\x00 (0)
  10212 NfsShareForEmc: \x00\x00\x00\x00 (0)
  10213 DataMigratorUserName: sealed()
  9387 EndUserEraseEnabled: \x01\x00\x00\x00 (1)
  9370 EndUserEraseFolders: 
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
error lookupFSDataMigratorProperties: Unable to getADServerName
error lookupFSDataMigratorProperties: Error returned from getADUserName.
error lookupFSDataMigratorProperties: Error returned from getFSDMUserName.
)"}};
    for (const auto& c : cases) {
        // Taken anew for each type, after the three agents were stored, so the "rows: none" lines
        // speak about this request alone.
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = page(5, c.type);
        EXPECT_EQ(pageOutcomeText(lastResult, reply, m_secure, before), c.expected) << c.type;
    }
}

}  // namespace agent_page_test
