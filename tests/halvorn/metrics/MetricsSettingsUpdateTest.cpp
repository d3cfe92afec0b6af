// The change of one side's metrics settings through the host's table: what is
// stored and audited, the cloud services with their chargeback time bits, the
// resets of the collection bookkeeping, the workers started after the commit,
// and a failed store that rolls the whole request back.

#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"
#include "platform/thread/KzThread.h"
#include "tests/halvorn/HalvornCaller.h"
#include "tests/halvorn/metrics/MetricsParams.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace metrics_settings_update_test {

using metrics_params::set;
using metrics_params::stored;
namespace Config = EVGui::HalvornSurveyConfigurationFields;
namespace Cloud = EVGui::CloudConfigurationFields;
namespace Service = EVGui::CloudServicesFields;
using halvorn_caller::kAdmin;
using halvorn_caller::kAlice;
// The message name that callXml dispatches on. Both sides go through this one handler, and the
// privateSide field of the request tells it which set of parameters to change, so the tests never
// switch handlers.
constexpr const char* kHandler = "handleSurveyConfigurationInfoRequest";

// One cloud service as the request asks for it. It is an aggregate with a default for the flags,
// so {5, true} switches a service and {6, true, 20} also carries time bits.
struct ServiceEntry {
    // The key of a CloudMonitoringService row. SetUp seeds 5, 6 and 7, so an id such as 99 matches
    // no row.
    int id;
    // The wanted state for the side of the request. The table keeps one column for both sides: the
    // expected rows show isEnabled=1 after the public side switched a service on and isEnabled=2
    // after the private side did.
    bool enabled;
    // Time bits, used here for the chargeback service. The cases give 4, 8 and 16 to the private
    // side and 32, 64 and 128 to the public side, so one number can hold the choices of both.
    int flags = 0;
};

// One side's requested settings.
struct Change {
    // A default Change is the public side switched on, collecting at 2:00 am, uploading every 7
    // days, for the groups of id -1. The tests copy it and alter a few fields, so a new default
    // here shifts expected audit texts, row values and write counts across the file.
    bool privateSide = false;
    bool enabled = true;
    // Seconds since midnight. 7200 / 3600 = 2 is audited as [2:00 am], and the 46800 used by
    // several tests is 13 hours, audited as [1:00 pm].
    int collectionTime = 7200;
    // Days between uploads, printed as a bare number in the audit. A side that has no stored value
    // is audited as changing from [-1].
    int frequency = 7;
    // A one-time order and not a setting: storedAsRequested ignores it, so it never belongs to the
    // state before a change.
    bool runNow = false;
    // The id -1 means no particular group and is audited as All Client Groups. Any other id is
    // looked up by the host, so 5 appears as finance, the group SetUp seeds.
    std::vector<int> groups{-1};
    std::vector<ServiceEntry> services;
    // Sent for either side, but storedAsRequested writes them for the private side alone. A public
    // Change can leave both empty.
    std::string downloadSite, uploadSite;
    bool forwarding = false;
    // Read only while forwarding is true; otherwise the request has no target to put it in.
    std::string forwardingServer;
    bool alsoThisMetricsServer = false;  // a second server entry, shown by its message
};

