// The change of one side's metrics-reporting settings: every setting that
// differs is stored in the request's transaction and audited once that
// commits; cloud services are switched with their chargeback time bits; the
// collection bookkeeping is reset where a fresh collection needs it; the
// workers start after the commit. A store that fails fails the request and
// rolls every change back.

#include "halvorn/metrics/MetricsSettingsUpdate.h"

#include "Db/Tbl/CloudMonitoringService.h"
#include "catalogue/messages/HalvornMetrics.h"
#include "db/wrappers/TableWrapper.h"
#include "framework/DirectEntries.h"
#include "framework/FrameTransaction.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "halvorn/metrics/HalvornMetricsHandlers.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/thread/KzThread.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvAppMgr::handleSurveyConfigurationInfoRequest";
namespace Config = EVGui::HalvornSurveyConfigurationFields;
namespace Cloud = EVGui::CloudConfigurationFields;
namespace Service = EVGui::CloudServicesFields;
namespace Target = EVGui::HttpServerConfigFields;

// Service 6 is the one whose time bits go through storeChargeback. A changed switch of service 7
// on the public side makes startWorkers start the kzMetricsService thread.
constexpr int kChargebackService = 6, kMetricsServiceCloud = 7;
// Has to match the constant of the same name in MetricsSettingsRead.cpp, which hides such services
// from the private side.
constexpr int kPublicOnlyService = 1;
constexpr size_t kTimeNameSize = 16, kServerTextSize = 1024;

// A failed step: the code the request fails with and its text.
struct Failure {
    // The text stays empty for failures explained in the log only, such as those of cloud services
    // and resets.
    long code;
    std::string text;
};
using Outcome = std::optional<Failure>;

// The text a failure answers: its log line without the code's place.
std::string answerText(const char* line) {
    // Example: "Error [%d] returned while updating X" becomes "Error returned while updating X".
    // The 5 erased characters are the place and the blank after it; a line without the place comes
    // back unchanged.
    std::string text = line;
    if (const size_t at = text.find("[%d] "); at != std::string::npos) text.erase(at, 5);
    return text;
}

// The reset of a side's last script download and collection times.
struct Reset {
    // Log formats with one %d each. Their texts never reach the caller, because reset answers with
    // an empty one.
    const char* downloadFailure;
    const char* collectionFailure;
};

// A setting of step "side settings": how it is requested, read and audited.
enum class SettingKind { Number, Site, Flag };
// Both failure texts are formats with one %d for the error code. storeSetting picks its way by the
// kind first and, for a Number, by asTime when it audits.
struct SideSetting {
    const char* name;
    SettingKind kind;
    const FkField& field;  // of the configuration (Number) or of its cloud configuration
    const char* readFailure;
    const char* storeFailure;
    int auditOperation;  // 0: not audited
    unsigned long auditMessage;
    bool asTime;  // a Number audited as convertTime texts
};

// Holds what differs between the sides, filled by position in the two tables below, so a new
// member needs its value at the same place in both.
struct Side {
    bool isPrivate;
    const char* enabled;
    const char* enabledReadFailure;
    const char* enabledStoreFailure;
    int enabledOperation;
    unsigned long onMessage, offMessage;
    // Stored in this order, and only when the request has the side switched on; the first failure
    // ends the row.
    std::vector<SideSetting> settings;
    int serviceOperation;
    // The side's bit in isEnabled of a cloud service, 1 public and 2 private, as the reader tests
    // them.
    int serviceBit;
    // The kept bits are the other side's time bits, which an update has to carry over: 0x1C is 4 +
    // 8 + 16 on the public side, 0xE0 is 32 + 64 + 128 on the private side. The interval bit is
    // the side's own daily bit.
    int keptBits, intervalBit;
    // Daily, weekly, monthly: the order has to match kTimeNames, since timeNames uses one index
    // for both.
    int timeBits[3];
    const char* scriptDownloadTime;
    const char* lastCollectionTime;
    Reset serviceReset, runNowReset;
    const char* groups;
    const char* groupsReadFailure;
    const char* groupsStoreFailure;
    int groupsOperation;
    int runNowOperation;
};

const Reset kPublicReset{"Error [%d] returned while resetting Metrics Reporting last download time to 0",
                         "Error [%d] returned while resetting Metrics Reporting last collection time to 0"};
