// The older console's Exchange browse over the legacy protocol: the wildcard
// expressions, storage groups and directory groups of a backup set's
// subclients, a backup set's storage-group names and a directory server's
// user and group names; the handlers of the same pages that this platform
// does not offer only log that.

#include "catalogue/items/LegacyExchangeBrowse.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/MailAgentPages.h"
#include "catalogue/items/OnDemand.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/messages/ReportsMail.h"
#include "framework/LegacyFrame.h"
#include "platform/base/FXString.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/services/KzADuserInfo.h"
#include "reports/mail/ReportsMailHandlers.h"
#include "subclient/EditorItems.h"

#include <openssl/crypto.h>
#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

// The request: the Halvorn and the client, then the item data's words.
struct XmbBrowseRecord {
    uint32_t requestValue[2], unused;
    uint32_t halvornId, clientId;
    uint32_t appType, instanceId, backupSetId, discover;
};

constexpr int kListOption = 1, kListOptionWithDeleted = 5;
// Texts of the directory credentials hold fewer wide characters than this.
constexpr size_t kCredentialField = 256;
constexpr size_t kStoredFormSize = 4104;

using ListGetter = int (MsExchangeSubclient::*)(std::list<std::string>&, void*);

// One of the subclient-association replies.
struct AssociationReply {
    const LegacyFrame<XmbBrowseRecord>& frame;
    int listOption;
    ItemId item;
    ListGetter list;
};

constexpr auto kWildcards = LegacyFrame<XmbBrowseRecord>::tagged("EvAppMgr::onMsgGetXmbWildcardsForSubclients")
                                .replies(ReplyCode::XmbSubclientWildcards)
                                .checksSession();
constexpr auto kStorageGroups = LegacyFrame<XmbBrowseRecord>::tagged("EvAppMgr::onMsgGetXmbStorageGroupsForSubclients")
                                    .replies(ReplyCode::XmbSubclientStorageGroups)
                                    .checksSession();
constexpr auto kDirectoryGroups = LegacyFrame<XmbBrowseRecord>::tagged("EvAppMgr::onMsgGetXmbADgroupsForSubclients")
                                      .replies(ReplyCode::XmbSubclientDirectoryGroups)
                                      .checksSession();
constexpr auto kStorageGroupNames = LegacyFrame<XmbBrowseRecord>::tagged("EvAppMgr::onMsgGetXmbStorageGroupNames")
                                        .replies(ReplyCode::XmbStorageGroupNames)
                                        .checksSession();
constexpr auto kDirectoryNames = LegacyFrame<NoRecord>::tagged("EvAppMgr::onMsgGetXmbADUserAndGroupNames")
                                     .replies(ReplyCode::XmbDirectoryUserAndGroupNames)
                                     .checksSession()
                                     .beginsReplyOnCall();

// The subclients of the request's backup set; false (logged) when the list fails.
bool subclientsOf(const char* tag, const XmbBrowseRecord& r, int option, std::list<unsigned long>& ids) {
    std::list<std::string> names;
    if (ClientApplicationList::getSubclientList(ids, names, r.appType, r.backupSetId, nullptr, option) != 0) {
        EvDebug::Error(tag, "%s", "Get Sub Client List Failed\n");
        return false;
    }
    return true;
}

long answerAssociations(LegacyCall& call, const XmbBrowseRecord& r, const AssociationReply& reply) {
    const char* tag = reply.frame.tag;
    std::list<unsigned long> ids;
    if (!subclientsOf(tag, r, reply.listOption, ids)) {
        call.abandon();
        return 0;
    }
    for (unsigned long subclientId : ids) {
        ApplicationId identity(r.halvornId, r.clientId, r.appType, r.instanceId, r.backupSetId, subclientId);
        if (identity.getApplicationId() != 0) {
            EvDebug::Error(tag,
                           "Failed to create symbolic application Id halvorn=%d client=%d appType=%d instance=%d "
                           "backupSet=%d subClient=%d.",
                           static_cast<int>(r.halvornId), static_cast<int>(r.clientId), static_cast<int>(r.appType),
                           static_cast<int>(r.instanceId), static_cast<int>(r.backupSetId),
                           static_cast<int>(subclientId));
            continue;
        }
        SubclientConf* subclient = identity.getSubclient();
        if (!subclient || subclient->lookup() != 0) {
            EvDebug::Error(tag, "%s", "Subclient configuration lookup failed.");
            continue;
        }
        std::list<std::string> entries;
        if (auto* exchange = dynamic_cast<MsExchangeSubclient*>(subclient)) (exchange->*reply.list)(entries, nullptr);
        if (entries.empty()) entries.emplace_back();
        for (const std::string& entry : entries)
            call.items().addRecord(reply.item, static_cast<uint32_t>(subclientId), entry);
        call.items().addEnd(0);
    }
    return 0;
}

