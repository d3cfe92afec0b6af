// The Quendal response files handed out for a recovery: the one that fits a
// point in time chosen in the console (a Quendal or a Parlowen recovery),
// with the caller's credentials and the client's firewall configuration, or
// the one of an exact time with the restore user's credentials. Both hand
// out a strong-encrypted password, so the caller must be allowed the
// recovery of the client.

#include "Db/Tbl/UMUsers.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "framework/ReleaseCheck.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/ResponseFile.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/agents/ExtendedProperties.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/services/KZManageDBForJM.h"
#include "platform/entity/stores/KzFwCtrl.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "tools/RecoveryCredentials.h"
#include "tools/ToolsHandlers.h"

#include <cstdint>
#include <list>
#include <optional>
#include <string>

namespace {

constexpr long kHalvorn = 2;
// From this release on a client keeps its response files by backup set.
constexpr unsigned long kBackupSetRelease = 15;
constexpr int kNoResponseFile = 100;
// The operating-system kind whose response files come from Quendal backups
// only; the others' come from system-state backups too.
constexpr int kQuendalBackupOs = 2;
const char* const kRestoreUser = "wba_gui__";

namespace Request = KZGui::GetResponseFilesReqFields;
namespace SetField = KzEntities::BackupSetEntityFields;

// The type the files are kept under: 33 when the selector is set, else 29.
unsigned long responseFileType(int64_t selector) {
    return selector != 0 ? AppType::WindowsXpFileSystem32 : AppType::LinuxFileSystem;
}

long idOf(const FkMessageBase& entity, const FkField& field) { return static_cast<long>(entity.getint64(field)); }

bool mayRecoverClient(XmlCall& call) {
    auto* client = call.requestAs<KZGui::ResponseFileReq>().getObjectAccessor<KzEntities::ClientEntity>(
        true, KZGui::ResponseFileReqFields::client);
    return call.security.canQuendal(call.userId, kHalvorn, idOf(*client, KzEntities::ClientEntityFields::clientId), 0,
                                    0, 0);
}

constexpr XmlFrame responseFileFrame(const char* tag) {
    return XmlFrame::console(tag)
        .sets(KZGui::RegisterSubsystem, KzEntities::RegisterSubsystem, ResponseFile::RegisterSubsystem)
        .lines(kErrorLines.withInitialize("Error [%d] returned from CNMessageBase::Initialize."));
}
// The rights are asked of the files served, once they are known.
constexpr XmlFrame kGetResponseFiles = responseFileFrame("EvAppMgr::onMsgGetResponseFilesReq");
constexpr XmlFrame kResponseFile = responseFileFrame("EvAppMgr::onMsgResponseFileReq").rights(mayRecoverClient);

// The answer when no response-file time could be collected.
std::string timesFailureText(int rc, bool parlowen, int osKind) {
    if (rc != kNoResponseFile) return "Failed to get ResponseFiles";
    const std::string backup = osKind == kQuendalBackupOs ? "Quendal" : "System state";
    const std::string run = osKind == kQuendalBackupOs ? "Quendal" : "system state";
    return backup + " backup is not available. Please run " + run + " backup to perform " +
           (parlowen ? "Parlowen" : "Quendal") + " operation";
}

// The latest time strictly before `reference`, or the latest of all when
// `reference` is 0; none when no time qualifies.
std::optional<unsigned long> chooseTime(const std::list<unsigned long>& times, unsigned long reference) {
    std::optional<unsigned long> chosen;
    for (unsigned long time : times) {
        const bool qualifies = reference == 0 || time < reference;
        if (qualifies && (!chosen || time > *chosen)) chosen = time;
    }
    return chosen;
}

// Where a response file comes from and who it is handed to.
struct HandOut {
    ExtendedProperties& files;
    unsigned long time;
    UMUsers& user;                 // its where clause set
    unsigned long firewallClient;  // 0: no firewall configuration
};

// The credentials of the user's record into the bean's server information
// (a user of a directory provider has no password here): 0, or the failure
// answered.
long addCredentials(XmlCall& call, const UMUsers_t& record, ResponseFile::ResponseFileBean& bean) {
    ResponseFile::ResponseFileUserCredentials credentials;
    credentials.setstring(ResponseFile::ResponseFileUserCredentialsFields::userName, record.login);
    if (record.umDSproviderId == 0) {
        std::string strong;
        if (!strongRecoveryPassword(call.frame.tag, record.password, static_cast<unsigned long>(record.id), strong))
            return call.fail(Msg::GUIMSG_GENERIC_FAILURE);
        credentials.setstring(ResponseFile::ResponseFileUserCredentialsFields::password, strong);
    }
    bean.getObjectAccessor<ResponseFile::RarazizeInfo>(true, ResponseFile::ResponseFileBeanFields::rarazizeInfo)
        ->setObjectAccessor(ResponseFile::RarazizeInfoFields::credentials, credentials);
    return 0;
}

// The response file of the hand-out's time, with the credentials and, when
// asked, the firewall configuration, as the answer.
long answerResponseFile(XmlCall& call, const HandOut& handOut) {
    const char* tag = call.frame.tag;
    std::string document;
    if (handOut.files.getQuendalResponseFileByTime(handOut.time, document, nullptr) != 0) {
        EvDebug::Error(tag, "Error returned from ExtendedProperties.getQuendalResponseFileByTime");
        return call.fail(Msg::ResponseFileNotRead);
    }
    ResponseFile::ResponseFileBean bean;
    if (int rc = bean.unserialize(document)) {
        EvDebug::Error(tag, "Error [%d] returned while unserializing KZGui::ResponseFile.", rc);
        return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    }
    if (int rc = readFirstUser(handOut.user)) {
        EvDebug::Error(tag, "Failed to read user record from database, error [%d/%s].", rc,
                       handOut.user.getErrorStr(rc).c_str());
        return call.fail(Msg::GUIMSG_GENERIC_FAILURE);
    }
    if (long rc = addCredentials(call, *handOut.user.getDataPtr(), bean)) return rc;
    if (handOut.firewallClient != 0) {
        std::string config;
        KzFwCtrl::genFwConfig(static_cast<int>(handOut.firewallClient), &config);
        EvDebug::DebugLvl(tag, 6, "Config received from KzFwCtrl::getFirewallConfig = [%s]", config.c_str());
        if (!config.empty())
            bean.getObjectAccessor<ResponseFile::NetworkConfig>(true,
                                                                ResponseFile::ResponseFileBeanFields::networkConfig)
                ->getObjectAccessor<ResponseFile::Firewall>(true, ResponseFile::NetworkConfigFields::firewall)
                ->setstring(ResponseFile::FirewallFields::configuration, config);
    }
    KZGui::ResponseFileResp response;
    response.setObjectAccessor(KZGui::ResponseFileRespFields::responseFile, bean);
    return respondRecovery(call, response);
}

}  // namespace

