// The metrics-reporting settings as the console reads them: one side's
// settings with its next collection, monitored groups, cloud services and
// private metrics server, or both sides' sites. Reads never fail on a
// setting: one that cannot be read is logged and left out of the answer.

#include "Db/Tbl/CloudMonitoringService.h"
#include "Db/Tbl/simInstalledPackages.h"
#include "db/wrappers/TableWrapper.h"
#include "framework/RightsChecks.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "halvorn/metrics/HalvornMetricsHandlers.h"
#include "halvorn/metrics/MetricsSettingsUpdate.h"
#include "halvorn/metrics/MetricsWindow.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/entity/configuration/OstrandClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZGlobalParam.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::handleSurveyConfigurationInfoRequest";
// The set request arrives in the same handler under kSetSurveySettingsKey. Of the three keys,
// kGetMetricsKey is the only one that Report Management can open, see refusal.
constexpr unsigned long kGetSettingsKey = 0x0DFE5C6F, kGetMetricsKey = 0x0D904295;
constexpr char kNoAdministration[] =
    "User does not have required capability [Administrative Management] for this Halvorn and this operation";
constexpr char kNoReportManagement[] =
    "User does not have required capability [Report Management] for this Halvorn and this operation";
constexpr long long kSecondsPerDay = 86400;
// Since addClientGroups skips ids of 0 and below, a stored -1 comes back to the console as this
// same entry.
constexpr int kNoGroup = -1;
// isEnabled of a cloud service: one bit per side.
constexpr int kPublicServiceBit = 1, kPrivateServiceBit = 2;
// flags of a cloud service: not offered to the private side.
constexpr int kPublicOnlyService = 1;
// The packages of the private metrics server.
constexpr int kMetricsServerPackage = 809, kMetricsServerWebPackage = 855;
// Fetch code for no more rows; metricsServerRows needs it to tell an empty result from a failed
// read.
constexpr int kEndOfRows = 100;

// No transaction: every read stands alone.
constexpr auto kSurveyConfiguration =
    XmlFrame::answeredBy(kTag, genericWithTextFailure).sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem);

namespace Config = EVGui::HalvornSurveyConfigurationFields;
namespace Cloud = EVGui::CloudConfigurationFields;

// The parameter names of one side.
struct SideNames {
    const char* enabled;
    // A log format, not a parameter name: its one %d takes the error code, so a replacement text
    // has to keep that place.
    const char* enabledFailure;
    const char* collectionTime;
    const char* scriptDownloadTime;
    const char* lastCollectionTime;
    const char* lastUploadTime;
    const char* uploadFrequency;
    const char* clientGroups;
    const char* downloadSite;
    const char* uploadSite;
    const char* reportLinks;  // null: the side has none
};

// Filled by position, so a name added to SideNames has to go into both tables at the same place.
// Two swapped names would still compile, since all members are plain strings.
const SideNames kPublicSide{OSTRAND_SURVEY_ENABLED,
                            "Error [%d] returned while retrieving Metrics Reporting Info - OSTRAND_SURVEY_ENABLED",
                            OSTRAND_SURVEY_DATACOLLECTION_TIME,
                            OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME,
                            OSTRAND_SURVEY_LASTCOLLECTIONTIME,
                            OSTRAND_SURVEY_LASTUPLOADTIME,
                            OSTRAND_SURVEY_UPLOAD_FREQ_DAYS,
                            OSTRAND_SURVEY_SPECIAL_CLIENTGROUP,
                            OSTRAND_SURVEY_DOWNLOADSITE,
                            OSTRAND_SURVEY_UPLOADSITE,
                            nullptr};
