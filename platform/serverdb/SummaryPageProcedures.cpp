// Native bodies of the summary-page procedures: one XML document per call,
// <SummaryPage page="..."> around the element of its entity, whose attributes
// are the entity's facts and whose children list what it holds. An entity
// that does not exist gives an empty text. The locale is accepted; the lists
// of clients hold the clients in the calling user's view, the other pages
// show the same facts to every caller.

#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The facts of a client: id, name, display name, host, operating system, release.
const std::string kClientColumns =
    "C.id, C.name, C.displayName, C.net_hostname, ifnull(O.name, ''), ifnull(R.release, '')";
const std::string kClientFrom =
    " FROM APP_Client C LEFT JOIN simOperatingSystem O ON O.id = C.simOperatingSystemId "
    "LEFT JOIN simAllOmbrelRel R ON R.id = C.releaseId ";
const std::vector<const char*> kClientNames = {"id", "name", "displayName", "hostName", "operatingSystem", "release"};

// A subclient that is not deleted.
const char kLiveSubclient[] = "(subclientStatus & 4) = 0";

class Page {
public:
    Page(ProcedureCall& call, const char* page) : m_call(call) {
        m_root = m_document.append_child("SummaryPage");
        m_root.append_attribute("page") = page;
    }

    // One element under `parent` per row of `sql`, its attributes named by
    // `names` in column order. 0, or the database's code.
    int rows(pugi::xml_node parent, const char* element, const std::vector<const char*>& names, const std::string& sql,
             const std::vector<DbValue>& params, std::vector<pugi::xml_node>* made = nullptr) {
        std::vector<DbRow> found;
        int status = m_call.query(sql, params, &found);
        if (status != 0) return status;
        for (const DbRow& row : found) {
            pugi::xml_node node = parent.append_child(element);
            for (size_t i = 0; i < names.size() && i < row.size(); ++i)
                node.append_attribute(names[i]) = row[i].asText().c_str();
            if (made) made->push_back(node);
        }
        return 0;
    }

    // The entity's own element: the one row of `sql`; false when it has none.
    int entity(const char* element, const std::vector<const char*>& names, const std::string& sql,
               const std::vector<DbValue>& params, pugi::xml_node* node) {
        std::vector<pugi::xml_node> made;
        int status = rows(m_root, element, names, sql, params, &made);
        *node = made.empty() ? pugi::xml_node() : made.front();
        return status;
    }

    // A count as one more attribute of `node`.
    int count(pugi::xml_node node, const char* name, const std::string& sql, const std::vector<DbValue>& params) {
        std::vector<DbRow> found;
        int status = m_call.query(sql, params, &found);
        if (status != 0) return status;
        node.append_attribute(name) = found.empty() ? "0" : found[0][0].asText().c_str();
        return 0;
    }

    // The document as the procedure's one result; empty when `node` is none.
    int answer(pugi::xml_node node) {
        std::string text;
        if (node) {
            std::ostringstream out;
            m_document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
            text = out.str();
        }
        m_call.result.push_back({DbValue(text)});
        return 0;
    }

private:
    ProcedureCall& m_call;
    pugi::xml_document m_document;
    pugi::xml_node m_root;
};

// False, with the text in `error`, unless the call has `count` inputs.
bool takes(ProcedureCall& call, size_t count, const char* name, std::string* error) {
    if (call.args().size() == count) return true;
    *error = std::string(name) + " takes " + std::to_string(count) + " inputs";
    return false;
}

// Runs the steps of a page; the first failing one ends it with its code.
template <class... Steps>
int firstFailure(Steps... steps) {
    int status = 0;
    ((status == 0 ? (status = steps(), 0) : 0), ...);
    return status;
}

int halvornPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 2, "SummPageGetHalvornInfo", error)) return -1;
    Page page(call, "Halvorn");
    pugi::xml_node halvorn;
    const std::string live = kLiveSubclient;
    int status = page.entity(
        "Halvorn", {"name", "hostName", "operatingSystem", "release"},
        "SELECT H.aliasName, ifnull(C.net_hostname, ''), ifnull(O.name, ''), ifnull(R.release, '') FROM APP_Halvorn H "
        "LEFT JOIN APP_Client C ON C.id = 2 LEFT JOIN simOperatingSystem O ON O.id = C.simOperatingSystemId "
        "LEFT JOIN simAllOmbrelRel R ON R.id = C.releaseId WHERE H.id = 2",
        {}, &halvorn);
    if (status == 0 && halvorn)
        status = firstFailure(
            [&] { return page.count(halvorn, "clients", "SELECT COUNT(*) FROM APP_Client WHERE id > 1", {}); },
            [&] { return page.count(halvorn, "agents", "SELECT COUNT(*) FROM APP_JOVName", {}); },
            [&] {
                return page.count(
                    halvorn, "backupSets",
                    "SELECT COUNT(DISTINCT backupSet) FROM APP_Application WHERE backupSet > 0 AND " + live, {});
            },
            [&] { return page.count(halvorn, "subclients", "SELECT COUNT(*) FROM APP_Application WHERE " + live, {}); },
            [&] { return page.count(halvorn, "clientGroups", "SELECT COUNT(*) FROM APP_ClientGroup", {}); });
    return status ? status : page.answer(halvorn);
}

int clientPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 4, "SummPageGetClientInfo", error)) return -1;
    const DbValue client = call.args()[0];
    Page page(call, "Client");
    pugi::xml_node node;
    std::vector<const char*> names = kClientNames;
    names.push_back("description");
    int status =
        page.entity("Client", names,
                    "SELECT " + kClientColumns + ", ifnull(C.clientDescription, '')" + kClientFrom + "WHERE C.id = ?1",
                    {client}, &node);
    if (status == 0 && node)
        status = firstFailure(
            [&] {
                return page.count(
                    node, "subclients",
                    std::string("SELECT COUNT(*) FROM APP_Application WHERE clientId = ?1 AND ") + kLiveSubclient,
                    {client});
            },
            [&] {
                return page.rows(
                    node, "Agent", {"appTypeId", "name"},
                    "SELECT J.appTypeId, ifnull(T.name, '') FROM APP_JOVName J "
                    "LEFT JOIN APP_jOVType T ON T.type = J.appTypeId WHERE J.clientId = ?1 ORDER BY J.appTypeId",
                    {client});
            });
    return status ? status : page.answer(node);
}

int agentPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 4, "SummPageGetAgentInfo", error)) return -1;
    const DbValue client = call.args()[0], appType = call.args()[1];
    Page page(call, "Agent");
    pugi::xml_node node;
    const std::string subclients =
        std::string("FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2 AND ") + kLiveSubclient;
    int status = page.entity("Agent", {"clientId", "clientName", "hostName", "appTypeId", "name"},
                             "SELECT C.id, C.name, C.net_hostname, J.appTypeId, ifnull(T.name, '') FROM APP_JOVName J "
                             "JOIN APP_Client C ON C.id = J.clientId LEFT JOIN APP_jOVType T ON T.type = J.appTypeId "
                             "WHERE J.clientId = ?1 AND J.appTypeId = ?2 LIMIT 1",
                             {client, appType}, &node);
    if (status == 0 && node)
        status = firstFailure(
            [&] {
                return page.count(node, "backupSets", "SELECT COUNT(DISTINCT backupSet) " + subclients,
                                  {client, appType});
            },
            [&] {
                return page.count(node, "subclients", "SELECT COUNT(*) " + subclients, {client, appType});
            },
            [&] {
                return page.rows(node, "Instance", {"id", "name"},
                                 "SELECT I.id, I.name FROM APP_InstanceName I WHERE I.id IN (SELECT instance " +
                                     subclients + ") ORDER BY I.id",
                                 {client, appType});
            });
    return status ? status : page.answer(node);
}

int backupSetPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 3, "SummPageGetBackupSetInfo", error)) return -1;
    const DbValue backupSet = call.args()[0];
    Page page(call, "BackupSet");
    pugi::xml_node node;
    int status = page.entity(
        "BackupSet", {"id", "name", "clientId", "clientName", "appTypeId", "agent", "instance"},
        "SELECT B.id, B.name, ifnull(C.id, 0), ifnull(C.name, ''), ifnull(A.appTypeId, 0), ifnull(T.name, ''), "
        "ifnull(I.name, '') FROM APP_BackupSetName B "
        "LEFT JOIN APP_Application A ON A.id = (SELECT min(id) FROM APP_Application WHERE backupSet = B.id) "
        "LEFT JOIN APP_Client C ON C.id = A.clientId LEFT JOIN APP_jOVType T ON T.type = A.appTypeId "
        "LEFT JOIN APP_InstanceName I ON I.id = A.instance WHERE B.id = ?1",
        {backupSet}, &node);
    if (status == 0 && node)
        status = page.rows(node, "Subclient", {"id", "name"},
                           std::string("SELECT id, subclientName FROM APP_Application WHERE backupSet = ?1 AND ") +
                               kLiveSubclient + " ORDER BY id",
                           {backupSet});
    return status ? status : page.answer(node);
}

int securityPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 2, "SummPageGetSecurityInfo", error)) return -1;
    const DbValue user = call.args()[0];
    Page page(call, "Security");
    pugi::xml_node node;
    int status = page.entity("Security", {"user"}, "SELECT ifnull((SELECT login FROM UMUsers WHERE id = ?1), '')",
                             {user}, &node);
    if (status == 0 && node)
        status = firstFailure(
            [&] { return page.count(node, "users", "SELECT COUNT(*) FROM UMUsers", {}); },
            [&] { return page.count(node, "enabledUsers", "SELECT COUNT(*) FROM UMUsers WHERE enabled <> 0", {}); },
            [&] { return page.count(node, "userGroups", "SELECT COUNT(*) FROM UMGroups", {}); },
            [&] { return page.count(node, "roles", "SELECT COUNT(*) FROM UMRoles", {}); });
    return status ? status : page.answer(node);
}

// The clients of `membersWhere` in the user's view, with their count, under `node`.
int clientsInView(Page& page, pugi::xml_node node, long long user, const std::string& membersWhere,
                  std::vector<DbValue> params, std::string* error) {
    ListRights rights(user, true);
    if (long status = rights.read(error)) return static_cast<int>(status);
    const std::string members = "SELECT " + kClientColumns + kClientFrom + "WHERE C.id > 1" + membersWhere +
                                rights.restriction("C.id", &params);
    return firstFailure([&] { return page.count(node, "clients", "SELECT COUNT(*) FROM (" + members + ")", params); },
                        [&] { return page.rows(node, "Client", kClientNames, members + " ORDER BY C.id", params); });
}

// Client group 0: every client of the Halvorn; otherwise the group's members.
int clientComputersPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 3, "SummPageGetClientComupters", error)) return -1;
    const DbValue group = call.args()[0];
    Page page(call, "ClientComputers");
    pugi::xml_node node;
    int status = page.entity(
        "ClientComputers", {"clientGroupId", "name"},
        "SELECT ?1, '' WHERE ?1 = 0 UNION ALL SELECT id, name FROM APP_ClientGroup WHERE ?1 <> 0 AND id = ?1", {group},
        &node);
    if (status == 0 && node)
        status = clientsInView(
            page, node, call.args()[1].asInt64(),
            " AND (?1 = 0 OR C.id IN (SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1))", {group},
            error);
    return status ? status : page.answer(node);
}

