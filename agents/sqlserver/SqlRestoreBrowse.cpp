// The restore browse of the current SQL Server agent: the request's items
// are collected by one table, the entity item runs the browse right at once,
// and the end item runs the mode the request names on reply 6854, begun
// with the mode item. A request must name its entity and pass the check
// before anything is browsed; a refusal is answered with one status.

#include "agents/sqlserver/SqlRestoreBrowse.h"

#include "agents/sqlserver/SqlBrowseRight.h"

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/DoNotBackup.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlServer.h"
#include "entity/deletion/ControlFrame.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"

#include <cstring>

namespace {

// Turns a request into one Sql61BrowseItems and hands it to a worker function chosen by mode. The
// table kItems drives the collecting: each row says how an item's bytes are decoded and, through
// member pointers, where they go, so a plain number item needs a row and no new code. A refusal
// stops the walk, whereas a failed browse is remembered and reported after it. The mode's worker
// shares the call and the collected items through a SqlBrowseCall, and hands its failure text back
// in it.
constexpr const char* kTag = "onMsgSQL61Browse";
constexpr auto kSql61Browse = LegacyFrame<NoRecord>::tagged("onMsgSQL61Browse")
                                  .replies(ReplyCode::SqlRestoreBrowse)
                                  .checksSession()
                                  .beginsReplyOnCall();
// Both the least length accepted for such a record and the number of bytes kept of it; anything
// beyond is cut off.
constexpr size_t kDatabaseRecordSize = 1296, kFileRecordSize = 2324, kFileGroupRecordSize = 1288;

using Items = Sql61BrowseItems;

enum class Payload {
    Unsigned,    // u32 widened without sign
    Signed,      // u32 widened with its sign
    NumberPair,  // two u32, into `field` and `second`
    Instance,    // u32 and the NUL-terminated name
    Entity,      // AppIdItem; runs the rights check
    Record,      // a fixed record appended to `list`
    End,
};

// Which pointers must be set depends on the payload: the number kinds need `field`, NumberPair
// also `second`, and Record `list`. They are null otherwise, and take() follows them without a
// test, except for `received`, which may be null in any row. The default applies to `field` alone.
struct ItemRow {
    ItemId id;
    Payload payload;
    size_t width;  // the least length the item must have
    int64_t Items::*field;
    int64_t defaultValue;
    bool Items::*received;
    int64_t Items::*second;
    std::vector<std::string> Items::*list;
};

// An id should appear once, since rowOf() stops at the first match. Instance needs 5 bytes: the 4
// of its number and at least one for the name.
constexpr ItemRow kItems[] = {
    {Item::InstanceEntry, Payload::Instance, 5, nullptr, 0, nullptr, nullptr, nullptr},
    {Item::SqlIncludeSecondNumber, Payload::Unsigned, 4, &Items::includeSecondNumber, 0, nullptr, nullptr, nullptr},
    {Item::SqlChainStart, Payload::Signed, 4, &Items::chainStart, 0, nullptr, nullptr, nullptr},
    {Item::Operation, Payload::Unsigned, 4, &Items::browseMode, 1, nullptr, nullptr, nullptr},
    {Item::SourceClient, Payload::Unsigned, 4, &Items::destinationClientId, 0, nullptr, nullptr, nullptr},
    {Item::SqlCopyPrecedence, Payload::Unsigned, 4, &Items::copyPrecedence, 0, nullptr, nullptr, nullptr},
    {Item::SqlSystemFlags, Payload::Unsigned, 4, &Items::restoreFlags, 0, &Items::restoreFlagsReceived, nullptr,
     nullptr},
    {Item::SqlFromTime, Payload::Unsigned, 4, &Items::fromTime, 0, nullptr, nullptr, nullptr},
    {Item::BrowseTime, Payload::Unsigned, 4, &Items::toTime, 0, nullptr, nullptr, nullptr},
    {Item::AppIdentity, Payload::Entity, sizeof(AppIdItem), nullptr, 0, &Items::entityReceived, nullptr, nullptr},
    {Item::SqlBrowseHalvorn, Payload::NumberPair, 8, &Items::browseHalvornId, 0, nullptr, &Items::browseSecondNumber,
     nullptr},
    {Item::SqlDatabaseRecord, Payload::Record, kDatabaseRecordSize, nullptr, 0, &Items::lastDatabaseReceived, nullptr,
     &Items::databases},
    {Item::SqlPageFile, Payload::Record, kFileRecordSize, nullptr, 0, nullptr, nullptr, &Items::files},
    {Item::SqlPageFileGroup, Payload::Record, kFileGroupRecordSize, nullptr, 0, nullptr, nullptr, &Items::fileGroups},
    {Item::SqlBrowseOption, Payload::Unsigned, 4, &Items::browseOption, 1, nullptr, nullptr, nullptr},
    {Item::SqlBrowseLastNumber, Payload::Unsigned, 4, &Items::browseLastNumber, 0, nullptr, nullptr, nullptr},
    {Item::SqlAllDatabases, Payload::Unsigned, 4, &Items::allDatabases, 1, nullptr, nullptr, nullptr},
    {Item::End, Payload::End, 0, nullptr, 0, nullptr, nullptr, nullptr},
};

const ItemRow* rowOf(unsigned int id) {
    for (const ItemRow& row : kItems)
        if (static_cast<unsigned int>(row.id) == id) return &row;
    return nullptr;
}

// Run before the walk, so an item the request leaves out counts as its default: without an
// Operation item the mode is 1, which is browseBackedUpDatabases.
Items collectedDefaults() {
    Items items;
    for (const ItemRow& row : kItems)
        if (row.field) items.*row.field = row.defaultValue;
    return items;
}

using ModeWorker = void (*)(SqlBrowseCall&);
struct ModeRow {
    int64_t mode;
    ModeWorker worker;  // null: answered like an unknown mode
};

constexpr ModeRow kModes[] = {
    {1, browseBackedUpDatabases}, {2, browseDestinations}, {3, browseRestoreChain}, {4, browseRestoreDevices},
    {5, browseDatabaseState},     {6, browseFileGroups},   {7, browseLogMarks},     {8, browseStepRestore},
};

ModeWorker workerOf(int64_t mode) {
    for (const ModeRow& row : kModes)
        if (row.mode == mode) return row.worker;
    return nullptr;
}

// Does no length check of its own: the caller must know that offset + 4 bytes are there, which the
// row's width ensures in take(). Copying the bytes avoids any demand on alignment.
uint32_t u32At(const char* value, size_t offset) {
    uint32_t number = 0;
    std::memcpy(&number, value + offset, sizeof number);
    return number;
}

class SqlBrowseRequest {
public:
    SqlBrowseRequest(AgentsSqlserverHandlers& manager, LegacyCall& call) : m_manager(manager), m_call(call) {}

