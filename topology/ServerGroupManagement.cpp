// The legacy server-group (client-group) management request: one walk of
// items that creates, updates or deletes a group and changes its SQL Server
// authentication settings, answered by one status and text.

#include "topology/ServerGroupManagement.h"

#include "Db/Cursor/CGUpdateProp.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/ServerGroups.h"
#include "catalogue/messages/Topology.h"
#include "framework/FrameTransaction.h"
#include "framework/LegacyFrame.h"
#include "framework/MessageWalker.h"
#include "framework/RequestItemCheck.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/ClientGroupAssoc.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityMgr.h"
#include "platform/security/EvSecurityNew.h"
#include "platform/settings/KzRegistryManagerSvr.h"
#include "topology/ClientGroupMemberRights.h"
#include "topology/ClientGroupMembership.h"
#include "topology/TopologyHandlers.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgManageServerGroups";
constexpr unsigned long kOverrideComment = 0x5300012A, kWindowsAuthComment = 0x53000127, kUserNameComment = 0x53000128,
                        kPasswordComment = 0x53000129;
constexpr unsigned long kOnText = 0x53000057, kOffText = 0x53000058, kWindowsText = 0x53000131,
                        kSqlServerText = 0x53000132;
constexpr int kNothingStored = 0x80001, kSecurityAlert = 7, kCreateGroups = 179, kHalvornEntity = 1;
constexpr unsigned long kLocalHalvorn = 2, kLastModifiedBy = 3200;
constexpr size_t kCopyBuffer = 4104, kStoredPassword = 4104;
enum Operation : uint32_t { kCreate = 1, kDelete = 2, kUpdate = 3 };

uint32_t numberOf(const char* data, unsigned int length) {
    uint32_t value = 0;
    std::memcpy(&value, data, std::min<size_t>(length, sizeof value));
    return value;
}

std::string textOf(const char* data, unsigned int length) { return std::string(data, strnlen(data, length)); }

std::string rendered(const MsgCDRData* header, unsigned long messageId, const std::string& first, long second) {
    EvEvent event;
    event.setLocaleId(static_cast<long long>(header->requestValue()));
    event << first.c_str() << static_cast<int>(second);
    return event.evPrintf(messageId);
}

std::string renderedNumber(const MsgCDRData* header, unsigned long messageId, long first, long second) {
    EvEvent event;
    event.setLocaleId(static_cast<long long>(header->requestValue()));
    event << static_cast<int>(first) << static_cast<int>(second);
    return event.evPrintf(messageId);
}

// A failure answered to the caller: status 0 and `text`; -1.
long answerFailure(MessageInfo* info, const std::string& text) {
    sendLegacyFailure(info, text);
    return -1;
}

// A flag setting of the group's SQL Server authentication.
struct FlagSetting {
    int (ClientGroupAuth::*get)(unsigned long&, void*);
    int (ClientGroupAuth::*set)(unsigned long, void*);
    const char* readFailure;
    const char* writeFailure;
    unsigned long comment, onText, offText;
    bool (*on)(unsigned long value);
};

const FlagSetting kOverride{&ClientGroupAuth::getMSSQLOverrideGlobalAuth,
                            &ClientGroupAuth::setMSSQLOverrideGlobalAuth,
                            "Unable to getMSSQLOverrideGlobalAuth, error [%ld]",
                            "Unable to setMSSQLOverrideGlobalAuth, error [%ld]",
                            kOverrideComment,
                            kOnText,
                            kOffText,
                            [](unsigned long value) { return value != 0; }};
const FlagSetting kWindowsAuth{&ClientGroupAuth::getMSSQLUseWindowsAuth,
                               &ClientGroupAuth::setMSSQLUseWindowsAuth,
                               "Unable to getMSSQLUseWindowsAuth, error [%ld]",
                               "Unable to setMSSQLUseWindowsAuth, error [%ld]",
                               kWindowsAuthComment,
                               kWindowsText,
                               kSqlServerText,
                               [](unsigned long value) { return value == 1; }};

// One manage request: the values gathered from the items, the settings
// object that item 16006 opened, the settings-change alert and the reply.
class ServerGroupManagement {
public:
    ServerGroupManagement(TopologyHandlers& manager, LegacyCall& call)
        : m_manager(manager),
          m_call(call),
          m_info(call.info()),
          m_header(readRecord<MsgCDRData>(m_info)),
          m_security(m_header.requestValue()) {
        m_alert.setAlert(kSecurityAlert, nullptr);
        m_alert.setWhomId(static_cast<long>(m_info->userId), nullptr);
    }