const Reset kPrivateReset{"Error [%d] returned while resetting private Metrics Reporting last download time to 0",
                          "Error [%d] returned while resetting private Metrics Reporting last collection time to 0"};
const Reset kPublicRunNowReset{"Error [%d] returned while resetting last download time to 0",
                               "Error [%d] returned while resetting last collection time to 0"};

// Its time bits are 32, 64 and 128 and it keeps 4, 8 and 16; kPrivateSide has them the other way
// round. The two sets must stay disjoint, or a change of one side's times would alter the other's.
const Side kPublicSide{false,
                       OSTRAND_SURVEY_ENABLED,
                       "Error [%d] returned while retrieving Metrics Reporting Info",
                       "Error [%d] returned while updating Metrics Reporting Enabled/Disabled",
                       0x54000198,
                       Msg::MetricsReportingEnabled,
                       Msg::MetricsReportingDisabled,
                       {{OSTRAND_SURVEY_DATACOLLECTION_TIME, SettingKind::Number, Config::dataCollectionTime,
                         "Error [%d] returned while retrieving Metrics Reporting data collection time",
                         "Error [%d] returned while updating Metrics Reporting data collection time", 0x5400019D,
                         Msg::MetricsCollectionTimeChanged, true},
                        {OSTRAND_SURVEY_UPLOAD_FREQ_DAYS, SettingKind::Number, Config::uploadFrequency,
                         "Error [%d] returned while retrieving Metrics Reporting upload frequency",
                         "Error [%d] returned while updating Metrics Reporting upload frequency", 0x5400019B,
                         Msg::MetricsUploadFrequencyChanged, false}},
                       0x54000199,
                       1,
                       0x1C,
                       32,
                       {32, 64, 128},
                       OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME,
                       OSTRAND_SURVEY_LASTCOLLECTIONTIME,
                       kPublicReset,
                       kPublicRunNowReset,
                       OSTRAND_SURVEY_SPECIAL_CLIENTGROUP,
                       "Error [%d] returned while retrieving Metrics Reporting client groups",
                       "Error [%d] returned while updating Metrics Reporting client groups",
                       0x5400019E,
                       0x5400019C};

// Has settings that the public table lacks: both sites and the report-link flag. The two sites
// share one audit operation and are told apart by their messages.
const Side kPrivateSide{
    true,
    OSTRAND_SURVEY_PRIVATE_ENABLED,
    "Error [%d] returned while retrieving private Metrics Reporting Info",
    "Error [%d] returned while updating private Metrics Reporting Enabled/Disabled",
    0x5400019F,
    Msg::PrivateMetricsReportingEnabled,
    Msg::PrivateMetricsReportingDisabled,
    {{OSTRAND_SURVEY_PRIVATE_DATACOLLECTION_TIME, SettingKind::Number, Config::dataCollectionTime,
      "Error [%d] returned while retrieving private Metrics Reporting data collection time",
      "Error [%d] returned while updating private Metrics Reporting data collection time", 0x540001A4,
      Msg::MetricsCollectionTimeChanged, true},
     {OSTRAND_SURVEY_PRIVATE_DOWNLOADSITE, SettingKind::Site, Cloud::downloadSite,
      "Error [%d] returned while retrieving private Metrics Reporting download site",
      "Error [%d] returned while updating private Metrics Reporting download site", 0x540001A1,
      Msg::MetricsDownloadSiteChanged, false},
     {OSTRAND_SURVEY_PRIVATE_USE_UPLOAD_URL_FOR_REPORT_LINKS, SettingKind::Flag, Cloud::useUploadUrlForReportLinks,
      "Error [%d] returned while retrieving if the use-upload-url-for-links option is enabled or not.",
      "Error [%d] returned while updating the use-upload-url-for-links option", 0, 0, false},
     {OSTRAND_SURVEY_PRIVATE_UPLOADSITE, SettingKind::Site, Cloud::uploadSite,
      "Error [%d] returned while retrieving private Metrics Reporting upload site",
      "Error [%d] returned while updating private Metrics Reporting upload site", 0x540001A1,
      Msg::MetricsUploadSiteChanged, false},
     {OSTRAND_SURVEY_PRIVATE_UPLOAD_FREQ_DAYS, SettingKind::Number, Config::uploadFrequency,
      "Error [%d] returned while retrieving private Metrics Reporting upload frequency",
      "Error [%d] returned while updating private Metrics Reporting upload frequency", 0x540001A2,
      Msg::MetricsUploadFrequencyChanged, false}},
    0x540001A0,
    2,
    0xE0,
    4,
    {4, 8, 16},
    OSTRAND_SURVEY_PRIVATE_LASTSCRIPTDOWNLOADTIME,
    OSTRAND_SURVEY_PRIVATE_LASTCOLLECTIONTIME,
    kPrivateReset,
    kPrivateReset,
    OSTRAND_SURVEY_PRIVATE_SPECIAL_CLIENTGROUP,
    "Error [%d] returned while retrieving private Metrics Reporting client groups",
    "Error [%d] returned while updating private Metrics Reporting client groups",
    0x540001A5,
    0x540001A3};