    // An end item does not stop the walk, so later items are still taken and a second end item
    // browses again with what has been collected by then. True means neither a refusal nor a
    // failure occurred.
    bool run() {
        unsigned int id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value && !m_refused; value = m_call.nextItem(&id, &length))
            take(id, value, length);
        if (!m_failure.empty()) EvDebug::Error(kTag, "The browse failed: %s", m_failure.c_str());
        return m_failure.empty() && !m_refused;
    }

private:
    void take(unsigned int id, const char* value, unsigned int length) {
        const ItemRow* row = rowOf(id);
        if (!row) {
            EvDebug::Error(kTag, "Has received an unprocessed element type [%u-%s]", id, getMessageName(id).c_str());
            return;
        }
        // An item that is too short is logged and skipped, leaving its default in place, and the
        // walk goes on. The decoding below relies on this check.
        if (length < row->width) {
            EvDebug::Error(kTag, "Item [%u] of [%u] bytes is refused: it needs [%zu] bytes.", id, length, row->width);
            return;
        }
        // Tells an item that was sent with value 0 from one that was not sent. Records set their
        // flag further down, once the record is stored.
        if (row->received && row->payload != Payload::Record) m_items.*row->received = true;
        switch (row->payload) {
        case Payload::Unsigned: m_items.*row->field = u32At(value, 0); break;
        // The bytes FF FF FF FF become -1 here, but 4294967295 in an Unsigned field.
        case Payload::Signed: m_items.*row->field = static_cast<int32_t>(u32At(value, 0)); break;
        case Payload::NumberPair:
            m_items.*row->field = u32At(value, 0);
            m_items.*row->second = u32At(value, 4);
            break;
        case Payload::Instance:
            m_items.destinationInstanceId = u32At(value, 0);
            // The name may lack its NUL: an item of 9 bytes gives at most 5 characters. The width
            // of 5 keeps length - 4 from wrapping below zero.
            m_items.destinationInstanceName.assign(value + 4, strnlen(value + 4, length - 4));
            m_items.destinationInstanceReceived = true;
            break;
        case Payload::Entity:
            std::memcpy(&m_items.entity, value, sizeof m_items.entity);
            m_items.entityReceived = true;
            // The entity must be copied first, as the check reads it from m_items. A refusal ends
            // the walk before any later end item is reached.
            m_allowed = allowed();
            break;
        case Payload::Record:
            (m_items.*row->list).emplace_back(value, row->width);
            if (row->received) {
                // With several database records the list keeps them all, and lastDatabase holds
                // the latest.
                m_items.lastDatabase = (m_items.*row->list).back();
                m_items.*row->received = true;
            }
            break;
        case Payload::End: browse(); break;
        }
    }

