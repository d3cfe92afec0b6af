// The console's request to add a storage array to array management or to
// edit an entry: the checks, alias discovery, matching against what the
// Halvorn knows, the client of a new array, then the save with its snapshot
// rows and security associations. A preview runs the checks and the
// discovery, saves nothing and answers the array's version. Everything runs
// on the request's transaction, which the frame owns.

#include "Db/Tbl/SMControlHost.h"
#include "catalogue/messages/TopologyArrays.h"
#include "framework/PasswordWrapper.h"
#include "framework/StoredInput.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/entity/configuration/SnapshotArrays.h"
#include "platform/entity/media/KZMMDBSnapInfo.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZPlatformInfo.h"
#include "topology/arrays/ArrayClientPreparation.h"
#include "topology/arrays/ArrayCopies.h"
#include "topology/arrays/ArrayDiscovery.h"
#include "topology/arrays/ArrayMatching.h"
#include "topology/arrays/ArrayNasClients.h"
#include "topology/arrays/ArraySave.h"
#include "topology/arrays/ArrayServices.h"
#include "topology/arrays/ArrayUniqueIdentifiers.h"
#include "topology/arrays/TopologyArraysHandlers.h"

#include <boost/algorithm/string/trim.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&)";
constexpr const char* kWorkerTag =
    "long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*)";
// An add's request line and rights refusal carry the short tag.
constexpr const char* kShortTag = "onMsgSetArrayDetails";
constexpr long kHalvornId = 2;
constexpr uint32_t kCommandLineCaller = 13;
constexpr int kStorageArrayEntity = 153;
constexpr int kHostNameNotAnAlias = 6;
constexpr uint32_t kLunArrayType = 1;
constexpr int64_t kPreviewFlag = 1;
constexpr int kVServerTypeBit = 8;  // a vServer entry (NAS client type 2), reached with its cluster's login
constexpr long kRefused = 1;

namespace R = EVGui::MMSMSetArrayDetailsReqFields;

constexpr auto kSetArrayDetails = XmlFrame::ownCode(kTag, encodeCodeAnswer<EVGui::GenericResp>)
                                      .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
                                      .owned()
                                      .failureLine(7, "Error controlling ArrayInfo Manager for Halvorn, Error [%s]");

// One save request's working state and its steps, each 0 or the code that
// ends the request with `error` set.
class ArraySaveRun {
public:
    ArraySaveRun(MessageInfo* info, unsigned long userId, std::string& error, DBtran* tran)
        : m_info(info),
          m_userId(userId),
          m_error(error),
          m_tran(tran),
          m_localeId(static_cast<unsigned long>(info->requestValue() >> 48)),
          m_fromCommandLine(info->requesterType == kCommandLineCaller) {}

    long run(std::string& xml) {
        EVGui::MMSMSetArrayDetailsReq request;
        if (request.unserialize(xml) != 0) return fail(kUnserializeFailedText, kXmlUnserializeFailed);
        m_security = *request.getObjectAccessor(true, R::arrayInfo)
                          ->getObjectAccessor<App::SecurityAssociationForEntityList>(
                              true, EVGui::MMSMArrayInfoFields::securityAssociations);
        ArrayClientDetails details;
        copyFromXMLToStruct(details, &request);
        m_preview = (details.flags & kPreviewFlag) != 0;
        m_planId = static_cast<int>(request.getint64(R::planId));
        if (details.forceAdd && details.arrayInfo.vendor.name == "NetApp" && IsMultiSiteEnabled()) {
            EvDebug::Debug(kWorkerTag, "Cannot force add array when MultiSite configuration is enabled.");
            return fail(EvEvent().evPrintf(Msg::ForceAddUnderMultiSite), Msg::ForceAddUnderMultiSite);
        }
        trim(details);
        m_entries.push_back(details);
        const ArrayInfo& info = m_entries.front().arrayInfo;
        EvDebug::DebugLvl(details.arrayAdd ? kShortTag : kWorkerTag, 0,
                          "Adding array: Preview [%s] ArrayName [%s] Vendor [%s] PlanId [%d].",
                          m_preview ? "true" : "false", info.array.name.c_str(), info.vendor.name.c_str(), m_planId);
        if (long rc = checkWidths(info)) return rc;
        if (long rc = checkRights()) return rc;
        if (long rc = checkCredentialUse()) return rc;
        if (long rc = checkEditedEntry()) return rc;
        m_vendor = arrayVendorOf(info.vendor.name);
        m_multiSite = IsMultiSiteEnabled();
        if (m_vendor && info.arrayType != kLunArrayType)
            if (long rc = prepare()) return rc;
        for (ArrayClientDetails& entry : m_entries)
            if (long rc = save(entry)) return rc;
        return 0;
    }

