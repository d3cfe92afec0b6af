// The Halvorn properties reply: every Halvorn-wide setting the console's
// properties dialog loads, in one reply 7001. The items are the rows of one
// table in the order sent; the writers below say what a row cannot.

#include "Db/Proc/RptGetUpdateBaseline.h"
#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/MMConfigs.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientRemote.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/HalvornProperties.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Halvorn.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/BaselineRecord.h"
#include "framework/LegacyFrame.h"
#include "halvorn/EvHalvornParams.h"
#include "halvorn/HalvornHandlers.h"
#include "halvorn/HalvornReplyRows.h"
#include "msg/App.h"
#include "platform/base/Kzcl.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/install/KZSim.h"
#include "platform/entity/install/KzInstallManagerDBReader.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/media/ERAppId.h"
#include "platform/event/EvExternal.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZHalvornInfo.h"
#include "platform/settings/KZPI_Base.h"
#include "platform/settings/KZPI_Focus.h"

#include <arpa/inet.h>

#include <cstring>
#include <string>
#include <vector>

using namespace halvorn_reply;

namespace {

// The request record: the request value, then the priority switch (1 asks
// for the agents' job priorities).
struct MsgGetHalvornParameters {
    uint32_t requestValue[2];
    uint32_t prioritySwitch, unused;
};

constexpr const char* kTag = "::onMsgGetHalvornParameters";

constexpr auto kGetHalvornParameters = LegacyFrame<NoRecord>::tagged(kTag).replies(ReplyCode::HalvornProperties);

constexpr unsigned long kPackageOnCentralServer = 401;
// Limits of the reply's buffers: the installation directory and an update status text, a DR command.
constexpr size_t kDirectoryLimit = 1023, kStatusTextLimit = 1023, kCommandLimit = 2043, kReleaseBuffer = 256;

// The records of the reply, in the server's byte order.
struct NetworkRetryRecord {
    uint32_t on;
    int32_t interval, count;
};

// Writers.

bool summary(Reply& reply, const Row&) {
    EntityBrowseHandlers().GetSummaryPages(reply.call.info(), ReplyCode::HalvornProperties, 0, 0, 0);
    return true;
}

// The network retry settings of one client: flag, interval, count; a
// setting that cannot be read goes as its default.
bool networkRetry(ClientProperties properties, Reply& reply) {
    bool on = true;
    int interval = 30, count = 40;
    properties.getNetworkErrorRetryFlag(on, nullptr);
    properties.getNetworkErrorRetryFreq(interval, nullptr);
    properties.getNetworkErrorRetryCount(count, nullptr);
    const NetworkRetryRecord record{on ? 1u : 0u, interval, count};
    reply.call.items().addBytes(Item::NetworkErrorRetry, &record, sizeof record);
    return true;
}
bool centralServerRetry(Reply& reply, const Row&) {
    return networkRetry(ClientProperties(kCentralServerClient), reply);
}
bool halvornClientRetry(Reply& reply, const Row&) {
    return networkRetry(ClientProperties(reply.sources.halvornClient), reply);
}

bool clientNames(Reply& reply, const Row&) {
    std::string display, host;
    const auto client = static_cast<uint32_t>(reply.sources.halvornClient);
    if (int status =
            EvExternal(0).getClientDisplayAndNetHostName(static_cast<int>(client), display, host, nullptr, nullptr))
        EvDebug::Error(reply.call.tag(), "Error [%d] returned by getClientDisplayAndNetHostName.", status);
    reply.call.items().addRecord(Item::HalvornClientDisplayName, client, display);
    reply.call.items().addRecord(Item::HalvornClientHostName, client, host);
    return true;
}

bool webServers(Reply& reply, const Row&) {
    reply.front.getIISServerSetting(reply.call.info(), true);
    reply.front.getIISServerSetting(reply.call.info(), false);
    return true;
}

// A stored password sent in clear text, sealed for the caller; left out
// when it cannot be read.
bool clearPassword(Reply& reply, const Row& row) {
    Value stored;
    if (int status = row.read(reply.sources, row, stored); status && status != KZGP_NOT_FOUND) {
        EvDebug::Error(reply.call.tag(), row.line, status);
        return true;
    }
    std::string clear;
    if (!stored.text.empty() && reply.sources.mayReadCredentials) {
        KZPassword password;
        unsigned long size = 0;
        if (!password.decrypt(stored.text.c_str(), nullptr, &size)) {
            EvDebug::Error(reply.call.tag(), "%s", "Failed kzpassword::decrypt for size");
        } else {
            std::vector<char> buffer(size + 1, '\0');
            unsigned long capacity = buffer.size();
            if (password.decrypt(stored.text.c_str(), buffer.data(), &capacity))
                clear.assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
            else
                EvDebug::Error(reply.call.tag(), "%s", "Failed kzpassword::decrypt");
            std::memset(buffer.data(), 0, buffer.size());
        }
    }
    const bool open = sealCredential(reply, row.item, clear);
    std::fill(clear.begin(), clear.end(), '\0');
    return open;
}

bool priorities(Reply& reply, const Row&) {
    if (!reply.sources.priorities) return true;
    for (unsigned long type : AppTypeSet::supportedAppTypesInOrder)
        if (!AppTypeSet::prioritySkippedAppTypes(type)) reply.front.sendPriority(type);
    return true;
}

bool installationDirectory(Reply& reply, const Row& row) {
    KZPI_EventManager platform;
    platform.setFocus(KZPI_Focus::getFocus());
    reply.call.items().addText(row.item,
                               fitted(reply.call.tag(), row.item, platform.getOmbrelDirectory(), kDirectoryLimit));
    return true;
}

// The central server's release, with the two builds the console names otherwise.
bool release(Reply& reply, const Row& row) {
    KZSim installer;
    installer.setFocus(KZPI_Focus::getFocus());
    char buffer[kReleaseBuffer] = {};
    int size = sizeof buffer;
    std::string text = "Unavailable";
    if (installer.initiateGetOQReleaseVersion(buffer, &size, 1)) {
        text = buffer;
        if (text == "9.0.0(BUILD84)") {
            text = "9.0 R2";
        } else if (text == "10(BUILD116)") {
            EvDebug::DebugLvl(reply.call.tag(), 10, "%s",
                              "Going to change product build information from 10(BUILD116) to 10 R2 before sending to "
                              "GUI");
            text = "10 R2";
        }
    }
    reply.call.items().addRecord(row.item, 1, text);
    return true;
}

// The delta of one baseline row: the service pack's unless the status says
// it has none, else the updates', else none.
std::string baselineDelta(const RptGetUpdateBaseline_t& row) {
    constexpr int kNoServicePackDelta = 0x10;
    const char* servicePack = row.o_baselineDeltaSP ? row.o_baselineDeltaSP : "";
    const char* update = row.o_baselineDeltaUpdate ? row.o_baselineDeltaUpdate : "";
    if (*servicePack && !(row.o_status & kNoServicePackDelta)) return std::string("SP") + servicePack;
    return update;
}

bool updateBaseline(Reply& reply, const Row&) {
    LegacyItems& items = reply.call.items();
    CKZPatchesUpdateDBServer updates;
    _BaselineStatus status;
    updates.GetUpdateStatus(reply.sources.halvornClient, status, false);
    items.addRecord(Item::UpdateStatus, static_cast<uint32_t>(status.status),
                    fitted(reply.call.tag(), Item::UpdateStatus, status.message, kStatusTextLimit));
    bool node = false;
    updates.isOQNode(reply.sources.halvornClient, node);
    std::vector<int> nodes;
    if (node)
        updates.GetAllOQClientIds(nodes);
    else
        nodes.push_back(static_cast<int>(reply.sources.halvornClient));
    for (int client : nodes) {
        RptGetUpdateBaseline baseline(nullptr);
        baseline.setValues(client);
        int rows = 0;
        while (getNextRow(&baseline, &rows, -1, 0) == 0) {
            const RptGetUpdateBaseline_t& row = *baseline.getDataPtr();
            const std::string name =
                *row.o_node ? std::string(row.o_appTypeName) + " (" + row.o_node + ")" : row.o_appTypeName;
            const std::string record =
                baselineRecord(row.o_appTypeId, fitted(reply.call.tag(), Item::UpdateBaseline, name, kBaselineName),
                               row.o_status, baselineDelta(row));
            items.addBytes(Item::UpdateBaseline, record.data(), record.size());
        }
    }
    return true;
}

// The DR backup subclient's commands, VSS flag, pre/post user and options.
bool drBackup(Reply& reply, const Row&) {
    const char* tag = reply.call.tag();
    LegacyItems& items = reply.call.items();
    unsigned long subclient = 0;
    APP_Application application(nullptr);
    application.setWhere("(appTypeId = 1000)");
    if (int rc = application.openCursor()) {
        EvDebug::Error(tag, "APP_application::openCursor() failed error [%d/%s].", rc,
                       application.getErrorStr(rc).c_str());
    } else {
        if (int fetched = application.fetchCursor(); fetched == 0)
            subclient = static_cast<unsigned long>(application.getDataPtr()->id);
        else if (fetched != 100)
            EvDebug::Error(tag, "APP_application::fetchCursor() failed error [%d/%s].", fetched,
                           application.getErrorStr(fetched).c_str());
        application.closeCursor();
    }
    if (subclient == 0)
        EvDebug::Error(tag, "%s", "Unable to get default subclient for DR Backup.  Cannot save PrePost Props.");
    SubclientConf conf(subclient);
    const struct {
        ItemId item;
        int kind;
        int (SubclientConf::*get)(int, std::string&, void*);
        const char* line;
    } commands[] = {
        {Item::SetPreScanCommand, KZ_PRECOMMAND_IFIND, &SubclientConf::getPreCommand,
         "Unable to getPreCommand, error [%d]"},
        {Item::SetPostScanCommand, KZ_POSTCOMMAND_IFIND, &SubclientConf::getPostCommand,
         "Unable to getPostCommand, error [%d]"},
        {Item::SetPreBackupCommand, KZ_PRECOMMAND_BACKUP, &SubclientConf::getPreCommand,
         "Unable to getPreCommand, error [%d]"},
        {Item::SetPostBackupCommand, KZ_POSTCOMMAND_BACKUP, &SubclientConf::getPostCommand,
         "Unable to getPostCommand, error [%d]"},
    };
    for (const auto& command : commands) {
        std::string text;
        if (int rc = (conf.*command.get)(command.kind, text, nullptr); rc && rc != kEntityNotFound) {
            EvDebug::Error(tag, command.line, rc);
            text.clear();
        }
        items.addRecord(command.item, 0, fitted(tag, command.item, text, kCommandLimit));
    }
    bool vss = false;
    if (int rc = conf.isUseVSSEnabled(vss, nullptr); rc && rc != kEntityNotFound) {
        EvDebug::Error(tag, "Unable to getUseVSSEnabled, error [%d]", rc);
        vss = false;
    }
    items.addInt(Item::DrBackupUsesVss, vss ? 1 : 0);

    int use = 0;
    std::string user;
    if (int rc = conf.getUsePrePostUser(use, nullptr); rc && rc != kEntityNotFound) {
        EvDebug::Error(tag, "Error [%d] returned from getUsePrePostUser", rc);
        use = 0;
    }
    if (int rc = conf.getPrePostUserName(user, nullptr); rc && rc != kEntityNotFound) {
        EvDebug::Error(tag, "Error [%d] returned from getPrePostUserName", rc);
        user.clear();
    }
    if (!reply.sources.mayReadCredentials) {
        use = 0;
        user.clear();
    }
    const uint32_t flag = htonl(static_cast<uint32_t>(use));
    std::string record(reinterpret_cast<const char*>(&flag), sizeof flag);
    record += fitted(tag, Item::PrePostUser, user, kCommandLimit);
    if (!sealCredential(reply, Item::PrePostUser, record)) return false;

    int options = 0;
    conf.getPrePostOption(options, nullptr);
    items.addInt(Item::DrBackupPrePostOptions, static_cast<uint32_t>(options) & 0x3u);
    return true;
}

// The closing items: the constant 1 and the Halvorn parameters record.
bool closing(Reply& reply, const Row&) {
    reply.call.items().addInt(Item::HalvornPropertiesEnd, 1);
    App::HalvornParams parameters;
    parameters.setint64(App::HalvornParamsFields::halvornNumber, KZHalvornInfo::kLocalHalvornId);
    std::string xml;
    parameters.serialize(xml);
    reply.call.items().addText(Item::XmlText, xml);
    return true;
}

// Readers of their own.

int softwareVersion(Sources&, const Row&, Value& value) {
    Kzcl::init();
    value.text = Kzcl::get_version(0, 0);
    return 0;
}

// The ER destination's user: the Halvorn looked up first.
int erUserName(Sources& sources, const Row&, Value& value) {
    if (int status = sources.halvorn.lookup()) {
        EvDebug::Error(kTag, "Error [%d] returned by halvorn.lookup().", status);
        return status;
    }
    return sources.halvorn.getUserName(value.text, nullptr);
}

int twoFactor(Sources& sources, const Row&, Value& value) {
    int stored = 0;
    if (int status = sources.settings.get(ENABLE_TWO_FACTOR_AUTHENTICATION, stored)) {
        EvDebug::DebugLvl(kTag, 10, "%s", "EnableTwoFactorAuthentication setting not found");
        return status;
    }
    EvDebug::DebugLvl(kTag, 10, "EnableTwoFactorAuthentication = %d", stored);
    value.number = stored == 2 ? 1 : stored;
    return 0;
}

int preventAdminAccess(Sources& sources, const Row&, Value& value) {
    bool prevent = false;
    if (int status = sources.settings.getPreventAdminAccessToUserData(prevent)) {
        EvDebug::DebugLvl(kTag, 10, "%s", " PreventAdminAccessToUserData setting not found");
        return status;
    }
    EvDebug::DebugLvl(kTag, 10, "PreventAdminAccessToUserData = %s", prevent ? "true" : "false");
    value.number = prevent ? 1 : 0;
    return 0;
}

int passwordHistory(Sources& sources, const Row&, Value& value) {
    int count = 0;
    if (int status = sources.settings.get(PASSWORD_HISTORY_COUNT, count)) {
        EvDebug::DebugLvl(kTag, 10, "%s", "Password History Count setting not found");
        return status;
    }
    EvDebug::DebugLvl(kTag, 10, "Password History Count = %d", count);
    value.number = count;
    return 0;
}

int survey(Sources& sources, const Row&, Value& value) {
    int stored = 0;
    if (int status = sources.settings.get(OSTRAND_SURVEY_ENABLED, stored)) return status;
    value.number = stored < 1 ? -1 : stored;
    return 0;
}

int precedence(Sources& sources, const Row&, Value& value) {
    int stored = 0;
    if (int status = sources.settings.get(JOB_PRIORITY_PRECEDENCE_PARAM, stored)) return status;
    value.number = stored - 1;
    return 0;
}

template <int Kind>
int auditRetention(Sources& sources, const Row&, Value& value) {
    int days = 0;
    const int status = sources.settings.getAuditTrailRetention(Kind, days);
    value.number = days;
    return status;
}

int hideNco(Sources& sources, const Row&, Value& value) {
    bool hidden = false;
    const int status = sources.halvorn.isHideNCOEnabled(hidden);
    value.number = hidden ? 1 : 0;
    EvDebug::DebugLvl(kTag, 7, "Sending Visibility [0x%08x].", static_cast<unsigned>(value.number));
    return status;
}

int erArchiveGroup(Sources&, const Row&, Value& value) {
    unsigned long group = 0;
    const int status = ERAppId().getERArchiveGroup(group);
    value.number = static_cast<long long>(group);
    return status;
}

int packageOnCentralServer(Sources&, const Row&, Value& value) {
    bool installed = false, active = false;
    int servicePack = 0;
    if (!KzInstallManagerDBReader(nullptr).GetPackageStatus(kCentralServerClient, kPackageOnCentralServer, installed,
                                                            active, servicePack, true)) {
        EvDebug::DebugLvl(kTag, 8, "%s", "Could not fetch KzInstallManagerDBReader.GetPackageStatus");
        return 1;
    }
    value.number = installed ? 1 : 0;
    return 0;
}

int activityMask(Sources&, const Row&, Value& value) {
    value.number = static_cast<long long>(EntityBrowseHandlers().getHalvornActivityItem());
    return 0;
}

int constantOne(Sources&, const Row&, Value& value) {
    value.number = 1;
    return 0;
}

int auxCopyDetails(Sources&, const Row&, Value& value) {
    MMConfigs configs(nullptr);
    configs.setWhere("name = 'MMS2_CONFIG_STRING_AUXCOPY_DETAILS_IN_APPLICATION_SIZE'");
    if (int status = getOneRow(&configs, false, -1, 0); status != 0 && status != 1004) return status;
    value.number = configs.getDataPtr()->value > 0 ? 1 : 0;
    return 0;
}

// Rows of the reply, in the order sent.
#define PARAM(item, form, name) \
    Row { Item::item, Form::form, readParameter, 0, FailureLog::ItemName, name }
#define VIA(item, form, getter) \
    Row { Item::item, Form::form, readVia<getter> }
#define VIA_LINE(item, form, getter, failure, line, level) \
    Row { Item::item, Form::form, readVia<getter>, failure, FailureLog::Line, nullptr, line, level }
#define OWN(item, form, reader, failure, log) \
    Row { Item::item, Form::form, reader, failure, log, nullptr, kTag }
#define STEP(item, writer) \
    Row { Item::item, Form::Number, nullptr, 0, FailureLog::None, nullptr, kTag, 0, writer }

const Row kReplyRows[] = {
    STEP(SummaryXml, summary),
    STEP(NetworkErrorRetry, centralServerRetry),
    OWN(SoftwareVersion, Text, softwareVersion, 0, FailureLog::None),
    STEP(HalvornClientDisplayName, clientNames),
    STEP(WebServerName, webServers),
    PARAM(AccountsSsoUrlEnabled, Number, ENABLE_KZACCOUNTS_SSO_URL),
    PARAM(AccountsSsoUrl, Text, KZACCOUNTS_SSO_URL),
    VIA_LINE(SupportPortalUserName, Sealed, &KZGlobalParam::getTollinderUserName, 0,
             "Error [%d] returned by getTollinderUserName.", 0),
    Row{Item::SupportPortalPassword, Form::Sealed, readVia<&KZGlobalParam::getTollinderPassword>, 0, FailureLog::None,
        nullptr, "Error [%d] returned by getTollinderPassword.", 0, clearPassword},
    VIA_LINE(KnowledgeBaseUserName, Sealed, &KZGlobalParam::getLinkToKBforJPRUsername, 0,
             "Error [%d] returned by getLinkToKBforJPRUsername.", 0),
    Row{Item::KnowledgeBasePassword, Form::Sealed, readVia<&KZGlobalParam::getLinkToKBforJPRPassword>, 0,
        FailureLog::None, nullptr, "Error [%d] returned by getLinkToKBforJPRPassword.", 0, clearPassword},
    VIA(AutoSuspendWebRestores, Number, &KZGlobalParam::getAutoSuspendWebRestoresOption),
    Row{Item::ErUserName, Form::Sealed, erUserName, 0, FailureLog::Line, nullptr,
        "Error [%d] returned by halvorn.getUserName.", 0},
    VIA_LINE(SmtpServer, Text, &KZHalvorn::getSMTPServerName, 0, "Error [%d] returned by halvorn.getSMTPServer.", 0),
    VIA(UseExactIndexForRestore, Number, &KZHalvorn::isUseExactIndexForRestore),
    VIA(SmtpPort, Number, &KZHalvorn::getSmtpServerPort),
    VIA(SmtpMaxMessageSizeKb, Number, &KZHalvorn::getSmtpMaxMessageSizeKB),
    VIA_LINE(AlertSendersAddress, Text, &KZHalvorn::getAlertSendersAddress, 0,
             "Error [%d] returned by halvorn.getAlertSendersAddress.", 0),
    PARAM(MaxEvents, Number, MAX_EVENTS_PARAM),
    PARAM(EventRetentionDays, Number, MAX_EVENTS_PARAM_RETDAYS),
    VIA(ConsoleTimeout, Number, &KZGlobalParam::getGuiTimeout),
    OWN(TwoFactorAuthentication, Number, twoFactor, 0, FailureLog::None),
    OWN(PreventAdminAccessToUserData, Number, preventAdminAccess, 0, FailureLog::None),
    OWN(PasswordHistoryCount, Number, passwordHistory, 0, FailureLog::None),
    Row{Item::SurveySetting, Form::Number, survey, 0, FailureLog::Line, nullptr,
        "Error [%d] returned while retrieving freq for survey", 0},
    Row{Item::SurveyMailIds, Form::Text, readParameter, 0, FailureLog::Line, DEF_OSTRAND_SURVEY_MAILID,
        "Error [%d] returned while retrieving mailids for survey.", 8},
    OWN(AuditRetentionKind1, Number, auditRetention<1>, 0, FailureLog::ItemName),
    OWN(AuditRetentionKind2, Number, auditRetention<2>, 0, FailureLog::ItemName),
    OWN(AuditRetentionKind3, Number, auditRetention<3>, 0, FailureLog::ItemName),
    OWN(AuditRetentionKind4, Number, auditRetention<4>, 0, FailureLog::ItemName),
    VIA(JobControllerRetention, Number, &KZGlobalParam::getJobControllerJobRetentionTime),
    VIA(JobsCompletePastOperWindow, Number, &KZGlobalParam::getJobsCompletePastOperWindowOption),
    VIA(JobsCompleteIfActivityDisabled, Number, &KZGlobalParam::getJobsCompleteIfActDisabledOption),
    VIA(JobsQueuedIfJobsRunning, Number, &KZGlobalParam::getJobsQueuedIfJobsRunningOption),
    VIA(PatchDisableReboot, Number, &KZGlobalParam::getPatchDisableRebootOption),
    OWN(HideNco, Number, hideNco, 0, FailureLog::ItemName),
    PARAM(DrDumpLocation, Text, DR_DUMP_LOCATION_PARAM),
    VIA(DrDumpClientLogWildCard, Text, &KZGlobalParam::getDRDumpClientLogWildCard),
    Row{Item::StoragePolicy, Form::Number, erArchiveGroup, 0, FailureLog::Line, nullptr,
        "Error [%d] returned by getERArchiveGroup.", 8},
    PARAM(DrNumFullBackups, Number, DR_NUM_FULL_BACKUPS),
    PARAM(DbSpaceCheckInterval, Number, DB_SPACE_CHECK_INTERVAL),
    PARAM(DbSpaceCheckInfoLevel, Number, DB_SPACE_CHECK_INFO_LEVEL),
    PARAM(DbSpaceCheckMinorLevel, Number, DB_SPACE_CHECK_MINOR_LEVEL),
    PARAM(DbSpaceCheckMajorLevel, Number, DB_SPACE_CHECK_MAJOR_LEVEL),
    PARAM(DbSpaceCheckCriticalLevel, Number, DB_SPACE_CHECK_CRITICAL_LEVEL),
    VIA_LINE(DataReplicationUpdateMin, Number, &KZHalvorn::getDataReplicationUpdateMin, 0,
             "Unable to get FLR Update Interval.", 8),
    VIA_LINE(DataClassificationUpdateMin, Number, &KZHalvorn::getDataClassificationUpdateMin, 0,
             "Unable to get DC Update Interval.", 8),
    PARAM(JobAliveRetry, Number, JOB_ALIVE_RETRY_PARAM),
    PARAM(JobAliveInterval, Number, JOB_ALIVE_INTERVAL_PARAM),
    VIA(ThrottleJobs, Number, &KZGlobalParam::IsThrottleJobsEnabled),
    VIA(ShowPseudoVmJobs, Number, &KZGlobalParam::IsJMShowPseudoVMJobsEnabled),
    PARAM(JobActivityHighWaterMark, Number, JM_JOB_ACTIVITY_LEVEL_HIGH_WATER_MARK),
    PARAM(JobActivityLowWaterMark, Number, JM_JOB_ACTIVITY_LEVEL_LOW_WATER_MARK),
    OWN(JobPriorityPrecedence, Number, precedence, 0, FailureLog::ItemName),
    PARAM(ContentDirectorPolicy, Number, ENABLE_CONTENTDIRECTOR_POLICY),
    VIA(MspHalvorn, Number, &KZGlobalParam::isMSPHalvorn),
    OWN(PackageOnCentralServer, Number, packageOnCentralServer, 0, FailureLog::None),
    VIA(SecureAgentInstall, Number, &KZGlobalParam::getUseSecureAgentInstall),
    STEP(AppTypePriority, priorities),
    PARAM(ShowAgedData, Number, SHOW_AGED_DATA),
    PARAM(QueueScheduledJobs, Number, RM_QUEUE_SCHEDULED_JOB),
    Row{Item::BackupDisabledAgents, Form::Number, readParameter, 0, FailureLog::ParamName, JM_DSBKP_DISABLED_AGENTS},
    Row{Item::OracleAgentMultiplexing, Form::Number, readParameter, 0, FailureLog::ParamName,
        JM_ENABLE_MPLEXING_ORACLEAGENTS},
    PARAM(BackupInterruptsBackup, Number, RM_BACKUP_INTERRUPT_BACKUP),
    PARAM(RestoreInterruptsOtherJobs, Number, RM_RESTORE_INTERRUPT_OTHER_JOBS),
    PARAM(OtherJobsInterruptAuxCopy, Number, RM_OTHER_JOBS_INTERRUPT_AUXCOPY),
    STEP(InstallationDirectory, installationDirectory),
    OWN(ActivityFlags, Number, activityMask, 0, FailureLog::None),
    STEP(ClientVersion, release),
    Row{Item::CentralServerVersionInfo, Form::NumberedText, readVia<&ClientProperties::getVersionInfo>, 0,
        FailureLog::None, nullptr, nullptr, 0, nullptr, 1},
    Row{Item::CentralServerPatchInfo, Form::NumberedText, readVia<&ClientProperties::getVersionAndPatchInfo>, 0,
        FailureLog::None, nullptr, nullptr, 0, nullptr, 1},
    Row{Item::CentralServerVmOs, Form::NumberedText, readVia<&ClientProperties::getVMOperatingSystem>, 0,
        FailureLog::None, nullptr, nullptr, 0, nullptr, 1},
    STEP(UpdateStatus, updateBaseline),
    OWN(SnmpSupportLevel, Number, constantOne, 0, FailureLog::None),
    STEP(SetPreScanCommand, drBackup),
    VIA_LINE(Description, Text, &KZGlobalParam::getUserDescription, 0, "Error [%d] returned by getUserDescription.", 0),
    VIA_LINE(SqlUseWindowsAuth, Number, &KZGlobalParam::getMSSQLUseWindowsAuth, 0,
             "Unable to getMSSQLUseWindowsAuth, error [%d]", 0),
    VIA_LINE(SqlUserName, Sealed, &KZGlobalParam::getMSSQLUserName, 0, "Error [%d] returned by getMSSQLUserName.", 0),
    STEP(NetworkErrorRetry, halvornClientRetry),
    VIA_LINE(ExpressPasswordCheck, Number, &KZGlobalParam::getExpressPasswordCheckEnabled, 0,
             "Unable to getExpressPasswordCheckEnabled, error [%d]", 0),
    VIA_LINE(HideRebootInInstallUpdates, Number, &KZGlobalParam::getHideRebootInInstallUpdatesGUI, 0,
             "Unable to getHideRebootInInstallUpdatesGUI, error [%d]", 0),
    OWN(AuxCopyDetailsInAppSize, Number, auxCopyDetails, 0, FailureLog::ItemName),
    VIA_LINE(SmtpSslRequired, Number, &KZHalvorn::getIsSLLRequired, 0,
             "Error [%d] returned by halvorn.getIsSLLRequired.", 8),
    VIA_LINE(SmtpCredentialsRequired, Number, &KZHalvorn::getIsCredRequired, 0,
             "Error [%d] returned by halvorn.getIsCredRequired.", 8),
    VIA_LINE(ReportConsoleUrl, Text, &KZGlobalParam::getReportConsoleURL, 0,
             "Error [%d] returned by halvorn.getReportConsoleURL.", 0),
    VIA_LINE(SmtpUserName, Text, &KZHalvorn::getSMTPUsername, 0, "Error [%d] returned by halvorn.getSMTPUsername.", 0),
    VIA_LINE(SmtpDisplayName, Text, &KZHalvorn::getSMTPDisplayName, 0,
             "Error [%d] returned by halvorn.getSMTPDisplayName.", 0),
    VIA_LINE(SmtpPassword, Credential, &KZHalvorn::getSmtpPassword, 0,
             "Error [%d] returned by halvorn.getSmtpPassword.", 0),
    VIA_LINE(SmtpStartTls, Number, &KZHalvorn::getIsStartTLS, 0, "Error [%d] returned by halvorn.getIsStartTLS.", 8),
    Row{Item::HideSrmAgentlessNodes, Form::Number, readVia<&KZGlobalParam::getHideSRMAgentlessNode>, 1},
    Row{Item::ShowOracleRestoreWarning, Form::Number, readParameter, 0, FailureLog::ItemOnly,
        SHOW_ORACLE_RESTORE_WARNING},
    Row{Item::HideScanOptions, Form::Number, readParameter, 0, FailureLog::ItemOnly, HIDE_SCAN_OPTIONS},
    STEP(HalvornPropertiesEnd, closing),
};

#undef PARAM
#undef VIA
#undef VIA_LINE
#undef OWN
#undef STEP

}  // namespace

