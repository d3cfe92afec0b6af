// Native bodies of the summary-page procedures: one XML document per call,
// <SummaryPage page="..."> around the element of its entity, whose attributes
// are the entity's facts and whose children list what it holds. An entity
// that does not exist gives an empty text. The locale is accepted; the lists
// of clients hold the clients in the calling user's view, the other pages
// show the same facts to every caller.

#include "platform/serverdb/DocumentText.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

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

// A page written as its rows are read: the entity's element, its counts as
// attributes, then its lists.
class Page {
public:
    Page(ProcedureCall& call, const char* page) : m_call(call), m_page(page) {}

    // The entity's own element, of the one row of `sql` (read by its key), left
    // open for its counts and lists; `found` false when it has none. 0, or the
    // database's code.
    int entity(const char* element, const std::vector<const char*>& names, const std::string& sql,
               const std::vector<DbValue>& params, bool* found) {
        *found = false;
        return m_call.eachRow(sql, params, [&](const DbResult& row) {
            if (*found) return;
            *found = true;
            m_text.open("SummaryPage");
            m_text.attribute("page", m_page);
            m_text.open(element);
            m_text.attributes(names, row);
        });
    }

    // A count as one more attribute of the entity.
    int count(const char* name, const std::string& sql, const std::vector<DbValue>& params) {
        bool counted = false;
        const int status = m_call.eachRow(sql, params, [&](const DbResult& row) {
            if (!counted) m_text.attribute(name, row, 0);
            counted = true;
        });
        if (status == 0 && !counted) m_text.attribute(name, "0");
        return status;
    }

    // One element per row of `sql` inside the element open last, its
    // attributes named by `names` in column order. 0, or the database's code.
    int rows(const char* element, const std::vector<const char*>& names, const std::string& sql,
             const std::vector<DbValue>& params) {
        return m_call.eachRow(sql, params, [&](const DbResult& row) { m_text.element(element, names, row); });
    }

    DocumentText& text() { return m_text; }

    // The document as the procedure's one result; empty without its entity.
    int answer(bool found) {
        if (!found) {
            m_call.result.push_back({DbValue(std::string())});
            return 0;
        }
        m_text.close();
        m_text.close();
        m_text.answerAs(m_call.result);
        return 0;
    }

private:
    ProcedureCall& m_call;
    const char* m_page;
    DocumentText m_text;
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
    bool halvorn = false;
    const std::string live = kLiveSubclient;
    int status = page.entity(
        "Halvorn", {"name", "hostName", "operatingSystem", "release"},
        "SELECT H.aliasName, ifnull(C.net_hostname, ''), ifnull(O.name, ''), ifnull(R.release, '') FROM APP_Halvorn H "
        "LEFT JOIN APP_Client C ON C.id = 2 LEFT JOIN simOperatingSystem O ON O.id = C.simOperatingSystemId "
        "LEFT JOIN simAllOmbrelRel R ON R.id = C.releaseId WHERE H.id = 2",
        {}, &halvorn);
    if (status == 0 && halvorn)
        status = firstFailure(
            [&] { return page.count("clients", "SELECT COUNT(*) FROM APP_Client WHERE id > 1", {}); },
            [&] { return page.count("agents", "SELECT COUNT(*) FROM APP_JOVName", {}); },
            [&] {
                return page.count(
                    "backupSets",
                    "SELECT COUNT(DISTINCT backupSet) FROM APP_Application WHERE backupSet > 0 AND " + live, {});
            },
            [&] { return page.count("subclients", "SELECT COUNT(*) FROM APP_Application WHERE " + live, {}); },
            [&] { return page.count("clientGroups", "SELECT COUNT(*) FROM APP_ClientGroup", {}); });
    return status ? status : page.answer(halvorn);
}

int clientPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 4, "SummPageGetClientInfo", error)) return -1;
    const DbValue client = call.args()[0];
    Page page(call, "Client");
    bool node = false;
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
                    "subclients",
                    std::string("SELECT COUNT(*) FROM APP_Application WHERE clientId = ?1 AND ") + kLiveSubclient,
                    {client});
            },
            [&] {
                return page.rows(
                    "Agent", {"appTypeId", "name"},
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
    bool node = false;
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
                return page.count("backupSets", "SELECT COUNT(DISTINCT backupSet) " + subclients, {client, appType});
            },
            [&] {
                return page.count("subclients", "SELECT COUNT(*) " + subclients, {client, appType});
            },
            [&] {
                return page.rows("Instance", {"id", "name"},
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
    bool node = false;
    int status = page.entity(
        "BackupSet", {"id", "name", "clientId", "clientName", "appTypeId", "agent", "instance"},
        "SELECT B.id, B.name, ifnull(C.id, 0), ifnull(C.name, ''), ifnull(A.appTypeId, 0), ifnull(T.name, ''), "
        "ifnull(I.name, '') FROM APP_BackupSetName B "
        "LEFT JOIN APP_Application A ON A.id = (SELECT min(id) FROM APP_Application WHERE backupSet = B.id) "
        "LEFT JOIN APP_Client C ON C.id = A.clientId LEFT JOIN APP_jOVType T ON T.type = A.appTypeId "
        "LEFT JOIN APP_InstanceName I ON I.id = A.instance WHERE B.id = ?1",
        {backupSet}, &node);
    if (status == 0 && node)
        status = page.rows("Subclient", {"id", "name"},
                           std::string("SELECT id, subclientName FROM APP_Application WHERE backupSet = ?1 AND ") +
                               kLiveSubclient + " ORDER BY id",
                           {backupSet});
    return status ? status : page.answer(node);
}

int securityPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 2, "SummPageGetSecurityInfo", error)) return -1;
    const DbValue user = call.args()[0];
    Page page(call, "Security");
    bool node = false;
    int status = page.entity("Security", {"user"}, "SELECT ifnull((SELECT login FROM UMUsers WHERE id = ?1), '')",
                             {user}, &node);
    if (status == 0 && node)
        status = firstFailure(
            [&] { return page.count("users", "SELECT COUNT(*) FROM UMUsers", {}); },
            [&] { return page.count("enabledUsers", "SELECT COUNT(*) FROM UMUsers WHERE enabled <> 0", {}); },
            [&] { return page.count("userGroups", "SELECT COUNT(*) FROM UMGroups", {}); },
            [&] { return page.count("roles", "SELECT COUNT(*) FROM UMRoles", {}); });
    return status ? status : page.answer(node);
}