long ToolsHandlers::onMsgGetResponseFilesReq(MessageInfo* info, std::string& xml) {
    KZGui::GetResponseFilesReq request;
    return runXmlFrame(kGetResponseFiles, info, xml, &request, [&](XmlCall& call) {
        const char* tag = kGetResponseFiles.tag;
        auto* set = request.getObjectAccessor<KzEntities::BackupSetEntity>(true, Request::backupSet);
        const auto clientId = static_cast<unsigned long>(set->getint64(SetField::clientId));
        const int osKind = clientId > 0 ? KZSimSystemOS(1).getClientOS(clientId) : 0;
        unsigned long appType = responseFileType(request.getint64(Request::appTypeSelector)), backupSetId = 0;
        // Below the release the files are the agent's, whatever backup set the request names.
        long instance = 0;
        if (isClientAtOrAboveRelease(clientId, kBackupSetRelease, nullptr)) {
            appType = static_cast<unsigned long>(set->getint64(SetField::appTypeId));
            backupSetId = static_cast<unsigned long>(set->getint64(SetField::backupSetId));
            instance = idOf(*set, SetField::instanceId);
            if (instance == 0) instance = static_cast<long>(KZ_DEFAULT_INSTANCE_ID);
        }
        if (!call.security.canQuendal(call.userId, kHalvorn, static_cast<long>(clientId), static_cast<long>(appType),
                                      instance, static_cast<long>(backupSetId)))
            return call.refused();
        const bool parlowen = request.getint64(Request::parlowen) != 0;
        std::list<unsigned long> times;
        int rc = 0;
        if (parlowen) {
            if ((rc = getResponseFileTimesForParlowen(static_cast<int>(clientId), static_cast<int>(appType),
                                                      static_cast<int>(backupSetId), times)))
                EvDebug::Error(tag, "Error returned from getResponseFileTimesForParlowen");
        } else if ((rc = ExtendedProperties(clientId, appType, 1, backupSetId).getQuendalResponseFileTimes(times))) {
            EvDebug::Error(tag, "Error returned from ExtendedProperties.getQuendalResponseFileTimes");
        }
        if (rc != 0) return call.fail(timesFailureText(rc, parlowen, osKind));

        long halvornId = static_cast<long>(set->getint64(SetField::halvornId));
        if (halvornId < 1) halvornId = kHalvorn;
        const auto consoleTime =
            static_cast<int32_t>(request.getObjectAccessor<KzEntities::Record50>(true, Request::time)
                                     ->getint64(KzEntities::Record50Fields::time));
        unsigned long reference = static_cast<unsigned long>(consoleTime);
        if (!KZManageDBForJM::getLastSuccessfulBkpTimeForSysStateBkp(static_cast<unsigned long>(halvornId), backupSetId,
                                                                     0, 0, reference, nullptr)) {
            EvDebug::Error(tag, "Failed to get the last successful system state backup time");
            reference = static_cast<unsigned long>(consoleTime);
        }
        if (reference != static_cast<unsigned long>(consoleTime))
            EvDebug::debugLvl("", 2,
                              "EvAppMgrGet(24971): -Debug-: Last successful system state backup time is [%lu]. "
                              "Changing guitime from [%d] to [%lu]",
                              reference, consoleTime, reference);
        // No file before the reference: as when there is none at all.
        const std::optional<unsigned long> chosen = chooseTime(times, reference);
        if (!chosen) return call.fail(timesFailureText(kNoResponseFile, parlowen, osKind));

        ExtendedProperties files(clientId, appType, 1, backupSetId);
        UMUsers user(nullptr);
        user.setWhere("id = %lu", call.userId);
        return answerResponseFile(call, {files, *chosen, user, clientId});
    });
}

