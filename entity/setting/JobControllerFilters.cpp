// Saved filters of the console's job controller: a request carries one or
// more filters, each ended by its end item, and each is added, deleted or
// updated with a status answer and an alert of its own.

#include "catalogue/items/JobControllerFilters.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/ItemValues.h"
#include "entity/setting/SavedFilterRights.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/stores/ServerInterfaceDB.h"
#include "platform/event/EvAlertEx.h"

#include <list>
#include <string>

namespace {

constexpr auto kSetJobControllerFilters = LegacyFrame<NoRecord>::tagged("onMsgSetJobControllerFilters").checksSession();

constexpr unsigned long kCopyBufferSize = 8208;
constexpr unsigned long kAdded = 0x530000A8, kUpdated = 0x530000A9, kDeleted = 0x530000AA;

enum Operation { Add = 1, Delete = 2, Update = 3 };

// Results of a one-row read: no row, and more than one.
constexpr int kNoRow = 100, kManyRows = 1004;

class JobControllerFilterChanges {
public:
    explicit JobControllerFilterChanges(LegacyCall& call)
        : m_call(call), m_tag(call.tag()), m_user(static_cast<int>(call.userId())), m_userName(call.userName()) {
        m_filter.values[1] = m_user;
        m_alert.setCondition(kFilterChangeCondition);
        m_alert.setWhomId(static_cast<long>(call.userId()), nullptr);
        m_alert.setAlert(kFilterChangeAlertId, nullptr);
    }

    // Walks the items, performing each filter at its end item, until the
    // items end or a filter's failure has ended the request.
    void apply() {
        unsigned id = 0, length = 0;
        for (char* item = m_call.firstItem(&id, &length, kCopyBufferSize); item; item = m_call.nextItem(&id, &length)) {
            if (id == itemId(Item::Operation)) {
                m_operation = static_cast<int>(itemNumber(item, length));
            } else if (id == itemId(Item::JobControllerFilter)) {
                m_filter.values[0] = m_operation == Add ? 0 : itemNumber(item, length);
                m_filter.text1 = itemTextAfterNumber(item, length);
            } else if (id == itemId(Item::JobControllerFilterNumber)) {
                m_filter.values[2] = itemNumber(item, length);
            } else if (id == itemId(Item::JobControllerFilterText)) {
                m_filter.text2 += itemText(item, length);
            } else if (id == itemId(Item::JobControllerFilterFlag)) {
                m_filter.values[3] = itemNumber(item, length);
            } else if (id == itemId(Item::End)) {
                if (!perform()) return;
                announce();
                // The next filter's text starts anew.
                m_filter.text2.clear();
            }
        }
    }

private:
    const char* name() const { return m_filter.text1.c_str(); }
    int filterId() const { return static_cast<int>(m_filter.values[0]); }

    // False when the filter's failure ended the request.
    bool perform() {
        switch (m_operation) {
        case Add: return add();
        case Delete: return remove();
        case Update: return update();
        default: return true;
        }
    }

    bool add() {
        if (nameTaken(Msg::JobControllerFilterNotAdded)) return false;
        m_call.event().DebugLvl(m_tag, 7, "Adding job controller filter [%s]", name());
        if (!store()) {
            m_call.event() << m_filter.text1 << m_userName;
            return refuse(Msg::JobControllerFilterNotAdded);
        }
        std::list<JobCtrlFilterInfo> stored;
        std::string text;
        int64_t id = 0;
        if (m_store.getJobCtrlFilterlList(stored, text, nullptr) == 0)
            for (const JobCtrlFilterInfo& filter : stored)
                if (filter.values[1] == m_filter.values[1] && filter.text1 == m_filter.text1) id = filter.values[0];
        if (id != 0)
            m_call.event().DebugLvl(m_tag, 7, "Added job controller filter [%s] = [%lu]", name(),
                                    static_cast<unsigned long>(id));
        else
            m_call.event().DebugLvl(m_tag, 7, "Unable to locate id for job controller filter [%s]", name());
        m_call.answerStatus(static_cast<unsigned long>(id), "");
        comment(kAdded);
        return true;
    }

