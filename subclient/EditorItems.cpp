/*
 * Maps item ids to families and to the writers that apply them. kFamilies is the fixed list of id
 * ranges behind editorItemFamilies and itemFamilyOf; editorItems is a separate table of rows,
 * gathered on first use from the row function of each family. findEditorItem turns an id into its
 * row, whose writer applies the item, and getMessageName takes the log name from the same row.
 * Neither table consults the other: an id can lie in a range and still have no row, so a new item
 * needs an entry on both sides.
 */
#include "subclient/EditorItems.h"
#include "catalogue/ItemId.h"
#include "catalogue/ItemNames.h"

#include <algorithm>

namespace {

// The ids of each family of the editor, as the protocol numbers them.
const std::vector<ItemFamily> kFamilies = {
    {"Request and entity items", {{2012, 2012}, {4001, 4011}, {4015, 4015}, {9002, 9002}, {9006, 9006}, {9009, 9009}}},
    {"Storage-policy item", {{4012, 4012}}},
    {"Content and commit items", {{2017, 2017}, {4013, 4013}, {4014, 4014}}},
    {"Subclient properties flags item", {{9055, 9055}}},
    {"Archiving thresholds and stub items", {{9051, 9054}, {9056, 9061}, {9065, 9065}, {9070, 9070}}},
    {"Pre- and post-process command items", {{4134, 4137}, {5513, 5513}, {5514, 5514}}},
    {"Archive configuration, schedule and true-up items",
     {{4102, 4102},
      {4165, 4165},
      {4315, 4315},
      {5512, 5512},
      {5750, 5750},
      {17108, 17108},
      {22010, 22010},
      {22018, 22018},
      {22020, 22020},
      {22021, 22021}}},
    {"Virtual-server subclient items",
     {{9320, 9322}, {9373, 9373}, {9374, 9374}, {9410, 9410}, {9478, 9478}, {9499, 9499}, {9528, 9528}}},
    {"Content-mining and archiving items",
     {{9263, 9263},
      {9264, 9264},
      {9284, 9284},
      {9318, 9318},
      {9450, 9450},
      {9457, 9457},
      {9458, 9458},
      {9460, 9462},
      {9465, 9465},
      {9472, 9474},
      {9476, 9476},
      {9477, 9477},
      {9497, 9497},
      {9519, 9519},
      {9520, 9520},
      {9594, 9594}}},
    {"Mailbox and document archiving flags item", {{9523, 9523}}},
    {"File-system, NAS and Windows agent items",
     {{9313, 9315},
      {9407, 9407},
      {9445, 9445},
      {9466, 9466},
      {9475, 9475},
      {9494, 9494},
      {9529, 9529},
      {9540, 9545},
      {9561, 9561},
      {9585, 9585}}},
    {"Snapshot copy, global filter and synthetic full items",
     {{9291, 9293}, {9297, 9297}, {9299, 9299}, {9568, 9568}, {9583, 9583}, {9593, 9593}}},
    {"Block-level backup items and cluster driver install", {{9731, 9733}}},
    {"Virtual-machine filter, credential and disk items",
     {{9604, 9604},
      {9605, 9605},
      {9610, 9610},
      {9630, 9633},
      {9681, 9684},
      {9729, 9729},
      {9756, 9756},
      {9777, 9777},
      {9778, 9778},
      {9794, 9794},
      {9804, 9804}}},
    {"Subclient rename, default flag and backup level items",
     {{8519, 8519}, {8527, 8527}, {8528, 8528}, {8535, 8535}, {8539, 8539}, {8550, 8550}}},
    {"Activity control, system state and backup-set flag items",
     {{7231, 7231},
      {7460, 7460},
      {7461, 7461},
      {7479, 7479},
      {7990, 7990},
      {7991, 7991},
      {8379, 8379},
      {8499, 8499},
      {8554, 8554},
      {8581, 8581},
      {9828, 9828}}},
    {"General subclient setting items",
     {{9606, 9606}, {9613, 9613}, {9635, 9635}, {9637, 9637}, {9658, 9658}, {9659, 9659}, {9677, 9677},
      {9700, 9700}, {9707, 9707}, {9710, 9710}, {9711, 9711}, {9726, 9728}, {9761, 9764}, {9766, 9766},
      {9771, 9774}, {9782, 9782}, {9791, 9791}, {9795, 9795}, {9802, 9802}, {9803, 9803}, {9806, 9806},
      {9807, 9807}, {9809, 9809}, {9810, 9810}, {9820, 9820}, {9823, 9825}}},
    {"Oracle subclient items",
     {{10023, 10039},
      {10044, 10044},
      {10047, 10047},
      {10050, 10055},
      {10165, 10165},
      {10179, 10184},
      {10186, 10186},
      {10189, 10189},
      {10191, 10193},
      {10196, 10196},
      {10197, 10197},
      {10607, 10609},
      {10611, 10611},
      {10617, 10620}}},
    {"SQL Server subclient items",
     {{6004, 6004},
      {6007, 6007},
      {6026, 6026},
      {6044, 6044},
      {6045, 6045},
      {6122, 6122},
      {6604, 6608},
      {6614, 6618},
      {15260, 15262},
      {15266, 15266},
      {15267, 15267},
      {15272, 15272}}},
    {"Sybase, Sybase IQ, MySQL, PostgreSQL, Db2 and Informix subclient items",
     {{12101, 12101}, {12104, 12104}, {12105, 12105}, {13030, 13037}, {13137, 13137}, {13139, 13141},
      {13143, 13143}, {13161, 13161}, {13162, 13162}, {13165, 13165}, {14020, 14022}, {14031, 14031},
      {14032, 14032}, {14036, 14036}, {14038, 14043}, {14045, 14045}, {14220, 14222}, {14236, 14236},
      {14238, 14240}, {14246, 14246}, {14247, 14247}, {14320, 14323}}},
    {"Subclient option items of the database item ranges",
     {{10194, 10194},
      {10195, 10195},
      {10198, 10198},
      {10200, 10203},
      {10215, 10215},
      {10220, 10220},
      {10238, 10238},
      {10239, 10239},
      {15001, 15001},
      {15050, 15052},
      {15356, 15356},
      {15395, 15395},
      {15396, 15396}}},
    {"QR snapshot subclient items",
     {{11642, 11642}, {11662, 11662}, {11663, 11663}, {11679, 11679}, {11768, 11770}, {11778, 11778}, {11779, 11779}}},
    {"Snapshot and block-level backup option items",
     {{2386, 2386},
      {2387, 2387},
      {15904, 15904},
      {15907, 15907},
      {16011, 16011},
      {16117, 16117},
      {16212, 16212},
      {16220, 16220}}},
    {"SharePoint and Lotus Notes items",
     {{2156, 2156},
      {2157, 2157},
      {15906, 15906},
      {15912, 15912},
      {15948, 15951},
      {16057, 16057},
      {16058, 16058},
      {16077, 16077},
      {16078, 16078},
      {16094, 16094}}},
    {"Mailbox, archiving and content-indexing items",
     {{15923, 15923}, {15947, 15947}, {15973, 15973}, {15974, 15974}, {15989, 15989}, {16009, 16009}, {16023, 16023},
      {16045, 16045}, {16046, 16046}, {16063, 16063}, {16071, 16071}, {16079, 16079}, {16080, 16080}, {16083, 16083},
      {16084, 16084}, {16089, 16089}, {16095, 16099}, {16102, 16102}, {16103, 16103}, {16210, 16210}}},
    {"Filer, UNC, credential, NAS catalog and request-option items",
     {{2150, 2150},
      {2401, 2401},
      {2407, 2407},
      {2408, 2408},
      {15954, 15956},
      {15965, 15967},
      {15971, 15971},
      {16091, 16093}}},
    {"iSeries subclient items", {{16251, 16261}}},
    {"Database archive options and Oracle subclient type items", {{16085, 16085}, {16086, 16086}}},
};

}  // namespace

