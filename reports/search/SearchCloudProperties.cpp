// A search cloud's properties: the setter (create, description, rename,
// large-file support, search settings pushed to the nodes) and the getter.
// The settings and the work items that push them to the nodes are rows of
// the request's transaction: stored together or not at all.

#include "Db/Proc/AppGetCloudDetails.h"
#include "catalogue/messages/ReportsSearch.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/GenericResponse.h"
#include "framework/XmlCall.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/stores/ContentIndexEngine.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KzRegistryManagerSvr.h"
#include "platform/settings/RegDiff.h"
#include "reports/search/ReportsSearchHandlers.h"
#include "reports/search/SearchEngineFrame.h"

#include <ctime>
#include <list>
#include <string>
#include <vector>

namespace {

namespace SetReq = EVGui::FASTCloudSetPropsReqFields;
namespace Props = EVGui::FASTCloudPropertiesFields;
namespace Settings = EVGui::SearchSettingsFields;
namespace IdName = EVGui::utf8IdNameFields;

constexpr long long kSearchCloudEntity = 150;
constexpr char kSettingsPath[] = "Machines\\<client>\\SearchServer\\Config";

bool mayManageProperties(XmlCall& call) { return mayManageSearchEngines(call, kCloudPropertiesObject); }

constexpr auto kSetProperties =
    searchEngineChanging("setFASTCloudProperties", mayManageProperties).transactionFailure(Msg::SearchEnginesNotSaved);
constexpr auto kGetProperties =
    searchEngineReading("getFASTCloudProperties").owned().transactionFailure(Msg::SearchClientNotRead);

using CloudDetails = SprocWrapper<AppGetCloudDetails, AppGetCloudDetails_t>;

App::RegistryKeyInfo settingKey(const char* name, bool on) {
    namespace Key = App::RegistryKeyInfoFields;
    App::RegistryKeyInfo key;
    key.setstring(Key::keyName, name);
    key.setstring(Key::type, "STRING");
    key.setstring(Key::value, on ? "true" : "false");
    key.setstring(Key::path, kSettingsPath);
    key.setint64(Key::deleted, 0);
    key.setint64(Key::flag18, 1);
    key.setint64(Key::flag26, 1);
    return key;
}

// The keys of the settings that differ from the current ones: the preview
// first, then the data-quality pair (content chain first).
std::vector<App::RegistryKeyInfo> changedSettingKeys(const EVGui::SearchSettings& wanted,
                                                     const EVGui::SearchSettings* current) {
    const auto held = [current](const FkField& field) { return current && current->getint64(field) != 0; };
    std::vector<App::RegistryKeyInfo> keys;
    if (wanted.isSet(Settings::generatePreview)) {
        const bool on = wanted.getint64(Settings::generatePreview) != 0;
        if (on != held(Settings::generatePreview)) keys.push_back(settingKey("solr.extract.ifGeneratePreview", on));
    }
    if (wanted.isSet(Settings::dataQuality)) {
        const bool on = wanted.getint64(Settings::dataQuality) != 0;
        if (on != held(Settings::dataQuality)) {
            keys.push_back(settingKey("solr.extract.DQConfigForContentChain", on));
            keys.push_back(settingKey("solr.extract.DQConfigForMetaChain", on));
        }
    }
    return keys;
}

}  // namespace