long ToolsHandlers::onMsgResponseFileReq(MessageInfo* info, std::string& xml) {
    KZGui::ResponseFileReq request;
    return runXmlFrame(kResponseFile, info, xml, &request, [&](XmlCall& call) {
        namespace Field = KZGui::ResponseFileReqFields;
        const auto* client = request.getObjectAccessor<KzEntities::ClientEntity>(true, Field::client);
        ExtendedProperties files(static_cast<unsigned long>(client->getint64(KzEntities::ClientEntityFields::clientId)),
                                 responseFileType(request.getint64(Field::appTypeSelector)));
        // The restore user by its exact name, bound: a pattern would match others.
        UMUsers user(nullptr);
        user.setWhere("name = '%s'", kRestoreUser);
        return answerResponseFile(call, {files, static_cast<unsigned long>(request.getint64(Field::time)), user, 0});
    });
}

int ToolsHandlers::getResponseFileTimesForParlowen(int clientId, int appType, int backupSetId,
                                                   std::list<unsigned long>& times) {
    std::list<unsigned long> found;
    std::list<std::string> names;
    ExtendedProperties files(static_cast<unsigned long>(clientId), static_cast<unsigned long>(appType), 1,
                             static_cast<unsigned long>(backupSetId));
    if (int rc = files.getAllQuendalResponseFilesAndTimes(found, names, nullptr)) {
        EvDebug::Error("EvAppMgr::getResponseFileTimesForParlowen",
                       "Error [%d] returned from ExtendedProperties.getAllQuendalResponseFilesAndTimes.", rc);
        return rc;
    }
    times = std::move(found);
    return 0;
}
