// The agent setter of the older SQL Server agent (element 6755 of the
// property request): the agent's debug settings and VDI time-out, carried to
// the SQL Server agent of the client at the end item, and its time zone,
// written after the walk. Nothing runs before the identity item passed the
// rights check.

#include "agents/sqlserver/SqlSetterItems.h"
#include "agents/sqlserver/SqlSetterWalk.h"

#include "catalogue/SqlFailure.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientFamilies.h"
#include "framework/LegacyFrame.h"
#include "platform/base/TimeZoneRecords.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/sqlagent/KZSQLRecords.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace sql_setter_items;

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetSQLAppTypeProperties";
constexpr auto kSetter = LegacyFrame<NoRecord>::tagged(kTag).checksSession(LegacySession::Always);

constexpr uint32_t kUpdate = 3;
constexpr unsigned long kTimeZoneComment = 0x530000BC;

struct AppTypeRequest {
    uint32_t ids[3] = {};  // Halvorn, client, agent type
    bool allowed = false;
    uint32_t operation = 0;
    uint32_t debug[3] = {};  // level, data statistics, network statistics
    bool debugCame = false;
    uint32_t vdiTimeout = 0;
    bool vdiTimeoutCame = false;
    TimeZoneData timeZone;
    bool timeZoneCame = false;
};

class SqlAppTypeSetter : public SqlSetterWalk<SqlAppTypeSetter> {
public:
    explicit SqlAppTypeSetter(LegacyCall& call) : SqlSetterWalk(call, kTag) {}

private:
    friend class SqlSetterWalk<SqlAppTypeSetter>;
    static constexpr bool kSignedUnprocessedIds = false;
    static const ItemRow kItems[];
    static constexpr const char* kMarkerText = "Received SQL AppType properties flag.";

    // After the walk: the time zone once the identity passed, then the alert
    // when it holds a comment.
    bool finish() {
        if (m_request.timeZoneCame && m_request.allowed && !writeTimeZone()) return false;
        if (m_alert.getEventMsgCount() > 0) m_alert.sendAlert(0, 0, 0);
        return true;
    }

    bool identity(const char* value, unsigned length) {
        if (!readIdentity(m_request.ids, value, length)) return true;
        const uint32_t* ids = m_request.ids;
        m_call.event().DebugLvl(kTag, 7, "Received halvornId=%lu clientId=%lu appTypeId=%lu",
                                static_cast<unsigned long>(ids[0]), static_cast<unsigned long>(ids[1]),
                                static_cast<unsigned long>(ids[2]));
        m_request.allowed = identityAllowed(ids[0], ids[1], ids[2], 0);
        return m_request.allowed;
    }
    bool operation(const char* value, unsigned length) {
        m_request.operation = numberOf(value, length);
        return true;
    }
    bool debugSettings(const char* value, unsigned length) {
        if (length < sizeof m_request.debug) {
            m_call.event().Error(kTag, "Refused the debug settings item of [%u] bytes", length);
            return true;
        }
        std::memcpy(m_request.debug, value, sizeof m_request.debug);
        m_request.debugCame = true;
        return true;
    }
    bool vdiTimeout(const char* value, unsigned length) {
        m_request.vdiTimeout = numberOf(value, length);
        m_request.vdiTimeoutCame = true;
        return true;
    }
    bool timeZone(const char* value, unsigned length) {
        TimeZoneItem item;
        std::memcpy(&item, value, std::min<size_t>(length, sizeof item));
        item.text[sizeof item.text - 1] = '\0';
        tziTOtzd(&item, &m_request.timeZone);
        m_request.timeZoneCame = true;
        return true;
    }

