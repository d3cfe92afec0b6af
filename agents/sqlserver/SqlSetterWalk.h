#pragma once
// The walk that the older SQL Server agent's backup-set, agent and instance
// setters share: the request's alert (3020, or 3021 for an instance;
// condition 7, the caller), one table of item readers, and the identity's
// rights check whose refusal raises the alert with condition 12 and is
// answered by the setter.

#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "catalogue/ItemId.h"
#include "entity/browse/AgentPage.h"
#include "framework/LegacyFrame.h"
#include "platform/event/EvAlertEx.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include "agents/sqlserver/SqlSetterItems.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

template <class Setter>
class SqlSetterWalk {
public:
    using Reader = bool (Setter::*)(const char* value, unsigned length);
    struct ItemRow {
        ItemId id;
        Reader read;
    };

    // 1 when the items were walked to their end and the setter's last step
    // (`finish`) passed, else 0.
    long run() {
        unsigned id = 0, length = 0;
        for (char* value = m_call.firstItem(&id, &length); value; value = m_call.nextItem(&id, &length))
            if (!intake(id, value, length)) return 0;
        return static_cast<Setter*>(this)->finish() ? 1 : 0;
    }

    // The setter's entry on its frame: a null request is logged and refused.
    static long serve(AgentsSqlserverHandlers& manager, const LegacyFrame<NoRecord>& frame, MessageInfo* info) {
        if (!info) {
            EvDebug::DebugLvl(frame.tag, 7, "Bad Parameter Received.");
            return 0;
        }
        return runLegacyFrame(manager, frame, info,
                              [&](LegacyCall& call, const NoRecord&) { return Setter(call).run(); });
    }

protected:
    static constexpr long kSubclientAlert = 3020, kInstanceAlert = 3021;

    SqlSetterWalk(LegacyCall& call, const char* tag, long alertId = kSubclientAlert) : m_call(call), m_tag(tag) {
        m_alert.setAlert(alertId, nullptr);
        m_alert.setCondition(7);
        m_alert.setWhomId(static_cast<long>(call.userId()), nullptr);
    }

    // After the walk, unless the setter has its own last step: the alert.
    bool finish() {
        raiseChangeAlert();
        return true;
    }

    // A number or text item into the setter's request field, with its
    // received mark when it has one.
    template <auto Field, auto Came = nullptr>
    bool number(const char* value, unsigned length) {
        return store<Field, Came>(sql_setter_items::numberOf(value, length));
    }
    template <auto Field, auto Came = nullptr>
    bool text(const char* value, unsigned length) {
        return store<Field, Came>(sql_setter_items::textOf(value, length));
    }

    // The request's marker item, logged.
    bool marker(const char*, unsigned) {
        m_call.event().DebugLvl(m_tag, 7, "%s", Setter::kMarkerText);
        return true;
    }
    // The identity item's numbers into `ids`; false, logged, when the item
    // is shorter than they are.
    template <size_t N>
    bool readIdentity(uint32_t (&ids)[N], const char* value, unsigned length) {
        if (length < sizeof ids) {
            m_call.event().Error(m_tag, "Refused the identity item of [%u] bytes", length);
            return false;
        }
        std::memcpy(ids, value, sizeof ids);
        return true;
    }

    // The identity's Halvorn, client, agent type and (when not 0) instance
    // given to the alert, then the caller's right to manage that agent or
    // instance: true when allowed.
    bool identityAllowed(uint32_t halvornId, uint32_t clientId, uint32_t appTypeId, uint32_t instanceId) {
        m_alert.setHalvornId(halvornId, nullptr);
        m_alert.setClientId(clientId, nullptr);
        if (instanceId) m_alert.setInstanceId(instanceId, nullptr);
        m_alert.setappTypeId(appTypeId, nullptr);
        EvSecurityCheck security(m_call.requestValue());
        return allowed(
            security, security.canManageApplication(m_call.userId(), halvornId, clientId, appTypeId, instanceId, 0, 0));
    }

    // The rights check's outcome: true when allowed, else the alert raised
    // with the refusal, the refusal logged and answered by the setter.
    bool allowed(EvSecurityCheck& security, int result) {
        if (result == 1) return true;
        const std::string refusal = security.getResponseString();
        m_alert.setCondition(12);
        m_alert.setComment(refusal);
        m_alert.sendAlert(0, 0, 0);
        m_call.event().Error(m_tag, "%s", refusal.c_str());
        static_cast<Setter*>(this)->fail(refusal);
        return false;
    }

    // After the walk: the alert with its message text as the comment, or
    // with the comment messages it holds; none when it holds neither.
    void raiseChangeAlert() {
        if (!m_alert.getMsgString().empty()) {
            m_alert.setComment(m_alert.getMsgString());
            m_alert.sendAlert(0, 0, 0);
        } else if (m_alert.getEventMsgCount() > 0) {
            m_alert.sendAlert(0, 0, 0);
        }
    }

    // The setter's failure message `messageId` carrying `text`, as the status.
    bool answerFailure(unsigned long messageId, const std::string& text) {
        m_call.event() << text;
        m_call.answerStatus(0, m_call.event().evPrintf(messageId));
        return false;
    }

    LegacyCall& m_call;
    const char* m_tag;
    EvAlertEx m_alert;

private:
    template <auto Field, auto Came, class Value>
    bool store(Value value) {
        auto& request = static_cast<Setter*>(this)->m_request;
        request.*Field = std::move(value);
        if constexpr (!std::is_same_v<decltype(Came), std::nullptr_t>) request.*Came = true;
        return true;
    }

    bool intake(unsigned id, const char* value, unsigned length) {
        for (const ItemRow& row : Setter::kItems)
            if (itemId(row.id) == id) return (static_cast<Setter*>(this)->*row.read)(value, length);
        if constexpr (Setter::kSignedUnprocessedIds)
            m_call.event().Error(m_tag, "Has received an unprocessed element type [%d-%s]", static_cast<int>(id),
                                 getMessageName(static_cast<ItemId>(id)));
        else
            m_call.event().Error(m_tag, "Has received an unprocessed element type [%u-%s]", id,
                                 getMessageName(static_cast<ItemId>(id)));
        return true;
    }
};