    bool preview() const { return m_preview; }
    const std::string& version() const { return m_version; }

private:
    long fail(std::string text, long code) {
        m_error = std::move(text);
        return code;
    }
    long logged(std::string text, long code) {
        EvDebug::Error(kWorkerTag, "%s", text.c_str());
        return fail(std::move(text), code);
    }

    // The entry's texts, each held to its control-host column.
    long checkWidths(const ArrayInfo& info) {
        const std::string refusal = widthRefusal({
            {"array name", info.array.name, sizeof SMControlHost_t::SMArrayId},
            {"vendor name", info.vendor.name, sizeof SMControlHost_t::SnapVendorName},
            {"control host", info.controlHost, sizeof SMControlHost_t::SMHostName},
            {"user name", info.userPassword.userName, sizeof SMControlHost_t::SMHostUserName},
            {"description", info.description, sizeof SMControlHost_t::SMHostDescription},
            {"unique identifier", info.uniqueIdentifier, sizeof SMControlHost_t::UniqueIdentifier},
        });
        return refusal.empty() ? 0 : fail(refusal, kRefused);
    }

    static void trim(ArrayClientDetails& details) {
        ArrayInfo& info = details.arrayInfo;
        if (details.arrayAdd) {
            boost::algorithm::trim(info.array.name);
            if (details.clientId != 0 && info.client.id == 0) info.client.id = static_cast<uint32_t>(details.clientId);
        }
        boost::algorithm::trim(info.controlHost);
        boost::algorithm::trim(info.userPassword.userName);
    }

    long checkRights() {
        const ArrayClientDetails& entry = m_entries.front();
        EvSecurityCheck security(static_cast<long long>(m_info->requestValue()));
        if (entry.arrayAdd) {
            if (security.canAddStorageArray(m_userId, kHalvornId) == 1) return 0;
            EvDebug::Error(kShortTag, "User [%lu] does not have rights to add ControlHost: %s", m_userId,
                           security.getResponseString().c_str());
            return fail("User does not have [Administrative Management] permission for this operation", kRefused);
        }
        const int id = static_cast<int>(entry.arrayInfo.array.id);
        if (security.canManageStorageArray(m_userId, kHalvornId, id) == 1) return 0;
        EvDebug::Error(kWorkerTag, "User [%lu] does not have rights to access ControlHost[%d]: %s", m_userId, id,
                       security.getResponseString().c_str());
        return fail("User does not have [Array Management] permission for this operation", kRefused);
    }

    // A stored credential the request names is used only with the caller's
    // right to use it.
    long checkCredentialUse() {
        const int credentialId = m_entries.front().arrayInfo.credential.credentialId;
        if (credentialId <= 0) return 0;
        int rights = 0;
        if (int rc = CredentialMgrHelper().getRightsOnCredentialsForUser(static_cast<int>(m_userId), credentialId,
                                                                         rights, m_tran))
            return logged("Could not get the rights of user [" + std::to_string(m_userId) + "] on credential [" +
                              std::to_string(credentialId) + "]",
                          rc);
        if (rights) return 0;
        return logged("User [" + std::to_string(m_userId) + "] does not have permission to use credential [" +
                          std::to_string(credentialId) + "]",
                      kRefused);
    }

    long checkEditedEntry() {
        const ArrayClientDetails& entry = m_entries.front();
        if (entry.arrayAdd) return 0;
        const int id = static_cast<int>(entry.arrayInfo.array.id);
        SMControlHostInfo host;
        host.setControlHostId(id);
        std::string text;
        if (int rc = KZMMDBSnapInfo(false).getControlHostInfo(host, KZMMSnapAPI::kControlHost, nullptr, text)) {
            char line[64];
            std::snprintf(line, sizeof line, "Error in looking up ControlHost[%d.", id);
            return logged(line, rc);
        }
        return 0;
    }

