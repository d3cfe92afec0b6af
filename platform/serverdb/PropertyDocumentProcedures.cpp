// The property documents of an agent and of a subclient. The request is one
// element whose attributes name the entity, by id or by name:
//   agent      clientId | clientName, appTypeId | appTypeName
//   subclient  subclientId | clientName, appTypeId, instanceName, backupsetName, subclientName
// The answer lists the entity's current property rows:
//   <AgentProperties clientId="5" appTypeId="33"><Property name=".." type="1" value=".."/>...</AgentProperties>
//   <SubclientProperties subclientId="9" clientId=".." appTypeId=".." instanceId=".." backupsetId="..">...
// Properties of the password kind (a name holding "password") never appear.
// An entity that does not exist, or a subclient out of the user's view, gives
// the empty text; a request that is no such element fails.

#include "platform/msg/XmlText.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvRights.h"
#include "platform/serverdb/CurrentPropertyRows.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <cctype>
#include <string>
#include <vector>

namespace {

// The server's text for a document it cannot read.
constexpr int kNotADocument = 9400;

bool readRequest(ProcedureCall& call, pugi::xml_document& document, std::string* error) {
    const std::string text = call.args().at(0).asText();
    if (loadedXml(document, text) && document.document_element()) return true;
    *error = "XML parsing: the request is not a property request document";
    return false;
}

DbValue number(pugi::xml_node request, const char* name) {
    return DbValue(static_cast<long long>(request.attribute(name).as_llong()));
}

DbValue text(pugi::xml_node request, const char* name) { return DbValue(std::string(request.attribute(name).value())); }

// Appends the owner's current properties, password kinds left out, and
// answers the document.
int answerProperties(ProcedureCall& call, pugi::xml_document& answer, pugi::xml_node owner, const char* table,
                     long long ownerId, std::string* error) {
    std::vector<DbRow> rows;
    if (int rc = call.query(std::string("SELECT attrName, attrType, ifnull(attrVal, '') FROM ") + table +
                                " WHERE componentNameId = ?1 AND modified = 0 AND "
                                "attrName NOT LIKE '%password%' ORDER BY attrName COLLATE NOCASE, id",
                            {DbValue(ownerId)}, &rows)) {
        *error = call.error();
        return rc;
    }
    for (const DbRow& row : rows) {
        pugi::xml_node property = owner.append_child("Property");
        property.append_attribute("name") = row[0].asText().c_str();
        property.append_attribute("type") = row[1].asText().c_str();
        property.append_attribute("value") = row[2].asText().c_str();
    }
    call.result.push_back({DbValue(savedXml(answer, pugi::format_raw | pugi::format_no_declaration))});
    return 0;
}

int answerNothing(ProcedureCall& call) {
    call.result.push_back({DbValue(std::string())});
    return 0;
}

// ?1 the request document.
ServerProcedureRegistration agentProperties("APPGetJOVProperties", [](ProcedureCall& call, std::string* error) {
    pugi::xml_document document;
    if (!readRequest(call, document, error)) return kNotADocument;
    const pugi::xml_node request = document.document_element();
    std::vector<DbRow> agents;
    if (int rc = call.query("SELECT j.id, j.clientId, j.appTypeId FROM APP_JOVName j JOIN APP_Client c ON c.id = "
                            "j.clientId WHERE (c.id = ?1 OR (?1 = 0 AND c.name = ?2)) AND (j.appTypeId = ?3 OR (?3 = 0 "
                            "AND j.appTypeId IN (SELECT type FROM APP_jOVType WHERE name = ?4))) ORDER BY j.id LIMIT 1",
                            {number(request, "clientId"), text(request, "clientName"), number(request, "appTypeId"),
                             text(request, "appTypeName")},
                            &agents)) {
        *error = call.error();
        return rc;
    }
    if (agents.empty()) return answerNothing(call);
    pugi::xml_document answer;
    pugi::xml_node owner = answer.append_child("AgentProperties");
    owner.append_attribute("clientId") = agents[0][1].asText().c_str();
    owner.append_attribute("appTypeId") = agents[0][2].asText().c_str();
    return answerProperties(call, answer, owner, "APP_JOVProp", agents[0][0].asInt64(), error);
});

// ?1 the request document, ?2 the user (0: no view check), ?3 and ?4 select nothing here.
ServerProcedureRegistration subclientProperties("APPGetSubclientProperties", [](ProcedureCall& call,
                                                                                std::string* error) {
    pugi::xml_document document;
    if (!readRequest(call, document, error)) return kNotADocument;
    const pugi::xml_node request = document.document_element();
    std::vector<DbRow> subclients;
    if (int rc =
            call.query("SELECT a.id, a.clientId, a.appTypeId, a.instance, a.backupSet FROM APP_Application a "
                       "WHERE (?1 <> 0 AND a.id = ?1) OR (?1 = 0 AND a.appTypeId = ?3 AND a.subclientName = ?6 "
                       "AND a.clientId IN (SELECT id FROM APP_Client WHERE name = ?2) "
                       "AND a.instance IN (SELECT id FROM APP_InstanceName WHERE name = ?4) "
                       "AND a.backupSet IN (SELECT id FROM APP_BackupSetName WHERE name = ?5)) ORDER BY a.id LIMIT 1",
                       {number(request, "subclientId"), text(request, "clientName"), number(request, "appTypeId"),
                        text(request, "instanceName"), text(request, "backupsetName"), text(request, "subclientName")},
                       &subclients)) {
        *error = call.error();
        return rc;
    }
    if (subclients.empty()) return answerNothing(call);
    const DbRow& found = subclients[0];
    const long long user = call.args().at(1).asInt64();
    if (user != 0) {
        EvCallerFacts facts(nullptr, user);
        EvCapabilitySet held;
        if (long failed = evCapabilitiesOfNode(
                facts,
                {0, found[1].asInt64(), found[2].asInt64(), found[3].asInt64(), found[4].asInt64(), found[0].asInt64()},
                &held, error))
            return static_cast<int>(failed);
        if (!held.visible) return answerNothing(call);
    }
    pugi::xml_document answer;
    pugi::xml_node owner = answer.append_child("SubclientProperties");
    const char* names[] = {"subclientId", "clientId", "appTypeId", "instanceId", "backupsetId"};
    for (size_t i = 0; i < 5; ++i) owner.append_attribute(names[i]) = found[i].asText().c_str();
    return answerProperties(call, answer, owner, "APP_SubClientProp", found[0].asInt64(), error);
});

}  // namespace