// The first records forwarding going on or off, the second each changed part of its target.
constexpr int kForwardingOperation = 0x540001A6, kForwardingTargetOperation = 0x540001A7;
constexpr unsigned long kTimeNames[] = {Msg::ChargebackTimeDaily, Msg::ChargebackTimeWeekly,
                                        Msg::ChargebackTimeMonthly};

// An audit record waiting for the commit: texts, or two numbers.
struct AuditRecord {
    // Queued while the transaction is open and written by run after the commit, so a change that
    // is rolled back leaves no audit record.
    int operation;
    unsigned long message;
    // Put into the message in order, so the order has to fit the message's text; the records
    // queued here give the old value before the new one.
    std::vector<std::string> texts;
    std::vector<int> numbers;
};

// Takes out every space, inner ones too: " a b " becomes "ab", while tabs stay. remove only moves
// the kept characters forward, so the erase is needed to drop the tail.
std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// One request's change of one side. storeAll stores the differences and notes them in flags and
// queued records, which run and startWorkers use after the commit. An object serves a single run,
// as neither flags nor records are ever cleared.
class SettingsUpdate {
public:
    // Keeps references to the manager, call, side and configuration, so all of them have to
    // outlive the object.
    SettingsUpdate(HalvornMetricsHandlers& manager, XmlCall& call, const Side& side,
                   EVGui::HalvornSurveyConfiguration& config)
        : m_manager(manager), m_call(call), m_side(side), m_config(config), m_tran(call.transaction()) {
        // Copied, so that a request without a cloud configuration works on an empty one and the
        // later steps need no null test.
        if (auto* cloud = config.getObjectAccessor<EVGui::CloudConfiguration>(false, Config::cloudConfiguration))
            m_cloud = *cloud;
    }

    long run() {
        if (m_tran.start() != 0) return m_call.answerFailure(-1, m_tran.errorText());
        Outcome failed = storeAll();
        // Tried only when every store succeeded. The error text is taken at once, before the
        // rollback below can replace it.
        if (!failed && m_tran.commit() != 0) failed = Failure{-1, m_tran.errorText()};
        if (failed) {
            // A failed commit may have ended the transaction already, so the rollback depends on
            // its still being started.
            if (m_tran.isStarted()) m_tran.rollback();
            return m_call.answerFailure(failed->code, failed->text);
        }
        // From here on nothing fails the request: the records are written first, then the threads
        // start.
        for (const AuditRecord& record : m_audits) write(record);
        startWorkers();
        return m_call.respondGeneric("Success");
    }

private:
    Outcome storeAll() {
        // Has to come first: it sets m_old and m_new, which decide the steps below.
        if (Outcome failed = storeEnabled()) return failed;
        // Runs whether the private side is on or off, unlike the settings below.
        if (m_side.isPrivate)
            if (Outcome failed = storeForwarding()) return failed;
        // With the side off, the settings, services and groups in the request are ignored and the
        // stored ones stay.
        if (m_new == 1) {
            for (const SideSetting& setting : m_side.settings)
                if (Outcome failed = storeSetting(setting)) return failed;
            if (Outcome failed = storeServices()) return failed;
            // Has to follow storeServices, which sets the flag.
            if (m_serviceChanged)
                if (Outcome failed = reset(m_side.isPrivate ? kPrivateReset : kPublicReset)) return failed;
            if (Outcome failed = storeGroups()) return failed;
        }
        // Switching off clears the bookkeeping. m_old is -1 when no switch was stored, so the
        // first request that stores an off switch resets too.
        if (m_new == 0 && m_old != 0)
            if (Outcome failed = reset(m_side.isPrivate ? kPrivateReset : kPublicReset)) return failed;
        // A changed service has already reset both times above; resetting again would only store
        // the same zeros.
        if (runNow() && !m_serviceChanged)
            if (Outcome failed = reset(m_side.runNowReset)) return failed;
        // Raised by forwarding changes alone, and in the same transaction, so the flag is not set
        // unless the forwarding change commits with it.
        if (m_forwardingChanged)
            if (const int rc = m_params.set(OSTRAND_SURVEY_CHANGED, 1, m_tran); rc != 0 && rc != KZGP_NOT_FOUND) {
                EvDebug::Error(kTag, "Error [%d] returned while setting %s", rc, OSTRAND_SURVEY_CHANGED);
                return Failure{rc, "Error returned while setting survey changed flag"};
            }
        return std::nullopt;
    }