// The only side with report links, which makes readSites read a third setting for it.
const SideNames kPrivateSide{
    OSTRAND_SURVEY_PRIVATE_ENABLED,
    "Error [%d] returned while retrieving Metrics Reporting Info - OSTRAND_SURVEY_PRIVATE_ENABLED",
    OSTRAND_SURVEY_PRIVATE_DATACOLLECTION_TIME,
    OSTRAND_SURVEY_PRIVATE_LASTSCRIPTDOWNLOADTIME,
    OSTRAND_SURVEY_PRIVATE_LASTCOLLECTIONTIME,
    OSTRAND_SURVEY_PRIVATE_LASTUPLOADTIME,
    OSTRAND_SURVEY_PRIVATE_UPLOAD_FREQ_DAYS,
    OSTRAND_SURVEY_PRIVATE_SPECIAL_CLIENTGROUP,
    OSTRAND_SURVEY_PRIVATE_DOWNLOADSITE,
    OSTRAND_SURVEY_PRIVATE_UPLOADSITE,
    OSTRAND_SURVEY_PRIVATE_USE_UPLOAD_URL_FOR_REPORT_LINKS};

// Reads of global parameters where "not set" keeps the default.
class SettingReader {
public:
    // True with `value` read or left at its default when not set; a failure
    // logs `failure` with its code at level 3, a success `success` at level 8.
    bool number(const char* name, int& value, const char* failure, const char* success = nullptr) {
        // Callers preload the value with its default, such as 7 for the upload frequency, and most
        // use the result to decide whether the field goes into the answer.
        const int rc = m_params.get(name, value);
        if (rc != 0 && rc != KZGP_NOT_FOUND) {
            EvDebug::DebugLvl(kTag, 3, failure, rc);
            return false;
        }
        // Optional, as flag passes no success line. The format takes the value, not a code, and so
        // also shows a default that was kept.
        if (success) EvDebug::DebugLvl(kTag, 8, success, value);
        return true;
    }
    bool text(const char* name, std::string& value, const char* failure) {
        // Unlike number, this logs the failure text as it stands and without the code, so a %d in
        // it would be printed literally.
        const int rc = m_params.get(name, value);
        if (rc == 0 || rc == KZGP_NOT_FOUND) return true;
        EvDebug::DebugLvl(kTag, 3, "%s", failure);
        return false;
    }
    // A site or flag of a cloud configuration.
    void site(const char* name, FkMessageBase& cloud, const FkField& field, const char* failure) {
        // Not set sends an empty site, while a failed read sends no field at all, so the two cases
        // differ in the answer.
        std::string value;
        if (text(name, value, failure)) cloud.setstring(field, value);
    }
    void flag(const char* name, FkMessageBase& cloud, const FkField& field, const char* failure) {
        // Any nonzero value is answered as 1, and not set as 0.
        int value = 0;
        if (number(name, value, failure)) cloud.setint64(field, value != 0);
    }
    // For the readers that judge the code themselves: addClientGroups, where not set counts as a
    // failure on the private side, and privateMetricsServer, where every failure means enabled.
    KZGlobalParam& params() { return m_params; }

private:
    KZGlobalParam m_params;
};

// The sites of a side and, on the private side, whether report links use
// the upload site.
void readSites(SettingReader& reader, const SideNames& names, FkMessageBase& cloud) {
    // Each site stands alone: a failed read of the download site does not keep the upload site out
    // of the answer.
    reader.site(names.downloadSite, cloud, Cloud::downloadSite,
                "Failed to get Metrics Reporting Private Cloud Download URL.");
    reader.site(names.uploadSite, cloud, Cloud::uploadSite,
                "Failed to get Metrics Reporting Private Cloud Upload URL.");
    // The public table holds null here, which must not be passed on as a parameter name.
    if (names.reportLinks)
        reader.flag(names.reportLinks, cloud, Cloud::useUploadUrlForReportLinks,
                    "Failed to get if use-upload-url-for-links feature is enabled or not.");
}

// The values the next collection is computed from, as read (defaults
// otherwise).
struct Schedule {
    // At 0 or below nextCollection answers -1, so a side that was never switched on has no next
    // collection.
    int enabled = 0;
    // -1 means no fixed time: nextCollection then leaves GetMetricsWindowTime out and works from
    // the other values.
    int collectionTime = -1;
    // -1 when never stored, 0 after a reset by SettingsUpdate; neither passes the above-0 test in
    // nextCollection.
    int lastCollection = -1;
    int lastUpload = -1;
    // In days; the default also goes into the answer when no frequency is stored.
    int frequencyDays = 7;
    // In minutes, and filled for the public side alone; 0 leaves the random delay out.
    int randomization = 0;
};