    // Credentials, discovery, matching and the client of a new array.
    long prepare() {
        if (long rc = decideEditFlags()) return rc;
        if (long rc = takeStoredCredential()) return rc;
        if (m_vendor->discovered && (m_credentialsChanged || m_uniqueIdRefresh)) {
            const ArrayClientDetails& entry = m_entries.front();
            const bool newNetApp = entry.arrayAdd && entry.arrayInfo.vendor.name == "NetApp";
            if (long rc = getArrayAliasList(m_entries, m_error, m_version, m_tran, newNetApp, m_planId)) {
                EvDebug::Error(kWorkerTag, "Error in getting array aliases. Err[%s]", m_error.c_str());
                return rc;
            }
        }
        if (!(m_multiSite && m_uniqueIdMissing && !m_credentialsChanged) &&
            checkIfArrayOrClientExists(m_entries, m_error, m_tran, 0, static_cast<uint32_t>(m_userId)) != 0) {
            EvDebug::Error(kWorkerTag, "Error in checking if array or client exists. Err[%s]", m_error.c_str());
            return kRefused;
        }
        if (long rc = checkClientHostName()) return rc;
        ArrayClientDetails& entry = m_entries.front();
        if (entry.arrayAdd && entry.arrayInfo.duplicateStatus == 0 && !m_matchedByHostName)
            if (long rc = checkIfArrayOrClientExistsByIPAddr(m_entries, m_error, m_tran)) {
                EvDebug::Error(kWorkerTag, "Error in checking if array or client exists by IP Addr. Err[%s]",
                               m_error.c_str());
                return rc;
            }
        if (m_entries.front().arrayInfo.duplicateStatus > 0) {
            getErrorString(m_entries.front(), m_error, m_tran, true);
            EvDebug::Error(kWorkerTag, "%s", m_error.c_str());
            return kRefused;
        }
        if (m_preview) return 0;
        return prepareArrayClients(m_entries, m_version, m_error, m_userId, m_tran, m_localeId, m_fromCommandLine);
    }

    // An edit reaches the array again only when its login changed, or a
    // NetApp entry's unique identifier is to be learnt.
    long decideEditFlags() {
        ArrayClientDetails& entry = m_entries.front();
        if (entry.arrayAdd) return 0;
        ArrayInfo& info = entry.arrayInfo;
        SMControlHost_t stored;
        SMControlHostDB::getInfo(static_cast<int>(info.array.id), stored, m_tran);
        if (!info.passwordChanged) {
            m_credentialsChanged = false;
        } else if (info.credential.credentialId > 0 && stored.CredentialId > 0) {
            int credentialId = 0, entityId = 0, entityType = 0;
            if (int rc = CredentialMgrHelper().getCredentialIdFromAssocIdForEntity(stored.CredentialId, credentialId,
                                                                                   entityId, entityType, m_tran))
                return fail("Failed to fetch credential Id from assoc Id [" + std::to_string(stored.CredentialId) + "]",
                            rc);
            if (credentialId == info.credential.credentialId) m_credentialsChanged = false;
        }
        if (info.vendor.name != "NetApp") return 0;
        m_uniqueIdMissing = stored.UniqueIdentifier[0] == '\0';
        m_uniqueIdRefresh = m_uniqueIdMissing && !m_multiSite;
        if (!m_credentialsChanged && (stored.SMHostFlags & kVServerTypeBit) &&
            (stored.SMHostUserName[0] == '\0' || stored.SMHostPassword[0] == '\0'))
            m_uniqueIdRefresh = false;
        if (m_uniqueIdMissing && !m_credentialsChanged && m_multiSite)
            info.client.id = static_cast<uint32_t>(stored.ClientId);
        return 0;
    }

    // The login of a stored credential, with which the array is reached.
    long takeStoredCredential() {
        ArrayInfo& info = m_entries.front().arrayInfo;
        if (info.credential.credentialId < 1 || !(m_credentialsChanged || m_uniqueIdRefresh)) return 0;
        int used = 0, type = 0;
        std::string user, password, domain;
        if (int rc = CredentialMgrHelper().getCredentialsFromAssocIdForEntity(0, info.credential.credentialId, used,
                                                                              user, password, domain, type, m_tran))
            return fail("Failed to fetch credentials from credential Id.", rc);
        PasswordWrapper wrapper(password);
        const char* plain = wrapper.decrypt();
        // The array is never reached with a password that could not be read.
        if (!plain) return fail("Failed to fetch credentials from credential Id.", kRefused);
        info.userPassword.userName = user;
        info.userPassword.password = plain;
        return 0;
    }

    // A chosen client whose host name is not among the array's aliases.
    long checkClientHostName() {
        ArrayInfo& info = m_entries.front().arrayInfo;
        if (info.duplicateStatus != kHostNameNotAnAlias || info.client.id == 0) return 0;
        KZClient client(info.client.id);
        std::string name, hostName;
        client.lookup(m_tran);
        client.getName(name, m_tran);
        client.getNetworkHostname(hostName, m_tran);
        constexpr const char* kSetting = "bIgnoreArrayAliasMismatch";
        bool ignore = false;
        KZPlatformInfo().getBoolean("Rarazize", kSetting, &ignore);
        const int clientId = static_cast<int>(info.client.id);
        if (ignore) {
            EvDebug::Debug(kWorkerTag,
                           "Adding array [%s] for client [%d,%s] failed to match the client hostname [%s] against the "
                           "array alias list. Ignoring this mismatch due to additional setting [%s].",
                           info.array.name.c_str(), clientId, name.c_str(), hostName.c_str(), kSetting);
            info.duplicateStatus = 0;
            return 0;
        }
        if (checkIfArrayMatchedByClientHostName(hostName, info.aliases)) {
            EvDebug::Debug(kWorkerTag,
                           "[Adding array [%s] for client [%d,%s] matched the client hostname [%s] against the array "
                           "alias list.]",
                           info.array.name.c_str(), clientId, name.c_str(), hostName.c_str());
            info.duplicateStatus = 0;
            m_matchedByHostName = true;
            return 0;
        }
        char line[2048];
        std::snprintf(line, sizeof line,
                      "Adding array [%s] for client [%d,%s] failed to match the client hostname [%s] against the "
                      "array alias list. Please verify the client hostname is set properly and that this array is "
                      "correct for this client.",
                      info.array.name.c_str(), clientId, name.c_str(), hostName.c_str());
        EvDebug::Debug(kWorkerTag, "%s", line);
        EvDebug::Error(kWorkerTag, "%s", line);
        EvEvent texts;
        texts << info.array.name.c_str() << name.c_str() << hostName.c_str();
        return fail(texts.evPrintf(Msg::ArrayAliasClientMismatch), kRefused);
    }

