// The log marks of the older SQL Server agent: every entity item is kept in
// arrival order (the last names the request's numbers), and each end item
// asks for the marks of one database or for those common to several.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "agents/sqlserver/SqlClientTimeZone.h"
#include "agents/sqlserver/SqlEntityItem.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SqlServer.h"
#include "framework/LegacyFrame.h"
#include "platform/base/AppIdItem.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/sqlagent/KZSQLBrowse.h"
#include "platform/sqlagent/KZSQLLogMarkName.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "subclient/EditorItems.h"

#include <cstring>
#include <list>
#include <vector>

namespace {

// Walks the request's items once, keeping the entity items and the latest browse time, and writes
// the log marks for what it has kept at each end item. Nothing is cleared after an end item, so a
// later one in the same request works on the earlier entities too. A failed lookup is logged and
// leaves that reply without marks, while the walk goes on.
constexpr const char* kTag = "EvAppMgr::onMsgGetSQLDatabaseLogMarks";
// Each end item answers in a reply stream of its own.
constexpr auto kLogMarks = LegacyFrame<NoRecord>::tagged(kTag);

class LogMarksRequest {
public:
    explicit LogMarksRequest(LegacyCall& call) : m_call(call) {}

    long run() {
        unsigned int id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length)) {
            const ItemId item = static_cast<ItemId>(id);
            if (item == Item::AppIdentity) {
                entity(value, length);
            } else if (item == Item::BrowseTime) {
                // A value shorter than four bytes leaves the time as it was, 0 if none came
                // before.
                if (length >= sizeof(uint32_t)) std::memcpy(&m_browseTime, value, sizeof(uint32_t));
            } else if (item == Item::End) {
                // Runs inside the reply, because answer() writes its marks through m_call.items().
                m_call.sendReply(ReplyCode::SqlLogMarks, [&](LegacyItems&) { answer(); });
            } else {
                EvDebug::Error(kTag, "Has received an unprocessed element type [%u-%s]", id,
                               getMessageName(static_cast<int>(id)));
            }
        }
        return 1;
    }

private:
    void entity(const char* value, unsigned int length) {
        AppIdItem e;
        if (sql_entity_item::read(kTag, value, length, e)) m_entities.push_back(e);
    }

    void answer() {
        if (m_entities.empty()) {
            EvDebug::Error(kTag, "APPID_ITEM is not received");
            return;
        }
        const AppIdItem& last = m_entities.back();
        SIM_TimeZoneInfo_t zone;
        // A zone that cannot be read does not end the answer: databaseNumbers() then gets null in
        // its place.
        const bool zoneRead = sql_client_time_zone::read(last.clientId, m_call.event(), zone);
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLLogMarkName marks(properties, false);
        properties.getSQLDSN().setSqlAppType().setSql2000AppType();

        std::list<KZSQL_LogMark_t> found;
        // Two flags keep "nothing to ask" apart from "asked and failed": an instance without
        // databases gives an empty reply and no error line.
        bool asked = false, read = false;
        // One item with backup set 12 asks for database 12 directly. One item with backup set 0
        // asks for the databases of its instance, and items with 12 and 15 ask for the marks
        // common to both.
        if (m_entities.size() == 1 && last.backupSetId != 0) {
            asked = true;
            read = marks.getLogMarksForDatabaseRestore(last.halvornId, last.backupSetId, found, m_browseTime, 0);
        } else {
            const std::list<unsigned long> databases = databaseNumbers(zoneRead ? &zone : nullptr);
            if (databases.size() > 1) {
                asked = true;
                // The halvorn and instance numbers come from the last entity item only, while the
                // databases come from all of them.
                read = marks.getCommonDatabaseLogMarks(last.halvornId, last.instanceId, databases, m_browseTime, found);
            } else if (databases.size() == 1) {
                asked = true;
                read = marks.getLogMarksForDatabaseRestore(last.halvornId, databases.front(), found, m_browseTime, 0);
            }
        }
        if (asked && !read) {
            EvDebug::Error(kTag, "Error : [%s]", marks.getLastError().formatLastErrorMessage().c_str());
            return;
        }
        // A mark takes three items: its number with its name, its time, and an end item that
        // closes it.
        for (const KZSQL_LogMark_t& mark : found) {
            m_call.items().addRecord(Item::SqlLogMark, static_cast<uint32_t>(mark.markNumber), mark.markName);
            m_call.items().addInt(Item::BrowseTime, static_cast<uint32_t>(mark.markTime));
            m_call.items().addEnd(0);
        }
    }

    // The instance's databases for fewer than two entity items, else each
    // item's backup set in arrival order.
    std::list<unsigned long> databaseNumbers(const SIM_TimeZoneInfo_t* zone) {
        std::list<unsigned long> numbers;
        if (m_entities.size() >= 2) {
            // Numbers are passed on as they came, repeats and zeros included: items with 12, 15
            // and 12 give three entries.
            for (const AppIdItem& e : m_entities) numbers.push_back(e.backupSetId);
            return numbers;
        }
        KZSQLServerBrowse browse(m_entities.back().instanceId, "");
        std::list<KZSQLDatabaseBrowse> databases;
        if (!browse.getDatabaseList(zone, m_entities.back().instanceId, m_browseTime, databases)) {
            EvDebug::Error(kTag, "Error : [%s]", browse.getLastError().formatLastErrorMessage().c_str());
            // The list is still empty here, so answer() asks for no marks and adds no second error
            // line.
            return numbers;
        }
        for (const KZSQLDatabaseBrowse& database : databases) numbers.push_back(database.sqlDatabaseId());
        return numbers;
    }

    LegacyCall& m_call;
    std::vector<AppIdItem> m_entities;
    uint32_t m_browseTime = 0;
};

}  // namespace

long AgentsSqlserverHandlers::onMsgGetSQLDatabaseLogMarks(MessageInfo* request) {
    if (!request) {
        EvDebug::DebugLvl(kTag, 7, "Bad Parameter Received.");
        return 0;
    }
    return runLegacyFrame(*this, kLogMarks, request,
                          [&](LegacyCall& call, const NoRecord&) { return LogMarksRequest(call).run(); });
}
