#include "catalogue/AppType.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstancePages.h"
#include "entity/setting/AppTypeItemSupport.h"
#include "entity/setting/AppTypeItems.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/LegacyFrame.h"
#include "framework/RightsChecks.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvExternal.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr auto kSetAppTypeProperties = LegacyFrame<NoRecord>::tagged(AppTypeRequest::kTag).checksSession();
constexpr const char* kTag = AppTypeRequest::kTag;

constexpr long kAgentChangeAlert = 3020, kAgentTypeChangeAlert = 3021, kChangeCondition = 7;
constexpr int kAgentChangeOperation = 0x54000112;
constexpr uint32_t kClientParam = 0x550000CA, kAgentTypeParam = 0x550000CE;

using R = AppTypeRequest;

void setAlertEntity(R& r) {
    r.alert.setHalvornId(static_cast<long>(r.halvornId), nullptr);
    r.alert.setClientId(static_cast<long>(r.clientId), nullptr);
    r.alert.setappTypeId(static_cast<long>(r.appType), nullptr);
    if (r.appType > 0) r.alert.setAlert(kAgentTypeChangeAlert, nullptr);
}

// Empties the profile documents and default views of each instance of a
// document agent: the request's items give them anew. A list that cannot be
// emptied fails the header.
ItemEnd clearDocumentLists(R& r) {
    for (unsigned long id : r.documentInstances) {
        LotusNotesDocInstance instance(id);
        BackupContent names;
        if (int rc = instance.getProfileDocumentNames(names, nullptr)) {
            r.event.Error(kTag, "Error [%d] returned from getProfileDocumentNames.", rc);
            return ItemEnd::Next;
        }
        instance.removeFromProfileDocumentNames(names, nullptr);
        BackupContent views;
        if (int rc = instance.getDefaultViewNames(views, nullptr)) {
            r.event.Error(kTag, "Error [%d] returned from getDefaultViewNames.", rc);
            return ItemEnd::Next;
        }
        instance.removeFromDefaultViewNames(views, nullptr);
        if (int rc = instance.update(nullptr))
            return app_type_items::notStored(r, "Error [%d] returned from update.", rc);
    }
    return ItemEnd::Next;
}

// The header names the agent, binds its objects and checks the caller's rights.
ItemEnd header(R& r, bool documentListsGiven) {
    std::memset(r.header, 0, sizeof r.header);
    std::memcpy(r.header, r.value, std::min<size_t>(r.itemLength, sizeof r.header));
    r.halvornId = r.header[0];
    r.clientId = r.header[1];
    r.appType = r.header[2];
    r.named = true;
    r.fileSystem = ApplicationTypeFS(r.clientId, r.appType);
    if (AppTypeSet::exchangeLikeHeader(r.appType)) {
        std::list<unsigned long> ids;
        std::list<std::string> names;
        if (int rc = ClientApplicationList::getInstanceList(ids, names, r.halvornId, r.clientId, r.appType, nullptr, 1))
            r.event.Error(kTag, "Error getting instance [%d]", rc);
        else if (ids.size() != 1)
            r.event.Error(kTag, "More than one instance found [%ld]", static_cast<long>(ids.size()));
        if (ids.size() == 1) {
            r.exchangeInstance = ids.front();
            setAlertEntity(r);
            r.event.DebugLvl(kTag, 7, "instantiating MsExchangeMBoxInstance");
            r.exchange = MsExchangeMBoxInstance(r.exchangeInstance);
            r.exchange.lookup(nullptr);
            r.adServers.clear();
        }
    } else {
        r.clientOs = KZSimSystemOS(1).getClientOS(r.clientId);
        if (AppTypeSet::extendedPropertyAgents(r.appType)) {
            r.extended = ExtendedProperties(r.clientId, r.appType);
            r.tags.clear();
        }
        if (AppTypeSet::documentAgents(r.appType)) {
            std::list<std::string> names;
            if (int rc = ClientApplicationList::getInstanceList(r.documentInstances, names, r.halvornId, r.clientId,
                                                                r.appType, nullptr, 1)) {
                r.event.Error(kTag, "Error getting instance [%d]", rc);
                return r.endRequest(AppTypeEnding::Failed);
            }
            if (documentListsGiven && clearDocumentLists(r) == ItemEnd::Fail)
                return r.endRequest(AppTypeEnding::Failed);
        }
    }
    setAlertEntity(r);
    char name[256] = {};
    EvExternal names(0);
    r.auditContainer.SetMessageID(static_cast<int>(kClientParam), true);
    r.auditContainer << names.getClientName(static_cast<int>(r.clientId), name);
    r.audit.addGUIAuditParam(r.auditContainer, 0, 0, nullptr, nullptr);
    r.auditContainer.SetMessageID(static_cast<int>(kAgentTypeParam), true);
    r.auditContainer << names.getApplicationTypeName(static_cast<int>(r.appType), name);
    r.audit.addGUIAuditParam(r.auditContainer, 0, 0, nullptr, nullptr);
    if (appTypeSetSecurityCheck(r.request, &r.alert, kTag, "Application Properties", nullptr) != 1)
        return r.endRequest(AppTypeEnding::Answered);
    return ItemEnd::Next;
}