    bool runNow() const { return m_config.getint64(Config::runNow) == 1; }

    // A store in the transaction; 0x80001 is no failure.
    template <class T>
    Outcome store(const char* name, const T& value, const char* failure) {
        // The error log gets the line with its code; the caller gets the code and the text
        // separately.
        const int rc = m_params.set(name, value, m_tran);
        if (rc == 0 || rc == KZGP_NOT_FOUND) return std::nullopt;
        EvDebug::Error(kTag, failure, rc);
        return Failure{rc, answerText(failure)};
    }
    // A read in the transaction; false (logged at level 3) on a failure other than 0x80001.
    template <class T>
    bool read(const char* name, T& value, const char* failure) {
        // False also covers a value that was never stored, so callers preload what then counts as
        // the old value: -1 for a number, an empty text otherwise.
        const int rc = m_params.get(name, value, m_tran);
        if (rc == 0) return true;
        if (rc != KZGP_NOT_FOUND) EvDebug::DebugLvl(kTag, 3, failure, rc);
        return false;
    }
    void audit(int operation, unsigned long message, std::vector<std::string> texts = {},
               std::vector<int> numbers = {}) {
        m_audits.push_back({operation, message, std::move(texts), std::move(numbers)});
    }
    void write(const AuditRecord& record) const {
        EvGuiAudit writer(nullptr);
        writer.setGUIAuditOperation(record.operation, static_cast<int>(m_call.userId));
        EvMessageContainer parameter;
        parameter.SetMessageID(static_cast<int>(record.message), true);
        for (const std::string& text : record.texts) parameter << text.c_str();
        for (const int number : record.numbers) parameter << number;
        writer.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
        writer.guiAudit(0);
    }

    Outcome storeEnabled() {
        // A missing switch leaves m_old at -1, which equals neither 0 nor 1, so the requested
        // switch is stored and audited as a change even when it is off.
        read(m_side.enabled, m_old, m_side.enabledReadFailure);
        m_new = m_config.getint64(Config::enabled) != 0 ? 1 : 0;
        if (m_old == m_new) return std::nullopt;
        if (Outcome failed = store(m_side.enabled, m_new, m_side.enabledStoreFailure)) return failed;
        audit(m_side.enabledOperation, m_new ? m_side.onMessage : m_side.offMessage);
        return std::nullopt;
    }

    // The servers of a forwarding target joined by ",", an entry shown by
    // message by its localized text.
    std::string serverList(EVGui::HttpServerConfig& target) {
        namespace Server = EVGui::MetricsTieringHttpServerFields;
        // Serves the audit and its comparison only. Example: servers a and b give "a,b"; a target
        // without a list gives an empty text.
        std::string list;
        if (auto* servers = target.getlistobject<EVGui::MetricsTieringHttpServer>(Target::servers, false))
            for (auto& server : *servers) {
                if (!list.empty()) list += ",";
                // Such an entry appears as the message's text in place of its server name, so the
                // name does not enter the audit.
                if (server.getint64(Server::shownByMessage) != 0) {
                    char text[kServerTextSize];
                    m_call.event.evPrintf(Msg::MetricsServerShownByMessage, text, sizeof text);
                    list += text;
                } else {
                    list += server.getstring(Server::server);
                }
            }
        return list;
    }
    template <class Record>
    static std::string recordText(EVGui::HttpServerConfig& target, const FkField& field, const FkField& text) {
        // A missing record counts as an empty text, so one that is added with a text is audited as
        // a change from nothing.
        auto* record = target.getObjectAccessor<Record>(false, field);
        return record ? record->getstring(text) : std::string();
    }

