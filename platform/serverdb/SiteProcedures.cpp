// Native bodies of the sites of object servers. A site is its App_Sites row:
// its name, URL, subclient and the object server's agent, with the change
// request that made it (a Jov::PerformSiteOperationReq) kept whole in
// `properties` and the times of its creation and last change. The changing
// bodies answer a KZGui::GenericResp (code 0 done, 1 refused with a text);
// the association body answers <SiteSubClientAssociations>.

#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/XmlText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <ctime>
#include <string>
#include <vector>

namespace {

namespace Op = Jov::PerformSiteOperationReqFields;
namespace Site = Jov::SiteInfoFields;
namespace Props = Jov::SitePropertiesFields;

// The server's text for a document it cannot read.
constexpr int kNotADocument = 9400;
constexpr long long kAdd = 1, kModify = 2, kDelete = 3;
constexpr long kRefused = 1;

int failed(std::string* error, const std::string& text, int code = -1) {
    *error = text;
    return code;
}

int answer(ProcedureCall& call, long code, const std::string& text) {
    call.result.push_back({DbValue(encodeGenericResponse(KZGui::GenericResp(), code, text, false))});
    return 0;
}

// The agent row of the object server `clientId` (0 when it has none).
int objectServerAgent(ProcedureCall& call, long long clientId, long long& agentId) {
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT id FROM APP_JOVName WHERE clientId = ?1 AND appTypeId IN (124, 131) ORDER BY id "
                            "LIMIT 1",
                            {clientId}, &rows))
        return rc;
    agentId = rows.empty() ? 0 : rows[0][0].asInt64();
    return 0;
}

// Whether site `siteId` exists.
int siteExists(ProcedureCall& call, long long siteId, bool& exists) {
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT 1 FROM App_Sites WHERE id = ?1", {siteId}, &rows)) return rc;
    exists = !rows.empty();
    return 0;
}

std::string unknownSite(long long siteId) { return "The site " + std::to_string(siteId) + " does not exist."; }

// ?1 a Jov::PerformSiteOperationReq: operation 1 adds the site, 2 changes
// the site of its id (10#28), 3 deletes it; a site of another object
// server is refused.
int performSiteOperation(ProcedureCall& call, std::string* error) {
    const std::string document = call.args().at(0).asText();
    Jov::PerformSiteOperationReq request;
    if (request.unserialize(document) != 0)
        return failed(error, "XML parsing: the text is no site operation request", kNotADocument);
    auto* site = request.getObjectAccessor<Jov::SiteInfo>(false, Op::site);
    auto* properties = site ? site->getObjectAccessor<Jov::SiteProperties>(false, Site::properties) : nullptr;
    const std::string url = site ? site->getstring(Site::url) : std::string();
    const std::string name = site ? site->getstring(Site::name) : std::string();
    const long long siteId = properties ? properties->getint64(Props::siteId) : 0;
    const long long subclientId = properties ? properties->getint64(Props::subclientId) : 0;
    const long long operation = request.getint64(Op::operation);
    const long long now = static_cast<long long>(std::time(nullptr));
    long long agentId = 0;
    if (int rc = objectServerAgent(call, request.getint64(Op::objectServerId), agentId))
        return failed(error, call.error(), rc);
    if (operation == kAdd) {
        if (url.empty()) return answer(call, kRefused, "The site has no URL.");
        if (agentId == 0) return answer(call, kRefused, "The site's object server does not exist.");
        std::vector<DbRow> served;
        if (int rc = call.query("SELECT 1 FROM App_Sites WHERE jovId = ?1 AND url = ?2", {agentId, url}, &served))
            return failed(error, call.error(), rc);
        if (!served.empty()) return answer(call, kRefused, "The object server serves the site " + url + " already.");
        if (int rc = call.execute("INSERT INTO App_Sites (name, url, properties, subClientId, jovId, created, "
                                  "modified) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6)",
                                  {name, url, document, subclientId, agentId, now}))
            return failed(error, call.error(), rc);
        return answer(call, 0, "");
    }
    if (operation != kModify && operation != kDelete)
        return answer(call, kRefused, "The site operation " + std::to_string(operation) + " is not known.");
    std::vector<DbRow> stored;
    if (int rc = call.query("SELECT jovId FROM App_Sites WHERE id = ?1", {siteId}, &stored))
        return failed(error, call.error(), rc);
    if (stored.empty()) return answer(call, kRefused, unknownSite(siteId));
    // The change was pushed to this object server's member server.
    if (stored[0][0].asInt64() != agentId)
        return answer(call, kRefused, "The site " + std::to_string(siteId) + " is not a site of this object server.");
    const int rc = operation == kDelete
                       ? call.execute("DELETE FROM App_Sites WHERE id = ?1", {siteId})
                       : call.execute(
                             "UPDATE App_Sites SET name = ?2, url = ?3, properties = ?4, subClientId = ?5, "
                             "modified = ?6 WHERE id = ?1",
                             {siteId, name, url, document, subclientId, now});
    if (rc != 0) return failed(error, call.error(), rc);
    return answer(call, 0, "");
}