    bool end(const char*, unsigned) {
        if (!m_request.allowed)
            return fail("The request names no agent identity (item 8515) to check, so nothing is changed.");
        if (m_request.operation != kUpdate) {
            m_call.event().DebugLvl(kTag, 7, "Received invalid operation type [%lu].",
                                    static_cast<unsigned long>(m_request.operation));
            return fail("Received invalid operation type");
        }
        std::string clientName, hostName;
        KZClient client(m_request.ids[0], m_request.ids[1]);
        if (int rc = client.getName(clientName, nullptr)) {
            const std::string reason = client.getErrorString(rc);
            m_call.event().DebugLvl(kTag, 7, "Failed to get client Name for client [%lu] ErrorString [%s]",
                                    static_cast<unsigned long>(m_request.ids[1]), reason.c_str());
            return fail(reason);
        }
        if (!m_request.debugCame && !m_request.vdiTimeoutCame) return true;
        KZSQLClassProperties properties(KZPI_Focus::getFocus(), 2, nullptr);
        KZSQLDebugLevel debug(properties);
        if (getClientHostname(properties.getLastError(), m_request.ids[0], clientName, hostName) != 1)
            return propertiesFailure(properties);
        properties.setRemoteSqlHostName(hostName);
        if (properties.startTransaction() != 1) return propertiesFailure(properties);
        if (m_request.debugCame) {
            debug.debugLevel(m_request.debug[0]);
            if (m_request.debug[1] != 0)
                debug.enableDataStats();
            else
                debug.disableDataStats();
            if (m_request.debug[2] != 0)
                debug.enableNetwork();
            else
                debug.disableNetwork();
            if (debug.setRemoteDebugLevel("") != 1) return debugFailure(properties, debug);
        }
        if (m_request.vdiTimeoutCame && isClientVersionLessThan42(m_request.ids[0], m_request.ids[1], 0) != 1) {
            debug.vdiTimeout(m_request.vdiTimeout);
            if (debug.setRemoteVDITimeout("") != 1) return debugFailure(properties, debug);
        }
        if (properties.commitTransaction() != 1) {
            propertiesFailure(properties);
            properties.rollBackTransaction();
            return false;
        }
        return true;
    }

    // The new zone written; a change of name is commented (a current zone
    // that cannot be read counts as changed). False when it was not written.
    bool writeTimeZone() {
        KZApplicationType agent(m_request.ids[1], m_request.ids[2]);
        TimeZoneData current;
        if (agent.getTimeZone(current, nullptr) != 0) current = TimeZoneData();
        if (std::strcmp(current.name, m_request.timeZone.name) != 0) {
            m_alert.SetComments(kTimeZoneComment);
            m_alert << current.name << m_request.timeZone.name;
        }
        int rc = agent.setTimeZone(m_request.timeZone, nullptr);
        if (rc == 0) rc = agent.update(nullptr);
        if (rc != 0) {
            const std::string text = "Failed to set the agent's time zone: " + agent.getErrorString(rc);
            m_call.event().Error(kTag, "%s", text.c_str());
            return fail(text);
        }
        return true;
    }

    bool propertiesFailure(KZSQLClassProperties& properties) {
        const std::string text = properties.getLastError().formatLastErrorMessage();
        m_call.event().DebugLvl(kTag, 7, "%s", text.c_str());
        return fail(text);
    }
    // The debug object's reason logged; the answer carries the properties'
    // reason, or the debug object's when the properties hold none.
    bool debugFailure(KZSQLClassProperties& properties, KZSQLDebugLevel& debug) {
        const std::string reason = debug.getLastError().formatLastErrorMessage();
        m_call.event().DebugLvl(kTag, 7, "%s", reason.c_str());
        const bool own = properties.getLastError().number() != 0;
        const std::string answer = own ? properties.getLastError().formatLastErrorMessage() : reason;
        properties.rollBackTransaction();
        return fail(answer);
    }
    // The setter's failure message (Msg::SqlAgentPropertiesNotSet) carrying `text`.
    bool fail(const std::string& text) { return answerFailure(SqlFailure::AgentNotSet, text); }

    AppTypeRequest m_request;
};

using S = SqlAppTypeSetter;
const S::ItemRow S::kItems[] = {
    {Item::SqlAppTypeProperties, &S::marker},
    {Item::AppTypeHeader, &S::identity},
    {Item::Operation, &S::operation},
    {Item::SqlDebugSettings, &S::debugSettings},
    {Item::VdiTimeout, &S::vdiTimeout},
    {Item::AgentTimeZone, &S::timeZone},
    {Item::End, &S::end},
};

}  // namespace

long AgentsSqlserverHandlers::onMsgSetSQLAppTypeProperties(void*, MessageInfo* info) {
    return SqlAppTypeSetter::serve(*this, kSetter, info);
}
