// The server-group lists of the legacy protocol and of XML over
// AppGetServerList, and the clients by agent type over GetAppTypeGroups.

#include "Db/Proc/AppGetServerList.h"
#include "Db/Proc/GetAppTypeGroups.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ServerGroups.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/LegacyFrame.h"
#include "framework/RightsChecks.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "topology/IdListTexts.h"
#include "topology/TopologyHandlers.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr unsigned long kDefaultHalvorn = 2, kAllHalvorns = 9999;
constexpr int kLegacySelector = 30, kDefaultSelector = 1;
constexpr size_t kNameField = LegacyItems::kScratchSize - 4 - 1, kDescriptionField = LegacyItems::kScratchSize - 1;

// The list request: no items; three numbers where they would begin.
struct ServerGroupListRecord {
    uint32_t requestValue[2];
    uint32_t halvornId, entityLevel, operationCode;
};

void defaultHalvorn(ServerGroupListRecord& record) {
    if (record.halvornId == 0 || record.halvornId == kAllHalvorns) record.halvornId = kDefaultHalvorn;
}

constexpr auto kGetServerGroups = LegacyFrame<ServerGroupListRecord>::tagged("EvAppMgr::onMsgGetServerGroups")
                                      .replies(ReplyCode::ServerGroupList)
                                      .defaults(defaultHalvorn);
constexpr auto kLookupServerGroups =
    LegacyLookup<>::tagged("EvAppMgr::lookupServerGroups").replies(ReplyCode::ServerGroupList);

unsigned long localeOf(const MessageInfo* info) { return static_cast<unsigned long>(info->requestValue() >> 48); }

bool sessionOpenUnlessExempt(const MessageInfo* info, const char* tag) {
    return info->messageType == MessageInfo::kNoBrowserSessionType || browserSessionOpen(info, tag);
}

// The XML lists: a request that does not decode is answered by the generic
// response of its set.
constexpr auto kGetServerGroupsXml =
    XmlFrame::ownCode("EvAppMgr::onMsgGetServerGroups", encodeCodeAnswer<App::GenericResp>).checksSession();
constexpr auto kClientsPerAgentType =
    XmlFrame::ownCode("EvAppMgr::onMsgGetClientsListPerAgentType", encodeCodeAnswer<EVGui::GenericResp>)
        .checksSession(XmlSession::EveryType);

// The capability the request's level and operation ask for.
template <typename Request, typename Field>
unsigned long capabilityOf(TopologyHandlers& manager, const Request& request, Field level, Field operation) {
    unsigned long capability = 0;
    GetCapabilityBits(static_cast<unsigned long>(request.getint64(level)),
                      static_cast<unsigned long>(request.getint64(operation)), capability);
    return capability;
}

// A name longer than its record field is cut, with a line.
std::string fitted(const std::string& text, size_t field, const char* what, long groupId, const char* tag) {
    if (text.size() <= field) return text;
    EvDebug::Error(tag, "The %s of client group [%ld] is longer than %zu bytes; it is sent cut.", what, groupId, field);
    return std::string(utf8PrefixWithin(text, field));
}

// AppGetServerList through its wrapper, with the inputs its callers give.
class ServerListProcedure {
public:
    ServerListProcedure(const char* tag, unsigned long capability, unsigned long locale, unsigned long userId,
                        int selector, const std::string& groupIds)
        : m_procedure(tag, nullptr) {
        m_procedure.getCursor()->setValues(static_cast<long long>(capability), static_cast<int>(locale),
                                           static_cast<int>(userId), 0, selector, "", 0, groupIds.c_str());
    }
    // The document's text: 0, or the wrapper's code with its text.
    int text(std::string& xml, std::string& error) { return m_procedure.getXMLFromCursor(xml, &error, false, true); }
    // The document taken whole into `list` (`taken` true) when the procedure
    // hands it over, else its text in `xml`.
    int document(App::GetServerListResp& list, bool& taken, std::string& xml, std::string& error) {
        return m_procedure.getDocumentFromCursor(list, &taken, xml, &error, false, true);
    }

private:
    SprocWrapper<AppGetServerList, AppGetServerList_t> m_procedure;
};

}  // namespace

long TopologyHandlers::onMsgGetServerGroups(MessageInfo* info) {
    return runLegacyFrame(*this, kGetServerGroups, info, [&](LegacyCall&, const ServerGroupListRecord& record) {
        lookupServerGroups(info, record.halvornId, record.entityLevel, record.operationCode);
        return 0L;
    });
}