    long run() {
        const std::string refused = refusedRequestItem(m_info, kCopyBuffer);
        if (!refused.empty()) {
            EvDebug::Error(kTag, "%s", refused.c_str());
            sendLegacyFailure(m_info, refused);
            return -1;
        }
        std::vector<char> copy(kCopyBuffer, '\0');
        MessageWalker walker;
        walker.setBuffer(m_info->items(), MessageInfo::kWalkedItemsSize, copy.data(), copy.size(), m_info->itemCount(),
                         false);
        unsigned int id = 0, length = 0;
        for (char* data = walker.getFirst(&id, &length); data; data = walker.getNext(&id, &length))
            if (!onItem(id, data, length)) return -1;
        if (m_settings) {
            m_settings.reset();
            if (m_result == 0 || m_result == kNothingStored) m_status = m_groupId;
        }
        if (!settingsEnded()) return -1;
        if (m_commented) m_alert.sendAlert(0, 0, 0);
        m_call.answerStatus(m_status, m_text);
        return 0;
    }

private:
    // False when the request has been answered and the walk ends.
    bool onItem(unsigned int id, const char* data, unsigned int length) {
        switch (static_cast<ItemId>(id)) {
        case Item::HalvornEntry: m_halvornId = numberOf(data, length); return true;
        case Item::ServerGroupEntry:
            m_groupId = numberOf(data, length);
            m_name = length > 4 ? textOf(data + 4, length - 4) : std::string();
            m_entrySeen = true;
            m_groupKnown = m_groupKnown || m_groupId != 0;
            return true;
        case Item::ServerGroupDescription: m_description = textOf(data, length); return true;
        case Item::ClientEntry:
            if (uint32_t client = numberOf(data, length)) m_members.push_back(client);
            return true;
        case Item::Operation:
            // An operation commits in a transaction of its own, outside the settings'.
            return settingsEnded() && operation(numberOf(data, length)) && (!m_settings || settingsTransaction());
        case Item::SqlOverrideGlobalAuth:
            if (!allowed(m_groupId)) {
                settingsKept();
                return false;
            }
            if (!settingsTransaction()) return false;
            m_settings = std::make_unique<ClientGroupAuth>(m_groupId);
            flagStep(kOverride, numberOf(data, length));
            return true;
        case Item::SqlUseWindowsAuth:
            if (settingsOpen("16003")) flagStep(kWindowsAuth, numberOf(data, length));
            return true;
        case Item::SqlUserName:
            if (settingsOpen("16004")) userNameStep(data, length);
            return true;
        case Item::SqlUserPassword:
            if (settingsOpen("16005")) passwordStep(data, length);
            return true;
        default: return true;
        }
    }

    // The rights on the group (creation: the right to create groups on the
    // Halvorn); a refusal raises the security alert and answers it.
    bool allowed(unsigned long groupId, bool create = false) {
        std::string refusal;
        if (create) {
            bool permitted = false;
            EvSecurityNew security(nullptr, static_cast<int>(m_header.requestValue() >> 48));
            if (security.hasPermissionForUserOnEntity(permitted, kCreateGroups, static_cast<int>(m_info->userId),
                                                      kHalvornEntity, static_cast<int>(kLocalHalvorn), 0, 0, 0, 0, 0, 0,
                                                      0, 0) == 0 &&
                permitted)
                return true;
            refusal = security.getUTF8ErrorMessage();
        } else {
            if (m_security.canManageClientGroup(m_info->userId, static_cast<long>(m_halvornId),
                                                static_cast<long>(groupId)) == 1)
                return true;
            refusal = m_security.getResponseString();
        }
        raiseClientGroupSecurityAlert(static_cast<long>(m_info->userId), refusal);
        sendLegacyFailure(m_info, refusal);
        return false;
    }

    bool operation(uint32_t value) {
        if (!allowed(m_groupId, value == kCreate)) return false;
        long result = 0;
        unsigned long newGroupId = 0;
        switch (value) {
        case kCreate:
            if (!m_entrySeen) return true;
            result = m_manager.createNewServerGroup(m_halvornId, m_name, m_description, m_members, &m_header, m_info,
                                                    newGroupId, m_call.transaction());
            if (result == 0) m_status = newGroupId;
            break;
        case kDelete:
            if (!m_groupKnown) return true;
            result = m_manager.deleteAServerGroup(m_halvornId, m_groupId, &m_header, m_info, m_call.transaction());
            if (result == 0) m_status = m_groupId;
            break;
        case kUpdate:
            if (!m_groupKnown) return true;
            result = m_manager.updateAServerGroup(m_halvornId, m_groupId, m_name, m_members, m_description, &m_header,
                                                  m_info, m_call.transaction());
            if (result == 0) m_status = m_groupId;
            break;
        default: return true;
        }
        m_result = result;
        return result == 0;
    }