// The fixture behind the tests here. A typical test writes the state before with
// storedAsRequested, posts a Change with send, then compares the answer, the stored parameters,
// the audit texts and the started workers. The helpers are static and keep no state of their own,
// so what links the steps is the database and the captured log.
class MetricsSettingsUpdate : public RightsFixture {
protected:
    // The base setup has to come first, because the temporary directory and the seeded rows below
    // build on it.
    void SetUp() override {
        RightsFixture::SetUp();
        const std::string file = tempDir().file("platform.ini");
        // The stream is a temporary object, destroyed at the end of this statement. The file is
        // therefore flushed and closed before the next line names it as the settings file.
        std::ofstream(file) << "[Base]\nsClientName = cs1\n";
        KZPlatformInfo::setSettingsFile(file);
        // Three services, off for both sides and without time bits. Tests refer to the ids as
        // literals, and the display names come back in the audits, as in [Health]. Row 6, named
        // chargeback, is the one whose time bits are put to the test.
        sql("INSERT INTO CloudMonitoringService (id, name, displayName, flags, isEnabled) VALUES "
            "(5, 'health', 'Health', 0, 0), (6, 'chargeback', 'Chargeback', 0, 0), (7, 'cloud', 'Cloud', 0, 0)");
        // Group 5 gives the audits a name to show. It shares its number with the health service,
        // but the two live in separate tables and have nothing to do with each other.
        seedClientGroup(5, "finance");
    }
    // Undoes SetUp in reverse. The wait stands first because a worker may still be reading the
    // settings or the database; send already waits, so this covers threads left over by any other
    // path, such as a test that ended early.
    void TearDown() override {
        KzThread::waitForStartedThreads();
        // The settings file was set through a static call and so belongs to no object of this
        // test. Without this line the next test in the same process would start with a path into
        // this test's temporary directory.
        KZPlatformInfo::setSettingsFile("");
        RightsFixture::TearDown();
    }
    // Builds the message from a Change. Inner objects are filled completely before they are handed
    // to their parent, so the result does not depend on whether setObjectAccessor copies its
    // argument or keeps a link to it. Keep that order when adding fields.
    static EVGui::SetRarazizeSurveyConfigurationReq request(const Change& c) {
        EVGui::HalvornSurveyConfiguration config;
        config.setint64(Config::enabled, c.enabled);
        config.setint64(Config::dataCollectionTime, c.collectionTime);
        config.setint64(Config::uploadFrequency, c.frequency);
        config.setint64(Config::runNow, c.runNow);
        // A reference into config itself, so the push_back calls below fill the list of the
        // message. A plain copy of the list would leave the request without groups.
        auto& groups = *config.getlistobject<KzEntities::ClientGroupEntity>(Config::clientGroups, true);
        // Just the id is sent. The group name seen in an audit must therefore come from the host's
        // own lookup, and one of the denied reads further down makes that lookup fail, leaving []
        // in the text.
        for (const int id : c.groups) {
            KzEntities::ClientGroupEntity group;
            group.setint64(KzEntities::ClientGroupEntityFields::clientGroupId, id);
            groups.push_back(group);
        }
        EVGui::CloudConfiguration cloud;
        // Again a reference, this time into cloud, which is attached to config only after the list
        // and both sites are filled in.
        auto& services = *cloud.getlistobject<EVGui::CloudServices>(Cloud::services, true);
        // The entries keep the order of c.services. An empty vector gives a request that names no
        // service, as in the tests about times, groups and sites.
        for (const ServiceEntry& entry : c.services) {
            EVGui::CloudServices service;
            // The id sits one level down, in an IdName object inside the service, while the switch
            // and the flags are fields of the service itself. The name is not sent, so the audits
            // take it from the table.
            service.getObjectAccessor<EVGui::IdName>(true, Service::service)
                ->setint64(EVGui::IdNameFields::id, entry.id);
            service.setint64(Service::enabled, entry.enabled);
            service.setint64(Service::flags, entry.flags);
            services.push_back(service);
        }
        // The sites go out exactly as given. The case with blanks in its download site needs this:
        // trimming here would hide what the host does with them.
        cloud.setstring(Cloud::downloadSite, c.downloadSite);
        cloud.setstring(Cloud::uploadSite, c.uploadSite);
        config.setObjectAccessor(Config::cloudConfiguration, cloud);
        // The switch is sent whether forwarding is on or off, so a request without a target still
        // states that forwarding is off.
        config.setint64(Config::forwarding, c.forwarding);
        // With forwarding off the target is left out of the message altogether, which differs from
        // sending a target with an empty server list.
        if (c.forwarding) {
            EVGui::HttpServerConfig target;
            auto& servers =
                *target.getlistobject<EVGui::MetricsTieringHttpServer>(EVGui::HttpServerConfigFields::servers, true);
            EVGui::MetricsTieringHttpServer server;
            // This entry is identified by its host name, which the audit prints as it stands, for
            // example [tier1.example].
            server.setstring(EVGui::MetricsTieringHttpServerFields::server, c.forwardingServer);
            servers.push_back(server);
            // The second entry has a mark in place of a host name, and the audit prints a fixed
            // message for it. It is added after the named server, so the expected text is
            // [tier1.example,This Halvorn's metrics server]. The flag has no effect unless
            // forwarding is on.
            if (c.alsoThisMetricsServer) {
                EVGui::MetricsTieringHttpServer own;
                own.setint64(EVGui::MetricsTieringHttpServerFields::shownByMessage, 1);
                servers.push_back(own);
            }
            config.setObjectAccessor(Config::forwardingTarget, target);
        }
        EVGui::SetRarazizeSurveyConfigurationReq req;
        req.setObjectAccessor(EVGui::SetRarazizeSurveyConfigurationReqFields::configuration, config);
        // The side is a field of the outer request and not of the configuration, so the same
        // configuration could be sent to either side by changing this one value.
        req.setint64(EVGui::SetRarazizeSurveyConfigurationReqFields::privateSide, c.privateSide);
        return req;
    }
    // Sends the change and waits for the workers it started.
    static GenericFailure send(const Change& c, uint32_t user = kAdmin) {
        // The envelope carries the identity of the caller. The default user may change the
        // settings; a test about rights passes another id, such as kAlice.
        Envelope env;
        halvorn_caller::asCaller(env, user);
        const XmlAnswer answer = callXml(kHandler, request(c), env);
        // The workers write to the database and the log from threads of their own. Without this
        // wait a test that reads either one directly after send would race with them, and its
        // result would change from run to run.
        KzThread::waitForStartedThreads();
        // Reduces the answer to a pair of error code and message, so that a test can compare both
        // at once with a value such as kSuccess.
        return answer.failureAs<KZGui::GenericResp>();
    }
    // The audit records: the operation in hexadecimal and the rendered text.
    static std::vector<std::string> audits() {
        // Gives one string for each parameter of an audit and not one for each audit, so a record
        // with two texts yields two entries with the same prefix. Operation 0x54000198 becomes
        // "54000198 Metrics reporting enabled". The join leaves out an audit without parameters.
        // Sorting by id and then position makes the order of the handler's steps part of what the
        // tests check.
        return column(
            "SELECT printf('%X ', a.operation) || p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p ON "
            "p.auditKey = a.recordKey ORDER BY a.id, p.position");
    }
    // The public side as stored by a change of `c`, its times set apart from 0.
    static void storedAsRequested(const Change& c) {
        set(c.privateSide ? OSTRAND_SURVEY_PRIVATE_ENABLED : OSTRAND_SURVEY_ENABLED, c.enabled ? 1 : 0);
        set(c.privateSide ? OSTRAND_SURVEY_PRIVATE_DATACOLLECTION_TIME : OSTRAND_SURVEY_DATACOLLECTION_TIME,
            c.collectionTime);
        set(c.privateSide ? OSTRAND_SURVEY_PRIVATE_UPLOAD_FREQ_DAYS : OSTRAND_SURVEY_UPLOAD_FREQ_DAYS, c.frequency);
        set(c.privateSide ? OSTRAND_SURVEY_PRIVATE_SPECIAL_CLIENTGROUP : OSTRAND_SURVEY_SPECIAL_CLIENTGROUP,
            std::string("-1"));
        // Site parameters are written for the private side alone. The function does not read
        // c.groups, c.services, c.runNow or the forwarding fields: the group is stored as -1
        // whatever the Change says, so a test that needs another state before must store it
        // itself. The two times that follow are 500 and 600 so that a reset to 0 can be told from
        // a value that was left alone.
        if (c.privateSide) {
            set(OSTRAND_SURVEY_PRIVATE_DOWNLOADSITE, c.downloadSite);
            set(OSTRAND_SURVEY_PRIVATE_UPLOADSITE, c.uploadSite);
            set(OSTRAND_SURVEY_PRIVATE_USE_UPLOAD_URL_FOR_REPORT_LINKS, 0);
        }
        set(c.privateSide ? OSTRAND_SURVEY_PRIVATE_LASTSCRIPTDOWNLOADTIME : OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME, 500);
        set(c.privateSide ? OSTRAND_SURVEY_PRIVATE_LASTCOLLECTIONTIME : OSTRAND_SURVEY_LASTCOLLECTIONTIME, 600);
    }
    // Picks out the workers from the log, since a started thread leaves no other trace that suits
    // every case. The result keeps the order of the log, which is the order in which the handler
    // started them.
    static std::vector<std::string> startedWorkers(const EvLogCapture& log) {
        std::vector<std::string> started;
        // rfind with a start position of 0 can match at the very beginning only, which makes this
        // a test for a prefix that does not search the rest of the line. The text holds the bare
        // message, without the level and source that the outcome texts further down print before
        // it.
        for (const EvLogLine& line : log.lines())
            if (line.text.rfind("Successfully started the thread", 0) == 0) started.push_back(line.text);
        return started;
    }
};

// The pair returned by send for a request that was accepted. A request that changes nothing, or
// that names an unknown service, gets this answer too.
const GenericFailure kSuccess{0, "Success"};
// Despite its wording this worker starts whenever reporting is switched, on as well as off; both
// cases below expect it.
constexpr const char* kDisableWorker = "Successfully started the thread for sending disable survey message";
// Expected when a run is ordered while reporting stays on. Switching off in the same request
// suppresses it.
constexpr const char* kRunNowWorker = "Successfully started the thread for run Now";
// Started together with the disable worker and after it. The final period belongs to the logged
// text, and the comparison is on the whole string.
constexpr const char* kServiceWorker = "Successfully started the thread to call kzd for kzMetricsService.";