    // The browse right on the entity; a refusal raises the alert and is answered.
    bool allowed() {
        std::string refusal;
        if (sql_browse_right::allowed(m_call, m_items.entity, refusal)) return true;
        refuse(refusal);
        return false;
    }

    void refuse(const std::string& text) {
        EvDebug::Error(kTag, "%s", text.c_str());
        m_call.fail(text);
        m_refused = true;
    }

    void browse() {
        // Reached when no entity item came before the end item, or when the one sent was too short
        // and take() skipped it.
        if (!m_items.entityReceived || !m_allowed) {
            refuse("The browse request names no entity to browse, so nothing is browsed.");
            return;
        }
        MsSqlInstance instance(m_items.entity.instanceId);
        std::string serverType;
        // Asked before the reply is begun, so a failure here leaves without a mode item; run()
        // then logs it and returns false.
        if (instance.getServerType(serverType) != 0) {
            EvDebug::Error(kTag,
                           "Failed to get the source instance type. Check instanceprop table for sql instance type.");
            m_failure = "Failed to get the source instance type.";
            return;
        }
        m_call.beginReply();
        m_call.items().addInt(Item::Operation, static_cast<uint32_t>(m_items.browseMode));
        ModeWorker worker = workerOf(m_items.browseMode);
        // An unknown mode such as 9 is no failure: the reply holds just the mode item.
        if (!worker) return;
        SqlBrowseCall browse{m_manager, m_call, m_items, instance, serverType, {}};
        worker(browse);
        // A worker's failure does not replace one already recorded by an earlier end item.
        if (m_failure.empty()) m_failure = browse.failure;
    }

    AgentsSqlserverHandlers& m_manager;
    LegacyCall& m_call;
    Items m_items = collectedDefaults();
    // Stays false until the check on an entity passes, so browse() refuses by default.
    bool m_allowed = false;
    bool m_refused = false;
    std::string m_failure;
};

}  // namespace

// The frame works with a long, so the bool of run() is passed through it as 1 or 0 and turned back
// here.
bool AgentsSqlserverHandlers::onMsgSQL61Browse(MessageInfo* request) {
    if (!request) {
        EvDebug::DebugLvl(kTag, 7, "Bad Parameter Received.");
        return false;
    }
    return runLegacyFrame(*this, kSql61Browse, request, [&](LegacyCall& call, const NoRecord&) {
               return SqlBrowseRequest(*this, call).run() ? 1L : 0L;
           }) != 0;
}