long answerStorageGroupNames(ReportsMailHandlers& manager, LegacyCall& call, const XmbBrowseRecord& r) {
    const char* tag = kStorageGroupNames.tag;
    std::list<unsigned long> ids;
    // A backup set without subclients has no first one to read.
    if (!subclientsOf(tag, r, kListOption, ids) || ids.empty()) {
        if (ids.empty()) EvDebug::Error(tag, "%s", "The backup set has no subclient.");
        call.abandon();
        return 0;
    }
    ApplicationId identity(r.halvornId, r.clientId, r.appType, r.instanceId, r.backupSetId, ids.front());
    if (identity.getApplicationId() != 0) {
        EvDebug::Error(tag,
                       "Failed to create symbolic application Id halvorn=%d client=%d appType=%d instance=%d "
                       "backupSet=%d subClient=%lu.",
                       static_cast<int>(r.halvornId), static_cast<int>(r.clientId), static_cast<int>(r.appType),
                       static_cast<int>(r.instanceId), static_cast<int>(r.backupSetId), ids.front());
        call.abandon();
        return 0;
    }
    if (r.discover) {
        unsigned long appNumber = 0;
        if (int rc = identity.getAppId(appNumber)) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from getAppId.", rc);
            call.abandon();
            return 0;
        }
        CYulSocket socket = call.info()->socket;
        manager.callClientDiscoverForExchangeMB(call.requestValue(), &socket, r.halvornId, appNumber, r.clientId,
                                                r.appType, true, false);
    }
    std::list<std::string> stores;
    if (auto* backupSet = dynamic_cast<ExchangeMBoxBackupSet*>(identity.getBackupSet()))
        backupSet->getStoreList(stores, nullptr);
    for (const std::string& store : stores) call.items().addRecord(Item::MailboxStoreName, 0, store);
    return 0;
}

// The directory request's items, as the walk found them.
struct DirectoryCredentials {
    std::wstring login, password;
    std::string server;
    bool identityGiven = false, passwordOpened = false;
    uint32_t fetchRequested = 0;

    ~DirectoryCredentials() { OPENSSL_cleanse(password.data(), password.size() * sizeof(wchar_t)); }

    bool complete() const {
        return identityGiven && fetchRequested != 0 && !login.empty() && passwordOpened && !server.empty();
    }
};

// The text of an item up to its NUL, as a credential field: false when it
// does not fit the field.
bool credentialText(const char* value, unsigned int length, std::wstring& field) {
    std::string text(value, strnlen(value, length));
    field = FXString::ToWString(text);
    OPENSSL_cleanse(text.data(), text.size());
    if (field.size() < kCredentialField) return true;
    OPENSSL_cleanse(field.data(), field.size() * sizeof(wchar_t));
    field.clear();
    return false;
}