    long save(ArrayClientDetails& entry) {
        ArrayInfo& info = entry.arrayInfo;
        if (entry.arrayAdd && info.array.id > 0) {
            SMControlHost_t stored;
            SMControlHostDB::getInfo(static_cast<int>(info.array.id), stored, m_tran);
            const std::string& shown = info.vendor.name == "Dell EMC Isilon" ? info.controlHost : info.array.name;
            return logged("Array[" + shown + "] is already added in array management as [" + stored.SMArrayId +
                              "]. Multiple array management entries for the same array cannot be added",
                          kRefused);
        }
        if (m_preview) return 0;
        if (long rc = setArrayDetails(entry, m_error, m_userId, m_tran)) {
            EvDebug::Error(kWorkerTag, "Error in configuring array[%s]", info.array.name.c_str());
            return rc;
        }
        if (entry.arrayAdd && m_vendor && info.arrayType != kLunArrayType) {
            _AppSnapInfo snapInfo;
            snapInfo.controlHostId = info.array.id;
            snapInfo.arrayId = info.array.name;
            EvDebug::DebugLvl(kWorkerTag, 1,
                              "SetArrayDetails: calling ConfigureSMArrayEntries with controlId[%lu] arrayId[%s] "
                              "clientId[%d].",
                              static_cast<unsigned long>(snapInfo.controlHostId), snapInfo.arrayId.c_str(),
                              static_cast<int>(info.client.id));
            if (ConfigureSMArrayEntries(snapInfo, info.client.id, m_error, m_tran) != 0) return kRefused;
        }
        EntityProperties associations(m_userId, m_localeId, false, m_tran);
        if (int rc = associations.setSecurityNew(m_security, m_fromCommandLine, kStorageArrayEntity, info.array.id, 0,
                                                 0, 0, 0, 0, 0, 0, 0, false)) {
            char text[2048];
            std::snprintf(text, sizeof text, "Failed to set security associations for Array[%s]. Error[%d:%s]",
                          info.array.name.c_str(), rc, associations.getErrorMessage().c_str());
            return logged(text, rc);
        }
        return 0;
    }

    MessageInfo* m_info;
    unsigned long m_userId;
    std::string& m_error;
    DBtran* m_tran;
    unsigned long m_localeId;
    bool m_fromCommandLine;
    App::SecurityAssociationForEntityList m_security;
    std::vector<ArrayClientDetails> m_entries;
    const ArrayVendor* m_vendor = nullptr;
    bool m_preview = false;
    int m_planId = 0;
    bool m_multiSite = false;
    std::string m_version;
    bool m_credentialsChanged = true;
    bool m_uniqueIdMissing = false;
    bool m_uniqueIdRefresh = false;
    bool m_matchedByHostName = false;
};

}  // namespace

long TopologyArraysHandlers::onMsgSetArrayDetails(MessageInfo* info, unsigned long userId, std::string& xml,
                                                  std::string& error, DBtran* tran) {
    ArraySaveRun run(info, userId, error, tran);
    const long rc = run.run(xml);
    encodeCodeAnswer<EVGui::GenericResp>(rc, rc == 0 && run.preview() ? run.version() : error, xml);
    return rc;
}

long TopologyArraysHandlers::onMsgMMSMSetArrayDetailsReq(MessageInfo* info, std::string& xml) {
    return runXmlFrame(kSetArrayDetails, info, xml, nullptr, [&](XmlCall& call) -> long {
        const long rc = onMsgSetArrayDetails(info, call.userId, call.xml, call.text, call.tran);
        if (rc)
            EvDebug::DebugLvl(kTag, 1, "Error[%d:%s] returned from SetArrayDetails", static_cast<int>(rc),
                              call.text.c_str());
        return rc;
    });
}
