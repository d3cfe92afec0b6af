// The configuration of an index server's search server: up to release 15
// the text of its configuration file, from release 16 four extraction
// settings kept as the client's additional settings. The server keeps the
// current and the first-read (default) configuration as property rows.

#include "Db/Proc/AppSetAdditionalSettingsForEntity.h"
#include "Db/Tbl/APP_AdvanceSettings.h"
#include "catalogue/messages/ReportsSearch.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "reports/search/ReportsSearchHandlers.h"
#include "reports/search/SearchEngineFrame.h"
#include "reports/search/SolrWorkingFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

namespace Ask = EVGui::SolrConfigXMLReqFields;
namespace Answer = EVGui::SolrConfigXMLRespFields;
namespace Edit = EVGui::SolrConfigEditedXMLReqFields;
namespace Settings = EVGui::SearchSettingsFields;

// The read stores the configuration it fetched from the client.
constexpr auto kReadConfiguration = searchEngineReading("getSolrConfiguration").refusesDisabledCaller();
constexpr auto kChangeConfiguration = searchServerSetting("setSolrConfiguration", mayManageSearchServer);

constexpr unsigned long kLastFileRelease = 15;               // above it the settings are registry values
constexpr int kCurrentFile = 1025, kCurrentSettings = 1036;  // each default row the next type
constexpr int kNoRow = 100;
constexpr unsigned long kMultiLingualEngine = 260;
constexpr int kClientEntity = 3;
constexpr const char* kRegistryFile = "solrRegistryConfig.xml";

// One extraction setting: its registry value, its field of the settings
// record, its attribute in a serialised message and its audit parameter.
// Listed in the audit's order.
struct ExtractionSetting {
    const char* registryName;
    const FkField* field;
    bool flag;
    const char* attribute;
    unsigned long auditMessage;
};

const ExtractionSetting kSettings[] = {
    {"solr.extract.stellentTimeOut", &Settings::stellentTimeOut, false, "stellentTimeOut",
     Msg::SearchServerTimeOutChanged},
    {"solr.extract.ifGenerateThumbNailImage", &Settings::ifGenerateThumbNailImage, true, "ifGenerateThumbNailImage",
     Msg::SearchServerThumbnailsChanged},
    {"solr.extract.ifImgPreivewForPPT", &Settings::ifImgPreivewForPPT, true, "ifImgPreivewForPPT",
     Msg::SearchServerPreviewChanged},
    {"solr.extract.singleStreamSizeLimit", &Settings::singleStreamSizeLimit, false, "singleStreamSizeLimit",
     Msg::SearchServerStreamLimitChanged},
};

constexpr const char* kSettingsOf =
    " EntityId = %d AND keyName IN (N'solr.extract.ifGenerateThumbNailImage', N'solr.extract.ifImgPreivewForPPT', "
    "N'solr.extract.singleStreamSizeLimit', N'solr.extract.stellentTimeOut')";

unsigned long releaseOf(unsigned long clientId, unsigned long preset) {
    unsigned long release = preset;
    KZClient(clientId).getReleaseId(release);
    return release;
}

std::string configurationFileOf(unsigned long clientId) {
    bool multiLingual = false;
    KZInstalledPackages(nullptr).IsPackageInstalled(clientId, kMultiLingualEngine, multiLingual);
    return multiLingual ? "solrconfig_43.xml" : "solrconfig.xml";
}

// A value's leading decimal number, held to the 32 bits of its field.
int32_t leadingNumber(const char* value) {
    const long number = std::strtol(value, nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(number, INT32_MIN, INT32_MAX));
}

// The client's settings rows into the response's settings record, made by
// the first setting read; false on a database error, its text logged into
// `failure`.
bool readStoredSettings(const char* tag, unsigned long clientId, EVGui::SolrConfigXMLResp& response,
                        std::string& failure) {
    APP_AdvanceSettings rows(nullptr);
    rows.setWhere(kSettingsOf, static_cast<int>(clientId));
    int status = 0;
    while ((status = getNextRow(&rows, nullptr, 0, 0)) == 0) {
        const APP_AdvanceSettings_t& row = *rows.getDataPtr();
        const char* value = row.value ? row.value : "";
        for (const ExtractionSetting& setting : kSettings) {
            if (std::strcmp(row.keyName, setting.registryName) != 0) continue;
            response.getObjectAccessor<EVGui::SearchSettings>(true, Answer::searchSettings)
                ->setint64(*setting.field,
                           setting.flag ? (std::strcmp(value, "true") == 0 ? 1 : 0) : leadingNumber(value));
        }
    }
    if (status == kNoRow) return true;
    char line[512];
    std::snprintf(line, sizeof line, "Failed to get search engine configuration info. Error [%d:%s]", status,
                  rows.getErrorStr(status).c_str());
    EvDebug::DebugLvl(tag, 3, "%s", line);
    failure = line;
    return false;
}