    Outcome storeForwarding() {
        const bool forwarding = m_config.getint64(Config::forwarding) != 0;
        std::string oldText;
        if (const int rc = m_params.get(OSTRAND_SURVEY_FORWARD, oldText, m_tran); rc != 0 && rc != KZGP_NOT_FOUND)
            EvDebug::Error(kTag, "Error [%d] returned while retrieving Metrics Reporting forwarding information", rc);
        // The ! applies to oldText.empty() alone: stored text means on, and the condition asks
        // whether that differs from the request.
        if (!oldText.empty() != forwarding) {
            // The same parameter is stored again below, with the new target's text or with an
            // empty one when forwarding goes off. That second store has to come last, since a 0
            // left behind would be a non-empty text, and only an empty one means off to the
            // reader.
            if (Outcome failed = store(OSTRAND_SURVEY_FORWARD, forwarding ? 1 : 0,
                                       "Error [%d] returned while updating Metrics Reporting forwarding state change"))
                return failed;
            audit(kForwardingOperation, forwarding ? Msg::MetricsForwardingEnabled : Msg::MetricsForwardingDisabled);
            m_forwardingChanged = true;
        }
        EVGui::HttpServerConfig newTarget;
        if (auto* given = m_config.getObjectAccessor<EVGui::HttpServerConfig>(false, Config::forwardingTarget))
            newTarget = *given;
        std::string newText;
        // Stays empty when forwarding is off, so going off shows below as a change from the old
        // text.
        if (forwarding) newTarget.serialize(newText);
        // Compares the whole serialized texts, so a difference counts and is stored even when none
        // of the three parts audited below has changed.
        if (oldText == newText) return std::nullopt;
        m_forwardingChanged = true;
        if (Outcome failed = store(OSTRAND_SURVEY_FORWARD, newText,
                                   "Error [%d] returned while updating Metrics Reporting forwarding information"))
            return failed;
        // Going off has been audited as a state change above, and there is no new target to
        // compare.
        if (!forwarding) return std::nullopt;
        EVGui::HttpServerConfig oldTarget;
        // With no stored text the old target stays empty, so each part given now is audited as
        // changed from an empty text.
        if (!oldText.empty()) oldTarget.unserialize(oldText);
        // The parts are compared and audited one by one: a request that changes the servers and
        // the address gives two records.
        const struct {
            std::string before, after;
            unsigned long message;
        } changes[] = {
            {serverList(oldTarget), serverList(newTarget), Msg::MetricsForwardingServersChanged},
            {recordText<EVGui::HttpServerAccess>(oldTarget, Target::access, EVGui::HttpServerAccessFields::text),
             recordText<EVGui::HttpServerAccess>(newTarget, Target::access, EVGui::HttpServerAccessFields::text),
             Msg::MetricsForwardingAccessChanged},
            {recordText<EVGui::HttpServerAddress>(oldTarget, Target::address, EVGui::HttpServerAddressFields::text),
             recordText<EVGui::HttpServerAddress>(newTarget, Target::address, EVGui::HttpServerAddressFields::text),
             Msg::MetricsForwardingAddressChanged},
        };
        for (const auto& change : changes)
            if (change.before != change.after)
                audit(kForwardingTargetOperation, change.message, {change.before, change.after});
        return std::nullopt;
    }

