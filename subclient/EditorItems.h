#pragma once
// The table that drives the subclient editor: one row per item with a body,
// naming its catalogue id, its log name, its family and its writer. The
// dispatch, the log names and the check against the item families come from
// it; a family adds rows and writers without touching the dispatch.

#include "catalogue/ItemId.h"
#include "subclient/SubclientEdit.h"

#include <cstdint>
#include <vector>

// A writer applies one item to the request it walks (`Edit`).
template <class Edit>
class BasicItemWriter {
public:
    virtual ~BasicItemWriter() = default;
    virtual ItemEnd apply(Edit& edit) const = 0;
};
using ItemWriter = BasicItemWriter<SubclientEdit>;

// A writer that is a function of its own.
template <class Edit>
class BasicItemBody : public BasicItemWriter<Edit> {
public:
    using Function = ItemEnd (*)(Edit&);
    explicit BasicItemBody(Function function) : m_function(function) {}
    ItemEnd apply(Edit& edit) const override { return m_function(edit); }

private:
    Function m_function;
};
using ItemBody = BasicItemBody<SubclientEdit>;

// The families of the editor's items, each with the ids it holds.
struct ItemFamily {
    struct Range {
        uint32_t first, last;
    };
    const char* name;
    std::vector<Range> ranges;
    bool holds(uint32_t id) const;
};
const std::vector<ItemFamily>& editorItemFamilies();
// The family of an item id; null for an id the editor has no body for.
const ItemFamily* itemFamilyOf(uint32_t id);

struct EditorItem {
    ItemId id;
    const char* logName;
    const char* family;
    const ItemWriter* writer;
};
// The rows of every family built so far.
const std::vector<EditorItem>& editorItems();
const EditorItem* findEditorItem(uint32_t id);

// The rows of each family, from the family's own file.
std::vector<EditorItem> entityItemRows();
std::vector<EditorItem> iSeriesItemRows();
std::vector<EditorItem> contentItemRows();
std::vector<EditorItem> storagePolicyItemRows();
std::vector<EditorItem> qrSnapshotItemRows();
std::vector<EditorItem> snapshotOptionItemRows();
std::vector<EditorItem> sharePointNotesItemRows();
std::vector<EditorItem> mailboxIndexingItemRows();
std::vector<EditorItem> credentialItemRows();
std::vector<EditorItem> oracleItemRows();
std::vector<EditorItem> sqlServerItemRows();
std::vector<EditorItem> databaseAgentItemRows();
std::vector<EditorItem> databaseOptionItemRows();
std::vector<EditorItem> databaseArchiveItemRows();
std::vector<EditorItem> archivingThresholdItemRows();
std::vector<EditorItem> commandItemRows();
std::vector<EditorItem> archiveConfigItemRows();
std::vector<EditorItem> virtualServerItemRows();
std::vector<EditorItem> virtualMachineItemRows();
std::vector<EditorItem> miningItemRows();
std::vector<EditorItem> fileSystemAgentItemRows();
std::vector<EditorItem> archivingFlagsItemRows();
std::vector<EditorItem> propertiesFlagsItemRows();
std::vector<EditorItem> activityItemRows();
std::vector<EditorItem> blockLevelItemRows();
std::vector<EditorItem> subclientIdentityItemRows();
std::vector<EditorItem> snapshotCopyItemRows();
std::vector<EditorItem> generalSettingItemRows();

// The printable name of an item id for log texts: the editor's name of its
// item, else the catalogue's, else "UNKNOWN_ITEM".
const char* getMessageName(int itemId);
