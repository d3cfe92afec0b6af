#include "platform/services/EvOstrandSurvey.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"
#include "platform/net/HttpExchange.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "EvOstrandSurvey";
constexpr char kXmlType[] = "application/xml";

struct SideParams {
    const char* enabled;
    const char* downloadSite;
    const char* uploadSite;
    const char* scriptDownloadTime;
    const char* collectionTime;
    const char* uploadTime;
    const char* fileName;
};

const SideParams kPublicSide{OSTRAND_SURVEY_ENABLED,
                             OSTRAND_SURVEY_DOWNLOADSITE,
                             OSTRAND_SURVEY_UPLOADSITE,
                             OSTRAND_SURVEY_LASTSCRIPTDOWNLOADTIME,
                             OSTRAND_SURVEY_LASTCOLLECTIONTIME,
                             OSTRAND_SURVEY_LASTUPLOADTIME,
                             "OstrandSurvey.xml"};
const SideParams kPrivateSide{OSTRAND_SURVEY_PRIVATE_ENABLED,
                              OSTRAND_SURVEY_PRIVATE_DOWNLOADSITE,
                              OSTRAND_SURVEY_PRIVATE_UPLOADSITE,
                              OSTRAND_SURVEY_PRIVATE_LASTSCRIPTDOWNLOADTIME,
                              OSTRAND_SURVEY_PRIVATE_LASTCOLLECTIONTIME,
                              OSTRAND_SURVEY_PRIVATE_LASTUPLOADTIME,
                              "OstrandSurveyPrivate.xml"};

const SideParams& sideOf(int privateSide) { return privateSide ? kPrivateSide : kPublicSide; }

// The facts a description may name, each a count of fixed SQL.
struct Fact {
    const char* name;
    const char* sql;
};
constexpr Fact kFacts[] = {
    {"clients", "SELECT COUNT(*) FROM APP_Client"},
    {"clientGroups", "SELECT COUNT(*) FROM APP_ClientGroup"},
    {"subclients", "SELECT COUNT(*) FROM APP_Application"},
};

// A site of the side, parsed; false (logged) when not set or not http.
bool siteOf(const char* parameter, HttpSite& site) {
    std::string url, error;
    KZGlobalParam().get(parameter, url);
    if (url.empty()) {
        EvDebug::Error(kTag, "The metrics site %s is not set.", parameter);
        return false;
    }
    if (!parseHttpSite(url, site, error)) {
        EvDebug::Error(kTag, "%s", error.c_str());
        return false;
    }
    return true;
}

bool exchange(const HttpSite& site, const std::string& method, const std::string& body, std::string& answer) {
    HttpAnswer reply;
    std::string error;
    if (!httpExchange(site, method, body, kXmlType, reply, error)) {
        EvDebug::Error(kTag, "The metrics site %s was not reached: %s", site.host.c_str(), error.c_str());
        return false;
    }
    if (reply.status < 200 || reply.status > 299) {
        EvDebug::Error(kTag, "The metrics site %s answered status %d.", site.host.c_str(), reply.status);
        return false;
    }
    answer = std::move(reply.body);
    return true;
}

void stampNow(const char* parameter) {
    if (const int rc = KZGlobalParam().set(parameter, static_cast<int>(std::time(nullptr))))
        EvDebug::Error(kTag, "Error [%d] returned while setting %s", rc, parameter);
}

// The facts the description names, as XML values; false on a line that is
// not "collect NAME" of a known fact, or a fact that cannot be read.
bool collect(const std::string& description, std::string& values) {
    std::istringstream lines(description);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string verb, name, extra;
        words >> verb >> name >> extra;
        const Fact* fact = nullptr;
        for (const Fact& known : kFacts)
            if (name == known.name) fact = &known;
        if (verb != "collect" || !fact || !extra.empty()) {
            EvDebug::Error(kTag, "The collection description holds an unknown line [%s].", line.c_str());
            return false;
        }
        std::vector<DbRow> rows;
        std::string error;
        if (dbQuery(nullptr, fact->sql, {}, &rows, &error) != 0 || rows.empty()) {
            EvDebug::Error(kTag, "Failed to collect %s: %s", fact->name, error.c_str());
            return false;
        }
        values +=
            std::string("<Value name=\"") + fact->name + "\">" + std::to_string(rows[0][0].asInt64()) + "</Value>";
    }
    return true;
}

// The XML written beside the temporary files, readable by the server only.
bool writeFile(const SideParams& side, const std::string& xml) {
    std::string folder;
    if (!KZPlatformInfo().getString("Base", "dOMBRELTEMPDIR", folder) || folder.empty()) {
        EvDebug::Error(kTag, "%s", "No temporary folder is set ([Base] dOMBRELTEMPDIR).");
        return false;
    }
    const std::string path = (std::filesystem::path(folder) / side.fileName).string();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool written = fd >= 0 && write(fd, xml.data(), xml.size()) == static_cast<ssize_t>(xml.size());
    if (fd >= 0) close(fd);
    if (!written) EvDebug::Error(kTag, "Failed to write the metrics file %s.", path.c_str());
    return written;
}

}  // namespace

eOstrandSurveyStatus getOstrandSurvey(int privateSide) {
    const SideParams& side = sideOf(privateSide);
    HttpSite download, upload;
    if (!siteOf(side.downloadSite, download) || !siteOf(side.uploadSite, upload)) return kOstrandSurveyHttpFailed;
    std::string description, ignored;
    if (!exchange(download, "GET", {}, description)) return kOstrandSurveyDownloadFailed;
    stampNow(side.scriptDownloadTime);
    std::string values;
    if (!collect(description, values)) return kOstrandSurveyXmlFailed;
    if (values.empty()) return kOstrandSurveyNotUploaded;
    stampNow(side.collectionTime);
    const std::string xml =
        "<OstrandSurvey privateSide=\"" + std::to_string(privateSide ? 1 : 0) + "\">" + values + "</OstrandSurvey>";
    if (!writeFile(side, xml)) return kOstrandSurveyWriteFailed;
    if (!exchange(upload, "POST", xml, ignored)) return kOstrandSurveyUploadFailed;
    stampNow(side.uploadTime);
    return kOstrandSurveySucceeded;
}

eOstrandSurveyStatus sendMetricsOQDisable(int privateSide) {
    const SideParams& side = sideOf(privateSide);
    HttpSite upload;
    if (!siteOf(side.uploadSite, upload)) return kOstrandSurveyHttpFailed;
    std::string enabled;
    const bool on = KZGlobalParam().get(side.enabled, enabled) == 0 && enabled != "0";
    const std::string notice = "<MetricsOQDisable privateSide=\"" + std::to_string(privateSide ? 1 : 0) +
                               "\" enabled=\"" + (on ? "1" : "0") + "\" />";
    std::string ignored;
    return exchange(upload, "POST", notice, ignored) ? kOstrandSurveySucceeded : kOstrandSurveyUploadFailed;
}