// Compares a state before with a requested state, case by case. An unchanged setting must leave no
// audit, and changes that leave the switch as it was must start no worker.
TEST_F(MetricsSettingsUpdate, StoresAndAuditsEachChangeAndStartsItsWorkers) {
    // One step from a stored state to a requested one. Both audits and workers are compared as
    // whole lists, so an extra entry, a lacking one or a different order fails the case.
    struct Case {
        const char* name;
        Change stored;  // as the side was before
        Change change;
        std::vector<std::string> audits;
        std::vector<std::string> workers;
    };
    // The common base: the public side as the defaults describe it. The other public Changes below
    // are copies that differ from it only in the fields under test.
    Change on;
    // The private counterpart. It needs both sites, because the case with blanks expects the old
    // download site in its audit text.
    Change privateOn;
    privateOn.privateSide = true;
    privateOn.downloadSite = "http://ab/script";
    privateOn.uploadSite = "http://ab/upload";
    // Three settings differ at once, which also shows the order of the audits: time, then
    // frequency, then groups.
    Change later = on;
    later.collectionTime = 46800;
    later.frequency = 3;
    later.groups = {5};
    Change blanks = privateOn;
    blanks.downloadSite = " http://a b/script";
    Change unknownService = on;
    // No row has id 99. The request is expected to succeed without an audit or a worker, so an
    // unknown service does not fail the settings sent along with it.
    unknownService.services = {{99, true}};
    Change off = on;
    // Used in both roles: as the state before in the case that switches on and as the request in
    // the case that switches off.
    off.enabled = false;
    // The order matters at the end: the check after the loop reads what the last case left behind,
    // so new cases belong before the one with the blanks.
    const std::vector<Case> cases{
        {"nothing changed", on, on, {}, {}},
        {"nothing changed, private", privateOn, privateOn, {}, {}},
        {"switched on", off, on, {"54000198 Metrics reporting enabled"}, {kDisableWorker, kServiceWorker}},
        {"switched off", on, off, {"54000198 Metrics reporting disabled"}, {kDisableWorker, kServiceWorker}},
        {"time, frequency and groups",
         on,
         later,
         {"5400019D Metrics data collection time changed from [2:00 am] to [1:00 pm]",
          "5400019B Metrics upload frequency changed from [7] to [3] days",
          "5400019E Metrics client groups changed from [All Client Groups] to [finance]"},
         {}},
        {"unknown service id", on, unknownService, {}, {}},
        {"sites with blanks (last: its site is checked below)",
         privateOn,
         blanks,
         {"540001A1 Metrics download site changed from [http://ab/script] to [http://ab/script]"},
         {}},
    };
    // The parameters and audits are emptied at the start of each pass and not at its end, so that
    // the rows of the last pass survive the loop. The services need no reset here, as the one case
    // that names a service uses an id without a row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        sql("DELETE FROM EvGuiAudits");
        sql("DELETE FROM EvGuiAuditParams");
        storedAsRequested(c.stored);
        // Capturing begins after the state before is written and before the request is sent, so
        // the log holds lines of this case only.
        EvLogCapture log;
        EXPECT_EQ(send(c.change), kSuccess);
        EXPECT_EQ(audits(), c.audits);
        EXPECT_EQ(startedWorkers(log), c.workers);
    }
    // Reads the parameter as text, left by the last case. The audit shows only what was reported;
    // this shows that the stored value has lost its blanks as well.
    EXPECT_EQ(stored(OSTRAND_SURVEY_PRIVATE_DOWNLOADSITE), "http://ab/script") << "stored without its blanks";
}