    // The settings' writes are one transaction, opened by the first 16006 and
    // again after an operation: a setting that cannot be written leaves none
    // of them. False after the failure answer.
    bool settingsTransaction() {
        FrameTransaction& tran = m_call.transaction();
        if (tran.isStarted() || tran.start() == 0) return true;
        EvDebug::Error(kTag, "%s", tran.errorText().c_str());
        settingsFailed();
        return false;
    }

    // Commits the settings written so far, or rolls them back and answers the
    // failure when one was not written. False after the failure answer.
    bool settingsEnded() {
        FrameTransaction& tran = m_call.transaction();
        if (!tran.isStarted()) return true;
        if (!m_storeFailed && tran.commit() == 0) return true;
        if (!m_storeFailed) EvDebug::Error(kTag, "%s", tran.errorText().c_str());
        settingsFailed();
        return false;
    }

    // Commits the settings of the groups before a refusal, which has answered
    // the request; a setting that was not written leaves none of them.
    void settingsKept() {
        FrameTransaction& tran = m_call.transaction();
        if (!tran.isStarted() || m_storeFailed) return;
        if (tran.commit() != 0) EvDebug::Error(kTag, "%s", tran.errorText().c_str());
    }

    // A setting that was not written: the request then stores none.
    void storeFailed(int code) {
        m_result = code;
        m_storeFailed = true;
    }

    // Rolls the settings back and answers the group's update failure.
    long settingsFailed() {
        m_call.transaction().rollback();
        return answerFailure(m_info, renderedNumber(&m_header, Msg::GUIMSG_UPDATE_SVR_GRP_ERR,
                                                    static_cast<long>(m_groupId), static_cast<long>(m_halvornId)));
    }

    // Items 16003 to 16005 act on the settings that an earlier 16006 opened.
    bool settingsOpen(const char* item) {
        if (m_settings) return true;
        EvDebug::Error(kTag, "Item %s came before item 16006; it is not applied.", item);
        m_result = -1;
        return false;
    }

    void comment(unsigned long messageId, const std::vector<std::string>& arguments) {
        m_alert.setClientGroupId(static_cast<long>(m_groupId), nullptr);
        m_alert.SetComments(messageId);
        for (const std::string& argument : arguments) m_alert << argument;
        m_commented = true;
    }

    void flagStep(const FlagSetting& setting, unsigned long wanted) {
        unsigned long stored = 0;
        const int read = (m_settings.get()->*setting.get)(stored, nullptr);
        m_result = read;
        if (read != 0 && read != kNothingStored) {
            EvDebug::Error(kTag, setting.readFailure, static_cast<long>(read));
            return;
        }
        if (read == 0 && stored == wanted) return;
        if (int rc = (m_settings.get()->*setting.set)(wanted, nullptr)) {
            EvDebug::Error(kTag, setting.writeFailure, static_cast<long>(rc));
            storeFailed(rc);
            return;
        }
        comment(setting.comment, {EvEvent().evPrintf(setting.on(wanted) ? setting.onText : setting.offText)});
    }

    void userNameStep(const char* data, unsigned int length) {
        std::string wanted, stored;
        if (EvExternal(0).decryptAndPrepForStorage(m_info, data, length, EvExternal::kText, wanted) != 1) {
            EvDebug::Error(kTag, "%s", "failed to decrypt user name");
            m_result = -1;
            return;
        }
        const int read = m_settings->getMSSQLUserName(stored, nullptr);
        m_result = read;
        if (read != 0 && read != kNothingStored) {
            EvDebug::Error(kTag, "Unable to getMSSQLUserName, error [%ld]", static_cast<long>(read));
            return;
        }
        if (read == 0 && stored == wanted) return;
        if (int rc = m_settings->setMSSQLUserName(wanted, nullptr)) {
            EvDebug::Error(kTag, "Unable to setMSSQLUserName, error [%ld]", static_cast<long>(rc));
            storeFailed(rc);
            return;
        }
        comment(kUserNameComment, {stored, wanted});
    }