// In 64 bits: a frequency of many days or a time near 2038 does not wrap.
long long nextCollection(SettingReader& reader, bool privateSide, const Schedule& s) {
    if (s.enabled <= 0) return -1;
    const bool hasWindow = s.collectionTime != -1;
    // With a collection time set, the last collection and the frequency go into the window as
    // well. Without one the -1 is never used, as hasWindow guards both places that read it.
    const long long window = hasWindow ? GetMetricsWindowTime(s.collectionTime, s.lastCollection, s.frequencyDays) : -1;
    // The private side ignores any randomization; the public side goes this way when it has none.
    if (privateSide || s.randomization < 1) {
        if (hasWindow) return window;
        // Example: a last collection at 1000000 and 7 days give 7 * 86400 + 1000000 = 1604800. A
        // last upload is required too, so a side that collected but never uploaded gets -1. The
        // long long type of kSecondsPerDay is what makes the product 64 bits wide.
        if (s.lastCollection > 0 && s.lastUpload > 0) return s.frequencyDays * kSecondsPerDay + s.lastCollection;
        return -1;
    }
    // Starts at 0, not at the -1 that readSideSettings answers, so an unset download time adds
    // nothing to the sum. The public name can be fixed here because the private side has returned
    // above.
    int scriptDownload = 0;
    reader.number(OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME, scriptDownload,
                  "Error [%d] returned while retrieving Metrics Reporting LastScriptDownloadTime",
                  "lastScriptDownloadTime = [%d]");
    // Example: 90 minutes after a download at 1000000 is 90 * 60 + 1000000 = 1005400. 60LL widens
    // before the multiplication, which in int could overflow for a large randomization.
    const long long randomized = s.randomization * 60LL + scriptDownload;
    // The earlier of the two counts: against 1005400, a window at 1004000 wins and one at 1010000
    // does not.
    return hasWindow && window < randomized ? window : randomized;
}

// Without a name the name field stays unset, as in the kNoGroup entry.
KzEntities::ClientGroupEntity groupEntity(int id, const std::string& name = {}) {
    namespace Group = KzEntities::ClientGroupEntityFields;
    KzEntities::ClientGroupEntity entity;
    entity.setint64(Group::clientGroupId, id);
    if (!name.empty()) entity.setstring(Group::clientGroupName, name);
    return entity;
}

// The monitored groups: the ids up to the first text that is no number,
// those above 0 that are found; one entry of -1 when none.
void addClientGroups(SettingReader& reader, bool privateSide, const SideNames& names, FkMessageBase& config) {
    // A reference into the configuration, so the entries pushed below land in the answer directly.
    auto& groups = *config.getlistobject<KzEntities::ClientGroupEntity>(Config::clientGroups, true);
    std::string value;
    const int rc = reader.params().get(names.clientGroups, value);
    // Not set is ordinary on the public side but logged as a failure on the private one.
    if (rc != 0 && (privateSide || rc != KZGP_NOT_FOUND)) {
        EvDebug::DebugLvl(kTag, 3, "%s", "Failed to get Metrics Reporting Monitored Client Group.");
        groups.push_back(groupEntity(kNoGroup));
    }
    std::istringstream tokens(value);
    for (std::string token; std::getline(tokens, token, ',');) {
        char* end = nullptr;
        // Example: "5,0,x,9" gives 5 alone: 0 is skipped, x ends the scan and 9 is never looked
        // at. An empty token ends it too, so "5,,9" also gives 5. Digits with a tail count by
        // their digits: "12a" is 12.
        const long id = std::strtol(token.c_str(), &end, 10);
        if (end == token.c_str()) break;
        if (id <= 0) continue;
        KZClientGroup group(static_cast<unsigned long>(id));
        // A group whose lookup or name fails drops out alone; the groups after it are still
        // answered.
        if (const int lookup = group.lookup()) {
            EvDebug::DebugLvl(kTag, 3, "Error [%d] returned from KZClientGroup->lookup.", lookup);
            continue;
        }
        std::string name;
        if (const int named = group.getName(name)) {
            EvDebug::DebugLvl(kTag, 3, "Error [%d] returned from getName.", named);
            continue;
        }
        groups.push_back(groupEntity(static_cast<int>(id), name));
    }
    // Also reached when ids were stored but every one was skipped, so the console never gets an
    // empty list.
    if (groups.empty()) groups.push_back(groupEntity(kNoGroup));
}