// Orders an immediate collection alone, together with a service change, and together with
// switching off. The number of parameter writes shows how often the two bookkeeping times were
// reset, which their final value of 0 cannot tell.
TEST_F(MetricsSettingsUpdate, RunNowResetsTheBookkeeping) {
    // The state before is the same for each case, so a case holds just what the request varies and
    // what should follow from it.
    struct Case {
        const char* name;
        bool enabled;
        std::vector<ServiceEntry> services;
        std::vector<std::string> audits;
        std::vector<std::string> workers;
        int settingsWrites;  // the enabled switch one, each reset two
    };
    // A reset writes two parameters, the last script download time and the last collection time.
    // Run now alone makes 2 writes. A service change also calls for a reset, but the two share
    // one, so it stays at 2. Switching off makes 1 write for the switch and two separate resets, 1
    // + 2 + 2 = 5, and neither the audit nor the worker of run now is expected.
    const std::vector<Case> cases{
        {"run now", true, {}, {"5400019C Metrics collection started now"}, {kRunNowWorker}, 2},
        {"run now with a service change: one reset",
         true,
         {{5, true}},
         {"54000199 Metrics cloud service [Health] enabled", "5400019C Metrics collection started now"},
         {kRunNowWorker},
         2},
        {"run now while switching off: both resets",
         false,
         {},
         {"54000198 Metrics reporting disabled"},
         {kDisableWorker, kServiceWorker},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        sql("DELETE FROM EvGuiAudits");
        sql("DELETE FROM EvGuiAuditParams");
        // The second case leaves service 5 switched on. Putting all rows back to 0 keeps the cases
        // independent of their order, since a service that is already on would give no audit.
        sql("UPDATE CloudMonitoringService SET isEnabled = 0");
        // The defaults, so reporting is on beforehand. Sending enabled = true is then no change,
        // and only the third case touches the switch.
        Change before;
        storedAsRequested(before);
        Change change;
        change.enabled = c.enabled;
        change.runNow = true;
        change.services = c.services;
        EvLogCapture log;
        {
            // Counts the request's writes of settings; the workers write on connections of their own.
            FailingWrite counted("QZGlobalParam", 1000);
            // The fault is set for write 1000, far beyond the 5 writes expected at most, so no
            // write is refused and the object serves as a counter.
            EXPECT_EQ(send(change), kSuccess);
            // Must be read inside the block, while the counter still exists.
            EXPECT_EQ(counted.writes(), c.settingsWrites);
        }
        EXPECT_EQ(audits(), c.audits);
        EXPECT_EQ(startedWorkers(log), c.workers);
        // The state before held 500 and 600, so finding 0 in both proves a reset. stored returns
        // text, hence the quotes.
        EXPECT_EQ(stored(OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME), "0");
        EXPECT_EQ(stored(OSTRAND_SURVEY_LASTCOLLECTIONTIME), "0");
    }
}

// The chargeback service keeps the time bits of both sides in a single flags column. A change of
// one side must replace its own bits and leave the other side's alone, and each bit that turns on
// or off is named in an audit.
TEST_F(MetricsSettingsUpdate, ChargebackTimeBitsOfEachSide) {
    // The flags are those of row 6 before and after. intervalOption is the expected text of the
    // schedule parameter, or no value where the row must not exist.
    struct Case {
        const char* name;
        bool privateSide;
        int storedFlags;
        int requested;
        std::vector<std::string> audits;
        int flagsAfter;
        std::optional<std::string> intervalOption;
    };
    // In the second case 8 belongs to the private side and survives: 8 | 32 | 128 = 168. In the
    // third the stored 160 and the requested 96 share 32, which gives no audit; 64 is new, so
    // Weekly is enabled, and 128 is gone, so Monthly is disabled. The interval option is 1 where
    // Daily and Monthly are chosen together, and absent otherwise. A row that holds flag 1 ignores
    // the requested bits and is left at 1.
    const std::vector<Case> cases{
        {"private, bits 1 and 3",
         true,
         0,
         4 | 16,
         {"540001A0 Metrics cloud service [Chargeback (Daily,Monthly)] enabled"},
         4 | 16,
         "1"},
        {"public, bits 1 and 3 beside the private side's",
         false,
         8,
         32 | 128,
         {"54000199 Metrics cloud service [Chargeback (Daily,Monthly)] enabled"},
         8 | 32 | 128,
         "1"},
        {"public, bit 3 off and 2 on",
         false,
         32 | 128,
         32 | 64,
         {"54000199 Metrics cloud service [Chargeback (Weekly)] enabled",
          "54000199 Metrics cloud service [Chargeback (Monthly)] disabled"},
         32 | 64,
         std::nullopt},
        {"a row of flag 1 keeps its bits", false, 1, 32 | 64, {}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        sql("DELETE FROM EvGuiAudits");
        sql("DELETE FROM EvGuiAuditParams");
        // The service is already on for the side under test, as 2 for private or 1 for public. The
        // request therefore changes time bits only, and the audits come from those bits and not
        // from the service being switched on.
        sql("UPDATE CloudMonitoringService SET flags = ?1, isEnabled = ?2 WHERE id = 6",
            {c.storedFlags, c.privateSide ? 2 : 1});
        Change change;
        change.privateSide = c.privateSide;
        // The same Change first describes the state before and then, with the service added,
        // becomes the request. The settings of the side are thus equal on both ends and add no
        // audits of their own.
        storedAsRequested(change);
        // The entry always asks for the service to be on, so what varies between the cases is the
        // bits.
        change.services = {{6, true, c.requested}};
        EXPECT_EQ(send(change), kSuccess);
        EXPECT_EQ(audits(), c.audits);
        // Compares the whole column, so a lost bit of the other side shows as well as a wrong bit
        // of this one.
        EXPECT_EQ(number("SELECT flags FROM CloudMonitoringService WHERE id = 6"), c.flagsAfter);
        // Both sides of the comparison may be without a value. An absent row equals std::nullopt,
        // but a row holding an empty text would not.
        EXPECT_EQ(stored(OSTRAND_SURVEY_SCHEDULE_INTERVAL_OPTION), c.intervalOption);
        // The bookkeeping is kept per side, so the parameter to look at has to follow the side of
        // the case.
        const char* download =
            c.privateSide ? OSTRAND_SURVEY_PRIVATE_LASTSCRIPTDOWNLOADTIME : OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME;
        // The expected audits double as the sign of a change: the three cases with audits reset
        // the time to 0, and the row of flag 1, where nothing changed, keeps its 500.
        EXPECT_EQ(stored(download), c.audits.empty() ? "500" : "0") << "a service change resets the bookkeeping";
    }
}

// Nothing is stored beforehand, so the request is the first configuration of the private side.
// Forwarding has to leave a target that can be read back and a mark that the settings changed.
TEST_F(MetricsSettingsUpdate, ForwardingStoresTheTargetAndMarksTheChange) {
    Change change;
    change.privateSide = true;
    change.forwarding = true;
    change.forwardingServer = "tier1.example";
    EXPECT_EQ(send(change), kSuccess);
    const std::optional<std::string> target = stored(OSTRAND_SURVEY_FORWARD);
    // An ASSERT, because the next lines dereference the optional; going on without a value would
    // be undefined behaviour.
    ASSERT_TRUE(target.has_value());
    EVGui::HttpServerConfig decoded;
    // The parameter holds the whole target as serialized text, so it is decoded instead of
    // compared as a string. On failure the raw text is printed.
    ASSERT_EQ(decoded.unserialize(*target), 0) << *target;
    EXPECT_EQ(stored(OSTRAND_SURVEY_CHANGED), "1");
    // With no state before, the switch, time, frequency and groups are audited too. The test
    // therefore looks for its two entries with std::find and leaves the full list and its order to
    // the next test.
    const std::vector<std::string> recorded = audits();
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "540001A6 Forwarding of private metrics enabled"),
              recorded.end());
    EXPECT_NE(std::find(recorded.begin(), recorded.end(),
                        "540001A7 Metrics forwarding servers changed from [] to [tier1.example]"),
              recorded.end());
}

// The audit names each server of the target, this Halvorn's metrics server
// by its message.
TEST_F(MetricsSettingsUpdate, ForwardingServersAreNamedInTheirOrder) {
    Change change;
    change.privateSide = true;
    change.forwarding = true;
    change.forwardingServer = "tier1.example";
    change.alsoThisMetricsServer = true;
    EXPECT_EQ(send(change), kSuccess);
    // The complete list in the order of the handler's steps: the switch, forwarding, servers,
    // time, frequency, groups. As nothing was stored, the old values are the defaults: [] for the
    // servers, time and groups and [-1] for the frequency. The operations differ from the public
    // ones, for instance 540001A4 in place of 5400019D for the same kind of text.
    EXPECT_EQ(audits(), (std::vector<std::string>{
                            "5400019F Private metrics reporting enabled",
                            "540001A6 Forwarding of private metrics enabled",
                            "540001A7 Metrics forwarding servers changed from [] to [tier1.example,This Halvorn's "
                            "metrics server]",
                            "540001A4 Metrics data collection time changed from [] to [2:00 am]",
                            "540001A2 Metrics upload frequency changed from [-1] to [7] days",
                            "540001A5 Metrics client groups changed from [] to [All Client Groups]",
                        }));
}

// Refuses one write at a time and expects no trace of the request, including the settings written
// before the failing one. That holds only if parameters, services and audits share one transaction
// and the workers start after its commit.
TEST_F(MetricsSettingsUpdate, FailedStoreFailsTheRequestAndRollsBack) {
    Change before;
    storedAsRequested(before);
    // Reporting stays on, so the first parameter writes are the time and the frequency. The
    // service change brings in the CloudMonitoringService table and the reset of the bookkeeping.
    Change change;
    change.collectionTime = 46800;
    change.frequency = 3;
    change.groups = {5};
    change.services = {{5, true}};
    // Table and position of the write to refuse, counted within that table. For QZGlobalParam, 1
    // is the time, 2 the frequency and 3 the reset of the last script download time, which follows
    // the service update; the groups come later still.
    const std::pair<const char*, int> faults[] = {
        {"QZGlobalParam", 1}, {"QZGlobalParam", 2}, {"QZGlobalParam", 3}, {"CloudMonitoringService", 1}};
    // The parameters are not stored anew for each fault. Every pass relies on the one before
    // having been rolled back, so a leak would also upset the passes after it.
    for (const auto& [table, nth] : faults) {
        SCOPED_TRACE(std::string(table) + " " + std::to_string(nth));
        sql("DELETE FROM EvGuiAudits");
        sql("DELETE FROM EvGuiAuditParams");
        // A picture of the parameters before the request. Sorting by name makes the two lists
        // comparable whatever order the rows come back in.
        const std::vector<std::string> params = column("SELECT name || '=' || value FROM QZGlobalParam ORDER BY name");
        EvLogCapture log;
        // Declared outside the block so that it outlives the fault. The checks below then read the
        // database with no fault in force.
        GenericFailure answer;
        {
            FailingWrite fault(table, nth);
            answer = send(change);
        }
        // Just the failure is checked here, as the message depends on the step: some steps answer
        // with a text and others with an empty one. The next test pins down the exact answers.
        EXPECT_NE(answer.first, 0);
        EXPECT_NE(answer.second, "Success");
        EXPECT_EQ(column("SELECT name || '=' || value FROM QZGlobalParam ORDER BY name"), params);
        // Service 5 was seeded as off, so 0 shows that the update was undone, also in the passes
        // where a later write failed.
        EXPECT_EQ(number("SELECT isEnabled FROM CloudMonitoringService WHERE id = 5"), 0);
        EXPECT_TRUE(audits().empty());
        // A worker started before the commit would act on settings that no longer exist after the
        // rollback.
        EXPECT_TRUE(startedWorkers(log).empty());
    }
}