std::string serialized(const FkMessageBase& message) {
    std::string text;
    message.serialize(text, false);
    return text;
}

std::string registryText(const ExtractionSetting& setting, int64_t value) {
    if (setting.flag) return value != 0 ? "true" : "false";
    return std::to_string(static_cast<int32_t>(value));
}

}  // namespace

std::string ReportsSearchHandlers::getValueFromConfigXML(std::string text, std::string name, unsigned long release) {
    if (release > kLastFileRelease) {
        const size_t at = text.find(name + "=\"");
        if (at == std::string::npos) return "";
        const size_t start = at + name.size() + 2, end = text.find('"', start);
        return end == std::string::npos ? "" : text.substr(start, end - start);
    }
    // An element whose name attribute holds the name: its content runs from
    // past the attribute's quote and the element's '>' to the next "</".
    const size_t at = text.find(name);
    if (at == std::string::npos) return "";
    const size_t end = text.find("</", at), start = at + name.size() + 2;
    return end == std::string::npos || start > end ? "" : text.substr(start, end - start);
}

long ReportsSearchHandlers::getSolrConfiguration(MessageInfo* info, std::string& xml) {
    EVGui::SolrConfigXMLReq request;
    return runXmlFrame(kReadConfiguration, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        std::string text;
        const auto clientId = static_cast<unsigned long>(request.getint64(Ask::clientId));
        const unsigned long release = releaseOf(clientId, 0);
        const bool settingsRelease = release > kLastFileRelease;
        const bool current = request.getint64(Ask::defaultConfig) == 0;
        const int property = (settingsRelease ? kCurrentSettings : kCurrentFile) + (current ? 0 : 1);

        EVGui::SolrConfigXMLResp response;
        if (settingsRelease && current) {
            std::string failure;
            if (!readStoredSettings(tag, clientId, response, failure)) return call.fail(failure);
            text = serialized(response);
        }
        std::string stored;
        long number = 0;
        const int lookup = getComponentProp(clientId, property, stored, number);
        if (lookup == 0) text = stored;

        if (!settingsRelease && text.empty()) {
            const std::string file = configurationFileOf(clientId);
            SolrWorkingFolder folder;
            if (!getSolrConfigFile(clientId, file, folder.path())) {
                EvDebug::DebugLvl(tag, 7, "Failed to get [%s] file from client [%lu]", file.c_str(), clientId);
                return call.fail("Failed to get search engine node configuration file");
            }
            if (!SolrConfigFileContent(text, "r", file, folder.path())) {
                EvDebug::DebugLvl(tag, 7, "Failed to read solr config file content.");
                return call.fail("Failed to read search engine node configuration file.");
            }
        }

        if (current && !text.empty() && lookup == kNoRow) {
            for (const auto& [row, failure] :
                 {std::pair{property, "Failed to insert search engine node current configuration into the db."},
                  std::pair{property + 1, "Failed to insert search engine node default configuration into the db."}})
                if (int rc = insertComponentProp(clientId, row, text, 0)) {
                    EvDebug::DebugLvl(tag, 7,
                                      "Failed to insert current Solr config XML into APP_ComponentProp table. "
                                      "ErrorCode [%d]",
                                      rc);
                    return call.fail(failure);
                }
        }

        EVGui::SolrConfigXMLResp answer;
        if (settingsRelease)
            answer.unserialize(text);
        else
            answer.setstring(Answer::configFile, text);
        return call.respond(answer);
    });
}