// False when the request ended at its end item with credentials missing (answered).
bool readDirectoryItems(LegacyCall& call, DirectoryCredentials& credentials) {
    const char* tag = kDirectoryNames.tag;
    unsigned int id = 0, length = 0;
    for (char* value = call.firstItem(&id, &length); value; value = call.nextItem(&id, &length)) {
        if (id == itemId(Item::FsUserCredential)) {
            if (!credentialText(value, length, credentials.login))
                EvDebug::Error(tag, "%s", "The login name is too long.");
        } else if (id == itemId(Item::AgentUserPassword)) {
            std::string plain;
            std::vector<char> storedForm(kStoredFormSize);
            unsigned long capacity = storedForm.size();
            credentials.passwordOpened =
                EvExternal(0).decryptAndPrepForStorage(call.info(), value, length, EvExternal::kPassword, plain,
                                                       nullptr, &capacity, storedForm.data()) == 1;
            OPENSSL_cleanse(storedForm.data(), storedForm.size());
            if (!credentials.passwordOpened) EvDebug::Error(tag, "%s", "Failed to decrypt password");
            if (credentials.passwordOpened && !credentialText(plain.c_str(), plain.size(), credentials.password)) {
                EvDebug::Error(tag, "%s", "The password is too long.");
                credentials.passwordOpened = false;
            }
            OPENSSL_cleanse(plain.data(), plain.size());
        } else if (id == itemId(Item::AppIdentity)) {
            credentials.identityGiven = true;
        } else if (id == itemId(Item::AdServer)) {
            credentials.server.assign(value, strnlen(value, length));
        } else if (id == itemId(Item::AdFetchRequested)) {
            credentials.fetchRequested = 0;
            std::memcpy(&credentials.fetchRequested, value, std::min<size_t>(length, sizeof(uint32_t)));
        } else if (id == itemId(Item::End)) {
            if (!credentials.complete()) {
                EvDebug::Error(tag, "%s", "Insufficient Parameters");
                call.fail(Msg::InsufficientParametersToFetchAdUsers);
                return false;
            }
        } else {
            EvDebug::Error(tag, "Has received an unprocessed element type [%d-%s]", static_cast<int>(id),
                           getMessageName(static_cast<int>(id)));
        }
    }
    return true;
}

long answerDirectoryNames(LegacyCall& call) {
    DirectoryCredentials credentials;
    if (!readDirectoryItems(call, credentials)) return 0;
    call.beginReply();
    KzADuserInfo directory;
    directory.setLoginName(credentials.login.c_str());
    directory.setpassWord(credentials.password.c_str());
    directory.setServerName(credentials.server.c_str());
    directory.setFQDN("");
    if (directory.initializeAdFetch(nullptr)) {
        std::vector<std::wstring> users, groups, secondNames;
        directory.getAllUserNames(users);
        for (const std::wstring& user : users) call.items().addText(Item::DirectoryUserName, FXString::ToString(user));
        directory.getAllGroupNames(groups, secondNames);
        for (const std::wstring& group : groups)
            call.items().addText(Item::DirectoryGroupName, FXString::ToString(group));
    }
    call.items().addEnd(0);
    return 0;
}

}  // namespace

void ReportsMailHandlers::onMsgGetXmbWildcardsForSubclients(MessageInfo* info) {
    runLegacyFrame(*this, kWildcards, info, [&](LegacyCall& call, const XmbBrowseRecord& r) {
        return answerAssociations(
            call, r,
            {kWildcards, kListOption, Item::SubclientWildcard, &MsExchangeSubclient::getWilcardExpAssociation});
    });
}

void ReportsMailHandlers::onMsgGetXmbStorageGroupsForSubclients(MessageInfo* info) {
    runLegacyFrame(*this, kStorageGroups, info, [&](LegacyCall& call, const XmbBrowseRecord& r) {
        return answerAssociations(call, r,
                                  {kStorageGroups, kListOptionWithDeleted, Item::MailboxStoreName,
                                   &MsExchangeSubclient::getStoreAssociations});
    });
}

void ReportsMailHandlers::onMsgGetXmbADgroupsForSubclients(MessageInfo* info) {
    runLegacyFrame(*this, kDirectoryGroups, info, [&](LegacyCall& call, const XmbBrowseRecord& r) {
        return answerAssociations(call, r,
                                  {kDirectoryGroups, kListOptionWithDeleted, Item::SubclientDirectoryGroup,
                                   &MsExchangeSubclient::getActiveDirectoryAssociations});
    });
}

void ReportsMailHandlers::onMsgGetXmbStorageGroupNames(MessageInfo* info) {
    runLegacyFrame(*this, kStorageGroupNames, info,
                   [&](LegacyCall& call, const XmbBrowseRecord& r) { return answerStorageGroupNames(*this, call, r); });
}

void ReportsMailHandlers::onMsgGetXmbADUserAndGroupNames(MessageInfo* info) {
    if (!info) {
        EvDebug::DebugLvl(kDirectoryNames.tag, 7, "%s", "Bad Parameter Received.");
        return;
    }
    runLegacyFrame(*this, kDirectoryNames, info,
                   [&](LegacyCall& call, const NoRecord&) { return answerDirectoryNames(call); });
}