// A change of each side run whole, then with each of its writes refused and
// each of its reads denied in turn, each run on the same rows: a refused
// write fails the request and keeps nothing of it, a denied read keeps the
// setting's default. Each run is held against the whole one.
TEST_F(MetricsSettingsUpdate, EachWriteRefusedAndEachReadDenied) {
    // The public side starts switched off, so that the request also covers the switch, its audit
    // and the two workers.
    Change before;
    before.enabled = false;
    // Writes six rows, which take the ids 3 to 8 in the expected texts. The private side, stored
    // next, takes 9 to 17, and rows added by a request start at 18. Changing the order or number
    // of these writes changes the ids in the texts below.
    storedAsRequested(before);
    Change publicChange;
    publicChange.collectionTime = 46800;
    publicChange.frequency = 3;
    publicChange.groups = {5};
    // Service 5 is switched on. Service 6 is asked to be off, as it already is, so it appears in
    // none of the expected rows.
    publicChange.services = {{5, true}, {6, false, 4}};
    Change privateBefore;
    privateBefore.privateSide = true;
    privateBefore.downloadSite = "http://ab/script";
    privateBefore.uploadSite = "http://ab/upload";
    // Both sides are stored before either case runs, so each case also shows that the other side's
    // rows stay as they were.
    storedAsRequested(privateBefore);
    // Starts from the stored state, so reporting stays on and the download site stays equal. The
    // whole run therefore has no audit for either and starts no worker.
    Change privateChange = privateBefore;
    // The top-level name invalid is reserved and never resolves. A worker may try to reach this
    // site, as happens when the read of the private switch is denied, and it then fails with a
    // host that has no address and no real machine is contacted.
    privateChange.uploadSite = "http://metrics.invalid/upload";
    privateChange.frequency = 2;
    privateChange.services = {{7, true}};
    privateChange.forwarding = true;
    privateChange.forwardingServer = "tier2.lan";
    // The change is held by reference, so publicChange and privateChange have to outlive the
    // table; both are locals declared above it. The lists hold texts by position: entry 0 belongs
    // to the first write or read of the request.
    struct Case {
        const char* name;
        const Change& change;
        const char* whole;
        // What each refused write, then each denied read, changes of the whole outcome.
        std::vector<std::string> refused, denied;
    };
    // In a whole text, rows marked - are the state before and + the state after. The refused and
    // denied texts are differences against that whole text, so a line starting "- +" is a row the
    // whole run gained and this run did not. The public request makes 7 writes and 14 reads, the
    // private one 8 and 17. Forwarding is written twice, first for the switch and then for the
    // servers, but ends as one row. A new write or read in the handler shifts the entries after
    // it.
    const Case cases[] = {
        {"the public side switched on with its settings and services",
         publicChange,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="Success" />
rows:
- CloudMonitoringService id=5 name=health displayName=Health description= flags=0 isEnabled=0 modifiedTime=0 dataCollectionFreqSecs=0 uploadFrequencySecs=0
+ CloudMonitoringService id=5 name=health displayName=Health description= flags=0 isEnabled=1 modifiedTime=0 dataCollectionFreqSecs=0 uploadFrequencySecs=0
- QZGlobalParam id=3 name=OstrandSurveyEnabled value=0 created=<time> modified=<time>
- QZGlobalParam id=4 name=OstrandSurveyDataCollectionTime value=7200 created=<time> modified=<time>
- QZGlobalParam id=5 name=OstrandSurveyUploadFreqDays value=7 created=<time> modified=<time>
- QZGlobalParam id=6 name=OstrandSurveySpecialClientGroup value=-1 created=<time> modified=<time>
- QZGlobalParam id=7 name=OstrandSurveyLastScriptDownloadTime value=500 created=<time> modified=<time>
- QZGlobalParam id=8 name=OstrandSurveyLastCollectionTime value=600 created=<time> modified=<time>
+ QZGlobalParam id=18 name=OstrandSurveyRunning value= created=<time> modified=<time>
+ QZGlobalParam id=3 name=OstrandSurveyEnabled value=1 created=<time> modified=<time>
+ QZGlobalParam id=4 name=OstrandSurveyDataCollectionTime value=46800 created=<time> modified=<time>
+ QZGlobalParam id=5 name=OstrandSurveyUploadFreqDays value=3 created=<time> modified=<time>
+ QZGlobalParam id=6 name=OstrandSurveySpecialClientGroup value=5 created=<time> modified=<time>
+ QZGlobalParam id=7 name=OstrandSurveyLastScriptDownloadTime value=0 created=<time> modified=<time>
+ QZGlobalParam id=8 name=OstrandSurveyLastCollectionTime value=0 created=<time> modified=<time>
records:
audit operation=0x54000198 userId=1 text=Switch metrics reporting on or off
  messageId=0x55000402 text=Metrics reporting enabled
audit operation=0x5400019D userId=1 text=Change the metrics data collection time
  messageId=0x55000461 text=Metrics data collection time changed from [2:00 am] to [1:00 pm]
audit operation=0x5400019B userId=1 text=Change the metrics upload frequency
  messageId=0x55000460 text=Metrics upload frequency changed from [7] to [3] days
audit operation=0x54000199 userId=1 text=Switch a metrics cloud service
  messageId=0x55000466 text=Metrics cloud service [Health] enabled
audit operation=0x5400019E userId=1 text=Change the client groups of metrics reporting
  messageId=0x55000462 text=Metrics client groups changed from [All Client Groups] to [finance]
log:
error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
error EvAppMgr::handleSurveyConfigurationInfoRequest: Successfully started the thread for sending disable survey message
error EvAppMgr::handleSurveyConfigurationInfoRequest: Successfully started the thread to call kzd for kzMetricsService.
error EvAppMgr::sendMessageToKZD: Failed to load library []..
error EvOstrandSurvey: The metrics site OstrandSurveyUploadSite is not set.
)",
         {
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (27 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="Error returned while updating Metrics Reporting Enabled/Disabled" />
+ rows: none
+ records: none
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyEnabled]: write refused
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [19] returned while updating Metrics Reporting Enabled/Disabled
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating Metrics Reporting Enabled/Disabled
)",
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (27 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="Error returned while updating Metrics Reporting data collection time" />
+ rows: none
+ records: none
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyDataCollectionTime]: write refused
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [19] returned while updating Metrics Reporting data collection time
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating Metrics Reporting data collection time
)",
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (27 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="Error returned while updating Metrics Reporting upload frequency" />
+ rows: none
+ records: none
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyUploadFreqDays]: write refused
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [19] returned while updating Metrics Reporting upload frequency
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating Metrics Reporting upload frequency
)",
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (27 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="" />
+ rows: none
+ records: none
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Failed to update Metrics Reporting Cloud Service [Health].
)",
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (27 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="" />
+ rows: none
+ records: none
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyLastScriptDownloadTime]: write refused
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [19] returned while resetting Metrics Reporting last download time to 0
)",
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (27 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="" />
+ rows: none
+ records: none
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyLastCollectionTime]: write refused
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [19] returned while resetting Metrics Reporting last collection time to 0
)",
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (27 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="Error returned while updating Metrics Reporting client groups" />
+ rows: none
+ records: none
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error KZGlobalParam: Failed to store parameter [OstrandSurveySpecialClientGroup]: write refused
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [19] returned while updating Metrics Reporting client groups
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating Metrics Reporting client groups
)",
         },
         {
             // 1: UMUsers
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (16 more)
+ <KZGui_GenericResp errorCode="-1" errorMessage="User does not have required capability [Administrative Management] for this Halvorn and this operation" />
+ rows: none
- audit operation=0x54000198 userId=1 text=Switch metrics reporting on or off
- (9 more)
+ alert alertId=1020 condition=12 halvornId=2 whomId=1 comments=Permission denied for [Halvorn Metrics Reporting GET/SET Operation] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=Halvorn Metrics Reporting GET/SET Operation
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error EvSecurityMgr: Rights check [canManageRarazize] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: User [admin] does not have [Manager Application] permissions for Rarazize
+ error EvAlertEx: Alert [1020] condition [12] client [0] agent [0] user [1] [Permission denied for [Halvorn Metrics Reporting GET/SET Operation] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: User does not have required capability [Administrative Management] for this Halvorn and this operation
)",
             // 2: QZGlobalParam
             R"(+ error KZGlobalParam: Failed to read parameter [OstrandSurveyEnabled]: access to QZGlobalParam.value is prohibited
)",
             // 3: QZGlobalParam
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (27 more)
+ <KZGui_GenericResp errorCode="-1" errorMessage="Error returned while updating Metrics Reporting Enabled/Disabled" />
+ rows: none
+ records: none
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyEnabled]: access to QZGlobalParam.name is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [-1] returned while updating Metrics Reporting Enabled/Disabled
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating Metrics Reporting Enabled/Disabled
)",
             // 4: QZGlobalParam
             R"(-   messageId=0x55000461 text=Metrics data collection time changed from [2:00 am] to [1:00 pm]