long ReportsSearchHandlers::setSolrConfiguration(MessageInfo* info, std::string& xml) {
    EVGui::SolrConfigEditedXMLReq request;
    return runXmlFrame(kChangeConfiguration, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        const auto clientId = static_cast<unsigned long>(request.getint64(Edit::clientId));
        const bool settingsRelease = releaseOf(clientId, 0) > kLastFileRelease;
        const int property = settingsRelease ? kCurrentSettings : kCurrentFile;
        if (areJobsRunningOnCloud(clientId)) {
            EvDebug::DebugLvl(tag, 3, "Content Indexing job is running. Cannot update Solr configutation.");
            return call.fail("Content Indexing job is running. Cannot update search engine node configuration.");
        }
        std::string oldText;
        long number = 0;
        if (getComponentProp(clientId, property, oldText, number) != 0) {
            EvDebug::DebugLvl(tag, 7, "Failed to get APP_ComponentProp for Client [%ld], propertyTypeid [%d].",
                              static_cast<long>(clientId), property);
            return call.fail("Failed to get search engine node configuration from the db.");
        }

        const std::string file = settingsRelease ? kRegistryFile : configurationFileOf(clientId);
        std::string newText = settingsRelease ? serialized(request) : request.getstring(Edit::configFile);
        SolrWorkingFolder folder;
        if (!SolrConfigFileContent(newText, "w", file, folder.path())) {
            EvDebug::DebugLvl(tag, 3, "Failed to update solr config file content.");
            return call.fail("Failed to update search engine node configuration file content.");
        }
        std::string hostName;
        KZClient(clientId).getNetworkHostname(hostName);
        if (!updateSolrConfigFileOnClient(clientId, file, folder.path())) {
            EvDebug::DebugLvl(tag, 3, "Failed to update file [%s] on clientid [%ld]", file.c_str(),
                              static_cast<long>(clientId));
            call.event << file.c_str() << hostName.c_str();
            call.event.MajorEvent(Msg::GUIMSG_SOLR_CONFIG_FILE_UPDATE_FAILED, 0, 0);
            return call.fail("Failed to update search engine node configuration.");
        }

        if (settingsRelease) {
            auto* settings = request.getObjectAccessor<EVGui::SearchSettings>(true, Edit::searchSettings);
            std::vector<const ExtractionSetting*> byKey;
            for (const ExtractionSetting& setting : kSettings) byKey.push_back(&setting);
            std::sort(byKey.begin(), byKey.end(), [](const ExtractionSetting* a, const ExtractionSetting* b) {
                return std::strcmp(a->registryName, b->registryName) < 0;
            });
            for (const ExtractionSetting* setting : byKey) {
                const std::string value = registryText(*setting, settings->getint64(*setting->field));
                SprocWrapper<AppSetAdditionalSettingsForEntity, AppSetAdditionalSettingsForEntity_t> record(tag,
                                                                                                            nullptr);
                record.getCursor()->setValues(static_cast<int>(clientId), kClientEntity, setting->registryName,
                                              "Machines\\[CLIENT_NAME]\\SearchServer\\Config", "STRING", value.c_str(),
                                              1, "");
                if (int rc = getOneRow(record.getCursor(), false, -1, 0)) {
                    EvDebug::Error(tag,
                                   "Error: Failed to update search engine registry information into oqdb for "
                                   "client[%lu], error code[%d], error[%s].",
                                   clientId, rc, record.getErrorString().c_str());
                    return call.fail("Failed to update search engine registry information.");
                }
                EvDebug::DebugLvl(tag, 7, "Successfully pushed registry key value[%s] to client[%lu]", value.c_str(),
                                  clientId);
            }
            EVGui::SolrConfigXMLResp stored;
            stored.setObjectAccessor(Answer::searchSettings, *settings);
            newText = serialized(stored);
        }

        if (updateComponentProp(clientId, property, newText, 0) != 0) {
            EvDebug::DebugLvl(tag, 7, "Failed to update APP_ComponentProp for Client [%ld], propertyTypeid [%d].",
                              static_cast<long>(clientId), property);
            return call.fail("Failed to update search engine node configuration into the db.");
        }

        std::vector<SearchEngineAuditParam> audit{{Msg::SearchEngineAudit, {hostName}}};
        const unsigned long release = releaseOf(clientId, kLastFileRelease);
        for (const ExtractionSetting& setting : kSettings) {
            std::string oldValue = getValueFromConfigXML(oldText, setting.attribute, release);
            std::string newValue = getValueFromConfigXML(newText, setting.attribute, release);
            if (oldValue != newValue) audit.push_back({setting.auditMessage, {oldValue, newValue}});
        }
        recordSearchEngineChange(call, Msg::SearchServerConfigurationChanged, audit);

        EVGui::SolrConfigEditedXMLResp response;
        response.setstring(EVGui::SolrConfigEditedXMLRespFields::status, "Successful");
        return call.respond(response);
    });
}
