// The failed items and the logs of one job. The failed items come from a
// report the reporting library writes into the Reports folder under a name
// no other file holds, read back line by line and removed; the logs from the
// job-log reader, for a caller the visibility procedure lets see the job.
// Both answer in their response (or the log document), whatever failed.

#include "Db/Proc/JMCheckUserJobVisibilityV2.h"
#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/JMBkpStats.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvQuery.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLEncoder.h"
#include "platform/msg/XMLSerializationSupport.h"
#include "platform/services/ReportInfoServer.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KZPlatformInfo.h"
#include "reports/ReportsHandlers.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kFailedItemsTag = "EvAppMgr::onMsgGetFailedItemRequest";
constexpr const char* kJobLogsTag = "EvAppMgr::onMsgGetJobLogsRequest";
constexpr long long kDefaultHalvorn = 2;
constexpr int kReportNameTries = 100;
constexpr unsigned long kFailedItemsReport = 1;
constexpr int kMoreThanOneRow = 1004;

// Reads the first row of `table`'s selection: false when there is none.
bool readFirstRow(DBtable& table) {
    const int rc = getOneRow(&table, false, 4, 0);
    return rc == 0 || rc == kMoreThanOneRow;
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The request is decoded once the worker asks, after the failed items read
// the home setting; a request that does not decode fails with code 1 and its
// text, which the response carries. The message layer is not started.
constexpr auto jobFrame(const char* tag) {
    return XmlFrame::answeredBy(tag, emptyAnswerFailure)
        .startsNoLayer()
        .decodesOnCall()
        .lines(kDefaultLines.withDecode("Unserialize Failed.Input XML[%s]"))
        .onDecodeFailure({kXmlFailureCode, "Error in unserializing input XML. Please see log file."});
}
constexpr auto kFailedItems = jobFrame(kFailedItemsTag);
constexpr auto kJobLogs = jobFrame(kJobLogsTag);

// Encodes `response` into `xml` in locale `localeId`: 0, or 1 when the
// encoder cannot start (`xml` then left empty, not holding the request).
long answer(const char* tag, const FkMessageBase& response, long localeId, std::string& xml) {
    EncodingFlags flags;
    flags.value1 = static_cast<int32_t>(localeId);
    XMLEncoder encoder(flags);
    if (XMLSerializationSupport::initialize() != 0) {
        EvDebug::Error(tag, "Error encObj.initialize().");
        xml.clear();
        return 1;
    }
    if (int rc = encoder.serialize(response, xml, false)) EvDebug::Error(tag, "Error [%d] encoding the response.", rc);
    return 0;
}

// The failed items of the request's job, reported under `home`, into
// `items`: an empty text, else the failure's.
std::string reportedItems(const std::string& home, App::GetFailedItemRequest& request,
                          std::vector<std::string>& items) {
    namespace Request = App::GetFailedItemRequestFields;
    if (!request.isSet(Request::jobId)) return "JobId is not available in input XML. Please give valid jobId";
    const long long jobId = request.getint64(Request::jobId);
    const FkMessageBase* halvorn = request.getObjectAccessor(false, Request::halvorn);
    const long long halvornId = halvorn && halvorn->isSet(KzEntities::HalvornEntityFields::halvornId)
                                    ? halvorn->getint64(KzEntities::HalvornEntityFields::halvornId)
                                    : kDefaultHalvorn;
    const std::string folder = home + "/Reports";
    if (!exists(folder)) return "Reports directory [" + folder + "] is invalid.";
    std::string file;
    for (int k = 0; k < kReportNameTries && file.empty(); ++k) {
        const std::string candidate = folder + "/OmbrelReport_" + std::to_string(jobId) + "_" +
                                      std::to_string(std::time(nullptr)) + "_" + std::to_string(std::rand()) + ".xml";
        if (!exists(candidate)) file = candidate;
    }
    if (file.empty()) return "Failed to create unique file for failed items.";
    JMBkpStats stats(nullptr);
    stats.setWhere("jobId = %d", static_cast<int>(jobId));
    if (!readFirstRow(stats)) return "Input jobId is not valid OR the job may be in progress. Please give valid jobId";
    const JMBkpStats_t& job = *stats.getDataPtr();
    if (job.appId == 0) return "Input jobId is not associated with any subclient. Please give valid jobId";
    APP_Application application(nullptr);
    application.setWhere("id = %d", job.appId);
    if (!readFirstRow(application)) return "Failed to get clientId of subclient.";
    std::vector<char> name(file.begin(), file.end());
    name.push_back('\0');
    auto reports = std::make_unique<kzReportInfoServer>(folder.c_str(), 0);
    const int written = reports->getJobInfo(kFailedItemsReport, jobId, name.data(), true, static_cast<int>(halvornId),
                                            application.getDataPtr()->clientId, job.appId, job.appType, 0);
    reports.reset();
    if (written == 0) return "Error in getting failed item.";
    std::ifstream report(file);
    for (std::string line; std::getline(report, line);) {
        line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\f' || c == '\0'; }),
                   line.end());
        if (line.size() <= 1) continue;
        EvDebug::DebugLvl(kFailedItemsTag, 10, "Failed item[%s]", line.c_str());
        items.push_back(line);
    }
    report.close();
    std::remove(file.c_str());
    return "";
}