    // The new filter and its creator, both or neither.
    bool store() {
        FrameTransaction& tran = m_call.transaction();
        const TransactionScope scope(tran);
        std::string text;
        if (tran.startOwned(&text)) return false;
        int newId = 0;
        if (int code = m_store.setJobCtrlFilter(m_filter, text, newId, tran)) {
            m_call.event().Error(m_tag, "Error [%d] returned from setJobCtrlFilter.", code);
            return false;
        }
        return recordFilterCreator(tran, m_tag, m_user, newId, text) == 0 && tran.commitOwned(&text) == 0;
    }

    bool remove() {
        if (!mayChange()) return false;
        m_call.event().DebugLvl(m_tag, 7, "Deleting job controller filter [%d]", filterId());
        std::string text;
        if (int code = m_store.removeJobCtrlFilterlList({m_filter}, text, nullptr)) {
            m_call.event().Error(m_tag, "ErrorCode [%d] returned from removeJobCtrlFilterlList.", code);
            m_call.event() << m_filter.text1 << m_userName;
            return refuse(Msg::JobControllerFilterNotDeleted);
        }
        m_call.answerStatus(1, "");
        comment(kDeleted);
        return true;
    }

    bool update() {
        if (filterId() == 0) {
            m_call.event().Error(m_tag, "No filter id to update job controller filter [%s].", name());
            return refuse(Msg::JobControllerFilterNotUpdated);
        }
        if (!mayChange() || nameTaken(Msg::JobControllerFilterNotUpdated)) return false;
        m_call.event().DebugLvl(m_tag, 7, "Updating job controller filter [%d]", filterId());
        std::string text;
        int storedId = 0;
        if (int code = m_store.setJobCtrlFilter(m_filter, text, storedId, nullptr)) {
            m_call.event().Error(m_tag, "ErrorCode [%d] returned from setJobCtrlFilter.", code);
            return refuse(Msg::JobControllerFilterNotUpdated);
        }
        m_call.answerStatus(1, "");
        comment(kUpdated);
        return true;
    }

    // Another filter of the caller under this name and flag: refused. A check
    // that cannot be read refuses the filter with `unchecked`.
    bool nameTaken(unsigned long unchecked) {
        int64_t sameName = 0;
        const int found =
            findFilterByName(nullptr, m_filter.text1, static_cast<int>(m_filter.values[3]), m_user, sameName);
        if (found != 0 && found != kNoRow && found != kManyRows) {
            m_call.event().Error(m_tag, "Error [%d] checking the name of job controller filter [%s].", found, name());
            // The add's text names the filter and its user; the update's names none.
            m_call.event() << m_filter.text1 << m_userName;
            refuse(unchecked);
            return true;
        }
        if (found != 0 || sameName == m_filter.values[0]) return false;
        m_call.event().Error(m_tag, "Duplicate filter name [%s].", name());
        refuse(Msg::FilterNameExists);
        return true;
    }

    // The Halvorn's administrator or the filter's creator may change it.
    bool mayChange() {
        const long refusal =
            filterChangeRefusal(nullptr, static_cast<int>(m_call.event().getLocaleId()), m_user, filterId());
        if (refusal == 0) return true;
        m_call.event().Error(m_tag, "User [%d] may not change job controller filter [%d].", m_user, filterId());
        return refuse(static_cast<unsigned long>(refusal));
    }

    // Answers the failure with the localized text of `messageId`; the request ends.
    bool refuse(unsigned long messageId) {
        m_call.answerStatus(0, m_call.event().evPrintf(messageId));
        return false;
    }

    void comment(unsigned long messageId) {
        m_alert.SetComments(messageId);
        m_alert << m_filter.text1 << m_userName;
    }

    // The alert of the filter just performed, with its comments only.
    void announce() {
        if (!m_alert.getMsgString().empty())
            m_alert.setComment(m_alert.getMsgString());
        else if (m_alert.getEventMsgCount() == 0)
            return;
        m_alert.sendAlert(0, 0, 0);
        m_alert.ClearEventMsgList();
    }

    LegacyCall& m_call;
    const char* m_tag;
    const int m_user;
    const std::string m_userName;
    int m_operation = 0;
    JobCtrlFilterInfo m_filter;
    EvAlertEx m_alert;
    ServerInterfaceDB m_store;
};

}  // namespace

void EntitySettingHandlers::onMsgSetJobControllerFilters(MessageInfo* request) {
    runLegacyFrame(*this, kSetJobControllerFilters, request, [&](LegacyCall& call, const NoRecord&) {
        JobControllerFilterChanges(call).apply();
        return 0L;
    });
}
