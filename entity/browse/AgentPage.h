#pragma once
// The agent property page. Every page is a sequence of shared blocks (common
// items, version items, path syntax) around the agent's own items; a row of
// the page table names the blocks of one agent family in their order, the
// application types it serves and the EvAppMgr member that writes it. The
// member hands its own items to the page writer, which runs the row.

#include "catalogue/ItemId.h"
#include "entity/browse/SealedItem.h"
#include "framework/LegacyItems.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class EntityBrowseHandlers;
struct MessageInfo;

enum class PageStep : uint8_t {
    End,
    FileSystemCommon,   // lookupFileSystemLikeCommonItems
    DatabaseCommon,     // lookupDatabaseLikeCommonItems
    Versions,           // 8510 and 8511
    VersionNumber,      // 8511 alone
    PathSyntax,         // 5511, 5510 and 5512
    OrderAndDelimiter,  // 5511 and 5510
    CaseSensitivity,    // 5512
    OwnItems,           // what the member adds itself
};

enum class AgentFamily : uint8_t {
    Win2K,
    WinDotNet32,
    WinDotNet64,
    WinXP32,
    WinXP64,
    ProxyHost,
    SanVol,
    SanVolUnix,
    UnixProxyHost,
    Linux,
    Apple,
    Sgi,
    Solaris,
    HpUx,
    Aix,
    UnixTru64,
    RecoveryDirector,
    Nas,
    NetwareFS,
    Nds,
    NetAppDataMigrator,
    FsDataMigrator,
    UnixDataMigrator,
    NetwareDataMigrator,
    DataClassification,
    Replication,
    Informix,
    Sap,
    SqlBackTrack,
    Db2,
    Oracle,
    Srm,
    VirtualServer,
    Documentum,
    ExchangeMailbox,
    ExchangeArchiver,
    ExchangeDataMigrator,
    ExchangePublicFolder,
    ExchangeDatabase,
    Brimlow,
    SharePointDatabase,
    SharePointDocument,
    FileReplication,
    FileSystem,
    ImageWinFs,
    ImageUnixFs,
    LotusNotesDoc,
    LotusNotesDb,
    GranAd,
    Groupwise,
    Sybase,
    MySql,
    SqlServer,
    SqlServerOlder,
    VersionNumberOnly,
};

using PageMember = long (*)(EntityBrowseHandlers& manager, MessageInfo* request, unsigned long halvornId,
                            unsigned long clientId, unsigned long appType);

struct AgentPageRow {
    AgentFamily family;
    // The application types the dispatcher sends here; null for a member the
    // dispatcher never calls.
    bool (*serves)(unsigned long appType);
    // The member that writes the page; null for a page of blocks alone.
    PageMember member;
    std::array<PageStep, 4> steps;
};

// The row of the page of `appType`; null for a type without a page.
const AgentPageRow* agentPageFor(unsigned long appType);
const AgentPageRow& agentPageRow(AgentFamily family);

// The writer of one page, on the reply its caller began.
class AgentPage {
public:
    // The agent's own items: 1 to go on, 0 to end the page with 0.
    using OwnItems = std::function<long(AgentPage&)>;

    AgentPage(EntityBrowseHandlers& manager, MessageInfo* request, unsigned long halvornId, unsigned long clientId,
              unsigned long appType);

    // Runs the row's steps; 1, or 0 when the own items ended the page.
    long write(AgentFamily family, const OwnItems& own = nullptr);

    // The sealed credential item: the browser session is checked first and a
    // closed one answers false (the page then ends with 0). A plaintext that
    // cannot be sealed within the page's scratch size is logged with
    // `failureLine` (null: not logged) and skipped.
    bool seal(ItemId id, const std::string& plaintext, const char* failureLine = kSealFailureLine);
    // The plaintext forms: {tag in host order, text}, {tag big-endian, text}.
    static std::string credentialRecord(uint32_t tag, const std::string& text);
    static std::string bigEndianCredentialRecord(uint32_t tag, const std::string& text);

    // The NetWare file-system user as a credential record of tag 0; what a
    // failing read left is sealed all the same.
    bool sealFileSystemUser(const char* tag);

    // 16001 per content-indexing location share ("directory", 0x15, "share")
    // and 9346 per OWA address; a list that cannot be read is logged under
    // `tag` and sends nothing.
    void contentIndexingItems(const char* tag);

    void pathSyntax(bool order, bool delimiter, bool caseSensitivity);
    // 7441: the client's operating-system number.
    void clientOs(unsigned long clientId);

    EntityBrowseHandlers& manager;
    MessageInfo* const request;
    const unsigned long halvornId, clientId, appType;
    LegacyItems items;
    // The page's scratch buffer, which bounds what it seals.
    size_t scratchSize = LegacyItems::kScratchSize;
};

// A page of the row's blocks alone.
long agentPageBlocks(EntityBrowseHandlers& manager, AgentFamily family, unsigned long halvornId, unsigned long clientId,
                     unsigned long appType);

// The sealed application credentials of a replication agent (11687, and
// 11701 for the Exchange database agents); 0 when the session closed.
long applicationCredentialItems(AgentPage& page, const char* tag);

// The text of 2231 for an archive group: "Not Assigned" for 0 and 1, else
// its name, or `fallback` and the id when the name cannot be read.
std::string storagePolicyName(unsigned long archiveGroupId, const char* fallback = "ArchiveGroup");
// The name of an archive group, or `fallback` and the id when it cannot be read.
std::string archiveGroupName(unsigned long archiveGroupId, const char* fallback);

// Appends the agent's update text to `text`, behind a comma when `text` is
// not empty; returns 1.
int getPatchString(unsigned long clientId, unsigned long appType, std::string& text);

// The display name of a catalogue item for log lines.
const char* getMessageName(ItemId id);
