// One family of legacy requests, each setting one list of texts: the storage
// groups and directory groups of the subclients of an Exchange backup set,
// the wildcard expressions of one Exchange subclient, the target mailboxes
// of an archiver instance and the content-index search criteria of an agent.
// A header names the entity and passes the rights check, value items fill
// the list, and the list is stored after the walk or at each end item. The
// answer is success, or the first list that could not be stored.

#include "catalogue/items/Common.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/MailAgentPages.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/LegacyFrame.h"
#include "framework/RightsChecks.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/ApplicationRows.h"
#include "platform/event/EvAlertEx.h"
#include "platform/security/EvSecurityCheck.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr long kHalvorn = 2, kAlertId = 3020, kAlertCondition = 7;

// When the collected list is stored, which also says the request's header.
enum class Store {
    EverySubclient,    // after the walk, on every subclient of the header's backup set
    CurrentSubclient,  // at each end item, on the subclient of the last value item
    Instance,          // at each end item, on the header's archiver instance
    AgentType,         // at each end item, on the agent of items 4003 and 4004
};

using SubclientStore = int (MsExchangeSubclient::*)(const std::list<std::string>&, void*);

struct ListSetter {
    const LegacyFrame<NoRecord>& frame;
    const char* operation;  // the rights check's name, and the list's in a failure
    ItemId value;
    Store store;
    SubclientStore subclientStore = nullptr;
    const char* noSubclientsLine = nullptr;
};

constexpr auto kStorageGroupsFrame =
    LegacyFrame<NoRecord>::tagged("onMsgSetXmbStorageGroupsForSubclients").checksSession();
constexpr auto kDirectoryGroupsFrame =
    LegacyFrame<NoRecord>::tagged("onMsgSetXmbADgroupsForSubclients").checksSession();
constexpr auto kWildcardsFrame = LegacyFrame<NoRecord>::tagged("onMsgSetXmbWildcardsForSubclients").checksSession();
constexpr auto kTargetMailboxesFrame = LegacyFrame<NoRecord>::tagged("onMsgSetTargetMailboxes").checksSession();
constexpr auto kSearchCriteriaFrame =
    LegacyFrame<NoRecord>::tagged("onMsgSetContentIndexSearchCriteria").checksSession();

constexpr ListSetter kStorageGroups{
    kStorageGroupsFrame,
    "Exchange Storage Groups",
    Item::MailboxStoreName,
    Store::EverySubclient,
    &MsExchangeSubclient::setStoreAssociations,
    "Failed to get list of subclients for setting store associations. halvorn=%d client=%d appType=%d instance=%d "
    "backupSet=%d."};
constexpr ListSetter kDirectoryGroups{
    kDirectoryGroupsFrame,
    "Exchange Active Directory Groups",
    Item::SubclientDirectoryGroup,
    Store::EverySubclient,
    &MsExchangeSubclient::setActiveDirectoryAssociations,
    "Failed to get list of subclients for setting Active Directory associations. halvorn=%d client=%d appType=%d "
    "instance=%d backupSet=%d."};
constexpr ListSetter kWildcards{kWildcardsFrame, "Exchange Wildcards", Item::SubclientWildcard, Store::CurrentSubclient,
                                &MsExchangeSubclient::SetWilcardExpAssociation};
constexpr ListSetter kTargetMailboxes{kTargetMailboxesFrame, "Target Mailboxes", Item::ExchangeMailboxName,
                                      Store::Instance};
constexpr ListSetter kSearchCriteria{kSearchCriteriaFrame, "search criteria", Item::SearchCriterion, Store::AgentType};

// Items 6996 and 6999: 32-bit numbers, the first five alike.
struct EntityHeader {
    uint32_t halvornId, clientId, appType, instanceId, backupSetId, subclientId;
};
constexpr size_t kInstanceHeaderSize = 5 * sizeof(uint32_t);

class ListRequest {
public:
    ListRequest(LegacyCall& call, const ListSetter& setter)
        : m_call(call), m_event(call.event()), m_setter(setter), m_security(call.requestValue()) {
        m_alert.setAlert(kAlertId, nullptr);
        m_alert.setCondition(kAlertCondition);
        m_alert.setWhomId(static_cast<long>(call.userId()), nullptr);
        if (setter.store == Store::Instance) m_alert.setHalvornId(kHalvorn, nullptr);
    }