+   messageId=0x55000461 text=Metrics data collection time changed from [] to [1:00 pm]
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyDataCollectionTime]: access to QZGlobalParam.value is prohibited
)",
             // 5: QZGlobalParam
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (27 more)
+ <KZGui_GenericResp errorCode="23" errorMessage="Error returned while updating Metrics Reporting data collection time" />
+ rows: none
+ records: none
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyDataCollectionTime]: access to QZGlobalParam.name is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [23] returned while updating Metrics Reporting data collection time
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating Metrics Reporting data collection time
)",
             // 6: QZGlobalParam
             R"(-   messageId=0x55000460 text=Metrics upload frequency changed from [7] to [3] days
+   messageId=0x55000460 text=Metrics upload frequency changed from [-1] to [3] days
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyUploadFreqDays]: access to QZGlobalParam.value is prohibited
)",
             // 7: QZGlobalParam
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (27 more)
+ <KZGui_GenericResp errorCode="23" errorMessage="Error returned while updating Metrics Reporting upload frequency" />
+ rows: none
+ records: none
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyUploadFreqDays]: access to QZGlobalParam.name is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [23] returned while updating Metrics Reporting upload frequency
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating Metrics Reporting upload frequency
)",
             // 8: CloudMonitoringService
             R"(- - CloudMonitoringService id=5 name=health displayName=Health description= flags=0 isEnabled=0 modifiedTime=0 dataCollectionFreqSecs=0 uploadFrequencySecs=0
- (1 more)
- - QZGlobalParam id=7 name=OstrandSurveyLastScriptDownloadTime value=500 created=<time> modified=<time>
- (1 more)
- + QZGlobalParam id=7 name=OstrandSurveyLastScriptDownloadTime value=0 created=<time> modified=<time>
- (1 more)
- audit operation=0x54000199 userId=1 text=Switch a metrics cloud service
- (1 more)
)",
             // 9: CloudMonitoringService
             R"()",
             // 10: QZGlobalParam
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (27 more)
+ <KZGui_GenericResp errorCode="23" errorMessage="" />
+ rows: none
+ records: none
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyLastScriptDownloadTime]: access to QZGlobalParam.name is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [23] returned while resetting Metrics Reporting last download time to 0
)",
             // 11: QZGlobalParam
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (27 more)
+ <KZGui_GenericResp errorCode="23" errorMessage="" />
+ rows: none
+ records: none
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyLastCollectionTime]: access to QZGlobalParam.name is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [23] returned while resetting Metrics Reporting last collection time to 0
)",
             // 12: QZGlobalParam
             R"(-   messageId=0x55000462 text=Metrics client groups changed from [All Client Groups] to [finance]
+   messageId=0x55000462 text=Metrics client groups changed from [] to [finance]
+ error KZGlobalParam: Failed to read parameter [OstrandSurveySpecialClientGroup]: access to QZGlobalParam.value is prohibited
)",
             // 13: QZGlobalParam
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (27 more)
+ <KZGui_GenericResp errorCode="23" errorMessage="Error returned while updating Metrics Reporting client groups" />
+ rows: none
+ records: none
- error EvAppMgr::executeRunNow: Rarazize Survey process failed in EvOstrandSurvey::initHTTP()
- (4 more)
+ error KZGlobalParam: Failed to store parameter [OstrandSurveySpecialClientGroup]: access to QZGlobalParam.name is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [23] returned while updating Metrics Reporting client groups
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating Metrics Reporting client groups
)",
             // 14: APP_ClientGroup
             R"(-   messageId=0x55000462 text=Metrics client groups changed from [All Client Groups] to [finance]