void EvHalvornParams::onMsgGetHalvornParameters(MessageInfo* info) {
    runLegacyFrame(*this, kGetHalvornParameters, info, [&](LegacyCall& call, const NoRecord&) {
        KZPI_Rarazizer platform;
        const char* focus = KZPI_Focus::getFocus();
        if (!platform.setFocus(focus)) {
            EvDebug::Error(call.tag(), "Failed oq.setFocus for vmname [%s].", focus);
            call.fail(Msg::GUIMSG_APPMGR_RARAZIZE_PROPS);
            return 0L;
        }
        KZHalvornInfo halvornInfo(call.event(), platform);
        halvornInfo.setFocus(focus);
        Sources sources(call);
        sources.halvornClient = halvornInfo.id();
        sources.priorities = call.record<MsgGetHalvornParameters>().prioritySwitch == 1;
        Reply reply{*this, call, sources};
        if (writeRows(reply, kReplyRows)) EvDebug::DebugLvl(call.tag(), 7, "%s", "done sending data to gui");
        return 0L;
    });
}

void EvHalvornParams::sendPriority(unsigned long appType) {
    int priority = 0;
    if (KZGlobalParam().getAppPriority(static_cast<int>(appType), priority) != 0) priority = 0;
    std::string name;
    ApplicationTypeNameFromId().getApplicationTypeName(appType, name);
    const uint32_t head[2] = {static_cast<uint32_t>(priority), static_cast<uint32_t>(appType)};
    std::string record(reinterpret_cast<const char*>(head), sizeof head);
    record += fitted("EvHalvornParams::sendPriority", Item::AppTypePriority, name, kSealedLimit - sizeof head);
    LegacyItems(*this).addBytes(Item::AppTypePriority, record.data(), record.size());
}
