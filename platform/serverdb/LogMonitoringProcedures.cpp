// LMGetPoliciesToProcess: the log-monitoring policies of a type, their
// processing started. LMGetContinuousLMStatus: the continuous monitoring
// state of the entities a request lists (every recorded one when it lists
// none) that its user sees. Both answer documents of ours (docs/tools.md).

#include "msg/KzEntities.h"
#include "msg/LogMonitoring.h"
#include "platform/msg/XmlText.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <array>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kNotADocument = 9400;

// A monitored entity: a client group, or a client and the path below it.
using EntityKey = std::array<long long, 6>;
constexpr const char* kKeyNames[6] = {"clientGroupId", "clientId",    "appTypeId",
                                      "instanceId",    "backupSetId", "subclientId"};

EntityKey keyOf(const KzEntities::GenericEntity& entity) {
    namespace E = KzEntities::GenericEntityFields;
    return {entity.getint64(E::clientGroupId), entity.getint64(E::clientId),    entity.getint64(E::appTypeId),
            entity.getint64(E::instanceId),    entity.getint64(E::backupSetId), entity.getint64(E::subclientId)};
}

// The key of a row whose first six columns are the key's.
EntityKey keyOf(const DbRow& row) {
    return {row[0].asInt64(), row[1].asInt64(), row[2].asInt64(), row[3].asInt64(), row[4].asInt64(), row[5].asInt64()};
}

std::string documentText(const pugi::xml_document& document) {
    return savedXml(document, pugi::format_raw | pugi::format_no_declaration);
}

int oneInput(ProcedureCall& call, const char* procedure, std::string* error) {
    if (call.args().size() == 1) return 0;
    *error = std::string(procedure) + " takes 1 input";
    return -1;
}

int policiesToProcess(ProcedureCall& call, std::string* error) {
    if (int rc = oneInput(call, "LMGetPoliciesToProcess", error)) return rc;
    const std::string text = call.args()[0].asText();
    pugi::xml_document request;
    if (!loadedXml(request, text) || !request.document_element()) {
        *error = "LMGetPoliciesToProcess: the input is no XML document";
        return kNotADocument;
    }
    const long long type = request.document_element().attribute("type").as_llong();
    std::vector<DbRow> rows;
    if (int rc = call.allOrNothing([&] {
            if (int status = call.execute("UPDATE LMPolicy SET indexTime = ?2 WHERE type = ?1 AND indexTime = 0",
                                          {type, static_cast<long long>(std::time(nullptr))}))
                return status;
            return call.query("SELECT id, name, indexTime FROM LMPolicy WHERE type = ?1 ORDER BY id", {type}, &rows);
        }))
        return rc;
    pugi::xml_document answer;
    pugi::xml_node root = answer.append_child("LogMonitoring_GetMonitoringPolicyPropsResponse");
    for (const DbRow& row : rows) {
        pugi::xml_node policy = root.append_child("policy");
        policy.append_attribute("policyId") = row[0].asInt64();
        policy.append_attribute("policyName") = row[1].asText().c_str();
        policy.append_attribute("indexTime") = row[2].asInt64();
    }
    call.result.push_back({DbValue(documentText(answer))});
    return 0;
}

// Whether the user sees the entity of `key`; 0, or the read's code.
long seen(EvCallerFacts& facts, const EntityKey& key, bool* visible, std::string* error) {
    EvCapabilitySet held;
    const auto id = [](long long value) { return static_cast<uint32_t>(value); };
    const EvEntityPath path = key[1] == 0
                                  ? EvEntityPath::ofClientGroup(0, id(key[0]))
                                  : EvEntityPath::of(0, id(key[1]), id(key[2]), id(key[3]), id(key[4]), id(key[5]));
    if (long rc = evCapabilitiesOf(facts, path, &held, error)) return rc;
    *visible = held.visible;
    return 0;
}

int continuousStatus(ProcedureCall& call, std::string* error) {
    if (int rc = oneInput(call, "LMGetContinuousLMStatus", error)) return rc;
    LogMonitoring::RegisterSubsystem();
    KzEntities::RegisterSubsystem();
    LogMonitoring::CLMStateRequest request;
    namespace R = LogMonitoring::CLMStateRequestFields;
    if (request.unserialize(call.args()[0].asText()) != 0) {
        *error = "LMGetContinuousLMStatus: the input is no state request";
        return kNotADocument;
    }
    auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(false, R::header);
    auto* user = header ? header->getObjectAccessor<KzEntities::UserEntity>(
                              false, KzEntities::ProcessingInstructionInfoFields::user)
                        : nullptr;
    EvCallerFacts facts(nullptr, user ? user->getint64(KzEntities::UserEntityFields::id) : 0);
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT clientGroupId, clientId, appTypeId, instanceId, backupSetId, subclientId, state, "
                            "modified FROM LMContinuousState ORDER BY clientGroupId, clientId, appTypeId, instanceId, "
                            "backupSetId, subclientId",
                            {}, &rows))
        return rc;
    std::vector<std::pair<EntityKey, const DbRow*>> answered;
    if (auto* listed = request.getlistobject<KzEntities::GenericEntity>(R::entities, false); listed && !listed->empty())
        for (const KzEntities::GenericEntity& entity : *listed) {
            const EntityKey key = keyOf(entity);
            const DbRow* stored = nullptr;
            for (const DbRow& row : rows)
                if (keyOf(row) == key) stored = &row;
            answered.emplace_back(key, stored);
        }
    else
        for (const DbRow& row : rows) answered.emplace_back(keyOf(row), &row);
    pugi::xml_document answer;
    pugi::xml_node root = answer.append_child("LogMonitoring_CLMStatusResponse");
    for (const auto& [key, stored] : answered) {
        bool visible = false;
        if (long rc = seen(facts, key, &visible, error)) return static_cast<int>(rc);
        if (!visible) continue;
        pugi::xml_node status = root.append_child("entityStatus");
        for (size_t k = 0; k < key.size(); ++k)
            if (key[k] != 0) status.append_attribute(kKeyNames[k]) = key[k];
        status.append_attribute("state") = stored ? (*stored)[6].asInt64() : 0;
        status.append_attribute("modified") = stored ? (*stored)[7].asInt64() : 0;
    }
    call.result.push_back({DbValue(documentText(answer))});
    return 0;
}

ServerProcedureRegistration policies("LMGetPoliciesToProcess", policiesToProcess);
ServerProcedureRegistration status("LMGetContinuousLMStatus", continuousStatus);

}  // namespace