    Outcome storeSetting(const SideSetting& setting) {
        if (setting.kind == SettingKind::Site) {
            const std::string given = m_cloud.getstring(setting.field);
            std::string stored;
            read(setting.name, stored, setting.readFailure);
            if (stored == given) return std::nullopt;
            // The audit below shows the site as it is stored, with the blanks already gone.
            const std::string value = withoutBlanks(given);
            if (Outcome failed = store(setting.name, value, setting.storeFailure)) return failed;
            audit(setting.auditOperation, setting.auditMessage, {stored, value});
            return std::nullopt;
        }
        // A flag comes from the cloud configuration, a number from the configuration itself. The
        // casts give both branches the common base type, so the conditional yields a reference and
        // no copy.
        FkMessageBase& source = setting.kind == SettingKind::Flag ? static_cast<FkMessageBase&>(m_cloud)
                                                                  : static_cast<FkMessageBase&>(m_config);
        int requested = static_cast<int>(source.getint64(setting.field));
        // Any nonzero flag becomes 1, so a request of 5 over a stored 1 is no change.
        if (setting.kind == SettingKind::Flag) requested = requested != 0 ? 1 : 0;
        // Without a stored value the requested one counts as a change.
        int stored = -1;
        // Needed beside the value itself: a requested -1 would otherwise match the -1 that means
        // nothing is stored.
        const bool known = read(setting.name, stored, setting.readFailure);
        if (known && stored == requested) return std::nullopt;
        if (Outcome failed = store(setting.name, requested, setting.storeFailure)) return failed;
        // Ends here for the report-link flag, whose operation is 0.
        if (!setting.auditOperation) return std::nullopt;
        // Example: a frequency going from 7 to 14 is audited as the numbers 7 and 14, a collection
        // time as two texts. With nothing stored, the old value handed on is -1.
        if (setting.asTime) {
            std::string before, after;
            m_manager.convertTime(stored, before);
            m_manager.convertTime(requested, after);
            audit(setting.auditOperation, setting.auditMessage, {before, after});
        } else {
            audit(setting.auditOperation, setting.auditMessage, {}, {stored, requested});
        }
        return std::nullopt;
    }

    // The localized names of `bits` of the side's time bits, joined by ",".
    std::string timeNames(int bits) {
        // Example on the public side: bits 160, which is 32 + 128, give the daily and the monthly
        // name joined by ",". Bits outside the side's three are ignored, and with none set the
        // result is empty.
        std::string names;
        for (size_t k = 0; k < 3; ++k)
            if (bits & m_side.timeBits[k]) {
                char name[kTimeNameSize];
                m_call.event.evPrintf(kTimeNames[k], name, sizeof name);
                names += (names.empty() ? "" : ",") + std::string(name);
            }
        return names;
    }

    Outcome storeChargeback(TableWrapper<CloudMonitoringService, CloudMonitoringService_t>& table,
                            const CloudMonitoringService_t& row, int entryFlags) {
        EvDebug::DebugLvl(kTag, 6, "Creating chargeback time audit events (%d->%d).", row.flags, entryFlags);
        // Only when the daily bit is newly set: one that was set before, or that goes off, leaves
        // the interval option alone.
        if ((entryFlags & m_side.intervalBit) && !(row.flags & m_side.intervalBit)) {
            const int rc = m_params.set(OSTRAND_SURVEY_SCHEDULE_INTERVAL_OPTION, 1, m_tran);
            if (rc != 0 && rc != KZGP_NOT_FOUND) {
                EvDebug::Error(kTag, "Error [%d] returned while setting chargeback schedule interval option to 1", rc);
                return Failure{rc, {}};
            }
            EvDebug::DebugLvl(kTag, 6, "%s", "Set chargeback schedule interval option to 1");
        }
        // Example on the public side: row flags 36, which is 32 + 4, and entry flags 64 give (36 &
        // 0x1C) | 64 = 68. The private daily bit 4 is carried over, and the public time moves from
        // daily, 32, to weekly, 64.
        if (const int rc =
                table.rowUpdate("flags = %d, modifiedTime = %d", (row.flags & m_side.keptBits) | entryFlags, 0)) {
            EvDebug::Error(kTag, "Failed to update Metrics Reporting Cloud Service [%s] flags.", row.displayName);
            return Failure{rc, {}};
        }
        // Limits the audit to this side's times, as the entry's flags may hold bits of the other
        // side too.
        const int timeBits = m_side.timeBits[0] | m_side.timeBits[1] | m_side.timeBits[2];
        // The first entry takes the bits newly set, the second those cleared. With row flags 36
        // and entry flags 64 on the public side, 64 is enabled and 32 disabled, which gives two
        // records.
        const struct {
            int bits;
            unsigned long message;
            const char* line;
        } switches[] = {
            {entryFlags & ~row.flags & timeBits, Msg::MetricsCloudServiceEnabled,
             "Creating chargeback time audit enable event (%s)."},
            {row.flags & ~entryFlags & timeBits, Msg::MetricsCloudServiceDisabled,
             "Creating chargeback time audit disable event (%s)."},
        };
        for (const auto& change : switches) {
            const std::string names = timeNames(change.bits);
            // No time of this side moved that way, so there is nothing to audit and no service
            // change to note.
            if (names.empty()) continue;
            const std::string text = std::string(row.displayName) + " (" + names + ")";
            audit(m_side.serviceOperation, change.message, {text});
            EvDebug::DebugLvl(kTag, 6, change.line, text.c_str());
            m_serviceChanged = true;
        }
        return std::nullopt;
    }