long ReportsSearchHandlers::setFASTCloudProperties(MessageInfo* info, std::string& xml) {
    EVGui::FASTCloudSetPropsReq request;
    ContentIndexEngine engine;
    return runXmlFrame(kSetProperties, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        std::vector<SearchEngineAuditParam> changes;
        EVGui::utf8IdName cloud;
        if (const auto* given = request.getObjectAccessor<EVGui::utf8IdName>(false, SetReq::cloud)) cloud = *given;
        const auto cloudId = static_cast<unsigned long long>(cloud.getint64(IdName::id));
        const std::string cloudName(cloud.getstring(IdName::name));
        if (request.getint64(SetReq::create) != 0 && cloudId == 0) {
            std::string error;
            if (int rc = engine.addCloud(cloudName, "", 1, 0, static_cast<long long>(std::time(nullptr)), error,
                                         call.tran)) {
                EvDebug::Error(tag, "ErrorCode [%d] returned from addCloud.", rc);
                return call.fail(error);
            }
            if (int rc = engine.setUnityServerFlag(1, call.tran)) {
                EvDebug::Error(tag, "ErrorCode [%d] returned from setUnityServerFlag.", rc);
                return call.fail(Msg::SearchEnginesNotSaved);
            }
        } else {
            engine.setCloudId(cloudId);
        }
        const auto* properties = request.getObjectAccessor<EVGui::FASTCloudProperties>(false, SetReq::properties);
        if (properties && properties->isSet(Props::description)) {
            if (int rc = engine.setDescription(std::string(properties->getstring(Props::description)), call.tran)) {
                EvDebug::Error(tag, "ErrorCode [%d] returned from setDescription.", rc);
                return call.fail(Msg::SearchEnginesNotSaved);
            }
        }
        const std::string newName(request.getstring(SetReq::newName));
        if (!newName.empty()) {
            if (int rc = engine.setNewSearchEngineName(newName, call.tran)) {
                EvDebug::Error(tag, "ErrorCode [%d] returned from setNewSearchEngineName.", rc);
                return call.fail(Msg::SearchEnginesNotSaved);
            }
            changes.push_back({Msg::SearchEngineRenamed, {cloudName, newName}});
        }
        if (properties && properties->isSet(Props::supportLargeFiles)) {
            unsigned long current = 0;
            engine.getSupportLargeFiles(current, call.tran);
            const bool wanted = properties->getint64(Props::supportLargeFiles) != 0;
            if (wanted != (current != 0)) {
                if (int rc = engine.setSupportLargeFiles(wanted ? 1 : 0, call.tran)) {
                    EvDebug::Error(tag, "ErrorCode [%d] returned from setUseLargeFiles.", rc);
                    return call.fail(Msg::SearchEnginesNotSaved);
                }
                changes.push_back({wanted ? Msg::SearchEngineLargeFilesOn : Msg::SearchEngineLargeFilesOff, {}});
            }
        }
        if (const auto* wanted = request.getObjectAccessor<EVGui::SearchSettings>(false, SetReq::searchSettings)) {
            CloudDetails details(tag, call.tran);
            details.getCursor()->setValues(static_cast<int>(engine.getCloudId()));
            std::string currentXml;
            details.getXMLFromCursor(currentXml, nullptr, false, true);
            EVGui::FASTCloudGetPropsResp current;
            if (!currentXml.empty() && current.unserialize(currentXml) != 0) {
                std::string text;
                handle_GenericResp(tag, currentXml, text);
                return call.fail(text);
            }
            EvDebug::DebugLvl(tag, 7, "Previous search enigne configuration [%s]", currentXml.c_str());
            std::vector<App::RegistryKeyInfo> keys =
                changedSettingKeys(*wanted, current.getObjectAccessor<EVGui::SearchSettings>(
                                                false, EVGui::FASTCloudGetPropsRespFields::searchSettings));
            namespace Entity = KzEntities::GenericEntityFields;
            KzEntities::GenericEntity entity;
            entity.setint64(Entity::entityType, kSearchCloudEntity);
            entity.setint64(Entity::changedEntityId, static_cast<long long>(engine.getCloudId()));
            entity.setint64(Entity::changedEntityType, KzRegistryManagerSvr::kSearchCloudPush);
            std::list<KzRegistryManagerSvr::registryKeyDiff> differences;
            RegGuiDiff guiDiff(differences);
            RegCommandlineDiff diff(guiDiff, entity, call.tran);
            bool pushNeeded = false, removed = false;
            KzRegistryManagerSvr registry(call.tran);
            if (registry.saveRegistryKeysFromCLI(entity, keys, diff, pushNeeded, removed)) {
                EvDebug::Error(tag, "%s", "Failed to set search engine configuration.");
                return call.fail(Msg::SearchEnginesNotSaved);
            }
            if (pushNeeded && registry.pushRegistryKeysToSearchCloud(engine.getCloudId())) {
                EvDebug::Error(tag, "%s", "Failed to queue the push of the search engine configuration.");
                return call.fail(Msg::SearchEnginesNotSaved);
            }
        }
        // One record per change, once every write went through.
        for (const SearchEngineAuditParam& change : changes)
            recordSearchEngineChange(call, Msg::SearchEnginePropertiesChanged, {change});
        return call.respondGeneric();
    });
}

long ReportsSearchHandlers::getFASTCloudProperties(MessageInfo* info, std::string& xml) {
    EVGui::FASTCloudGetPropsReq request;
    return runXmlFrame(kGetProperties, info, xml, &request, [&](XmlCall& call) -> long {
        CloudDetails details(call.frame.tag, call.tran);
        details.getCursor()->setValues(static_cast<int>(request.getint64(EVGui::FASTCloudGetPropsReqFields::cloudId)));
        std::string answer;
        if (details.getXMLFromCursor(answer, nullptr, false, true) != 0) {
            EvDebug::Error(call.frame.tag, "Recieved error issuing request to DB [%s].",
                           details.getErrorString().c_str());
            return call.fail(details.getErrorString());
        }
        EVGui::FASTCloudGetPropsResp response;
        if (!answer.empty() && response.unserialize(answer) != 0) {
            std::string text;
            handle_GenericResp(call.frame.tag, answer, text);
            return call.fail(text);
        }
        return call.respond(response);
    });
}