    void passwordStep(const char* data, unsigned int length) {
        std::string clear, stored;
        std::vector<char> storage(kStoredPassword, '\0');
        unsigned long capacity = storage.size();
        EvExternal external(0);
        auto cleanse = [&] {
            OPENSSL_cleanse(clear.data(), clear.size());
            OPENSSL_cleanse(storage.data(), storage.size());
        };
        if (external.decryptAndPrepForStorage(m_info, data, length, EvExternal::kPassword, clear, nullptr, &capacity,
                                              storage.data()) != 1) {
            EvDebug::Error(kTag, "%s", "failed to decrypt password");
            m_result = -1;
            return cleanse();
        }
        const int read = m_settings->getMSSQLUserPassword(stored, nullptr);
        m_result = read;
        if (read != 0 && read != kNothingStored) {
            EvDebug::Error(kTag, "Error [%ld] returned from getMSSQLUserPassword.", static_cast<long>(read));
            return cleanse();
        }
        bool same = false;
        if (!external.compareToOldPassword(read == 0 ? stored : std::string(), clear, same)) {
            EvDebug::Error(kTag, "%s", "Unable to compare passwords.");
            same = false;
        }
        if (!same) {
            if (int rc = m_settings->setMSSQLUserPassword(
                    std::string(storage.data(), strnlen(storage.data(), capacity)), nullptr)) {
                EvDebug::Error(kTag, "Error [%ld] returned from setMSSQLUserPassword", static_cast<long>(rc));
                storeFailed(rc);
            } else {
                comment(kPasswordComment, {});
            }
        }
        cleanse();
    }

    TopologyHandlers& m_manager;
    LegacyCall& m_call;
    MessageInfo* m_info;
    MsgCDRData m_header;
    EvSecurityMgr m_security;
    EvAlertEx m_alert;
    bool m_commented = false;
    unsigned long m_halvornId = 0, m_groupId = 0;
    std::string m_name, m_description;
    std::vector<unsigned long> m_members;
    bool m_entrySeen = false, m_groupKnown = false;
    std::unique_ptr<ClientGroupAuth> m_settings;
    long m_result = 0;
    bool m_storeFailed = false;
    unsigned long m_status = 1;
    std::string m_text;
};

// Answered by one status, the session checked whatever the message type.
constexpr auto kManageServerGroups = LegacyFrame<NoRecord>::tagged(kTag).checksSession(LegacySession::Always);

}  // namespace

long TopologyHandlers::onMsgManageServerGroupsSet(MessageInfo* info) {
    return runLegacyFrame(*this, kManageServerGroups, info,
                          [&](LegacyCall& call, const NoRecord&) { return ServerGroupManagement(*this, call).run(); });
}

long TopologyHandlers::createNewServerGroup(unsigned long halvornId, const std::string& name,
                                            const std::string& description, const std::vector<unsigned long>& clientIds,
                                            MsgCDRData* header, MessageInfo* info, unsigned long& newGroupId,
                                            FrameTransaction& tran) {
    static const char* const tag = "EvAppMgr::createNewServerGroup";
    KZClientGroup group(halvornId, name);
    auto failed = [&] {
        tran.rollback();
        return answerFailure(info,
                             rendered(header, Msg::GUIMSG_CREATE_SVR_GRP_ERR, name, static_cast<long>(halvornId)));
    };
    if (tran.start() != 0) return failed();
    group.setDescription(description);
    group.setUserId(info->userId);
    group.setorigHJId(kLocalHalvorn);
    if (group.create(tran) != 0) {
        EvDebug::Error(tag, "Failed to create a new server group. Error [%s]", group.getErrorString().c_str());
        return failed();
    }
    unsigned long id = 0;
    group.getClientGroupId(id, tran);
    if (!clientIds.empty()) {
        ClientGroupAssoc members;
        if (members.setClientList(id, {clientIds.begin(), clientIds.end()}, 0, tran) != 0) {
            EvDebug::Error(tag, "Failed to set the client association list for the group [%s]. Error [%s]",
                           name.c_str(), members.getErrorString().c_str());
            return failed();
        }
    }
    if (tran.commit() != 0) return failed();
    newGroupId = id;
    return 0;
}