    Outcome storeServices() {
        auto* services = m_cloud.getlistobject<EVGui::CloudServices>(Cloud::services, false);
        // A request without a service list leaves the services as they are.
        if (!services) return std::nullopt;
        for (auto& entry : *services) {
            auto* idName = entry.getObjectAccessor<EVGui::IdName>(false, Service::service);
            const int id = idName ? static_cast<int>(idName->getint64(EVGui::IdNameFields::id)) : 0;
            TableWrapper<CloudMonitoringService, CloudMonitoringService_t> table(kTag, m_tran);
            table.setWhere("id = %d", id);
            // An id without a row, or a row that cannot be read, is passed over without failing
            // the request.
            if (table.openCursor() != 0 || table.fetchCursor(true) != 0) continue;
            // Copied, because the row is still needed after the cursor is closed, and the audit
            // has to compare against the flags as they were before the update.
            const CloudMonitoringService_t row = *table.getDataPtr();
            table.closeCursor();
            const bool enabled = entry.getint64(Service::enabled) != 0;
            const int entryFlags = static_cast<int>(entry.getint64(Service::flags));
            // Asks for an enabled entry, so switching service 6 off leaves its stored time bits
            // untouched.
            if (id == kChargebackService && enabled && !(row.flags & kPublicOnlyService) &&
                entryFlags != (row.flags & m_side.keptBits))
                if (Outcome failed = storeChargeback(table, row, entryFlags)) return failed;
            // Changes the side's own bit and keeps the other: isEnabled 3 with the private side
            // going off gives 3 & ~2 = 1, so the public side stays on.
            const int isEnabled = enabled ? row.isEnabled | m_side.serviceBit : row.isEnabled & ~m_side.serviceBit;
            if (isEnabled == row.isEnabled) continue;
            if (const int rc = table.rowUpdate("isEnabled = %d, modifiedTime = %d", isEnabled, 0)) {
                EvDebug::Error(kTag, "Failed to update Metrics Reporting Cloud Service [%s].", row.displayName);
                return Failure{rc, {}};
            }
            audit(m_side.serviceOperation, enabled ? Msg::MetricsCloudServiceEnabled : Msg::MetricsCloudServiceDisabled,
                  {row.displayName});
            m_serviceChanged = true;
            if (!m_side.isPrivate && id == kMetricsServiceCloud) m_metricsServiceChanged = true;
        }
        return std::nullopt;
    }

    // With the last collection at 0, the reader's above-0 test takes the side as not yet
    // collected. On a failure the code is kept but the text dropped, so the line stands in the log
    // only.
    Outcome reset(const Reset& texts) {
        if (Outcome failed = store(m_side.scriptDownloadTime, 0, texts.downloadFailure))
            return Failure{failed->code, {}};
        if (Outcome failed = store(m_side.lastCollectionTime, 0, texts.collectionFailure))
            return Failure{failed->code, {}};
        return std::nullopt;
    }

    Outcome storeGroups() {
        namespace Group = KzEntities::ClientGroupEntityFields;
        // Example: groups 3 and 7 give "3,7", the form that addClientGroups splits when reading. A
        // request without groups gives an empty text, which replaces whatever was stored.
        std::string ids;
        if (auto* groups = m_config.getlistobject<KzEntities::ClientGroupEntity>(Config::clientGroups, false))
            for (auto& group : *groups)
                ids += (ids.empty() ? "" : ",") + std::to_string(group.getint64(Group::clientGroupId));
        std::string stored;
        read(m_side.groups, stored, m_side.groupsReadFailure);
        // Compared as text, so the same ids in another order count as a change.
        if (stored == ids) return std::nullopt;
        if (Outcome failed = store(m_side.groups, ids, m_side.groupsStoreFailure)) return failed;
        std::string before, after;
        // The audit shows names, not ids, so both lists are looked up, within the transaction that
        // is still open.
        m_manager.lookUpClientGroupNames(stored, before, m_tran);
        m_manager.lookUpClientGroupNames(ids, after, m_tran);
        audit(m_side.groupsOperation, Msg::MetricsClientGroupsChanged, {before, after});
        return std::nullopt;
    }