// Both ends of a range count, which is why a single id is written with the same number twice. With
// {4001, 4011} the ids 4001 and 4011 are held and 4012 is not. A family without ranges holds no
// id.
bool ItemFamily::holds(uint32_t id) const {
    return std::any_of(ranges.begin(), ranges.end(), [id](const Range& r) { return id >= r.first && id <= r.last; });
}

// Hands out the constant table itself, not a copy, so callers may keep pointers into it.
const std::vector<ItemFamily>& editorItemFamilies() { return kFamilies; }

// Walks the families in table order and returns the first that holds the id; if two families
// shared an id, the earlier would win. For 4013 the first family fails, as its ranges go from
// {4001, 4011} to {4015, 4015}, the storage-policy family holds just 4012, and the content family
// matches through {4013, 4013}. kFamilies is filled during static initialisation, so a static
// initialiser in another file must not call this.
const ItemFamily* itemFamilyOf(uint32_t id) {
    for (const ItemFamily& family : kFamilies)
        if (family.holds(id)) return &family;
    return nullptr;
}

const std::vector<EditorItem>& editorItems() {
    // A function-local static is built on the first call, once even when several threads arrive
    // together, and is const afterwards. Pointers to its rows therefore stay valid after a lookup.
    static const std::vector<EditorItem> rows = [] {
        std::vector<EditorItem> all;
        // The braces hold function pointers, so each row function must take no arguments and
        // return a vector of EditorItem. A new family has to be named here: without that,
        // findEditorItem returns null for its ids even if kFamilies lists them. The order here is
        // the order of the rows, which decides the lookup only if an id appears in more than one
        // row.
        for (auto family : {entityItemRows,
                            iSeriesItemRows,
                            contentItemRows,
                            storagePolicyItemRows,
                            qrSnapshotItemRows,
                            snapshotOptionItemRows,
                            sharePointNotesItemRows,
                            mailboxIndexingItemRows,
                            credentialItemRows,
                            oracleItemRows,
                            sqlServerItemRows,
                            databaseAgentItemRows,
                            databaseOptionItemRows,
                            databaseArchiveItemRows,
                            archivingThresholdItemRows,
                            commandItemRows,
                            archiveConfigItemRows,
                            virtualServerItemRows,
                            virtualMachineItemRows,
                            miningItemRows,
                            fileSystemAgentItemRows,
                            archivingFlagsItemRows,
                            propertiesFlagsItemRows,
                            activityItemRows,
                            blockLevelItemRows,
                            subclientIdentityItemRows,
                            snapshotCopyItemRows,
                            generalSettingItemRows}) {
            // The vector is a temporary, but copying its rows is cheap: a row is an id and three
            // pointers. The names and writers they point to must live as long as the table.
            std::vector<EditorItem> some = family();
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }();
    return rows;
}

// Scans from the first row and stops at the first match, so the cost grows with the number of
// rows. The result points into the static table: the caller may keep it and must not delete it.
// Null means that no row function supplied the id, whatever itemFamilyOf says about it.
const EditorItem* findEditorItem(uint32_t id) {
    for (const EditorItem& row : editorItems())
        if (itemId(row.id) == id) return &row;
    return nullptr;
}

const char* getMessageName(int itemId) {
    // The editor's rows come first, so their log name wins where the catalogue has another. The
    // cast wraps a negative id: -1 is looked up as 4294967295.
    if (const EditorItem* row = findEditorItem(static_cast<uint32_t>(itemId))) return row->logName;
    const char* name = catalogueItemName(static_cast<uint32_t>(itemId));
    // The catalogue lookup can yield null; the fixed text takes its place so that the result of
    // this path can go straight into a %s.
    return name ? name : "UNKNOWN_ITEM";
}
