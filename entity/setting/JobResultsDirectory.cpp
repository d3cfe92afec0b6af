#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPropertyRequest.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/browse/ClientOsTests.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/LocalMachineName.h"
#include "entity/setting/RequestItemSearch.h"
#include "framework/LegacyFrame.h"
#include "framework/RightsChecks.h"
#include "msg/FkSession.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/MessageCatalogue.h"
#include "platform/net/CKzNetwork.h"
#include "platform/settings/KZPI_Focus.h"
#include "subclient/EditorItems.h"

#include <openssl/crypto.h>
#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::checkToUpdateJobResultsProps";
constexpr const char* kMover = "movedir.exe";
constexpr long kGoOn = 1, kRefused = 100, kNoClientDetails = -1, kSessionClosed = 0;
constexpr long kClientAlert = 3020, kChangeCondition = 7;
constexpr int kWindows = 1, kUnix = 2;
constexpr unsigned long kFirstThresholdRelease = 11, kUnknownRelease = 12;
constexpr int kMoveKind = 4, kWaitSeconds = 120;
constexpr size_t kTextLimit = 2047, kStoredFormSize = 4104;
constexpr unsigned long kThresholdComment = 0x530000B3, kUserComment = 0x5300010B, kPasswordComment = 0x5300010C,
                        kDirectoryComment = 0x5300010D;

struct ClientHeader {
    uint32_t halvornId, clientId;
};

// A read that failed, not one that found nothing stored.
bool readFailed(int rc) { return rc != 0 && rc != kEntityNotFound; }

std::string limited(const std::string& text) { return text.substr(0, kTextLimit); }

// A partial success of "movedir.exe": the directory moved with a warning.
bool movedWithWarning(uint32_t code) {
    return (code >= Msg::JobResultsMovedOldFilesKept && code <= Msg::JobResultsMovedFilesLeft) ||
           (code >= Msg::JobResultsMovedOldDirectoryUnread && code <= Msg::JobResultsMovedRestartNeeded);
}

// `argument` as one argument of a client's command line: in quotes, a quote
// escaped by a backslash, backslashes doubled where they precede a quote.
std::string quotedArgument(const std::string& argument) {
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    quoted.append(backslashes * 2, '\\');
    quoted.push_back('"');
    return quoted;
}

// One request: the header's client, what the items changed, the alert.
class JobResultsDirectory {
public:
    JobResultsDirectory(EntitySettingHandlers& manager, MessageInfo* info)
        : m_manager(manager), m_info(info), m_items(info) {
        m_event.setLocaleId(static_cast<long long>(info->requestValue()));
        m_alert.setAlert(kClientAlert, nullptr);
        m_alert.setCondition(kChangeCondition);
        m_alert.setWhomId(static_cast<long>(info->userId), nullptr);
    }
    ~JobResultsDirectory() { OPENSSL_cleanse(m_newPasswordForm.data(), m_newPasswordForm.size()); }

    long run() {
        unsigned int id = 0, length = 0;
        for (char* item = m_items.first(&id, &length); item; item = m_items.next(&id, &length)) {
            m_value = item;
            m_length = length;
            m_itemId = id;
            if (!apply(id)) return kRefused;  // the check answered and raised its alert
        }
        if (!m_directoryChanged && !m_thresholdStored && !m_userChanged && !m_passwordChanged) return finish(kGoOn);
        if (!allowed()) return kRefused;
        if (EntityBrowseHandlers::of(m_manager.app()).checkFLRJobsRunning(m_header.clientId)) {
            m_event.Error(kTag,
                          "Cannot set job results directory - checkFLRJobsRunning determined that Pairs active on "
                          "client [%d].",
                          static_cast<int>(m_header.clientId));
            return answer(Msg::JobResultsDirectoryInUseByReplication, kRefused);
        }
        return move();
    }

private:
    // False when the rights check refused.
    bool apply(uint32_t id) {
        if (id == itemId(Item::ClientHeader)) {
            header();
        } else if (id == itemId(Item::JobResultsThreshold)) {
            return threshold();
        } else if (id == itemId(Item::JobResultsDir)) {
            directory();
        } else if (id == itemId(Item::JobResultsUser) && m_osKind == kWindows) {
            return userName();
        } else if (id == itemId(Item::JobResultsPassword) && m_osKind == kWindows) {
            return password();
        }
        return true;
    }