// The services of the cloud table that this side may switch on.
void addCloudServices(bool privateSide, FkMessageBase& cloud) {
    TableWrapper<CloudMonitoringService, CloudMonitoringService_t> services(kTag, nullptr);
    // The flag hides a service from the private side only; ids of 0 and below are hidden from
    // both.
    if (privateSide)
        services.setWhere("id > 0 AND (flags & %d) = 0", kPublicOnlyService);
    else
        services.setWhere("id > 0");
    auto& list = *cloud.getlistobject<EVGui::CloudServices>(Cloud::services, true);
    // A table that cannot be opened leaves the list without services but does not fail the
    // request.
    if (services.openCursor() != 0) return;
    const int sideBit = privateSide ? kPrivateServiceBit : kPublicServiceBit;
    // The end of the rows and a failed fetch both stop the loop; the services read so far stay in
    // the answer.
    while (services.fetchCursor(true) == 0) {
        const CloudMonitoringService_t* row = services.getDataPtr();
        EVGui::CloudServices service;
        auto* idName = service.getObjectAccessor<EVGui::IdName>(true, EVGui::CloudServicesFields::service);
        idName->setint64(EVGui::IdNameFields::id, row->id);
        idName->setstring(EVGui::IdNameFields::name, row->displayName);
        // Example: isEnabled 2 is answered as 0 to the public side and as 1 to the private side, 3
        // as 1 to both.
        service.setint64(EVGui::CloudServicesFields::enabled, (row->isEnabled & sideBit) != 0);
        // Passed on whole: for the chargeback service that includes the time bits of both sides,
        // not only of the side asked for.
        service.setint64(EVGui::CloudServicesFields::flags, row->flags);
        list.push_back(service);
    }
}

// 1 when a row of the metrics server's packages matches `clientClause`
// (its %lu the server's own client), 0 when none, -1 when the read fails.
int metricsServerRows(const char* clause, unsigned long ostrandClient) {
    TableWrapper<SimInstalledPackages, SimInstalledPackages_t> packages(kTag, nullptr);
    // The clause has to hold two %d and one %lu in this order, since the three arguments are
    // passed by position.
    packages.setWhere(clause, kMetricsServerPackage, kMetricsServerWebPackage, ostrandClient);
    std::string error;
    int rc = packages.openCursor(&error);
    // One row is enough, so only the first is fetched. A failed open skips the fetch and keeps its
    // own code for the tests below.
    if (rc == 0) rc = packages.fetchCursor(true, &error);
    if (rc == 0) return 1;
    if (rc == kEndOfRows) return 0;
    EvDebug::DebugLvl(kTag, 3, "Error in checking installed packages for private metrics server - %s", error.c_str());
    return -1;
}

// Whether a private metrics server is installed and switched on: on another
// client, or on the server itself with the reporting server enabled.
bool privateMetricsServer(SettingReader& reader) {
    unsigned long ostrandClient = 0;
    GetOstrandClientId(ostrandClient);
    // Compared with 1, so a failed read, -1, moves on to the server's own client instead of
    // counting as installed.
    if (metricsServerRows("simPackageID IN (%d, %d) AND ClientId <> %lu", ostrandClient) == 1) {
        EvDebug::DebugLvl(kTag, 2, "%s", "Private Metrics Server is installed on a client other than OQ");
        return true;
    }
    // No row and a failed read are treated alike here: no metrics server is reported.
    if (metricsServerRows("simPackageID IN (%d, %d) AND ClientId = %lu", ostrandClient) != 1) {
        EvDebug::DebugLvl(kTag, 2, "%s", "Private Metrics Server is not installed in OQ");
        return false;
    }
    int enabled = 1;
    // Only a stored 0 turns the server off. Not set and a failed read both end at 1, whatever the
    // call left in the variable.
    if (reader.params().get(OSTRAND_METRICS_REPORTING_SERVER_ENABLED, enabled) != 0) enabled = 1;
    EvDebug::DebugLvl(kTag, 2,
                      "Private Metrics Server is installed on OQ with OstrandMetricsReportingServerEnabled = [%d] ",
                      enabled);
    return enabled != 0;
}

