// Native bodies of the object-server content: the user and user-group
// mappings of a subclient's sites (APP_ObjServerSiteMapping), replaced from a
// content request, and pruned back to the sites of the content the subclient
// keeps. Each answers one XML text.

#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/msg/GenericResponse.h"
#include "platform/serverdb/ServerProcedures.h"

#include <cctype>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace {

namespace Content = Jov::ObjServerContentFields;
namespace SetReq = Jov::ObjServerSetContentReqFields;

// The server's text for a document it cannot read.
constexpr int kNotADocument = 9400;
constexpr long long kUser = 1, kUserGroup = 2;
constexpr char kSiteInfoProperty[] = "ObjServer Site Info";

int failed(std::string* error, const std::string& text, int code = -1) {
    *error = text;
    return code;
}

int answerDone(ProcedureCall& call, const std::string& text) {
    call.result.push_back({DbValue(encodeGenericResponse(KZGui::GenericResp(), 0, text, false))});
    return 0;
}

std::vector<Jov::ObjServerContent> contentOf(Jov::ObjServerSetContentReq& request) {
    auto* content = request.getlistobject<Jov::ObjServerContent>(SetReq::content, false);
    return content ? *content : std::vector<Jov::ObjServerContent>();
}

// ?1 the XML of a Jov::ObjServerSetContentReq: the mappings of its subclient
// become those of its content, all or nothing.
int setSecurityContentMap(ProcedureCall& call, std::string* error) {
    Jov::ObjServerSetContentReq request;
    if (request.unserialize(call.args().at(0).asText()) != 0)
        return failed(error, "XML parsing: the text is no object-server content request", kNotADocument);
    auto* entity = request.getObjectAccessor<KzEntities::SubClientEntity>(false, SetReq::subclient);
    const long long subclientId = entity ? entity->getint64(KzEntities::SubClientEntityFields::subclientId) : 0;
    if (subclientId <= 0) return failed(error, "the content request names no subclient");
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT 1 FROM APP_Application WHERE id = ?1", {subclientId}, &rows))
        return failed(error, call.error(), rc);
    if (rows.empty()) return failed(error, "the subclient " + std::to_string(subclientId) + " does not exist");
    const std::vector<Jov::ObjServerContent> sites = contentOf(request);
    for (const Jov::ObjServerContent& site : sites)
        if (site.getstringByRef(Content::siteUrl).empty()) return failed(error, "a site of the content has no URL");
    const long long now = static_cast<long long>(std::time(nullptr));
    const int stored = call.allOrNothing([&] {
        if (int rc = call.execute("DELETE FROM APP_ObjServerSiteMapping WHERE subclientId = ?1", {subclientId}))
            return rc;
        for (Jov::ObjServerContent site : sites)
            for (const auto& [field, kind] :
                 {std::pair{Content::users, kUser}, std::pair{Content::userGroups, kUserGroup}})
                if (const auto* names = site.getliststring(field, false))
                    for (const std::string& name : *names) {
                        if (name.empty()) continue;
                        if (int rc = call.execute("INSERT OR IGNORE INTO APP_ObjServerSiteMapping (subclientId, "
                                                  "siteUrl, principal, principalKind, created) VALUES (?1, ?2, ?3, "
                                                  "?4, ?5)",
                                                  {subclientId, site.getstring(Content::siteUrl), name, kind, now}))
                            return rc;
                    }
        return 0;
    });
    if (stored != 0) return failed(error, call.error(), stored);
    return answerDone(call, "");
}

// Site URLs compare as the table's NOCASE collation does.
std::string folded(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// ?1 a subclient: its mappings of sites that its stored content (the
// property "ObjServer Site Info") no longer names are removed.
int pruneSites(ProcedureCall& call, std::string* error) {
    const long long subclientId = call.args().at(0).asInt64();
    std::vector<DbRow> stored;
    if (int rc = call.query("SELECT ifnull(attrVal, '') FROM APP_SubClientProp WHERE componentNameId = ?1 AND "
                            "attrName = ?2 AND modified = 0 ORDER BY id DESC LIMIT 1",
                            {subclientId, std::string(kSiteInfoProperty)}, &stored))
        return failed(error, call.error(), rc);
    std::set<std::string> kept;
    if (!stored.empty() && !stored[0][0].asText().empty()) {
        Jov::ObjServerSetContentReq content;
        if (content.unserialize(stored[0][0].asText()) != 0)
            return failed(error, "the stored content of subclient " + std::to_string(subclientId) + " cannot be read",
                          kNotADocument);
        for (const Jov::ObjServerContent& site : contentOf(content))
            kept.insert(folded(site.getstring(Content::siteUrl)));
    }
    std::vector<DbRow> mapped;
    if (int rc = call.query("SELECT DISTINCT siteUrl FROM APP_ObjServerSiteMapping WHERE subclientId = ?1",
                            {subclientId}, &mapped))
        return failed(error, call.error(), rc);
    int pruned = 0;
    const int status = call.allOrNothing([&] {
        for (const DbRow& row : mapped) {
            if (kept.count(folded(row[0].asText()))) continue;
            if (int rc = call.execute("DELETE FROM APP_ObjServerSiteMapping WHERE subclientId = ?1 AND siteUrl = ?2",
                                      {subclientId, row[0]}))
                return rc;
            ++pruned;
        }
        return 0;
    });
    if (status != 0) return failed(error, call.error(), status);
    return answerDone(call, std::to_string(pruned) + " sites pruned");
}

ServerProcedureRegistration contentMap("AppObjServerSetSecurityContentMap", setSecurityContentMap);
ServerProcedureRegistration pruneMilvaneSites("AppPruneMilvaneSites", pruneSites);

}  // namespace
