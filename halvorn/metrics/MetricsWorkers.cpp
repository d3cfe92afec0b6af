// The workers started by a change of the metrics-reporting settings: a
// collection run now, the notice that a side was switched on or off, and the
// metrics service's connection to the public metrics server. Each runs once
// on its own thread and only logs what goes wrong.

#include "framework/FrameTransaction.h"
#include "halvorn/metrics/HalvornMetricsHandlers.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CYulLibrary.h"
#include "platform/services/EvOstrandSurvey.h"
#include "platform/services/KZMetricsService.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kEnabledTag = "EvAppMgr::isSurveyEnabled";
constexpr const char* kSendTag = "EvAppMgr::sendMessageToKZD";
constexpr const char* kRunNowTag = "EvAppMgr::executeRunNow";
constexpr const char* kRunNowWorkerTag = "EvAppMgr::pushSurveyRunNowAsync";
constexpr const char* kDisableWorkerTag = "EvAppMgr::pushSurveyDisableAsync";
constexpr const char* kServiceWorkerTag = "EvAppMgr::pushKZMetricsServiceAsync";
constexpr char kEventLibrary[] = "EvExternal";
constexpr char kServiceEntry[] = "HandleKZMetricsServiceRequest";
constexpr char kReportsKey[] = "Reports";

// The outcome lines of a run, by status: the public and the private side's.
struct RunOutcome {
    eOstrandSurveyStatus status;
    const char* publicText;
    const char* privateText;
};
constexpr RunOutcome kOutcomes[] = {
    {kOstrandSurveySucceeded,
     "Call to procedure getOstrandSurvey Completed. Rarazize Survey process completed successfully",
     "Call to procedure getOstrandSurvey Completed. Private Metrics process completed successfully"},
    {kOstrandSurveyDownloadFailed,
     "Rarazize Survey process failed during Download Script in EvOstrandSurvey::downloadScript()",
     "Private Metrics process failed during Download Script in EvOstrandSurvey::downloadScript()"},
    {kOstrandSurveyXmlFailed,
     "Rarazize Survey process failed during XML generation in EvOstrandSurvey::generateSurveyXML()",
     "Private Metrics process failed during XML generation in EvOstrandSurvey::generateSurveyXML()"},
    {kOstrandSurveyNotUploaded,
     "Rarazize Survey process completed without uploading the XML in EvOstrandSurvey::upload()",
     "Private Metrics process completed without uploading the XML in EvOstrandSurvey::upload()"},
    {kOstrandSurveyWriteFailed, "Rarazize Survey process failed in EvOstrandSurvey::writeXMLIntoFile()",
     "Private Metrics process failed in EvOstrandSurvey::writeXMLIntoFile()"},
    {kOstrandSurveyHttpFailed, "Rarazize Survey process failed in EvOstrandSurvey::initHTTP()",
     "Private Metrics process failed in EvOstrandSurvey::initHTTP()"},
    {kOstrandSurveyUploadFailed, "Rarazize Survey process failed in EvOstrandSurvey::upload()",
     "Private Metrics process failed in EvOstrandSurvey::upload()"},
};

using ServiceEntry = int (*)(int type);

}  // namespace

bool HalvornMetricsHandlers::isSurveyEnabled() {
    std::string enabled;
    if (KZGlobalParam().get(OSTRAND_SURVEY_ENABLED, enabled) != 0 || enabled == "0") {
        EvDebug::DebugLvl(kEnabledTag, 3, "%s",
                          "Rarazize survey not enabled. Disconnect KZMetricsService registration...");
        return false;
    }
    return true;
}

bool HalvornMetricsHandlers::sendMessageToKZD(KZGui::MetricServiceMsgType type) {
    const std::string file = CYulLibrary(false).GetLibraryNameForName(kEventLibrary);
    void* library = file.empty() ? nullptr : dlopen(file.c_str(), RTLD_LAZY);
    if (!library) {
        EvDebug::Error(kSendTag, "Failed to load library [%s]..", file.c_str());
        return false;
    }
    dlerror();
    auto entry = reinterpret_cast<ServiceEntry>(dlsym(library, kServiceEntry));
    if (!entry) {
        EvDebug::Error(kSendTag, "Failed to load procedure [%s] from library [%s].Errno:[%d]", kServiceEntry,
                       file.c_str(), errno);
        dlclose(library);
        return false;
    }
    const bool sent = entry(type) == 0;
    if (sent)
        EvDebug::DebugLvl(kSendTag, 0, "Successfully called the function.Return value [%d]", 0);
    else
        EvDebug::Error(kSendTag, "Function [%s] failed.", kServiceEntry);
    dlclose(library);
    return sent;
}

void HalvornMetricsHandlers::executeRunNow(eOstrandSurveyStatus status, int privateSide) {
    for (const RunOutcome& outcome : kOutcomes)
        if (outcome.status == status)
            EvDebug::DebugLvl(kRunNowTag, status == kOstrandSurveySucceeded ? 6 : 1, "%s",
                              privateSide ? outcome.privateText : outcome.publicText);
    FrameTransaction tran(kRunNowTag);
    tran.start();
    if (KZGlobalParam().set(OSTRAND_SURVEY_RUNNING, "", tran) != 0)
        EvDebug::DebugLvl(kRunNowTag, 3, "%s", "Error returned while resetting Running to 0");
    tran.commit();
}

extern "C" void* pushSurveyRunNowAsync(void* privateSide) {
    if (!privateSide) return nullptr;
    int* side = static_cast<int*>(privateSide);
    const int isPrivate = *side ? 1 : 0;
    delete side;
    EvDebug::DebugLvl(kRunNowWorkerTag, 3, "Run now enabled %d", isPrivate);
    HalvornMetricsHandlers().executeRunNow(getOstrandSurvey(isPrivate), isPrivate);
    return nullptr;
}

extern "C" void* pushSurveyDisableAsync(void* privateSide) {
    const int isPrivate = privateSide ? 1 : 0;
    const char* retryCount = isPrivate ? "nDisablePrivateMetricsRetryCount" : "nDisableMetricsRetryCount";
    if (!KZPlatformInfo().deleteField(kReportsKey, retryCount))
        EvDebug::DebugLvl(kDisableWorkerTag, 2, "Did not find registry value %s.", retryCount);
    EvDebug::DebugLvl(kDisableWorkerTag, 3, "Enable/disable changed for %s metrics", isPrivate ? "Private" : "Public");
    HalvornMetricsHandlers().executeRunNow(sendMetricsOQDisable(isPrivate), isPrivate);
    return nullptr;
}

extern "C" void* pushKZMetricsServiceAsync(void* privateSide) {
    if (privateSide) return nullptr;
    HalvornMetricsHandlers manager;
    if (manager.isSurveyEnabled()) {
        EvDebug::DebugLvl(kServiceWorkerTag, 4, "%s", "Sending msg to connect to kzmetricsService");
        if (!manager.sendMessageToKZD(KZGui::kMetricServiceConnect))
            EvDebug::DebugLvl(kServiceWorkerTag, 3, "%s", "Error Sending message to kzmetricsService");
        return nullptr;
    }
    EvDebug::DebugLvl(kServiceWorkerTag, 4, "%s", "Sending msg to disconnect from kzmetricsService");
    if (!manager.sendMessageToKZD(KZGui::kMetricServiceDisconnect))
        EvDebug::DebugLvl(kServiceWorkerTag, -1, "%s", "Error disconnecting from kzmetricsService");
    return nullptr;
}
