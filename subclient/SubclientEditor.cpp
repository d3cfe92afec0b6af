/*
 * Handles a console request to edit subclients, which arrives as a list of numbered items. A
 * prescan first reads the items that the whole request depends on, and may refuse the request
 * before a transaction is open. The walk then visits the items in order inside one transaction,
 * and a table lookup gives each item to its writer. SubclientEdit carries the state between items,
 * while the value of the current item sits in the subclient object's buffer. The walk ends in
 * finishEdit, or in failEdit at the first item that does not answer Next.
 */
#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Subclient.h"
#include "framework/LegacyFrame.h"
#include "framework/MessageWalker.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/net/MessageInfo.h"
#include "subclient/EditorItems.h"
#include "subclient/SubclientEdit.h"

#include <list>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
// Checked before a number is added, so the closing "..." can bring the text to 1016 characters.
constexpr size_t kDuplicateTextLimit = 1013;

// Items that a discovered virtual machine's subclient still takes.
constexpr ItemId kDiscoveredVmItems[] = {Item::ActivityReenableTime, Item::ActivityFlags, Item::ActivityEnable,
                                         Item::ActivityDelay, Item::Description};

// Loops and lookups share one walker and one item buffer. A find re-arms the walker and replaces
// the buffer, so do not call it inside a first/next loop, and read a found value before the next
// call.
class Walk {
public:
    Walk(EvSubClient& sc, MessageInfo* request) : m_sc(sc), m_request(request) {}

    // Arms the walker from the first item.
    char* first(unsigned& id, unsigned& length) {
        arm();
        return m_walker.getFirst(&id, &length);
    }
    char* next(unsigned& id, unsigned& length) { return m_walker.getNext(&id, &length); }
    // The first item `id`, its value in the item buffer.
    bool find(ItemId id, unsigned& length) {
        arm();
        return m_walker.findItemInBuffer(itemId(id), m_sc.m_itemBuffer.data(), length);
    }

private:
    void arm() {
        m_walker.setBuffer(m_request->items(), MessageInfo::kWalkedItemsSize, m_sc.m_itemBuffer.data(),
                           EvSubClient::kTextSize, m_request->itemCount(), false);
    }

    EvSubClient& m_sc;
    MessageInfo* m_request;
    MessageWalker m_walker;
};

// Does the work of SubclientEdit::number() with an explicit length, because the prescan reads
// items before edit.itemLength is set. An empty item gives 0.
uint32_t firstWord(const EvSubClient& sc, unsigned length) {
    uint32_t value = 0;
    std::memcpy(&value, sc.m_itemBuffer.data(), length < 4 ? length : 4);
    return value;
}

// Arguments of the message must be streamed into the event before this call, which formats the
// text and sends it as the failure answer.
void refuse(SubclientEdit& edit, unsigned long messageId) {
    char text[1024];
    edit.event.evPrintf(messageId, text, sizeof text);
    sendLegacyFailure(edit.request, text);
}

// The text naming the subclients of the request, and the last number in
// request order that occurs twice (0 when none).
uint32_t repeatedSubclient(const std::list<uint32_t>& numbers, std::string& text) {
    text = "Subclient appears twice in one request: ";
    for (uint32_t number : numbers) {
        const std::string part = "[" + std::to_string(number) + "]";
        if (text.size() + part.size() > kDuplicateTextLimit) {
            text += "...";
            break;
        }
        text += part;
    }
    // Later matches overwrite earlier ones, so 5, 7, 5, 7 gives 7. A repeated 0 also returns 0 and
    // therefore counts as no repeat.
    uint32_t repeated = 0;
    for (auto at = numbers.begin(); at != numbers.end(); ++at)
        for (auto before = numbers.begin(); before != at; ++before)
            if (*before == *at) repeated = *at;
    return repeated;
}