// The clients of `membersWhere` in the user's view, with their count, in the entity.
int clientsInView(Page& page, long long user, const std::string& membersWhere, std::vector<DbValue> params,
                  std::string* error) {
    ListRights rights(user, true);
    if (long status = rights.read(error)) return static_cast<int>(status);
    const std::string members = "SELECT " + kClientColumns + kClientFrom + "WHERE C.id > 1" + membersWhere +
                                rights.restriction("C.id", &params);
    return firstFailure([&] { return page.count("clients", "SELECT COUNT(*) FROM (" + members + ")", params); },
                        [&] { return page.rows("Client", kClientNames, members + " ORDER BY C.id", params); });
}

// Client group 0: every client of the Halvorn; otherwise the group's members.
int clientComputersPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 3, "SummPageGetClientComupters", error)) return -1;
    const DbValue group = call.args()[0];
    Page page(call, "ClientComputers");
    bool node = false;
    int status = page.entity(
        "ClientComputers", {"clientGroupId", "name"},
        "SELECT ?1, '' WHERE ?1 = 0 UNION ALL SELECT id, name FROM APP_ClientGroup WHERE ?1 <> 0 AND id = ?1", {group},
        &node);
    if (status == 0 && node)
        status = clientsInView(
            page, call.args()[1].asInt64(),
            " AND (?1 = 0 OR C.id IN (SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1))", {group},
            error);
    return status ? status : page.answer(node);
}

// A selector (0: every client), the locale, the calling user.
int clientListPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 3, "GetClientSummaryList", error)) return -1;
    Page page(call, "ClientList");
    bool node = false;
    int status = page.entity("ClientList", {"halvornId"}, "SELECT 2", {}, &node);
    if (status == 0) status = clientsInView(page, call.args()[2].asInt64(), "", {}, error);
    return status ? status : page.answer(node);
}

// The spare media groups of each library (library 0: every library), with
// the tracked media each holds.
int mediaGroupsPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 3, "MMSummPageGetMediaGroupsByLib", error)) return -1;
    const DbValue library = call.args()[2];
    Page page(call, "MediaGroupsByLibrary");
    bool node = false;
    int status = page.entity("MediaGroupsByLibrary", {"libraryId"}, "SELECT ?1", {library}, &node);
    std::vector<DbRow> libraries, groups;
    if (status == 0)
        status = call.query(
            "SELECT LibraryId, AliasName FROM MMLibrary WHERE ?1 = 0 OR LibraryId = ?1 "
            "ORDER BY LibraryId",
            {library}, &libraries);
    if (status == 0)
        status = call.query(
            "SELECT G.LibraryId, G.SpareGroupId, G.SpareGroupName, "
            "(SELECT COUNT(*) FROM MMTrackedMedia M WHERE M.SpareGroupId = G.SpareGroupId) FROM MMSpareGroup G "
            "WHERE ?1 = 0 OR G.LibraryId = ?1 ORDER BY G.LibraryId, G.SpareGroupId",
            {library}, &groups);
    if (status != 0) return status;
    DocumentText& text = page.text();
    size_t next = 0;
    for (const DbRow& shelf : libraries) {
        text.open("Library");
        text.attribute("id", shelf[0].asText());
        text.attribute("name", shelf[1].asText());
        const long long id = shelf[0].asInt64();
        while (next < groups.size() && groups[next][0].asInt64() < id) ++next;
        for (; next < groups.size() && groups[next][0].asInt64() == id; ++next) {
            text.open("SpareGroup");
            text.attribute("id", groups[next][1].asText());
            text.attribute("name", groups[next][2].asText());
            text.attribute("media", groups[next][3].asText());
            text.close();
        }
        text.close();
    }
    return page.answer(node);
}

// The tracked media: the media sent out of their libraries, where each is.
int trackedMediaPage(ProcedureCall& call, std::string* error) {
    if (!takes(call, 2, "MMSummPageGetDresmond", error)) return -1;
    Page page(call, "TrackedMedia");
    bool node = false;
    int status = page.entity("TrackedMedia", {"media"}, "SELECT COUNT(*) FROM MMTrackedMedia", {}, &node);
    if (status == 0)
        status = page.rows("Media", {"id", "barCode", "libraryId", "library", "location", "since"},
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