    void header() {
        m_header = ClientHeader{};
        std::memcpy(&m_header, m_value, std::min<size_t>(m_length, sizeof m_header));
        m_properties = std::make_unique<ClientProperties>(m_header.clientId);
        m_alert.setHalvornId(static_cast<long>(m_header.halvornId), nullptr);
        m_alert.setClientId(static_cast<long>(m_header.clientId), nullptr);
        m_nas = isClientNAS(m_header.halvornId, m_header.clientId);
        m_osKind = m_nas ? 0 : KZSimSystemOS().getClientOS(m_header.clientId);
        m_client = std::make_unique<KZClient>(m_header.halvornId, m_header.clientId);
        m_client->lookup(nullptr);
        if (!m_directoryGiven) m_manager.getJobResultsDir(static_cast<long>(m_header.clientId), m_directory);
    }

    // Asked once, before the first change is stored.
    bool allowed() {
        if (!m_allowed)
            m_allowed = appTypeSetSecurityCheck(m_info, &m_alert, kTag, "Job Results Directory", nullptr) == 1;
        return m_allowed;
    }

    bool threshold() {
        if (m_nas || !m_properties) return true;
        uint32_t wanted = 0;
        std::memcpy(&wanted, m_value, std::min<size_t>(m_length, sizeof wanted));
        unsigned long stored = 0;
        m_properties->getJobResultsFolderThreshold(stored);
        if (stored == wanted) {
            m_threshold = wanted;
            return true;
        }
        if (!m_allowed &&
            appTypeSetSecurityCheck(m_info, &m_alert, kTag, "Job Results Folder Threshold (MB)", nullptr) != 1)
            return false;
        m_allowed = true;
        if (m_properties->setJobResultsFolderThreshold(wanted)) return true;
        m_threshold = wanted;
        char name[256] = {};
        EvExternal(0).getClientName(static_cast<int>(m_header.clientId), name);
        m_event << name << static_cast<unsigned>(wanted);
        m_event.InfoEvent(Msg::JobResultsThresholdSet, 0, 0);
        m_event << name << static_cast<unsigned>(wanted);
        const std::string text = m_event.evPrintf(Msg::JobResultsThresholdSet);
        m_alert.SetComments(kThresholdComment);
        m_alert << text;
        m_thresholdStored = true;
        return true;
    }

    void directory() {
        const std::string wanted = limited(std::string(m_value, strnlen(m_value, m_length)));
        if (wanted.empty()) return;
        m_directory = wanted;
        m_directoryGiven = true;
        if (m_nas || !m_client) return;
        if (clientKind(&KZClient::isRacClient, "isRacClient") || clientKind(&KZClient::isDpfClient, "isDpfClient") ||
            clientKind(&KZClient::isDAGClient, "isDAGClient"))
            return;
        std::string old;
        if (!m_manager.getJobResultsDir(static_cast<long>(m_header.clientId), old)) {
            m_event.Error(kTag, "Error returned from getJobResultsDir.");
            return;
        }
        m_oldDirectory = old;
        const bool same = m_osKind == kUnix ? old == wanted : strcasecmp(old.c_str(), wanted.c_str()) == 0;
        if (same)
            m_directory = old;
        else
            m_directoryChanged = true;
    }

    bool clientKind(int (KZClient::*query)(bool&, void*), const char* name) {
        bool kind = false;
        if (int rc = (m_client.get()->*query)(kind, nullptr); readFailed(rc))
            m_event.Error(kTag, "Error [%d] returned from %s.", rc, name);
        return kind;
    }