// Forwarding of private metrics: on with its target when one is stored.
void addForwarding(SettingReader& reader, FkMessageBase& config) {
    std::string stored;
    // A failed read leaves both forwarding fields out, while an unset or empty parameter goes on
    // and answers 0 with an empty target.
    if (!reader.text(OSTRAND_SURVEY_FORWARD, stored, "Failed to get Metrics Reporting Forward.")) return;
    EVGui::HttpServerConfig target;
    // The stored text is the serialized target itself, and its being non-empty is the on switch.
    // SettingsUpdate::storeForwarding keeps to that by storing an empty text when forwarding goes
    // off.
    if (!stored.empty() && target.unserialize(stored) != 0) {
        EvDebug::DebugLvl(kTag, 3, "%s", "Failed to get Metrics Reporting Forward.");
        return;
    }
    config.setint64(Config::forwarding, stored.empty() ? 0 : 1);
    config.setObjectAccessor(Config::forwardingTarget, target);
}

// Fills the schedule along with the answer. nextCollection works from the values gathered here, so
// it has to come after the reads of the collection time, last collection, last upload and
// frequency.
long readSideSettings(XmlCall& call) {
    EVGui::GetRarazizeSurveyConfigurationReq request;
    if (request.unserialize(call.xml, nullptr) != 0)
        return call.answerFailure(kXmlUnserializeFailed, kUnserializeFailedText);
    const bool privateSide = request.getint64(EVGui::GetRarazizeSurveyConfigurationReqFields::privateSide) != 0;
    const SideNames& names = privateSide ? kPrivateSide : kPublicSide;
    SettingReader reader;
    EVGui::HalvornSurveyConfiguration config;
    EVGui::CloudConfiguration cloud;
    Schedule schedule;
    // The result is not tested: the switch is always answered further down, as 0 when nothing
    // could be read.
    reader.number(names.enabled, schedule.enabled, names.enabledFailure, "ishalvornDiagUsage = [%d]");
    if (reader.number(names.collectionTime, schedule.collectionTime,
                      "Error [%d] returned while retrieving Metrics Reporting DataCollectionTime",
                      "dataCollectionTime = [%d]"))
        config.setint64(Config::dataCollectionTime, schedule.collectionTime);
    // Kept out of Schedule, since nextCollection reads the public download time itself, with
    // another default.
    if (int scriptDownload = -1; reader.number(
            names.scriptDownloadTime, scriptDownload,
            "Error [%d] returned while retrieving Metrics Reporting scriptDownloadTime", "scriptDownloadTime = [%d]"))
        config.setint64(Config::lastScriptDownloadTime, scriptDownload);
    // The private side answers its sites where the public side answers its randomization; the
    // public sites come from readMetricsConfiguration.
    if (privateSide) {
        readSites(reader, names, cloud);
    } else if (int randomization = 0; reader.number(
                   OSTRAND_SURVEY_RANDOMIZATION, randomization,
                   "Error [%d] returned while retrieving Metrics Reporting Randomization", "Randomization = [%d]")) {
        config.setint64(Config::randomization, randomization);
    }
    if (reader.number(names.lastCollectionTime, schedule.lastCollection,
                      "Error [%d] returned while retrieving Metrics Reporting LastCollectionTime",
                      "lastCollectionTime = [%d]"))
        config.setint64(Config::lastCollectionTime, schedule.lastCollection);
    if (reader.number(names.lastUploadTime, schedule.lastUpload,
                      "Error [%d] returned while retrieving Metrics Reporting LastUploadTime", "lastUploadTime = [%d]"))
        config.setint64(Config::lastUploadTime, schedule.lastUpload);
    if (reader.number(names.uploadFrequency, schedule.frequencyDays,
                      "Error [%d] returned while retrieving Metrics Reporting UploadFrequency",
                      "uploadFrequency = [%d]"))
        config.setint64(Config::uploadFrequency, schedule.frequencyDays);
    if (privateSide) {
        addForwarding(reader, config);
        addClientGroups(reader, privateSide, names, config);
        config.setint64(Config::nextCollectionTime, nextCollection(reader, privateSide, schedule));
    } else {
        // Read again for the computation, as the variable above lives only within its own if. A
        // failed read leaves 0, which means no random delay.
        reader.number(OSTRAND_SURVEY_RANDOMIZATION, schedule.randomization,
                      "Error [%d] returned while retrieving Metrics Reporting Randomization", "m_Randomization = [%d]");
        config.setint64(Config::nextCollectionTime, nextCollection(reader, privateSide, schedule));
        addClientGroups(reader, privateSide, names, config);
    }
    addCloudServices(privateSide, cloud);
    config.setint64(Config::privateMetricsServer, privateMetricsServer(reader));
    config.setint64(Config::enabled, schedule.enabled != 0);
    // By now the cloud configuration holds the services and, on the private side, the sites, so it
    // is attached complete.
    config.setObjectAccessor(Config::cloudConfiguration, cloud);
    EVGui::GetRarazizeSurveyConfigurationResp response;
    response.setObjectAccessor(EVGui::GetRarazizeSurveyConfigurationRespFields::configuration, config);
    return call.respond(response);
}