long TopologyHandlers::updateAServerGroup(unsigned long halvornId, unsigned long groupId, const std::string& name,
                                          const std::vector<unsigned long>& clientIds, const std::string& description,
                                          MsgCDRData* header, MessageInfo* info, FrameTransaction& tran) {
    static const char* const tag = "EvAppMgr::updateAServerGroup";
    if (groupId == 0) {
        const char* text =
            "For any updates on a server group, the server group id should be valid. Passed in "
            "groupid is 0.";
        EvDebug::Error(tag, "%s", text);
        return answerFailure(info, text);
    }
    KZClientGroup group(groupId);
    auto failed = [&] {
        tran.rollback();
        return answerFailure(info, renderedNumber(header, Msg::GUIMSG_UPDATE_SVR_GRP_ERR, static_cast<long>(groupId),
                                                  static_cast<long>(halvornId)));
    };
    if (tran.start() != 0) return failed();
    if (group.lookup(tran) != 0) {
        EvDebug::Error(tag, "AppManager Failed to lookup the server group with id [%lu] in the database. Error [%s]",
                       groupId, group.getErrorString().c_str());
        return failed();
    }
    group.setName(name);
    group.setDescription(description);
    if (group.update(tran) != 0) {
        EvDebug::Error(tag, "Failed to update the server group with id [%ld] with new name [%s]. Error [%s]",
                       static_cast<long>(groupId), name.c_str(), group.getErrorString().c_str());
        return failed();
    }
    // Members that cannot be read would read as none: none withdrawn, yet success answered.
    std::list<unsigned long> current, wanted(clientIds.begin(), clientIds.end());
    if (int rc = readGroupMembers(groupId, tran, current)) {
        EvDebug::Error(tag, "Failed to read the members of the server group with id [%ld]. Error [%d]",
                       static_cast<long>(groupId), rc);
        return failed();
    }
    current.sort();
    wanted.sort();
    std::list<unsigned long> removed, added;
    std::set_difference(current.begin(), current.end(), wanted.begin(), wanted.end(), std::back_inserter(removed));
    std::set_difference(wanted.begin(), wanted.end(), current.begin(), current.end(), std::back_inserter(added));
    ClientGroupAssoc members;
    if (!removed.empty() && members.removeClient(groupId, removed, 1, tran) != 0) {
        EvDebug::Error(tag, "Failed to remove the client association list for the group [%s]. Error [%s]", name.c_str(),
                       members.getErrorString().c_str());
        return failed();
    }
    if (!added.empty() && members.setClientList(groupId, added, 1, tran) != 0) {
        EvDebug::Error(tag, "Failed to add the client association list for the group [%s]. Error [%s]", name.c_str(),
                       members.getErrorString().c_str());
        return failed();
    }
    if (info && info->userId != 0) {
        CGUpdateProp lastModifier(tran);
        lastModifier.setValues(static_cast<int>(groupId), static_cast<int>(kLastModifiedBy),
                               static_cast<int>(info->userId), "");
        if (int rc = getOneRow(&lastModifier, false, -1, 0); rc != 0 && rc != 1004)
            EvDebug::Error("updateAServerGroup",
                           "Error [%d] updating last modified by user property for client group [%ld]", rc,
                           static_cast<long>(groupId));
    }
    if (tran.commit() != 0) return failed();
    std::list<unsigned long> receivers(clientIds.begin(), clientIds.end());
    KzRegistryManagerSvr(nullptr).modifyClientGroupAssociation(groupId, receivers, removed, false);
    return 0;
}

long TopologyHandlers::deleteAServerGroup(unsigned long halvornId, unsigned long groupId, MsgCDRData* header,
                                          MessageInfo* info, FrameTransaction& tran) {
    static const char* const tag = "EvAppMgr::deleteAServerGroup";
    if (groupId == 0) {
        const char* text = "For deleting a server group, the server group id should be valid. Passed in groupid is 0.";
        EvDebug::Error(tag, "%s", text);
        return answerFailure(info, text);
    }
    // The deletion of the client-group request, with its refusals and clean-up.
    App::PerformClientGroupReq request;
    request.setint64(App::PerformClientGroupReqFields::operationType, 3);
    request.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
        ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
        ->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, static_cast<int64_t>(groupId));
    std::string xml;
    const long status = deleteClientGroup(static_cast<long long>(header->requestValue()),
                                          static_cast<long>(info->userId), xml, request, tran, false);
    App::GenericResp answer;
    std::string text;
    const long code = answer.unserialize(xml) == 0 ? genericResponseCode(answer, &text) : status;
    if (status == 0 && code == 0) return 0;
    EvDebug::Error(tag, "Failed to delete the server group with id [%ld] from the database. Error [%s]",
                   static_cast<long>(groupId), text.c_str());
    return answerFailure(info, renderedNumber(header, Msg::GUIMSG_DELETE_SVR_GRP_ERR, static_cast<long>(groupId),
                                              static_cast<long>(halvornId)));
}