    // The item's sealed value in plain text, a password's stored form too.
    bool decrypt(int kind, std::string& text, std::string* storedForm = nullptr) {
        std::vector<char> buffer(kStoredFormSize);
        unsigned long capacity = buffer.size();
        const bool done = EvExternal(0).decryptAndPrepForStorage(m_info, m_value, m_length, kind, text, nullptr,
                                                                 storedForm ? &capacity : nullptr,
                                                                 storedForm ? buffer.data() : nullptr) == 1;
        if (done && storedForm)
            storedForm->assign(buffer.data(), strnlen(buffer.data(), std::min<size_t>(capacity, buffer.size())));
        OPENSSL_cleanse(buffer.data(), buffer.size());
        return done;
    }

    bool userName() {
        std::string name;
        if (!m_properties) return true;
        if (!decrypt(EvExternal::kText, name)) {
            m_event.Error(kTag, "failed to decrypt user name");
            return true;
        }
        name = limited(name);
        std::string stored;
        if (int rc = m_properties->getJobResultsDirUserName(stored); readFailed(rc))
            m_event.Error(kTag, "Error [%d] returned from getJobResultsDirUserName.", rc);
        if (stored == name) return true;
        if (!allowed()) return false;
        m_userChanged = true;
        if (m_properties->setJobResultsDirUserName(name)) {
            m_event.Error(kTag, "Unable to setJobResultsDirUserName [%d] [%s] = [%s]", static_cast<int>(m_itemId),
                          getMessageName(static_cast<int>(m_itemId)), name.c_str());
            return true;
        }
        m_alert.SetComments(kUserComment);
        m_alert << stored << name;
        return true;
    }

    bool password() {
        std::string plain, storedForm;
        if (!m_properties) return true;
        const bool opened = decrypt(EvExternal::kPassword, plain, &storedForm);
        std::string stored;
        bool same = false, compared = false;
        int rc = 0;
        if (opened && !readFailed(rc = m_properties->getJobResultsDirUserPassword(stored)))
            compared = EvExternal(0).compareToOldPassword(stored, plain, same);
        OPENSSL_cleanse(plain.data(), plain.size());
        if (!opened) {
            m_event.Error(kTag, "failed to decrypt password");
            return true;
        }
        if (readFailed(rc)) {
            m_event.Error(kTag, "Error [%d] returned from getJobResultsDirUserPassword.", rc);
            return true;
        }
        if (!compared) {
            m_event.Error(kTag, "Unable to compare passwords.");
            return true;
        }
        if (same) return true;
        if (!allowed()) return false;
        m_passwordChanged = true;
        m_newPasswordForm = limited(storedForm);
        OPENSSL_cleanse(storedForm.data(), storedForm.size());
        if (int failed = m_properties->setJobResultsDirUserPassword(m_newPasswordForm)) {
            m_event.Error(kTag, "Error [%d] returned from setJobResultsDirUserPassword", failed);
            return true;
        }
        m_alert.SetComments(kPasswordComment);
        m_alert << 0;
        return true;
    }

    std::string argumentLine(const std::string& hostName) {
        KZPI_Focus::setFocus(KZPI_Focus::getFocus());
        std::string release;
        unsigned long number = kUnknownRelease;
        if (int rc = KZSimDb::GetReleaseString(m_header.clientId, release, number)) {
            m_event.Error(kTag, "Unable to read the release of client [%u]: [%d]", m_header.clientId, rc);
            number = kUnknownRelease;
        }
        std::string line = hostName + " " + quotedArgument(m_directory) + " " + std::to_string(kMoveKind) + " " +
                           std::to_string(m_header.clientId);
        if (number >= kFirstThresholdRelease) line += " " + std::to_string(m_threshold);
        return line;
    }