bool isSelector(uint32_t id) {
    return id == itemId(Item::AgentTypeSelector9) || id == itemId(Item::AgentTypeSelector8);
}

class AppTypePropertyRequest {
public:
    AppTypePropertyRequest(EntitySettingHandlers& manager, LegacyCall& call, EvSubClient& subclient)
        : m_request(manager, call, subclient) {
        R& r = m_request;
        r.alert.setAlert(kAgentChangeAlert, nullptr);
        r.alert.setCondition(kChangeCondition);
        r.alert.setWhomId(static_cast<long>(call.userId()), nullptr);
        r.audit.setGUIAuditOperation(kAgentChangeOperation, static_cast<int>(call.userId()));
    }

    // Reads the items the walk needs beforehand; false, answered, when an
    // item that changes the agent comes before the header names it.
    bool prescan() {
        R& r = m_request;
        unsigned id = 0, length = 0;
        bool named = false, resetSeen = false;
        for (char* item = r.call.firstItem(&id, &length); item; item = r.call.nextItem(&id, &length)) {
            if (id == itemId(Item::ResetArchiveGroup) && !resetSeen) {
                resetSeen = true;
                r.itemLength = length;
                r.value = item;
                r.resetArchiveGroup = r.number() != 0;
                r.event.DebugLvl(kTag, 3, "Recvd RESET_ARCHIVE_GROUP_ITEM [%d]", r.resetArchiveGroup ? 1 : 0);
            }
            if (id == itemId(Item::NotesViewName) || id == itemId(Item::ProfileDocumentName))
                m_documentListsGiven = true;
            if (id == itemId(Item::AppTypeHeader)) named = true;
            if (!named && findAppTypeItem(id) && !isSelector(id) && !isIgnoredAppTypeItem(id)) {
                r.call.answerStatus(0, "The agent property request must name its agent before it changes it.");
                return false;
            }
        }
        r.value = nullptr;
        return true;
    }

    // Walks the items, then applies what waits for after the last one.
    void walk() {
        R& r = m_request;
        r.event.DebugLvl(kTag, 7, "Has received [%d] elements.", static_cast<int>(r.request->itemCount()));
        unsigned id = 0, length = 0;
        for (char* item = r.call.firstItem(&id, &length); item; item = r.call.nextItem(&id, &length)) {
            r.itemId = id;
            r.itemLength = length;
            r.value = item;
            if (apply(id) == ItemEnd::Return) return;
        }
        applyAfterLastItem(r);
    }

    // The alert and the audit of what changed, and the request's result.
    long finish() {
        R& r = m_request;
        OPENSSL_cleanse(r.directoryPassword.data(), r.directoryPassword.size());
        if (r.ending == AppTypeEnding::Failed) return 0;
        if (r.ending == AppTypeEnding::Answered) return 100;
        if (r.alert.getEventMsgCount() != 0) {
            r.alert.sendAlert(0, 0, 0);
            r.audit.guiAudit(0);
        }
        if (r.ending == AppTypeEnding::FailedAfterChanges) return 0;
        return r.ending == AppTypeEnding::Closing ? 100 : r.result;
    }

private:
    ItemEnd apply(uint32_t id) {
        R& r = m_request;
        if (id == itemId(Item::AppTypeHeader)) return header(r, m_documentListsGiven);
        if (id == itemId(Item::End)) return applyEndItem(r);
        const AppTypeItem* row = findAppTypeItem(id);
        if (!row) {
            r.event.Error(kTag, "Has received an unprocessed element type [%d-%s]", static_cast<int>(id),
                          getMessageName(static_cast<int>(id)));
            return ItemEnd::Next;
        }
        const unsigned long before = r.appType;
        const long comments = r.alert.getEventMsgCount();
        const size_t parameters = r.audit.numParam();
        ItemEnd end = row->writer->apply(r);
        if (end == ItemEnd::Fail)
            r.staged = nullptr;  // a failed item stores nothing more
        else if (!r.writeStaged())
            end = ItemEnd::Fail;
        if (end == ItemEnd::Fail || r.stagedNotWritten) {
            // The item's changes were not stored: its records go.
            r.alert.keepComments(comments);
            r.audit.keepParams(parameters);
            return r.endRequest(AppTypeEnding::FailedAfterChanges);
        }
        if (end == ItemEnd::Return) return end;
        // A selector names another agent: the caller's rights are checked for it.
        if (r.named && r.appType != before && isSelector(id)) {
            r.alert.setappTypeId(static_cast<long>(r.appType), nullptr);
            if (appTypeSetSecurityCheck(r.request, &r.alert, kTag, "Application Properties", nullptr) != 1)
                return r.endRequest(AppTypeEnding::Answered);
        }
        return ItemEnd::Next;
    }

    R m_request;
    bool m_documentListsGiven = false;
};

}  // namespace

long EntitySettingHandlers::onMsgSetAppTypeProperties(void*, MessageInfo* const info, EvSubClient& subclient) {
    return runLegacyFrame(*this, kSetAppTypeProperties, info, [&](LegacyCall& call, const NoRecord&) -> long {
        AppTypePropertyRequest request(*this, call, subclient);
        if (!request.prescan()) return 100;
        request.walk();
        return request.finish();
    });
}