    void run() {
        unsigned id = 0, length = 0;
        for (char* item = m_call.firstItem(&id, &length); item; item = m_call.nextItem(&id, &length)) {
            m_value = item;
            m_length = length;
            if (!apply(id)) return;  // refused and answered
        }
        if (m_setter.store == Store::EverySubclient && m_haveHeader && !m_texts.empty()) storeOnEverySubclient();
        m_call.answerStatus(m_failure.empty() ? 1 : 0, m_failure);
    }

private:
    const char* tag() const { return m_setter.frame.tag; }

    // False when the request was refused and answered.
    bool apply(uint32_t id) {
        const ItemId header = m_setter.store == Store::Instance ? Item::InstanceHeader : Item::AppIdentity;
        if (m_setter.store != Store::AgentType && id == itemId(header)) return takeHeader();
        if (m_setter.store == Store::AgentType && id == itemId(Item::SubclientClient))
            m_header.clientId = number(0);
        else if (m_setter.store == Store::AgentType && id == itemId(Item::SubclientAppType))
            m_header.appType = number(0);
        else if (id == itemId(m_setter.value))
            takeValue();
        else if (id == itemId(Item::End))
            return endItem();
        return true;
    }

    uint32_t number(size_t offset) const {
        uint32_t value = 0;
        if (m_length > offset) std::memcpy(&value, m_value + offset, std::min<size_t>(m_length - offset, sizeof value));
        return value;
    }
    std::string text(size_t offset) const {
        if (m_length <= offset) return {};
        return std::string(m_value + offset, strnlen(m_value + offset, m_length - offset));
    }

    bool takeHeader() {
        m_header = EntityHeader{};
        const size_t size = m_setter.store == Store::Instance ? kInstanceHeaderSize : sizeof m_header;
        std::memcpy(&m_header, m_value, std::min<size_t>(m_length, size));
        if (m_setter.store == Store::Instance) {
            m_header.halvornId = kHalvorn;
            m_header.backupSetId = 0;  // the selector flag
        }
        if (m_setter.store == Store::CurrentSubclient) {
            if (m_header.halvornId == 0) {
                m_event.Debug(tag(), "Received AppID Item with halvornID = 0. Default 2 assumed");
                m_header.halvornId = kHalvorn;
            }
            m_currentSubclient = 0;
        }
        m_alert.setClientId(m_header.clientId, nullptr);
        m_alert.setappTypeId(m_header.appType, nullptr);
        m_alert.setInstanceId(m_header.instanceId, nullptr);
        if (m_setter.store != Store::Instance) {
            m_alert.setHalvornId(m_header.halvornId, nullptr);
            m_alert.setBackupsetId(m_header.backupSetId, nullptr);
            m_alert.setSubClientId(m_header.subclientId, nullptr);
        }
        m_haveHeader = true;
        return appTypeSetSecurityCheck(m_call.info(), &m_alert, tag(), m_setter.operation, nullptr) == 1;
    }

    void takeValue() {
        if (!m_setter.subclientStore) {
            m_texts.push_back(text(0));
            return;
        }
        m_subclients.push_back(number(0));
        m_texts.push_back(text(sizeof(uint32_t)));
        if (m_setter.store == Store::CurrentSubclient) m_currentSubclient = m_subclients.back();
    }

    bool endItem() {
        switch (m_setter.store) {
        case Store::EverySubclient: return true;
        case Store::CurrentSubclient:
            if (m_currentSubclient != 0 && storeOnSubclient(m_currentSubclient, m_texts)) m_texts.clear();
            return true;
        case Store::Instance:
            if (m_header.instanceId != 0 && storeOnInstance()) m_texts.clear();
            return true;
        case Store::AgentType: return searchCriteria();
        }
        return true;
    }

    // Every subclient of the backup set gets the texts named for it, an
    // empty list when none; texts for other subclients are dropped.
    void storeOnEverySubclient() {
        std::list<unsigned long> ids;
        std::list<std::string> names;
        ClientApplicationList::getSubclientList(ids, names, m_header.appType, m_header.backupSetId, nullptr, 1);
        if (ids.empty())
            m_event.Error(tag(), m_setter.noSubclientsLine, static_cast<int>(m_header.halvornId),
                          static_cast<int>(m_header.clientId), static_cast<int>(m_header.appType),
                          static_cast<int>(m_header.instanceId), static_cast<int>(m_header.backupSetId));
        for (unsigned long subclientId : ids) {
            std::list<std::string> own;
            auto named = m_subclients.begin();
            for (const std::string& text : m_texts)
                if (*named++ == subclientId) own.push_back(text);
            storeOnSubclient(subclientId, own);
        }
        m_texts.clear();
        m_subclients.clear();
    }