// A selector (0: every client), the locale, the calling user.
int clientListPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 3, "GetClientSummaryList", error)) return -1;
    Page page(call, "ClientList");
    pugi::xml_node node;
    int status = page.entity("ClientList", {"halvornId"}, "SELECT 2", {}, &node);
    if (status == 0) status = clientsInView(page, node, call.args()[2].asInt64(), "", {}, error);
    return status ? status : page.answer(node);
}

// The spare media groups of each library (library 0: every library), with
// the tracked media each holds.
int mediaGroupsPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 3, "MMSummPageGetMediaGroupsByLib", error)) return -1;
    const DbValue library = call.args()[2];
    Page page(call, "MediaGroupsByLibrary");
    pugi::xml_node node;
    int status = page.entity("MediaGroupsByLibrary", {"libraryId"}, "SELECT ?1", {library}, &node);
    std::vector<pugi::xml_node> libraries;
    if (status == 0)
        status = page.rows(node, "Library", {"id", "name"},
                           "SELECT LibraryId, AliasName FROM MMLibrary WHERE ?1 = 0 OR LibraryId = ?1 "
                           "ORDER BY LibraryId",
                           {library}, &libraries);
    std::vector<DbRow> groups;
    if (status == 0)
        status = call.query(
            "SELECT G.LibraryId, G.SpareGroupId, G.SpareGroupName, "
            "(SELECT COUNT(*) FROM MMTrackedMedia M WHERE M.SpareGroupId = G.SpareGroupId) FROM MMSpareGroup G "
            "WHERE ?1 = 0 OR G.LibraryId = ?1 ORDER BY G.LibraryId, G.SpareGroupId",
            {library}, &groups);
    if (status != 0) return status;
    size_t next = 0;
    for (pugi::xml_node shelf : libraries) {
        const long long id = shelf.attribute("id").as_llong();
        while (next < groups.size() && groups[next][0].asInt64() < id) ++next;
        for (; next < groups.size() && groups[next][0].asInt64() == id; ++next) {
            pugi::xml_node group = shelf.append_child("SpareGroup");
            group.append_attribute("id") = groups[next][1].asText().c_str();
            group.append_attribute("name") = groups[next][2].asText().c_str();
            group.append_attribute("media") = groups[next][3].asText().c_str();
        }
    }
    return page.answer(node);
}

// The tracked media: the media sent out of their libraries, where each is.
int trackedMediaPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 2, "MMSummPageGetDresmond", error)) return -1;
    Page page(call, "TrackedMedia");
    pugi::xml_node node;
    int status = page.entity("TrackedMedia", {"media"}, "SELECT COUNT(*) FROM MMTrackedMedia", {}, &node);
    if (status == 0)
        status = page.rows(node, "Media", {"id", "barCode", "libraryId", "library", "location", "since"},
                           "SELECT M.MediaId, M.BarCode, M.LibraryId, ifnull(L.AliasName, ''), M.Location, M.Since "
                           "FROM MMTrackedMedia M LEFT JOIN MMLibrary L ON L.LibraryId = M.LibraryId "
                           "ORDER BY M.MediaId",
                           {});
    return status ? status : page.answer(node);
}

ServerProcedureRegistration halvorn("SummPageGetHalvornInfo", halvornPage);
ServerProcedureRegistration client("SummPageGetClientInfo", clientPage);
ServerProcedureRegistration agent("SummPageGetAgentInfo", agentPage);
ServerProcedureRegistration backupSet("SummPageGetBackupSetInfo", backupSetPage);
ServerProcedureRegistration security("SummPageGetSecurityInfo", securityPage);
ServerProcedureRegistration clientComputers("SummPageGetClientComupters", clientComputersPage);
ServerProcedureRegistration clientList("GetClientSummaryList", clientListPage);
ServerProcedureRegistration mediaGroups("MMSummPageGetMediaGroupsByLib", mediaGroupsPage);
ServerProcedureRegistration trackedMedia("MMSummPageGetDresmond", trackedMediaPage);

}  // namespace
