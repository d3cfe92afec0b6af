// The lookups of the mailbox-archiving screens: the target mailboxes of a
// client's archiver instance, the clients of the Exchange archiver and of a
// mailbox search domain, the add-in context of a mailbox user and the
// Exchange versions the console may offer.

#include "Db/Proc/GetMailboxAppIdsForAddin.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/MailAgentPages.h"
#include "catalogue/messages/Entity.h"
#include "db/wrappers/SprocWrapper.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "framework/AgentVersionText.h"
#include "framework/GenericRespAnswers.h"
#include "framework/LegacyFrame.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/stores/ServerInterfaceDB.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"

#include <cstring>
#include <list>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kTargetTag = "EvAppMgr::onMsgGetTargetMailBoxes";
constexpr const char* kAddInTag = "long int EvAppMgr::onGetMailboxAddInContext(MessageInfo*, std::string&)";
constexpr unsigned long kLocalHalvorn = 2;
constexpr size_t kDomainOffset = 8;

struct MsgGetMBSearchInfo {
    uint32_t requestValue[2];
};

constexpr auto kTargetMailBoxes = LegacyFrame<NoRecord>::tagged(kTargetTag).checksSession();
constexpr auto kArchiverClients = LegacyFrame<NoRecord>::tagged("EvAppMgr::onMsgGetExchangeArchiverClients")
                                      .replies(ReplyCode::ExchangeArchiverClients)
                                      .checksSession();
constexpr auto kSearchInfo = LegacyFrame<MsgGetMBSearchInfo>::tagged("EvAppMgr::onMsgGetMBSearchInfo")
                                 .replies(ReplyCode::MailboxSearchInfo)
                                 .checksSession();
constexpr auto kAddInContext = XmlFrame::generic(kAddInTag);
constexpr auto kExchangeVersions = XmlFrame::generic("EvAppMgr::onGetExchangeVersionsReq");

constexpr unsigned long kExchangeVersionCodes[] = {10, 12, 14, 15, 16, 19};

uint32_t firstWord(const char* data, unsigned int length) {
    uint32_t value = 0;
    std::memcpy(&value, data, std::min<size_t>(length, sizeof value));
    return value;
}

// One entry of a client list: client, agent, instance and backup set.
void sendEntity(LegacyItems& items, uint32_t client, const std::string& name, uint32_t appType, uint32_t instance,
                uint32_t backupSet) {
    items.addRecord(Item::ClientEntry, client, name);
    items.addRecord(Item::AgentEntry, appType, "");
    items.addRecord(Item::InstanceEntry, instance, "");
    items.addRecord(Item::BackupSetEntry, backupSet, "");
}

void sendTargetMailboxes(LegacyItems& items, unsigned long clientId, unsigned long appType) {
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (int rc = ClientApplicationList::getInstanceList(ids, names, kLocalHalvorn, clientId, appType, nullptr, 1)) {
        EvDebug::Error(kTargetTag, "failed to get ExchangeArchiver instance for client %d with error %d.",
                       static_cast<int>(clientId), rc);
        return;
    }
    if (ids.empty()) {
        EvDebug::Error(kTargetTag, "No ExchangeArchiver instance found for client %d.", static_cast<int>(clientId));
        return;
    }
    if (ids.size() > 1)
        EvDebug::Error(kTargetTag, "More than one ExchangeArchiver instances found for client %d. Pick the first one.",
                       static_cast<int>(clientId));
    std::list<std::string> mailboxes;
    if (int rc = MsXchgArchiverInstance(ids.front()).getTargetMailboxs(mailboxes)) {
        EvDebug::Error(kTargetTag, "failed to get target mailbox for client [%lu] instance [%lu] with error [%d].",
                       clientId, ids.front(), rc);
        return;
    }
    for (const std::string& mailbox : mailboxes) items.addText(Item::ExchangeMailboxName, mailbox);
}

}  // namespace

void EntityLookupHandlers::onMsgGetTargetMailBoxes(MessageInfo* info) {
    runLegacyFrame(*this, kTargetMailBoxes, info, [&](LegacyCall& call, const NoRecord&) -> long {
        unsigned long clientId = 0, appType = 0;
        unsigned int id = 0, length = 0;
        for (char* data = call.firstItem(&id, &length); data; data = call.nextItem(&id, &length)) {
            switch (static_cast<ItemId>(id)) {
            case Item::SourceClient: clientId = firstWord(data, length); break;
            case Item::AgentEntry: appType = firstWord(data, length); break;
            case Item::InstanceEntry:
            case Item::RestoreOptions: break;
            case Item::End:
                call.sendReply(ReplyCode::RestoreClientList,
                               [&](LegacyItems& items) { sendTargetMailboxes(items, clientId, appType); });
                break;
            default: EvDebug::Error(kTargetTag, "unknown type [%d]", static_cast<int>(id));
            }
        }
        return 0;
    });
}