    // The subclient resolved under the header's client, agent, instance and
    // backup set; true when its list was stored.
    bool storeOnSubclient(unsigned long subclientId, const std::list<std::string>& texts) {
        ApplicationId identity(m_header.halvornId, m_header.clientId, m_header.appType, m_header.instanceId,
                               m_header.backupSetId, subclientId);
        if (identity.getApplicationId() != 0) {
            m_event.Error(tag(),
                          "Failed to create symbolic application Id halvorn=%d client=%d appType=%d instance=%d "
                          "backupSet=%d subClient=%lu.",
                          static_cast<int>(m_header.halvornId), static_cast<int>(m_header.clientId),
                          static_cast<int>(m_header.appType), static_cast<int>(m_header.instanceId),
                          static_cast<int>(m_header.backupSetId), subclientId);
            return notStored();
        }
        auto* subclient = dynamic_cast<MsExchangeSubclient*>(identity.getSubclient());
        if (!subclient || subclient->lookup() != 0) {
            m_event.Error(tag(), "Subclient configuration lookup failed.");
            return notStored();
        }
        if (int rc = (subclient->*m_setter.subclientStore)(texts, nullptr)) {
            m_event.Error(tag(), "Error [%d] storing the %s of subclient [%lu]", rc, m_setter.operation, subclientId);
            notStored();
        }
        return true;
    }

    // The instance must be one of the checked client's agent.
    bool storeOnInstance() {
        bool ofAgent = false;
        std::string error;
        if (ApplicationRows::isInstanceOfAgent(m_header.clientId, m_header.appType, m_header.instanceId, ofAgent,
                                               nullptr, &error) ||
            !ofAgent) {
            m_event.Error(tag(), "Instance [%u] is not an instance of agent [%u] of client [%u] %s",
                          m_header.instanceId, m_header.appType, m_header.clientId, error.c_str());
            return notStored();
        }
        if (int rc = MsXchgArchiverInstance(m_header.instanceId).setTargetMailboxs(m_texts)) {
            m_event.Error(tag(), "Error [%d] returned from setTargetMailboxs.", rc);
            return notStored();
        }
        return true;
    }

    // Search criteria change the agent: a refusal is answered and ends the request.
    bool searchCriteria() {
        if (m_security.canManageApplication(m_call.userId(), kHalvorn, m_header.clientId, m_header.appType, 0, 0, 0) !=
            1) {
            const std::string refusal = m_security.getResponseString();
            m_event.Error(tag(), "%s", refusal.c_str());
            m_call.answerStatus(0, refusal);
            return false;
        }
        KZApplicationType agent(m_header.clientId, m_header.appType);
        int rc = agent.SetSearchString(EntityAccess::joinedLines(m_texts));
        if (rc == 0) rc = agent.update();
        if (rc != 0) {
            m_event.Error(tag(), "Error [%d] returned from SetSearchString.", rc);
            notStored();
            return true;
        }
        m_texts.clear();
        return true;
    }

    // The first failure is the answer; returns false.
    bool notStored() {
        if (m_failure.empty()) {
            m_event << m_setter.operation;
            m_failure = m_event.evPrintf(Msg::EntityNotStored);
        }
        return false;
    }

    LegacyCall& m_call;
    EvEvent& m_event;
    const ListSetter& m_setter;
    EvSecurityCheck m_security;
    EvAlertEx m_alert;
    const char* m_value = nullptr;
    unsigned m_length = 0;
    EntityHeader m_header{};
    bool m_haveHeader = false;
    unsigned long m_currentSubclient = 0;
    std::list<std::string> m_texts;
    std::vector<unsigned long> m_subclients;
    std::string m_failure;
};

void runListSetter(EntitySettingHandlers& manager, const ListSetter& setter, MessageInfo* info) {
    runLegacyFrame(manager, setter.frame, info, [&](LegacyCall& call, const NoRecord&) {
        ListRequest(call, setter).run();
        return 0L;
    });
}

}  // namespace

void EntitySettingHandlers::onMsgSetXmbStorageGroupsForSubclients(MessageInfo* info) {
    runListSetter(*this, kStorageGroups, info);
}

void EntitySettingHandlers::onMsgSetXmbADgroupsForSubclients(MessageInfo* info) {
    runListSetter(*this, kDirectoryGroups, info);
}

void EntitySettingHandlers::onMsgSetXmbWildcardsForSubclients(MessageInfo* info) {
    runListSetter(*this, kWildcards, info);
}

void EntitySettingHandlers::onMsgSetTargetMailboxes(MessageInfo* info) { runListSetter(*this, kTargetMailboxes, info); }

void EntitySettingHandlers::onMsgSetContentIndexSearchCriteria(MessageInfo* info) {
    runListSetter(*this, kSearchCriteria, info);
}