long TopologyHandlers::lookupServerGroups(MessageInfo* info, unsigned long, unsigned long entityLevel,
                                          unsigned long operationCode) {
    return runLegacyLookup(*this, kLookupServerGroups, info, [&](LegacyCall& call, const NoRecord&) -> long {
        const char* tag = kLookupServerGroups.tag;
        if (!sessionOpenUnlessExempt(info, tag)) return -1;
        unsigned long capability = 0;
        GetCapabilityBits(entityLevel, operationCode, capability);
        const unsigned long locale = localeOf(info), user = info->userId;
        // The procedure's document taken whole when it hands it over, else read from its text.
        App::GetServerListResp list;
        bool taken = false;
        std::string xml, error;
        ServerListProcedure procedure(tag, capability, locale, user, kLegacySelector, "");
        if (procedure.document(list, taken, xml, error) != 0) {
            EvDebug::Error(tag,
                           "Error getting client group list by XML for inputs: capability - [%lu], localeId - [%lu], "
                           "UserId - [%lu].",
                           capability, locale, user);
            return -1;
        }
        if (taken && EvDebug::writes(7)) placeDocument(list, xml, false, true);
        EvDebug::DebugLvl(tag, 7, "XML string for serverListResp object: [%s].", xml.c_str());
        if (!taken && list.unserialize(xml) != 0) {
            EvDebug::Error(tag,
                           "Error getting client group list. Failed to unserialize for GetServerListResp object XML "
                           "string: [%s].",
                           xml.c_str());
            return -1;
        }
        auto* groups = list.getlistobject<App::ServerGroup>(App::GetServerListRespFields::groups, true);
        if (groups->empty()) {
            EvDebug::DebugLvl(tag, 3,
                              "No server groups returned by AppManager:capability - [%lu], localeId - [%lu], UserId - "
                              "[%lu].",
                              capability, locale, user);
            return 0;
        }
        LegacyItems& items = call.items();
        uint32_t last = 0;
        for (App::ServerGroup& group : *groups) {
            namespace G = App::ServerGroupFields;
            last = static_cast<uint32_t>(group.getint64(G::id));
            const std::string name = group.getstring(G::name);
            EvDebug::DebugLvl(tag, 7, "Adding Server Group: id [%d], name [%s].", static_cast<int>(last), name.c_str());
            items.addRecord(Item::ServerGroupEntry, last, fitted(name, kNameField, "name", last, tag));
            items.addInt(Item::ActivityFlags, static_cast<uint32_t>(group.getint64(G::flags)));
            if (const auto* clients = group.getlistobject<App::Clients>(G::clients, false)) {
                for (const App::Clients& client : *clients) {
                    const uint32_t member[2] = {last,
                                                static_cast<uint32_t>(client.getint64(App::ClientsFields::clientId))};
                    items.addBytes(Item::ServerGroupMember, member, sizeof member);
                }
            }
            items.addText(Item::ServerGroupDescription, group.getstring(G::description));
            items.addEnd(last);
        }
        items.addEnd(last);
        return 0;
    });
}

long TopologyHandlers::lookupAllClientsInGroup(unsigned long halvornId, unsigned long groupId) {
    static const char* const kTag = "EvAppMgr::lookupAllClientsInGroup";
    std::list<unsigned long> ids;
    std::list<std::string> names;
    const int listed = ClientApplicationList::getClientList(ids, names, halvornId, groupId, nullptr, 4);
    if (listed != 0 && listed != 100) {
        EvDebug::DebugLvl(kTag, 7, "Error getting client list for the server group [%lu] halvornId [%lu]. Error [%s]",
                          groupId, halvornId, ("status " + std::to_string(listed)).c_str());
        return -1;
    }
    LegacyItems items(*this);
    for (unsigned long client : ids) {
        const uint32_t member[2] = {static_cast<uint32_t>(groupId), static_cast<uint32_t>(client)};
        items.addBytes(Item::ServerGroupMember, member, sizeof member);
    }
    KZClientGroup group(groupId);
    if (group.lookup(nullptr) != 0) {
        EvDebug::Error(kTag, "AppManager Failed to lookup the server group with id [%lu] in the database. Error [%s]",
                       groupId, group.getErrorString().c_str());
        return -1;
    }
    std::string description;
    group.getDescription(description, nullptr);
    items.addText(Item::ServerGroupDescription,
                  fitted(description, kDescriptionField, "description", static_cast<long>(groupId), kTag));
    return 0;
}

long TopologyHandlers::onMsgGetServerGroups(MessageInfo* info, std::string& xml) {
    const char* tag = kGetServerGroupsXml.tag;
    App::GetServerListReq request;
    return runXmlFrame(kGetServerGroupsXml, info, xml, &request, [&](XmlCall& call) -> long {
        namespace R = App::GetServerListReqFields;
        const unsigned long capability = capabilityOf(*this, request, R::entityLevel, R::operationCode);
        const int selector =
            request.isSet(R::selector) ? static_cast<int>(request.getint64(R::selector)) : kDefaultSelector;
        std::vector<int> groupIds;
        for (int64_t id : *request.getlistint64(R::groupIds, true)) groupIds.push_back(static_cast<int>(id));
        std::string ids;
        GetCommaSeparatedStringFromVectorInt(groupIds, ids);
        EvDebug::DebugLvl(tag, 7, "String of client group ids passed: [%s].", ids.c_str());
        call.xml.clear();
        const unsigned long locale = static_cast<unsigned long>(call.event.getLocaleId());
        const int status =
            ServerListProcedure(tag, capability, locale, call.userId, selector, ids).text(call.xml, call.text);
        EvDebug::DebugLvl(tag, 6, "XML string for serverListResp object without clients: [%s].", call.xml.c_str());
        if (status != 0)
            EvDebug::Error(tag, "AppGetServerList Proc return error code[%d] error[%s]", status, call.text.c_str());
        return status;
    });
}

long TopologyHandlers::onMsgGetClientsListPerAgentType(MessageInfo* info, std::string& xml) {
    EVGui::GetClientsListPerAgentTypeReq request;
    return runXmlFrame(kClientsPerAgentType, info, xml, &request, [&](XmlCall& call) -> long {
        namespace R = EVGui::GetClientsListPerAgentTypeReqFields;
        SprocWrapper<GetAppTypeGroups, GetAppTypeGroups_t> procedure(kClientsPerAgentType.tag, nullptr);
        procedure.getCursor()->setValues(
            static_cast<long long>(capabilityOf(*this, request, R::entityLevel, R::operationCode)),
            static_cast<int>(localeOf(info)), static_cast<int>(call.userId));
        call.xml.clear();
        return procedure.getXMLFromCursor(call.xml, nullptr, false, true);
    });
}