// The failed items of the request into `items`: an empty text, else the
// failure's, logged (the decoder's failures log lines of their own).
std::string failedItems(XmlCall& call, App::GetFailedItemRequest& request, std::vector<std::string>& items) {
    const auto logged = [](const std::string& failure) {
        if (!failure.empty()) EvDebug::Error(kFailedItemsTag, "[%s]", failure.c_str());
        return failure;
    };
    std::string home;
    KZPlatformInfo settings;
    settings.setFocus(KZPI_Focus::getFocus());
    if (!settings.getString("Base", "dOMBRELHOME", home) || home.empty())
        return logged("Failed to identify ombrel home directory.");
    if (call.decode() != 0) return call.text;
    return logged(reportedItems(home, request, items));
}

// The logs of the request's job into `xml`: 0, else the failure's code with
// its text in `text`.
long jobLogs(ReportsHandlers& handlers, XmlCall& call, App::GetJobLogsRequest& request, std::string& text) {
    if (call.decode() != 0) {
        text = call.text;
        return 1;
    }
    if (!request.isSet(App::GetJobLogsRequestFields::jobId)) {
        text = "JobId is not available in input XML. Please give valid jobId";
        return 1;
    }
    const long long jobId = request.getint64(App::GetJobLogsRequestFields::jobId);
    const auto userId = static_cast<unsigned int>(call.userId);
    auto logs = std::make_unique<EvLogs>(static_cast<unsigned int>(call.event.getLocaleId()));
    if (!handlers.isJobVisibleForThisUser(static_cast<int>(jobId), static_cast<int>(userId), 0)) {
        EvDebug::Error(kJobLogsTag, "UserId[%ld] do not have rights to view job logs: ", static_cast<long>(userId));
        text = "User do not have rights to view job Logs for specified job. ";
        return static_cast<long>(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION);
    }
    EvDebug::DebugLvl(kJobLogsTag, 10, "Getting logs for jobid[%lld]", jobId);
    logs->setUserId(userId);
    std::string document;
    int readerCode = 0;
    logs->GetJobLogsForCommandline(jobId, document, readerCode, text);
    logs.reset();
    EvDebug::DebugLvl(kJobLogsTag, 10, "Get logs for jobid[%lld] done. Sending response.", jobId);
    if (readerCode == 0) call.xml = document;
    return readerCode;
}

}  // namespace

long ReportsHandlers::onMsgGetFailedItemRequest(MessageInfo* info, std::string& xml) {
    namespace Response = App::GetFailedItemResponseFields;
    App::GetFailedItemRequest request;
    return runXmlFrame(kFailedItems, info, xml, &request, [&](XmlCall& call) -> long {
        EvDebug::DebugLvl(kFailedItemsTag, 10, "Get Failed Item Request XML:[%s].", xml.c_str());
        std::vector<std::string> items;
        const std::string failure = failedItems(call, request, items);
        App::GetFailedItemResponse response;
        response.setliststring(Response::failedItems, items);
        response.setint64(Response::errorCode, failure.empty() ? 0 : 1);
        if (!failure.empty()) response.setstring(Response::errorText, failure);
        if (answer(kFailedItemsTag, response, call.event.getLocaleId(), xml) != 0) return 1;
        EvDebug::DebugLvl(kFailedItemsTag, 10, "Get Failed Item Response XML:[%s].", xml.c_str());
        return 0;
    });
}

long ReportsHandlers::onMsgGetJobLogsRequest(MessageInfo* info, std::string& xml) {
    App::GetJobLogsRequest request;
    return runXmlFrame(kJobLogs, info, xml, &request, [&](XmlCall& call) -> long {
        EvDebug::DebugLvl(kJobLogsTag, 10, "Input request XML:[%s].", xml.c_str());
        std::string text;
        const long code = jobLogs(*this, call, request, text);
        if (code == 0) return 0;
        App::GetJobLogsResponse response;
        response.setstring(App::GetJobLogsResponseFields::errorText, text);
        response.setint64(App::GetJobLogsResponseFields::errorCode, code);
        return answer(kJobLogsTag, response, call.event.getLocaleId(), xml);
    });
}

int ReportsHandlers::isJobVisibleForThisUser(int jobId, int userId, int) {
    const std::string users = "<Users><User Id=\"" + std::to_string(userId) + "\" /></Users>";
    JMCheckUserJobVisibilityV2 procedure(nullptr);
    procedure.setValues(2, jobId, users.c_str());
    const JMCheckUserJobVisibilityV2_t& row = *procedure.getDataPtr();
    int count = 0;
    bool visible = false;
    while (getNextRow(&procedure, &count, -1, 0) == 0) visible = row.isJobVisible != 0;
    return visible ? 1 : 0;
}
