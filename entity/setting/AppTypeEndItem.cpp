// The end item of the agent-type property request, which applies what the
// items kept for the agent's group, and the steps after the last item.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/AppTypeItems.h"
#include "entity/setting/DirectoryBind.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/NasLogin.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvExternal.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/MessageInfo.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KZFLRClientApi.h"

#include <openssl/crypto.h>

#include <vector>

namespace {

using R = AppTypeRequest;
constexpr const char* kTag = AppTypeRequest::kTag;
constexpr uint64_t kLogLocationBit = 0x1000000000000ULL, kOptionFlagsBit = 0x40000000000000ULL;
constexpr int kOsWithSnapEngines = 2;

std::string joined(const std::list<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) text += (text.empty() ? "" : ";") + entry;
    return text;
}

std::string joined(const std::list<DirSharePair>& shares) {
    std::list<std::string> directories;
    for (const DirSharePair& share : shares) directories.push_back(share.directory);
    return joined(directories);
}

// A write that failed: logged with its code, and the request fails; what
// was stored and recorded before it stays.
ItemEnd notStored(R& r, const char* line, int rc) {
    r.event.Error(kTag, line, rc);
    return r.endRequest(AppTypeEnding::FailedAfterChanges);
}

ItemEnd exchangeServers(R& r) {
    std::list<std::string> stored;
    if (int rc = r.exchange.getADServerList(stored, nullptr))
        r.event.Error(kTag, "Error [%d] returned from getADServerList.", rc);
    if (stored == r.adServers) return ItemEnd::Next;
    r.event.DebugLvl(kTag, 7, "Saving AD Server List for Exchange.");
    if (int rc = r.exchange.setADServerList(r.adServers, nullptr))
        return notStored(r, "Failed to setADServerList, errCode = [%d]", rc);
    if (int rc = r.exchange.update(nullptr)) return notStored(r, "Error [%d] returned from update.", rc);
    r.comment(0x53000107, 0);
    r.auditContainer.SetMessageID(0x53000107, true);
    r.audit.addGUIAuditParam(r.auditContainer, 0, 0, nullptr, nullptr);
    return ItemEnd::Next;
}

// Answers that the directory values cannot be used and ends the request.
ItemEnd directoryRefused(R& r) {
    r.event << r.directoryServer.c_str();
    return r.answerAndEnd(Msg::DirectoryServerRefused);
}

