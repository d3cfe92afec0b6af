// Native bodies of the array-management lists: one document each about one
// storage array (a control host), read from the entry, its aliases and
// access nodes, and the array's volumes (SMVolume) with the clients and
// subclients whose data they hold. The handlers check the caller's right on
// the array; the bodies test none. An array without rows answers the list's
// element with no children; a request text that is no request fails (9400).

#include "msg/EVGui.h"
#include "platform/msg/XmlText.h"
#include "platform/serverdb/DocumentText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

constexpr int kNotARequest = 9400;
constexpr long long kArrayEntity = 153;

// One list: its procedure, its document's element, the element of a row,
// the statement over the inputs the body passes (?1...) and the attribute
// each column of a row becomes.
struct ArrayListBody {
    const char* procedure;
    const char* root;
    const char* row;
    const char* sql;
    std::vector<const char*> attributes;
};

const std::vector<const char*> kVolumeAttributes = {"id",       "name",      "storagePool", "dataStore",
                                                    "clientId", "appTypeId", "subclientId"};

// Runs the list's statement with `params` and answers its document: the
// list's element carrying `facts`, an element per row.
int answerList(ProcedureCall& call, const ArrayListBody& list, const std::vector<DbValue>& params,
               const std::vector<std::pair<const char*, long long>>& facts, std::string* error) {
    DocumentText text;
    text.open(list.root);
    for (const auto& [name, value] : facts) text.attribute(name, value);
    if (list.sql[0] != '\0')
        if (int status = call.eachRow(list.sql, params,
                                      [&](const DbResult& row) { text.element(list.row, list.attributes, row); }))
            return *error = call.error(), status;
    text.close();
    text.answerAs(call.result);
    return 0;
}

// The array number of a request that comes as its text.
template <class Request>
int arrayOfRequest(ProcedureCall& call, const FkField& field, long long* arrayId, std::string* error) {
    Request request;
    if (call.args().empty() || request.unserialize(call.args()[0].asText()) != 0) {
        *error = "The array request cannot be read.";
        return kNotARequest;
    }
    *arrayId = request.getint64(field);
    return 0;
}

const ArrayListBody kStoragePools{
    "SMGetArrayStoragePools",
    "SMArrayStoragePools",
    "StoragePool",
    "SELECT StoragePool, COUNT(*) FROM SMVolume WHERE ControlHostId = ?1 AND StoragePool != '' "
    "GROUP BY StoragePool ORDER BY StoragePool",
    {"name", "volumes"}};
const ArrayListBody kArrayVolumes{"SMGetArrayVolumes", "SMArrayVolumes", "Volume",
                                  "SELECT SMVolumeId, VolumeName, StoragePool, DataStore, ClientId, AppTypeId, "
                                  "SubclientId FROM SMVolume WHERE ControlHostId = ?1 ORDER BY SMVolumeId",
                                  kVolumeAttributes};
const ArrayListBody kOtherVolumes{"SMGetArrayVolumes", "SMArrayVolumes", "Volume", "", {}};
const ArrayListBody kApplications{
    "SMGetArrayApplications",
    "SMArrayApplications",
    "Application",
    "SELECT a.id, a.subclientName, a.clientId, c.name, a.appTypeId FROM APP_Application a "
    "JOIN APP_Client c ON c.id = a.clientId WHERE a.id IN (SELECT SubclientId FROM SMVolume WHERE ControlHostId = ?1) "
    "ORDER BY a.id",
    {"subclientId", "subclientName", "clientId", "clientName", "appTypeId"}};
const ArrayListBody kDataStores{"SMGetArrayDataStores",
                                "SMArrayDataStores",
                                "DataStore",
                                "SELECT DataStore, COUNT(*) FROM SMVolume WHERE ControlHostId = ?1 AND DataStore != '' "
                                "GROUP BY DataStore ORDER BY DataStore",
                                {"name", "volumes"}};
const ArrayListBody kBrankels{
    "SMGetArrayBrankels",
    "SMArrayBrankels",
    "Brankel",
    "SELECT b.ClientId, c.name, b.Options FROM SMArrayController b JOIN APP_Client c ON c.id = b.ClientId "
    "WHERE b.ControlHostId = ?1 ORDER BY b.ArrayControllerId",
    {"clientId", "clientName", "options"}};
const ArrayListBody kClients{
    "SMGetArrayClients",
    "SMArrayClients",
    "Client",
    "SELECT c.id, c.name FROM APP_Client c WHERE c.id IN (SELECT ClientId FROM SMVolume WHERE ControlHostId = ?1 "
    "AND (?2 = 0 OR AppTypeId = ?2)) ORDER BY c.id",
    {"id", "name"}};
const ArrayListBody kClientVolumes{"SMGetArrayClientVolumes", "SMArrayClientVolumes", "Volume",
                                   "SELECT SMVolumeId, VolumeName, StoragePool, DataStore, ClientId, AppTypeId, "
                                   "SubclientId FROM SMVolume WHERE ControlHostId = ?1 AND ClientId = ?2 "
                                   "AND (?3 = 0 OR AppTypeId = ?3) ORDER BY SMVolumeId",
                                   kVolumeAttributes};