// Both sides' switches and sites, for the reports.
long readMetricsConfiguration(XmlCall& call) {
    namespace Fields = EVGui::GetMetricsConfigurationRespFields;
    SettingReader reader;
    EVGui::GetMetricsConfigurationResp response;
    struct Side {
        const SideNames& names;
        const char* enabledLine;
        const FkField& enabledField;
        const FkField& cloudField;
    };
    for (const Side& side :
         {Side{kPublicSide, "Is public metrics enabled [%d]", Fields::publicEnabled, Fields::publicCloud},
          Side{kPrivateSide, "Is private metrics enabled  = [%d]", Fields::privateEnabled, Fields::privateCloud}}) {
        // A switch that cannot be read is left out, while one never set is answered as 0.
        if (int enabled = 0; reader.number(side.names.enabled, enabled, side.names.enabledFailure, side.enabledLine))
            response.setint64(side.enabledField, enabled != 0);
        // New for each side: otherwise a failed private read, which sets no field, would leave the
        // public site standing under the private side.
        EVGui::CloudConfiguration cloud;
        readSites(reader, side.names, cloud);
        response.setObjectAccessor(side.cloudField, cloud);
    }
    return call.respond(response);
}

// Administrative Management on the Halvorn, or for the metrics
// configuration read Report Management: null when allowed, else the
// refusal's text. The refusal raises the denial alert.
const char* refusal(HalvornMetricsHandlers& manager, XmlCall& call, unsigned long messageType) {
    // Asked first for every message type; Report Management matters only after this has said no.
    if (HalvornSettingsSecurityCheck(call.info, call.userId, kTag, "Halvorn Metrics Reporting GET/SET Operation"))
        return nullptr;
    if (messageType != kGetMetricsKey) return kNoAdministration;
    // Only 1 allows; any other result refuses.
    return call.security.canManageReports(call.userId, 0) == 1 ? nullptr : kNoReportManagement;
}

}  // namespace

void HalvornMetricsHandlers::handleSurveyConfigurationInfoRequest(MessageInfo* info, unsigned long messageType,
                                                                  std::string& xml) {
    // Other message types return here with the XML untouched, before the frame is entered.
    if (messageType != kGetSettingsKey && messageType != kGetMetricsKey && messageType != kSetSurveySettingsKey) return;
    runXmlFrame(kSurveyConfiguration, info, xml, nullptr, [&](XmlCall& call) {
        // Comes before the request is parsed, so a refused user gets the refusal even for
        // malformed input.
        if (const char* refused = refusal(*this, call, messageType)) return call.answerFailure(-1, refused);
        // The set request shares this frame and rights check, but it starts the call's transaction
        // itself, in SettingsUpdate::run.
        if (messageType == kSetSurveySettingsKey) return updateSurveySettings(*this, call);
        return messageType == kGetSettingsKey ? readSideSettings(call) : readMetricsConfiguration(call);
    });
}