// The stored directory password in plain text; false when it cannot be read.
template <class Agent>
bool storedDirectoryPassword(R& r, Agent& agent, std::string& plain) {
    std::string stored;
    if (int rc = agent.getADUserPassword(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from getUserPassword.", rc);
        return false;
    }
    if (stored.empty()) {
        r.event.DebugLvl(kTag, 3, "Decrypted length of PW for Client[%ld], appType[%ld] == 0",
                         static_cast<long>(r.clientId), static_cast<long>(r.appType));
        plain.clear();
        return true;
    }
    unsigned long length = 0;
    KZPassword password;
    password.decrypt(stored.c_str(), nullptr, &length);
    std::vector<char> buffer(length + 1);
    unsigned long capacity = buffer.size();
    if (password.decrypt(stored.c_str(), buffer.data(), &capacity) == 0) {
        plain.clear();
    } else {
        plain.assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
    }
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return true;
}

// Stores the directory names, each only when it differs from the stored
// one (a name the request does not carry is empty), and a password the
// request carries, by its stored form.
template <class Agent>
ItemEnd storeDirectory(R& r, Agent& agent, const std::string& plain) {
    {
        std::string stored;
        if (int rc = agent.getADServerName(stored, nullptr); rc && !R::readsAsDefault(rc)) {
            r.event.Error(kTag, "Error [%d] returned from getADServerName.", rc);
            return ItemEnd::Next;
        }
        if (stored != r.directoryServer) {
            if (int rc = agent.setADServerName(r.directoryServer, nullptr))
                return notStored(r, "Error [%d] returned from setADServerName.", rc);
            r.comment(0x53000102, stored, r.directoryServer);
        }
    }
    {
        std::string stored;
        if (int rc = agent.getADUserName(stored, nullptr); rc && !R::readsAsDefault(rc))
            r.event.Error(kTag, "Error [%d] returned from getADUserName.", rc);
        if (stored != r.directoryUser) {
            if (agent.setADUserName(r.directoryUser, nullptr)) {
                r.event.Error(kTag, "Unable to set [%d] [%s] = [%s]", static_cast<int>(itemId(Item::AdUserName)),
                              getMessageName(static_cast<int>(itemId(Item::AdUserName))), r.directoryUser.c_str());
                return r.endRequest(AppTypeEnding::FailedAfterChanges);
            }
            r.comment(0x53000103, stored, r.directoryUser);
        }
    }
    if (!r.gotDirectoryPassword) return ItemEnd::Next;
    std::string stored;
    if (int rc = agent.getADUserPassword(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from getUserPassword.", rc);
        return ItemEnd::Next;
    }
    bool same = false;
    if (!EvExternal(0).compareToOldPassword(stored, plain, same)) {
        r.event.Error(kTag, "Unable to compare passwords.");
        return ItemEnd::Next;
    }
    if (!same) {
        if (int rc = agent.setADUserPassword(r.directoryStoredForm, nullptr))
            return notStored(r, "Error [%d] returned from setADUserPassword.", rc);
        if (int rc = agent.update(nullptr)) return notStored(r, "Error [%d] returned from update.", rc);
        r.comment(0x53000104);
    }
    return ItemEnd::Next;
}

// The directory credentials of the data migrator and the classification
// agent: bound against the server before they are stored.
template <class Agent>
ItemEnd directoryCredentials(R& r) {
    if (!r.gotDirectoryServer && !r.gotDirectoryUser && !r.gotDirectoryPassword) return ItemEnd::Next;
    Agent agent(r.clientId, r.appType);
    agent.lookup(nullptr);
    std::string plain = r.gotDirectoryPassword ? r.directoryPassword : std::string();
    const bool namesEmpty = r.directoryServer.empty() && r.directoryUser.empty();
    if (!namesEmpty || plain.empty()) {
        if (r.directoryServer.empty() || r.directoryUser.empty()) {
            r.event.Error(kTag,
                          "%s(): AD Authentication. Not all reqd parameters present DomainController[%ld], "
                          "UserName[%ld], Password[%ld]",
                          kTag, static_cast<long>(r.directoryServer.size()), static_cast<long>(r.directoryUser.size()),
                          static_cast<long>(plain.size()));
            return directoryRefused(r);
        }
        const bool fromGui = !plain.empty();
        if (!fromGui && !storedDirectoryPassword(r, agent, plain)) return ItemEnd::Next;
        if (plain.empty()) {
            r.event.Error(kTag,
                          "%s(): AD Authentication: Password After decryption has zero length. Password came from %s",
                          kTag, fromGui ? "GUI" : "Database");
            return directoryRefused(r);
        }
        const char bound = bindUsertoAD(r.directoryServer.c_str(), r.directoryUser.c_str(), plain.c_str());
        OPENSSL_cleanse(plain.data(), plain.size());
        if (bound != 1) {
            r.event.Error(kTag, "Error binding to AD Server [%s] with supplied Username and PW.",
                          r.directoryServer.c_str());
            return directoryRefused(r);
        }
        plain = r.directoryPassword;
    }
    const ItemEnd stored = storeDirectory(r, agent, plain);
    OPENSSL_cleanse(plain.data(), plain.size());
    return stored;
}

std::string clientHost(unsigned long clientId) {
    char host[256] = {};
    EvExternal(0).getClientNetHostName(static_cast<int>(clientId), host);
    return host;
}

ItemEnd fileReplication(R& r) {
    bool answered = false;
    if (r.logLocationChanged) {
        r.endAnswer = 0;
        ApplicationTypeFileReplication agent(r.clientId, r.appType);
        agent.lookup(nullptr);
        std::string text;
        std::list<std::string> conflicts;
        const int rc = agent.setLogFileLocation(r.newLogLocation, text, conflicts, nullptr);
        if (rc == kEntityVolumeInUse) {
            for (const std::string& source : conflicts)
                r.event.Error(kTag, "Log Location [%s] Conflict found: same volume [%s] already used by source path",
                              r.newLogLocation.c_str(), source.c_str());
            r.endAnswer = Msg::LogLocationOnReplicatedVolume;
        } else if (rc != 0) {
            r.event.Error(kTag, "Error [%d] returned from setLogFileLocation.", rc);
            r.endAnswer = Msg::AgentPropertiesNotSet;
        } else if (int updated = agent.update(nullptr)) {
            return notStored(r, "Error [%d] returned from update.", updated);
        } else {
            r.changeMask |= kLogLocationBit;
            r.comment(0x530000CA, r.storedLogLocation, r.newLogLocation);
        }
    }
    if (r.optionFlagsChanged) {
        int rc = 0;
        if (r.clientOs == kOsWithSnapEngines) {
            KZFLRClientApi client(clientHost(r.clientId), r.clientId);
            rc = client.FLRSetSnapEngineType(r.newOptionFlags != 0 ? 1 : 0);
            if (rc != 0) r.event.Error(kTag, "%s", client.lastError().c_str());
        }
        if (rc != 0) {
            r.event.Error(kTag, "Error [%d] returned from setSnapengineType.", rc);
            sendLegacyFailure(r.request, r.event, static_cast<unsigned long>(rc));
            answered = true;
        } else {
            ApplicationTypeFileReplication agent(r.clientId, r.appType);
            if (int rc = agent.setReplicationOptionFlags(r.newOptionFlags, nullptr))
                return notStored(r, "Error [%d] returned from setReplicationOptionFlags.", rc);
            if (int rc = agent.update(nullptr)) return notStored(r, "Error [%d] returned from update.", rc);
            r.changeMask |= kOptionFlagsBit;
            if (r.newOptionFlags != 0)
                r.comment(0x53000106, "LVM", "Teskal");
            else
                r.comment(0x53000106, "Teskal", "LVM");
        }
    }
    KZFLRClientApi client(clientHost(r.clientId), r.clientId);
    const auto mask = static_cast<unsigned long long>(r.changeMask);
    r.event.DebugLvl(kTag, 7, "Notifying client [%ld] of jOV props changed [0x%llx]", static_cast<long>(r.clientId),
                     mask);
    if (client.FLRChangeNotification(0, r.changeMask) != 0) r.event.Error(kTag, "%s", client.lastError().c_str());
    r.event.DebugLvl(kTag, 7, "Done notifying client [%ld] of jOV props changed [0x%llx]",
                     static_cast<long>(r.clientId), mask);
    if (answered) return r.endRequest(AppTypeEnding::Answered);
    if (r.endAnswer != 0) return r.answerAndEnd(r.endAnswer);
    return ItemEnd::Next;
}

ItemEnd dataClassification(R& r) {
    r.event.DebugLvl(kTag, 7, "Saving Tags for Data Classification.");
    if (int rc = r.extended.setDataClassificationTagList(r.tags, nullptr))
        return notStored(r, "Failed to setDataClassificationTagList, errCode = [%d]", rc);
    r.comment(0x53000105);
    r.event.DebugLvl(kTag, 7, "Notifying jOV of changes to Data Classification Props.");
    const unsigned long locale = EvReturnData::returnLocaleId(r.request->requestValue());
    const std::pair<const ChangedNotice*, const char*> notices[] = {
        {&r.metaDataLocation, "Data Class Meta Data Location"}, {&r.classificationEnabled, "Data Class Enabled"},
        {&r.clientPriority, "Data Class Client Priority"},      {&r.updateInterval, "Data Class Update Interval"},
        {&r.inactivityPeriod, "Data Class Inactive Period"},
    };
    for (const auto& [notice, property] : notices)
        if (notice->changed)
            r.manager.sendDCRequestToEvMgrC(static_cast<int>(r.clientId), property, notice->text.c_str(), locale);
    r.event.DebugLvl(kTag, 7, "Done notifying jOV of changes to Data Classification Props.");
    return directoryCredentials<ApplicationTypeDataClassification>(r);
}

// A list of the agent's extended properties replaced by the request's when
// their texts differ; the request's list is then emptied. False, logged,
// when it could not be stored.
template <class Entry>
bool replaceList(R& r, ExtendedProperties& extended, std::list<Entry>& wanted,
                 int (ExtendedProperties::*get)(std::list<Entry>&, void*),
                 int (ExtendedProperties::*set)(const std::list<Entry>&, void*), const char* name, uint32_t message) {
    if (wanted.empty()) return true;
    std::list<Entry> stored;
    if (int rc = (extended.*get)(stored, nullptr)) r.event.Error(kTag, "Failed to get%s, errCode = [%d]", name, rc);
    const std::string before = joined(stored), after = joined(wanted);
    const int rc = before == after ? 0 : (extended.*set)(wanted, nullptr);
    wanted.clear();
    if (rc != 0) {
        r.event.Error(kTag, "Failed to set%s, errCode = [%d]", name, rc);
        return false;
    }
    if (before != after) r.recordChange(message, before, after);
    return true;
}

}  // namespace

ItemEnd applyEndItem(AppTypeRequest& r) {
    r.event.DebugLvl(kTag, 7, "Received end_item.");
    if (AppTypeSet::exchangeLikeEnd(r.appType) && exchangeServers(r) == ItemEnd::Return) return ItemEnd::Return;
    if (r.appType == AppType::WinFsDataMigrator) return directoryCredentials<ApplicationTypeWinFSDataMigrator>(r);
    if (AppTypeSet::fileReplicationAgents(r.appType)) return fileReplication(r);
    if (r.appType == AppType::DataClassification) return dataClassification(r);
    return ItemEnd::Next;
}

namespace {

ItemEnd objectServerInterval(R& r) {
    if (!r.objectServerInterval) return ItemEnd::Next;
    ApplicationTypeObjectServer agent(r.clientId, r.appType);
    unsigned long stored = 0;
    agent.getIntervalTime(stored, nullptr);
    if (stored == *r.objectServerInterval) return ItemEnd::Next;
    if (int rc = agent.setIntervalTime(*r.objectServerInterval, nullptr))
        return notStored(r, "Error [%d] returned from setIntervalTime.", rc);
    r.recordChange(0x530003AD, stored, *r.objectServerInterval);
    return ItemEnd::Next;
}

ItemEnd cacheSizes(R& r) {
    const std::pair<std::optional<unsigned long>*, bool> caches[] = {{&r.maxCacheSize, true}, {&r.minCacheSize, false}};
    for (const auto& [kept, maximum] : caches) {
        if (!*kept) continue;
        KZApplicationType agent(r.clientId, r.appType);
        unsigned long stored = 0;
        maximum ? agent.getMaxCacheSize(stored, nullptr) : agent.getMinCacheSize(stored, nullptr);
        if (stored == **kept) continue;
        if (int rc = maximum ? agent.setMaxCacheSize(**kept, nullptr) : agent.setMinCacheSize(**kept, nullptr))
            return notStored(
                r, maximum ? "Error [%d] returned from setMaxCacheSize." : "Error [%d] returned from setMinCacheSize.",
                rc);
        r.recordChange(maximum ? 0x53000108 : 0x53000109, stored, **kept);
    }
    return ItemEnd::Next;
}

ItemEnd contentIndexingLists(R& r) {
    ExtendedProperties extended(r.clientId, r.appType);
    const bool stored =
        replaceList(r, extended, r.shares, &ExtendedProperties::getOnlineContextIndexingLocationShareNameList,
                    &ExtendedProperties::setOnlineContextIndexingLocationShareNameList,
                    "OnlineContextIndexingLocationShareNameList", 0x53000323) &&
        replaceList(r, extended, r.owaAddresses, &ExtendedProperties::getContextIndexingOWAUrlList,
                    &ExtendedProperties::setContextIndexingOWAUrlList, "ContextIndexingOWAUrlList", 0x53000322);
    return stored ? ItemEnd::Next : r.endRequest(AppTypeEnding::FailedAfterChanges);
}

ItemEnd eraseFolders(R& r) {
    if (r.eraseFolders.empty()) return ItemEnd::Next;
    ApplicationTypeWinFSDataMigrator agent(r.clientId, r.appType);
    std::list<std::string> stored;
    if (int rc = agent.getEndUserEraseFolderList(stored, nullptr); rc && !R::readsAsDefault(rc))
        r.event.Error(kTag, "Failed to getEndUserEraseFolderList, errCode = [%d]", rc);
    const std::string before = joined(stored), after = r.eraseFolders.front();
    const int rc = before == after ? 0 : agent.setEndUserEraseFolderList(r.eraseFolders, nullptr);
    r.eraseFolders.clear();
    if (rc != 0) return notStored(r, "Failed to setEndUserEraseFolderList, errCode = [%d]", rc);
    if (before != after) r.recordChange(0x53000315, before, after);
    return ItemEnd::Next;
}

ItemEnd nasLogin(R& r) {
    if (r.appType != AppType::Nas || !r.nasLogin || !r.nasPassword) return ItemEnd::Next;
    std::string name;
    if (int rc = KZClient(r.header[0], r.header[1]).getName(name, nullptr))
        r.event.Error(kTag, "Error [%d] returned from getName.", rc);
    char error[2048] = {};
    updateNasLoginPassword(name.c_str(), r.nasLogin->c_str(), r.nasPassword->c_str(), error, sizeof error);
    if (!error[0]) return ItemEnd::Next;
    r.event.Error(kTag, "Unable to set NAS login and password in MediaManager. Error returned [%s].", error);
    return r.endRequest(AppTypeEnding::FailedAfterChanges);
}

}  // namespace

void applyAfterLastItem(AppTypeRequest& r) {
    for (ItemEnd (*step)(R&) : {objectServerInterval, cacheSizes, contentIndexingLists, eraseFolders, nasLogin})
        if (step(r) == ItemEnd::Return) return;
}