    // Called after the commit, so no thread starts for a change that is then rolled back. A thread
    // that cannot start is logged, and the request is still answered with success.
    void startWorkers() {
        const int side = m_side.isPrivate ? 1 : 0;
        // Started for each change of the switch, to on as well as to off; an m_old of -1 counts as
        // a change. The side travels in the pointer value itself, so there is no memory to free.
        if (m_old != m_new) {
            if (KzThread::createThread(pushSurveyDisableAsync, reinterpret_cast<void*>(static_cast<intptr_t>(side))) ==
                -1)
                EvDebug::Error(kTag, "%s", "Failed to create thread for sending disable survey message");
            else
                EvDebug::DebugLvl(kTag, 1, "%s", "Successfully started the thread for sending disable survey message");
        }
        if (runNow() && m_new == 1) {
            // Unlike above, the side travels in an allocated int. It is freed here only when no
            // thread took it; after a successful start this code must not touch it again.
            int* argument = new int(side);
            if (KzThread::createThread(pushSurveyRunNowAsync, argument) == -1) {
                delete argument;
                EvDebug::Error(kTag, "%s", "Failed to create thread for run Now");
            } else {
                EvDebug::DebugLvl(kTag, 1, "%s", "Successfully started the thread for run Now");
            }
            // Written directly: run has already gone through m_audits, so a record queued now
            // would never be written.
            write({m_side.runNowOperation, Msg::MetricsRunNow, {}, {}});
        }
        // For the public side alone, after a changed switch or a changed service 7.
        if (!m_side.isPrivate && (m_old != m_new || m_metricsServiceChanged)) {
            if (KzThread::createThread(pushKZMetricsServiceAsync, nullptr) == -1)
                EvDebug::Error(kTag, "%s", "Failed to create thread to call kzd for kzMetricsService.");
            else
                EvDebug::DebugLvl(kTag, 1, "%s", "Successfully started the thread to call kzd for kzMetricsService.");
        }
    }

    HalvornMetricsHandlers& m_manager;
    XmlCall& m_call;
    const Side& m_side;
    EVGui::HalvornSurveyConfiguration& m_config;
    EVGui::CloudConfiguration m_cloud;
    FrameTransaction& m_tran;
    KZGlobalParam m_params;
    // -1 means not stored for m_old and not yet decided for m_new; after a successful storeEnabled
    // m_new is 0 or 1.
    int m_old = -1, m_new = -1;
    // m_serviceChanged covers a service's switch as well as a moved time bit and leads to a reset;
    // m_metricsServiceChanged stands for the switch of service 7 on the public side and only
    // starts a thread.
    bool m_forwardingChanged = false, m_serviceChanged = false, m_metricsServiceChanged = false;
    std::vector<AuditRecord> m_audits;
};

}  // namespace

// Makes no rights check of its own: handleSurveyConfigurationInfoRequest has done it, and any
// other caller would have to do so first.
long updateSurveySettings(HalvornMetricsHandlers& manager, XmlCall& call) {
    EVGui::SetRarazizeSurveyConfigurationReq request;
    if (request.unserialize(call.xml, nullptr) != 0)
        return call.answerFailure(kXmlUnserializeFailed, kUnserializeFailedText);
    const bool privateSide = request.getint64(EVGui::SetRarazizeSurveyConfigurationReqFields::privateSide) != 0;
    EVGui::HalvornSurveyConfiguration config;
    if (auto* given = request.getObjectAccessor<EVGui::HalvornSurveyConfiguration>(
            false, EVGui::SetRarazizeSurveyConfigurationReqFields::configuration))
        config = *given;
    // The update object lives for this statement only, so the local configuration it refers to
    // stays valid throughout run.
    return SettingsUpdate(manager, call, privateSide ? kPrivateSide : kPublicSide, config).run();
}