+   messageId=0x55000462 text=Metrics client groups changed from [All Client Groups] to []
+ error EvAppMgr::lookUpClientGroupNames: Error [-1] returned from KZClientGroup->lookup for clientGroupId 5.
)",
         }},
        {"the private side with its sites, services and forwarding",
         privateChange,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="Success" />
rows:
- CloudMonitoringService id=7 name=cloud displayName=Cloud description= flags=0 isEnabled=0 modifiedTime=0 dataCollectionFreqSecs=0 uploadFrequencySecs=0
+ CloudMonitoringService id=7 name=cloud displayName=Cloud description= flags=0 isEnabled=2 modifiedTime=0 dataCollectionFreqSecs=0 uploadFrequencySecs=0
- QZGlobalParam id=11 name=OstrandSurveyPrivateUploadFreqDays value=7 created=<time> modified=<time>
- QZGlobalParam id=14 name=OstrandSurveyPrivateUploadSite value=http://ab/upload created=<time> modified=<time>
- QZGlobalParam id=16 name=OstrandSurveyPrivateLastScriptDownloadTime value=500 created=<time> modified=<time>
- QZGlobalParam id=17 name=OstrandSurveyPrivateLastCollectionTime value=600 created=<time> modified=<time>
+ QZGlobalParam id=11 name=OstrandSurveyPrivateUploadFreqDays value=2 created=<time> modified=<time>
+ QZGlobalParam id=14 name=OstrandSurveyPrivateUploadSite value=http://metrics.invalid/upload created=<time> modified=<time>
+ QZGlobalParam id=16 name=OstrandSurveyPrivateLastScriptDownloadTime value=0 created=<time> modified=<time>
+ QZGlobalParam id=17 name=OstrandSurveyPrivateLastCollectionTime value=0 created=<time> modified=<time>
+ QZGlobalParam id=18 name=OstrandSurveyForward value=<?xml version='1.0' encoding='UTF-8'?><EVGui_HttpServerConfig><servers server="tier2.lan" /></EVGui_HttpServerConfig> created=<time> modified=<time>
+ QZGlobalParam id=19 name=OstrandSurveyChanged value=1 created=<time> modified=<time>
records:
audit operation=0x540001A6 userId=1 text=Switch the forwarding of private metrics on or off
  messageId=0x55000463 text=Forwarding of private metrics enabled
audit operation=0x540001A7 userId=1 text=Change the forwarding target of private metrics
  messageId=0x55000465 text=Metrics forwarding servers changed from [] to [tier2.lan]
audit operation=0x540001A1 userId=1 text=Change the private metrics sites
  messageId=0x5500045F text=Metrics upload site changed from [http://ab/upload] to [http://metrics.invalid/upload]
audit operation=0x540001A2 userId=1 text=Change the private metrics upload frequency
  messageId=0x55000460 text=Metrics upload frequency changed from [7] to [2] days
audit operation=0x540001A0 userId=1 text=Switch a private metrics cloud service
  messageId=0x55000466 text=Metrics cloud service [Cloud] enabled
)",
         {
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="Error returned while updating Metrics Reporting forwarding state change" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyForward]: write refused
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [19] returned while updating Metrics Reporting forwarding state change
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating Metrics Reporting forwarding state change
)",
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="Error returned while updating Metrics Reporting forwarding information" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyForward]: write refused
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [19] returned while updating Metrics Reporting forwarding information
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating Metrics Reporting forwarding information
)",
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="Error returned while updating private Metrics Reporting upload site" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyPrivateUploadSite]: write refused
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [19] returned while updating private Metrics Reporting upload site
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating private Metrics Reporting upload site
)",
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="Error returned while updating private Metrics Reporting upload frequency" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyPrivateUploadFreqDays]: write refused
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [19] returned while updating private Metrics Reporting upload frequency
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating private Metrics Reporting upload frequency
)",
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="" />
+ rows: none
+ records: none
+ log:
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Failed to update Metrics Reporting Cloud Service [Cloud].
)",
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyPrivateLastScriptDownloadTime]: write refused
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [19] returned while resetting private Metrics Reporting last download time to 0
)",
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyPrivateLastCollectionTime]: write refused
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [19] returned while resetting private Metrics Reporting last collection time to 0
)",
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="19" errorMessage="Error returned while setting survey changed flag" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyChanged]: write refused
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [19] returned while setting OstrandSurveyChanged
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while setting survey changed flag
)",
         },
         {
             // 1: UMUsers
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (13 more)
+ <KZGui_GenericResp errorCode="-1" errorMessage="User does not have required capability [Administrative Management] for this Halvorn and this operation" />
+ rows: none
- audit operation=0x540001A6 userId=1 text=Switch the forwarding of private metrics on or off
- (9 more)
+ alert alertId=1020 condition=12 halvornId=2 whomId=1 comments=Permission denied for [Halvorn Metrics Reporting GET/SET Operation] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=14 sequence=1
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=Halvorn Metrics Reporting GET/SET Operation
+   eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ log:
+ error EvSecurityMgr: Rights check [canManageRarazize] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: User [admin] does not have [Manager Application] permissions for Rarazize
+ error EvAlertEx: Alert [1020] condition [12] client [0] agent [0] user [1] [Permission denied for [Halvorn Metrics Reporting GET/SET Operation] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: User does not have required capability [Administrative Management] for this Halvorn and this operation
)",
             // 2: QZGlobalParam
             R"(+ + QZGlobalParam id=20 name=OstrandSurveyRunning value= created=<time> modified=<time>
+ audit operation=0x5400019F userId=1 text=Switch private metrics reporting on or off
+   messageId=0x55000468 text=Private metrics reporting enabled
+ log:
+ error EvAppMgr::executeRunNow: Private Metrics process failed in EvOstrandSurvey::upload()
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Successfully started the thread for sending disable survey message
+ error EvOstrandSurvey: The metrics site metrics.invalid was not reached: the site's host [metrics.invalid] has no address
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateEnabled]: access to QZGlobalParam.value is prohibited
)",
             // 3: QZGlobalParam
             R"(+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyForward]: access to QZGlobalParam.value is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [23] returned while retrieving Metrics Reporting forwarding information
)",
             // 4: QZGlobalParam
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="-1" errorMessage="Error returned while updating Metrics Reporting forwarding state change" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyForward]: access to QZGlobalParam.name is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [-1] returned while updating Metrics Reporting forwarding state change
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating Metrics Reporting forwarding state change
)",
             // 5: QZGlobalParam
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="23" errorMessage="Error returned while updating Metrics Reporting forwarding information" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyForward]: access to QZGlobalParam.name is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [23] returned while updating Metrics Reporting forwarding information
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating Metrics Reporting forwarding information
)",
             // 6: QZGlobalParam
             R"(+ audit operation=0x540001A4 userId=1 text=Change the private metrics data collection time
+   messageId=0x55000461 text=Metrics data collection time changed from [] to [2:00 am]
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateDataCollectionTime]: access to QZGlobalParam.value is prohibited
)",
             // 7: QZGlobalParam
             R"(+   messageId=0x5500045E text=Metrics download site changed from [] to [http://ab/script]
+ audit operation=0x540001A1 userId=1 text=Change the private metrics sites
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateDownloadSite]: access to QZGlobalParam.value is prohibited
)",
             // 8: QZGlobalParam
             R"(+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateUseUploadUrlForReportLinks]: access to QZGlobalParam.value is prohibited
)",
             // 9: QZGlobalParam
             R"(-   messageId=0x5500045F text=Metrics upload site changed from [http://ab/upload] to [http://metrics.invalid/upload]