// ?1 a Jov::PerformSiteDeleteReq: the site of its id goes.
int performSiteDelete(ProcedureCall& call, std::string* error) {
    Jov::PerformSiteDeleteReq request;
    if (request.unserialize(call.args().at(0).asText()) != 0)
        return failed(error, "XML parsing: the text is no site deletion request", kNotADocument);
    const long long siteId = request.getint64(Jov::PerformSiteDeleteReqFields::siteId);
    bool exists = false;
    if (int rc = siteExists(call, siteId, exists)) return failed(error, call.error(), rc);
    if (!exists) return answer(call, kRefused, unknownSite(siteId));
    if (int rc = call.execute("DELETE FROM App_Sites WHERE id = ?1", {siteId})) return failed(error, call.error(), rc);
    return answer(call, 0, "");
}

// ?1 one element whose attribute `clientId` names an object server and,
// when given, `subclientId` one of its subclients: its sites with the
// subclient each is associated with, in id order.
int siteSubclientAssociations(ProcedureCall& call, std::string* error) {
    pugi::xml_document request;
    const pugi::xml_node root =
        loadedXml(request, call.args().at(0).asText()) ? request.document_element() : pugi::xml_node();
    if (!root) return failed(error, "XML parsing: the text is no element", kNotADocument);
    const long long clientId = root.attribute("clientId").as_llong();
    const long long subclientId = root.attribute("subclientId").as_llong();
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT s.id, s.name, s.url, s.subClientId, ifnull(a.subclientName, '') FROM App_Sites s "
                            "JOIN APP_JOVName j ON j.id = s.jovId LEFT JOIN APP_Application a ON a.id = s.subClientId "
                            "WHERE j.clientId = ?1 AND (?2 = 0 OR s.subClientId = ?2) ORDER BY s.id",
                            {clientId, subclientId}, &rows))
        return failed(error, call.error(), rc);
    pugi::xml_document associations;
    pugi::xml_node list = associations.append_child("SiteSubClientAssociations");
    list.append_attribute("clientId") = clientId;
    for (const DbRow& row : rows) {
        pugi::xml_node site = list.append_child("Site");
        site.append_attribute("id") = row[0].asInt64();
        site.append_attribute("name") = row[1].asText().c_str();
        site.append_attribute("url") = row[2].asText().c_str();
        site.append_attribute("subclientId") = row[3].asInt64();
        site.append_attribute("subclientName") = row[4].asText().c_str();
    }
    call.result.push_back({DbValue(savedXml(associations, pugi::format_raw | pugi::format_no_declaration))});
    return 0;
}

ServerProcedureRegistration siteOperation("AppPerformSiteOperation", performSiteOperation);
ServerProcedureRegistration siteDelete("AppPerformSiteDelete", performSiteDelete);
ServerProcedureRegistration siteAssociations("AppGetSiteSubClientAssociation", siteSubclientAssociations);

}  // namespace