void EntityLookupHandlers::onMsgGetExchangeArchiverClients(MessageInfo* info) {
    runLegacyFrame(*this, kArchiverClients, info, [&](LegacyCall& call, const NoRecord&) -> long {
        call.event().setLocaleId(call.requestValue());
        std::list<unsigned long> clients, types, instances, backupSets;
        std::list<std::string> names;
        std::string text;
        EvCallerFacts facts(nullptr, call.userId());
        bool all = false;
        std::vector<long long> inView;
        int rc = ServerInterfaceDB().getExchangeArchiveClients(call.userId(), clients, names, types, instances,
                                                               backupSets, text, nullptr);
        if (rc == 0) rc = static_cast<int>(facts.readAll(&text));
        if (rc == 0) rc = static_cast<int>(evClientsInView(facts, &all, &inView, &text));
        if (rc != 0) {
            EvDebug::Error(call.tag(), "Error getExchangeArchiveClients [%d]", rc);
            call.fail(Msg::HalvornInformationNotRead);
            return 0;
        }
        const std::set<long long> visible(inView.begin(), inView.end());
        auto name = names.begin();
        auto type = types.begin();
        auto instance = instances.begin();
        auto backupSet = backupSets.begin();
        for (unsigned long client : clients) {
            const auto closing = static_cast<uint32_t>(*backupSet);
            if (all || visible.count(static_cast<long long>(client))) {
                sendEntity(call.items(), static_cast<uint32_t>(client), *name, static_cast<uint32_t>(*type),
                           static_cast<uint32_t>(*instance), closing);
                call.items().addEnd(closing);
            }
            ++name, ++type, ++instance, ++backupSet;
        }
        return 0;
    });
}

void EntityLookupHandlers::onMsgGetMBSearchInfo(MessageInfo* info) {
    runLegacyFrame(*this, kSearchInfo, info, [&](LegacyCall& call, const MsgGetMBSearchInfo&) -> long {
        call.event().setLocaleId(call.requestValue());
        const size_t available = info->bodyLength > kDomainOffset ? info->bodyLength - kDomainOffset : 0;
        const char* text = reinterpret_cast<const char*>(info->body + kDomainOffset);
        const std::string domain(text, strnlen(text, available));
        std::list<unsigned long> clients, types, instances, backupSets;
        std::list<std::string> names, instanceNames;
        if (int rc = ClientApplicationList::getExDMClientDomainList(domain, clients, types, instances, backupSets,
                                                                    names, instanceNames, nullptr, 1)) {
            EvDebug::Error(call.tag(), "Error [%d] returned from getExDMClientDomainList.", rc);
            call.fail(Msg::HalvornInformationNotRead);
            return 0;
        }
        auto name = names.begin();
        auto type = types.begin();
        auto instance = instances.begin();
        auto backupSet = backupSets.begin();
        for (unsigned long client : clients) {
            const std::string clientName = *name++;
            sendEntity(call.items(), static_cast<uint32_t>(client), clientName, static_cast<uint32_t>(*type++),
                       static_cast<uint32_t>(*instance++), static_cast<uint32_t>(*backupSet++));
            call.items().addText(Item::ExchangeMailboxName, clientName);
            call.items().addEnd(firstWord(clientName.data(), static_cast<unsigned int>(clientName.size())));
        }
        return 0;
    });
}

long EntityLookupHandlers::onGetMailboxAddInContext(MessageInfo* info, std::string& xml) {
    long result = 0;
    runXmlFrame(kAddInContext, info, xml, nullptr, [&](XmlCall& call) -> long {
        SprocWrapper<GetMailboxAppIdsForAddin, GetMailboxAppIdsForAddin_t> procedure(kAddInTag, nullptr);
        const std::string request = call.xml;
        procedure.getCursor()->setValues(request.c_str(), static_cast<int>(call.userId));
        std::string document;
        result = procedure.getXMLFromCursor(document, nullptr, true, true);
        if (result == 0)
            call.xml = document;
        else
            call.xml = classNamedGenericResp("KZGui::GenericResp", 0, procedure.getErrorString());
        return 0;
    });
    info->callerFlag = 1;
    return result;
}

void EntityLookupHandlers::onGetExchangeVersionsReq(MessageInfo* info, std::string& xml) {
    runXmlFrame(kExchangeVersions, info, xml, nullptr, [&](XmlCall& call) -> long {
        EVGui::GetExchangeVersionsResp response;
        std::vector<EVGui::ExchangeVersion> versions;
        for (unsigned long code : kExchangeVersionCodes) {
            EVGui::ExchangeVersion version;
            version.setint64(static_cast<int64_t>(code), 1, 1);
            version.setstring(GetExchangeVersionStr(code), 2, 2);
            versions.push_back(version);
        }
        response.setlistobject(versions, 1, 1);
        return call.respond(response);
    });
}