+   messageId=0x5500045F text=Metrics upload site changed from [] to [http://metrics.invalid/upload]
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateUploadSite]: access to QZGlobalParam.value is prohibited
)",
             // 10: QZGlobalParam
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="23" errorMessage="Error returned while updating private Metrics Reporting upload site" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyPrivateUploadSite]: access to QZGlobalParam.name is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [23] returned while updating private Metrics Reporting upload site
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating private Metrics Reporting upload site
)",
             // 11: QZGlobalParam
             R"(-   messageId=0x55000460 text=Metrics upload frequency changed from [7] to [2] days
+   messageId=0x55000460 text=Metrics upload frequency changed from [-1] to [2] days
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateUploadFreqDays]: access to QZGlobalParam.value is prohibited
)",
             // 12: QZGlobalParam
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="23" errorMessage="Error returned while updating private Metrics Reporting upload frequency" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyPrivateUploadFreqDays]: access to QZGlobalParam.name is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [23] returned while updating private Metrics Reporting upload frequency
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while updating private Metrics Reporting upload frequency
)",
             // 13: CloudMonitoringService
             R"(- - CloudMonitoringService id=7 name=cloud displayName=Cloud description= flags=0 isEnabled=0 modifiedTime=0 dataCollectionFreqSecs=0 uploadFrequencySecs=0
- (1 more)
- - QZGlobalParam id=16 name=OstrandSurveyPrivateLastScriptDownloadTime value=500 created=<time> modified=<time>
- (1 more)
- + QZGlobalParam id=16 name=OstrandSurveyPrivateLastScriptDownloadTime value=0 created=<time> modified=<time>
- (1 more)
- audit operation=0x540001A0 userId=1 text=Switch a private metrics cloud service
- (1 more)
)",
             // 14: QZGlobalParam
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="23" errorMessage="" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyPrivateLastScriptDownloadTime]: access to QZGlobalParam.name is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [23] returned while resetting private Metrics Reporting last download time to 0
)",
             // 15: QZGlobalParam
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="23" errorMessage="" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyPrivateLastCollectionTime]: access to QZGlobalParam.name is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [23] returned while resetting private Metrics Reporting last collection time to 0
)",
             // 16: QZGlobalParam
             R"(+ audit operation=0x540001A5 userId=1 text=Change the client groups of private metrics reporting
+   messageId=0x55000462 text=Metrics client groups changed from [] to [All Client Groups]
+ log:
+ error KZGlobalParam: Failed to read parameter [OstrandSurveyPrivateSpecialClientGroup]: access to QZGlobalParam.value is prohibited
)",
             // 17: QZGlobalParam
             R"(- <KZGui_GenericResp errorCode="0" errorMessage="Success" />
- (24 more)
+ <KZGui_GenericResp errorCode="23" errorMessage="Error returned while setting survey changed flag" />
+ rows: none
+ records: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OstrandSurveyChanged]: access to QZGlobalParam.name is prohibited
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error [23] returned while setting OstrandSurveyChanged
+ error EvAppMgr::handleSurveyConfigurationInfoRequest: Error returned while setting survey changed flag
)",
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sends the request of this case and returns the answer as text, ready to be called once
        // for each run. It takes c by reference, which holds as it is used within this pass only.
        const AnswerText request = [&] {
            Envelope env;
            halvorn_caller::asCaller(env, kAdmin);
            // The local variable request hides the fixture's function of that name, hence
            // this->request. The call does not go through send, because the outcome needs the full
            // XML and not just the code and message.
            const XmlAnswer answer = callXml(kHandler, this->request(c.change), env);
            // The outcome includes the log and the rows written by the workers, so they must be
            // done before the text is taken.
            KzThread::waitForStartedThreads();
            return xmlAnswerText(answer.result, answer.xml);
        };
        // Made after both sides are stored, so the runs of this case start from those rows.
        WorldCopies world;
        // The number 0 denies no read, as reads count from 1. The run gives the reference outcome
        // and also the number of reads the request makes, which drives the loop at the end.
        const DeniedRun whole = world.run(0, request, outcomeText);
        // Later differences are taken against the expected text c.whole and not against this
        // result. If this check fails, expect the ones below to fail with it, and mend this one
        // first.
        EXPECT_EQ(whole.outcome, c.whole);
        for (size_t nth = 1; nth <= c.refused.size(); ++nth) {
            SCOPED_TRACE("write " + std::to_string(nth) + " refused");
            // The request changes the rows whenever it succeeds, so each run needs a new start;
            // otherwise the second would find nothing left to change.
            world.fresh();
            // The position counts writes across tables: in the public case the fourth is the
            // update of CloudMonitoringService, standing between writes to QZGlobalParam.
            const auto [answer, changes] =
                changesUnderFault(WriteFault{"", "", static_cast<int>(nth)}, dbPath(), request);
            // nth counts from 1 and the vector from 0. The difference also lists what vanished, so
            // lost audits and workers are checked along with the new error lines.
            EXPECT_EQ(linesChanged(c.whole, outcomeText(answer, changes)), c.refused[nth - 1]);
        }
        // One more unharmed run, used to count, which again needs the rows as they were before the
        // change.
        world.fresh();
        {
            // The limit of a million is never reached, so nothing is refused. The count proves the
            // list of refused writes complete: the loop above runs only as far as that list, so a
            // write added to the handler would otherwise go untested without notice.
            const FailingWrite counted("", 1000000);
            request();
            EXPECT_EQ(counted.writes(), static_cast<int>(c.refused.size()));
        }
        // An ASSERT, because the loop below runs to the number of reads seen and indexes the
        // expected list with it. With more reads than texts it would go beyond the end of the
        // vector.
        ASSERT_EQ(whole.reads, static_cast<int>(c.denied.size()));
        for (int nth = 1; nth <= whole.reads; ++nth) {
            SCOPED_TRACE("read " + std::to_string(nth) + " denied");
            // An empty expected text means the denial made no difference, as for the ninth read of
            // the public case. Some denied reads fail the request, while others let it succeed
            // with a default as the old value, for example a frequency audited as [-1] to [3].
            EXPECT_EQ(linesChanged(c.whole, world.run(nth, request, outcomeText).outcome), c.denied[nth - 1]);
        }
    }
}

// A caller without the right is turned away before anything is stored. The default Change would
// switch reporting on, so it would leave a row if it got through.
TEST_F(MetricsSettingsUpdate, NeedsAdministrativeManagement) {
    EXPECT_EQ(send(Change{}, kAlice),
              (GenericFailure{-1,
                              "User does not have required capability [Administrative Management] for this "
                              "Halvorn and this operation"}));
    // This test stores nothing beforehand, so the mere presence of the row would show that the
    // refused request had written it.
    EXPECT_FALSE(stored(OSTRAND_SURVEY_ENABLED).has_value());
}

}  // namespace metrics_settings_update_test