long long number(ProcedureCall& call, size_t k) { return k < call.args().size() ? call.args()[k].asInt64() : 0; }

// The entry with its aliases and access nodes; an entry that is not stored
// answers the element alone.
int arrayDetails(ProcedureCall& call, std::string* error) {
    const long long arrayId = number(call, 0);
    std::vector<DbRow> entry, aliases, nodes;
    int status = call.query(
        "SELECT ControlHostId, SnapVendorName, SMArrayId, SMHostName, SMHostUserName, "
        "SMHostFlags, Flags, SMHostDescription, UniqueIdentifier, ClientId FROM SMControlHost "
        "WHERE ControlHostId = ?1",
        {arrayId}, &entry);
    if (status == 0)
        status = call.query("SELECT AliasType, AliasName FROM SMArrayAlias WHERE ControlHostId = ?1 ORDER BY rowid",
                            {arrayId}, &aliases);
    if (status == 0) status = call.query(kBrankels.sql, {arrayId}, &nodes);
    if (status) return *error = call.error(), status;
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("SMArrayDetails");
    if (!entry.empty()) {
        pugi::xml_node array = root.append_child("Array");
        const char* names[] = {"id",        "vendor", "name",        "controlHost",      "userName",
                               "arrayType", "flags",  "description", "uniqueIdentifier", "clientId"};
        for (size_t k = 0; k < std::size(names); ++k)
            array.append_attribute(names[k]).set_value(entry[0][k].asText().c_str());
        for (const DbRow& alias : aliases) {
            pugi::xml_node element = array.append_child("Alias");
            element.append_attribute("type").set_value(alias[0].asText().c_str());
            element.append_attribute("name").set_value(alias[1].asText().c_str());
        }
        for (const DbRow& node : nodes) {
            pugi::xml_node element = array.append_child("Brankel");
            for (size_t k = 0; k < kBrankels.attributes.size(); ++k)
                element.append_attribute(kBrankels.attributes[k]).set_value(node[k].asText().c_str());
        }
    }
    call.result = {{DbValue(savedXml(doc, pugi::format_raw | pugi::format_no_declaration))}};
    return 0;
}

// The first input of the storage-pool and application lists selects the
// array's own volumes (1), the only selection there is.
ServerProcedureRegistration storagePools(kStoragePools.procedure, [](ProcedureCall& call, std::string* error) {
    return answerList(call, kStoragePools, {number(call, 1)}, {{"arrayId", number(call, 1)}}, error);
});
ServerProcedureRegistration applications(kApplications.procedure, [](ProcedureCall& call, std::string* error) {
    return answerList(call, kApplications, {number(call, 1)}, {{"arrayId", number(call, 1)}}, error);
});
// Volumes of an entity by type and id: an array (153) by its control host;
// other types hold no array volumes. The flag selects nothing.
ServerProcedureRegistration volumes(kArrayVolumes.procedure, [](ProcedureCall& call, std::string* error) {
    const bool ofArray = number(call, 0) == kArrayEntity;
    return answerList(call, ofArray ? kArrayVolumes : kOtherVolumes, {number(call, 1)},
                      {{"entityType", number(call, 0)}, {"entityId", number(call, 1)}}, error);
});
ServerProcedureRegistration clients(kClients.procedure, [](ProcedureCall& call, std::string* error) {
    return answerList(call, kClients, {number(call, 0), number(call, 1)}, {{"arrayId", number(call, 0)}}, error);
});
// The text and the flag select nothing.
ServerProcedureRegistration clientVolumes(kClientVolumes.procedure, [](ProcedureCall& call, std::string* error) {
    return answerList(call, kClientVolumes, {number(call, 0), number(call, 1), number(call, 2)},
                      {{"arrayId", number(call, 0)}, {"clientId", number(call, 1)}}, error);
});
ServerProcedureRegistration dataStores(kDataStores.procedure, [](ProcedureCall& call, std::string* error) {
    long long arrayId = 0;
    if (int status = arrayOfRequest<EVGui::GetArrayDataStoresReq>(call, EVGui::GetArrayDataStoresReqFields::arrayId,
                                                                  &arrayId, error))
        return status;
    return answerList(call, kDataStores, {arrayId}, {{"arrayId", arrayId}}, error);
});
ServerProcedureRegistration brankels(kBrankels.procedure, [](ProcedureCall& call, std::string* error) {
    long long arrayId = 0;
    if (int status = arrayOfRequest<EVGui::GetArrayBrankelsReq>(call, EVGui::GetArrayBrankelsReqFields::arrayId,
                                                                &arrayId, error))
        return status;
    return answerList(call, kBrankels, {arrayId}, {{"arrayId", arrayId}}, error);
});
ServerProcedureRegistration details("SMGetArrayDetails", arrayDetails);

}  // namespace