// ?1 a document of the lookup's shape: <SubclientProperties subclientId="9">
// with <Property name=".." type=".." value=".."/> children. Each property
// becomes the subclient's current value (a differing current row is closed),
// all or nothing. A subclient that does not exist, a property without a name
// and a password kind, which would be stored in clear, fail the call.
ServerProcedureRegistration setSubclientProperties("APPSetSubclientProperties", [](ProcedureCall& call,
                                                                                   std::string* error) {
    pugi::xml_document document;
    if (!readRequest(call, document, error)) return kNotADocument;
    const pugi::xml_node request = document.document_element();
    const DbValue subclientId = number(request, "subclientId");
    std::vector<DbRow> found;
    if (int rc = call.query("SELECT id FROM APP_Application WHERE id = ?1", {subclientId}, &found)) {
        *error = call.error();
        return rc;
    }
    if (std::string(request.name()) != "SubclientProperties" || found.empty()) {
        *error = "The document names no subclient.";
        return kNotADocument;
    }
    return call.allOrNothing([&]() -> int {
        for (pugi::xml_node property : request.children("Property")) {
            const std::string name = property.attribute("name").value();
            std::string lowered = name;
            for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (name.empty() || lowered.find("password") != std::string::npos) {
                *error = "Property [" + name + "] cannot be set through a property document.";
                return kNotADocument;
            }
            const int rc = setCurrentProperty(call, "APP_SubClientProp", subclientId, name, number(property, "type"),
                                              text(property, "value"));
            if (rc) {
                *error = call.error();
                return rc;
            }
        }
        return 0;
    });
});
