// Native body of AppGetCloudDetails: a search cloud's properties as
// EVGui_FASTCloudGetPropsResp (the cloud, its description and large-file
// support, the search settings its additional settings hold); the empty text
// for a cloud that is not live.

#include "msg/EVGui.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace Resp = EVGui::FASTCloudGetPropsRespFields;
namespace Props = EVGui::FASTCloudPropertiesFields;
namespace Settings = EVGui::SearchSettingsFields;

// A search setting is on when its key holds "true" (the first key of the
// data-quality pair stands for both).
constexpr char kSettingsPath[] = "Machines\\<client>\\SearchServer\\Config";
constexpr char kPreviewKey[] = "solr.extract.ifGeneratePreview";
constexpr char kDataQualityKey[] = "solr.extract.DQConfigForContentChain";
constexpr long long kSearchCloudEntity = 150;

ServerProcedureRegistration cloudDetails("AppGetCloudDetails", [](ProcedureCall& call, std::string* error) {
    const DbValue cloudId = call.args().at(0);
    std::vector<DbRow> cloud;
    if (int status = call.query("SELECT id, stringVal FROM APP_ComponentProp WHERE id = ?1 AND componentType = 1 AND "
                                "componentId = 2 AND propertyTypeId = 1 AND modified = 0",
                                {cloudId}, &cloud)) {
        *error = call.error();
        return status;
    }
    if (cloud.empty()) {
        call.result.push_back({DbValue("")});
        return 0;
    }
    std::vector<DbRow> properties, keys;
    if (int status = call.query("SELECT propertyTypeId, stringVal, longVal FROM APP_ComponentProp WHERE componentType "
                                "= 2 AND componentId = ?1 AND propertyTypeId IN (1001, 1002) AND modified = 0",
                                {cloudId}, &properties)) {
        *error = call.error();
        return status;
    }
    if (int status = call.query("SELECT keyName FROM KzEntityRegistryKeys WHERE entityType = ?1 AND entityId = ?2 "
                                "AND keyPath = ?3 AND keyName IN (?4, ?5) AND value = 'true'",
                                {kSearchCloudEntity, cloudId, kSettingsPath, kPreviewKey, kDataQualityKey}, &keys)) {
        *error = call.error();
        return status;
    }
    EVGui::FASTCloudGetPropsResp response;
    auto* idName = response.getObjectAccessor<EVGui::utf8IdName>(true, Resp::cloud);
    idName->setint64(EVGui::utf8IdNameFields::id, cloud[0][0].asInt64());
    idName->setstring(EVGui::utf8IdNameFields::name, cloud[0][1].asText());
    auto* block = response.getObjectAccessor<EVGui::FASTCloudProperties>(true, Resp::properties);
    block->setint64(Props::supportLargeFiles, 0);
    for (const DbRow& row : properties) {
        if (row[0].asInt64() == 1001) block->setstring(Props::description, row[1].asText());
        if (row[0].asInt64() == 1002) block->setint64(Props::supportLargeFiles, row[2].asInt64() != 0 ? 1 : 0);
    }
    auto* settings = response.getObjectAccessor<EVGui::SearchSettings>(true, Resp::searchSettings);
    settings->setint64(Settings::dataQuality, 0);
    settings->setint64(Settings::generatePreview, 0);
    for (const DbRow& row : keys)
        settings->setint64(row[0].asText() == kPreviewKey ? Settings::generatePreview : Settings::dataQuality, 1);
    return call.answerXml(response, "AppGetCloudDetails", error);
});

}  // namespace