    long move() {
        char hostName[1025] = {};
        EvExternal(0).getClientNetHostName(static_cast<int>(m_header.clientId), hostName);
        std::string networkHost, name;
        unsigned long kzdPort = 0, evmgrcPort = 0;
        if (!m_client || m_client->getNetworkHostname(networkHost) || m_client->getName(name) ||
            m_client->getKZDPort(kzdPort) || m_client->getevmgrcPort(evmgrcPort)) {
            m_event.Error(kTag, "Could not get Client Info for ClientID %d", static_cast<int>(m_header.clientId));
            return kNoClientDetails;
        }
        FkSession::kzsRemoteExecuteAsUserRequestType request;
        FkSession::Record1* command = request.getObjectAccessor<FkSession::Record1>(
            true, FkSession::kzsRemoteExecuteAsUserRequestTypeFields::command);
        command->setint64(FkSession::Record1Fields::option, 0);
        command->setstring(FkSession::Record1Fields::executable, kMover);
        command->setstring(FkSession::Record1Fields::arguments, argumentLine(hostName));

        bool hjp = false;
        if (readFailed(m_client->isHJPclient(hjp)))
            m_event.Error(kTag, "Could not determine if client[%d] is a HJP", static_cast<int>(m_header.clientId));
        uint32_t code = 0;
        if (!hjp) {
            std::string mangled;
            m_client->getNetworkHostnameMangled(mangled);
            kzsRemoteExecuteResponseType response;
            if (CKzNetwork::ExecRemoteCmdAndWait(mangled, request, localMachineName(), response, kWaitSeconds, 0)
                    .IsError()) {
                m_event.Error(kTag, "Error returned from executeRemoteCommand %s", kMover);
                return answer(Msg::JobResultsDirectoryNotSet, kRefused);
            }
            code = static_cast<uint32_t>(response.returnCode);
        }
        if (code == 0 || movedWithWarning(code)) {
            m_client->setjobResultDirectory(m_directory);
            m_client->update(nullptr);
            m_directoryRecorded = true;
        }
        if (code == 0) return finish(kGoOn);
        if (movedWithWarning(code)) {
            m_event << m_oldDirectory << code;
            return answer(Msg::JobResultsMovedWithWarning, kRefused);
        }
        if (!MessageCatalogue::find(code)) {
            m_event.Error(kTag,
                          "Unable to lookup locale message for process return code [%x] (expected only for various "
                          "UNIX clients).",
                          code);
            return answer(Msg::JobResultsDirectoryNotSet, kRefused);
        }
        return answer(code, kRefused);
    }

    long answer(unsigned long messageId, long result) {
        sendLegacyFailure(m_info, m_event.evPrintf(messageId));
        return finish(result);
    }

    long finish(long result) {
        if (m_directoryChanged && m_directoryRecorded) {
            m_alert.SetComments(kDirectoryComment);
            m_alert << m_oldDirectory << m_directory;
        }
        if (m_alert.getEventMsgCount() != 0) m_alert.sendAlert(0, 0, 0);
        return result;
    }

    EntitySettingHandlers& m_manager;
    MessageInfo* m_info;
    RequestItemSearch m_items;
    EvEvent m_event;
    EvAlertEx m_alert;
    ClientHeader m_header{};
    std::unique_ptr<ClientProperties> m_properties;
    std::unique_ptr<KZClient> m_client;
    bool m_nas = false;
    int m_osKind = 0;
    std::string m_directory, m_oldDirectory, m_newPasswordForm;
    bool m_directoryGiven = false;
    uint32_t m_threshold = 0;
    bool m_thresholdStored = false, m_directoryChanged = false, m_userChanged = false, m_passwordChanged = false;
    bool m_directoryRecorded = false, m_allowed = false;
    const char* m_value = nullptr;
    unsigned int m_length = 0;
    uint32_t m_itemId = 0;
};

}  // namespace

bool EntitySettingHandlers::getJobResultsDir(long clientId, std::string& dir) {
    KZClient client(static_cast<unsigned long>(clientId));
    int rc = client.lookup(nullptr);
    if (rc == 0) rc = client.getjobResultDirectory(dir);
    if (rc) EvDebug::Error(kTag, "Error [%d] returned from getjobResultDirectory.", rc);
    return rc == 0;
}

long EntitySettingHandlers::checkToUpdateJobResultsProps(MessageInfo* info) {
    if (!browserSessionOpen(info, kTag)) return kSessionClosed;
    return JobResultsDirectory(*this, info).run();
}