// Steps before the walk; false when the request is refused (answered).
bool prescan(SubclientEdit& edit, Walk& walk) {
    EvSubClient& sc = edit.sc;
    if (sc.m_dataArchiveGroupId == 0) sc.m_dataArchiveGroupId = 1;
    if (sc.m_indexArchiveGroupId == 0) sc.m_indexArchiveGroupId = 1;

    unsigned length = 0;
    if (!walk.find(Item::SubclientAppType, length)) {
        edit.event.Error(kTag, "Unable to find apptype in message.");
        refuse(edit, Msg::RequestItemMissingOrInvalid);
        return false;
    }
    edit.prescanAppType = firstWord(sc, length);
    sc.m_markBackupSetDirty = AppTypeSet::dirtyModeAgents(edit.prescanAppType);
    // A request that carries a backup set name switches the marking off, and with it the duplicate
    // check and the need for a backup set id.
    if (sc.m_markBackupSetDirty && walk.find(Item::SubclientBackupSetName, length)) sc.m_markBackupSetDirty = false;
    if (sc.m_markBackupSetDirty) {
        std::list<uint32_t> numbers;
        unsigned id = 0;
        for (char* item = walk.first(id, length); item; item = walk.next(id, length))
            if (id == itemId(Item::SubclientId)) numbers.push_back(firstWord(sc, length));
        std::string text;
        if (uint32_t repeated = repeatedSubclient(numbers, text)) {
            edit.event.Error(kTag, "%s", text.c_str());
            char name[256];
            edit.event << repeated << edit.names.getSubclientNameOQ(static_cast<int>(repeated), name);
            refuse(edit, Msg::SubclientNamedTwice);
            return false;
        }
        if (!walk.find(Item::SubclientBackupSet, length)) {
            edit.event.Error(kTag, "Unable to find backupset id in message.");
            refuse(edit, Msg::RequestItemMissingOrInvalid);
            return false;
        }
        sc.m_dirtyBackupSet = std::make_unique<BackupSet>(firstWord(sc, length));
        // Both refusals in this block come before the mark, so a request refused by the prescan
        // leaves no backup set marked dirty. The mark is set before the walk's transaction starts.
        sc.m_dirtyBackupSet->setSubclientDirty(true, nullptr);
        edit.event.DebugLvl(kTag, 3, "setSubclientDirty TRUE");
    }
    if (edit.prescanAppType == AppType::Analytics) {
        int policy = 0;
        // If the lookup fails, the data archive group chosen above stays in place.
        if (ArchiveManagerOQ::getAnalyticsPolicy(policy, nullptr) == 0)
            sc.m_dataArchiveGroupId = static_cast<uint32_t>(policy);
    }
    if (walk.find(Item::BackupSetModifiedTime, length)) sc.m_consoleBackupSetTime = firstWord(sc, length);

    unsigned id = 0;
    // Counting in a pass of its own makes the total known before the first item is applied.
    for (char* item = walk.first(id, length); item; item = walk.next(id, length)) {
        edit.event.DebugLvl(kTag, 7, "Received Item from GUI[%d]------------", static_cast<int>(id));
        if (id == itemId(Item::SubclientCommit)) ++edit.commitItems;
    }
    edit.event.DebugLvl(kTag, 7, "There are [%d] SUB_CLIENT_COMMIT_ITEMs in this message",
                        static_cast<int>(edit.commitItems));
    return true;
}

// A virtual-server subclient of a discovered virtual machine takes only a
// few items; the check runs once, when the Halvorn and subclient are known.
bool skippedForDiscoveredVm(SubclientEdit& edit, unsigned id) {
    EvSubClient& sc = edit.sc;
    if (edit.prescanAppType != AppType::VirtualServer || sc.m_cellId == 0 || sc.m_subclientId == 0) return false;
    // The result is kept for the rest of the request. While either id is still 0 the function
    // returns earlier without setting vmCheckDone, so items ahead of the identity are applied and
    // a later item still triggers the check. Without an instance, discoveredVm stays false and
    // nothing is skipped.
    if (!edit.vmCheckDone) {
        edit.vmCheckDone = true;
        ApplicationId identity(sc.m_cellId, sc.m_subclientId, sc.tran());
        if (Instance* instance = identity.getInstance()) instance->isVMInstance(edit.discoveredVm, sc.tran());
    }
    if (!edit.discoveredVm) return false;
    for (ItemId taken : kDiscoveredVmItems)
        if (itemId(taken) == id) return false;
    edit.event.DebugLvl(kTag, 7,
                        "It is a discovered VM client's Virtual server Subclient, Skipping to update properties for "
                        "item[%d].",
                        static_cast<int>(id));
    return true;
}

ItemEnd applyItem(SubclientEdit& edit) {
    const EditorItem* row = findEditorItem(edit.itemId);
    if (row) return row->writer->apply(edit);
    // An id without a writer does not fail the request: one from a known family is logged, any
    // other is passed over silently, and the walk goes on.
    if (const ItemFamily* family = itemFamilyOf(edit.itemId))
        edit.event.Error(kTag, "Item [%d] of the family [%s] is not applied: this server does not edit it yet",
                         static_cast<int>(edit.itemId), family->name);
    return ItemEnd::Next;
}

}  // namespace

bool EvSubClient::onMsgGUIDataSubClient(void*, MessageInfo* request, EvEvent& event) {
    // Set first because the refusal texts are formatted through this event.
    event.setLocaleId(static_cast<long long>(request->requestValue()));
    if (!browserSessionOpen(request, kTag)) return false;
    SubclientEdit edit(*this, request, event);
    Walk walk(*this, request);
    if (!prescan(edit, walk)) return false;
    // One transaction for the whole walk, so that a failing item takes back
    // every write before it.
    if (!startTransaction(event, kTag)) {
        setResponse(event, Msg::RequestItemMissingOrInvalid);
        return false;
    }

    unsigned id = 0, length = 0;
    for (char* item = walk.first(id, length); item; item = walk.next(id, length)) {
        // Writers read the item through these two fields, so they must be set before applyItem
        // runs.
        edit.itemId = id;
        edit.itemLength = length;
        if (skippedForDiscoveredVm(edit, id)) continue;
        if (applyItem(edit) != ItemEnd::Next) return failEdit(edit);
    }
    return finishEdit(edit);
}
