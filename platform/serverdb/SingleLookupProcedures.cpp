// Native bodies of two single lookups: GetMailboxAppIdsForAddin answers the
// mail add-in with the subclients that hold a mailbox, and GetHalvornDbList
// lists the deployment databases of the database server.

#include "platform/msg/XmlText.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/serverdb/ServerProcedures.h"

#include <sqlite3.h>
#include <pugixml.hpp>

#include <dirent.h>
#include <sys/stat.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kSubclientContent = 4;  // ownerKind of a subclient's rows in APP_EntityContent

// ?1 <EVGui_GetMailboxAddInContextReq mailboxAddress="..."/>, ?2 the user:
// one row, the document naming every live subclient that the user may see
// whose file content lists the address, e.g.
// <EVGui_GetMailboxAddInContextResp mailboxAddress="..."><mailbox appId="12" clientId="3"
//  clientName="mail1" subclientName="default"/></EVGui_GetMailboxAddInContextResp>
int mailboxAppIdsForAddin(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 2) return *error = "GetMailboxAppIdsForAddin takes the request and the user", -1;
    pugi::xml_document request;
    std::string text = args[0].asText();
    pugi::xml_node root = loadedXml(request, text) ? request.document_element() : pugi::xml_node();
    std::string address = root.attribute("mailboxAddress").value();
    if (address.empty()) return *error = "GetMailboxAppIdsForAddin: the request names no mailbox address", -1;
    std::vector<DbRow> rows;
    int status = call.query(
        "SELECT DISTINCT A.id, A.clientId, C.name, A.subclientName, A.appTypeId, A.instance, A.backupSet "
        "FROM APP_EntityContent E JOIN APP_Application A ON A.id = E.ownerId AND A.subclientStatus & 4 = 0 "
        "JOIN APP_Client C ON C.id = A.clientId "
        "WHERE E.ownerKind = ?1 AND E.contentKind = 0 AND E.path = ?2 ORDER BY A.id",
        {DbValue(kSubclientContent), DbValue(address)}, &rows);
    if (status != 0) return *error = call.error(), status;
    EvCallerFacts facts(nullptr, args[1].asInt64());
    pugi::xml_document answer;
    pugi::xml_node response = answer.append_child("EVGui_GetMailboxAddInContextResp");
    response.append_attribute("mailboxAddress") = address.c_str();
    for (const DbRow& row : rows) {
        auto id = [&](int column) { return static_cast<uint32_t>(row[column].asInt64()); };
        EvEntityPath path = EvEntityPath::of(EvEntityPath::kLocalHalvornId, id(1), id(4), id(5), id(6), id(0));
        EvCapabilitySet held;
        if (long failed = evCapabilitiesOf(facts, path, &held, error)) return static_cast<int>(failed);
        if (!held.visible) continue;
        pugi::xml_node mailbox = response.append_child("mailbox");
        mailbox.append_attribute("appId") = row[0].asInt64();
        mailbox.append_attribute("clientId") = row[1].asInt64();
        mailbox.append_attribute("clientName") = row[2].asText().c_str();
        mailbox.append_attribute("subclientName") = row[3].asText().c_str();
    }
    call.result.push_back({DbValue(savedXml(answer, pugi::format_raw | pugi::format_no_declaration))});
    return 0;
}

// A file of the folder that may be a deployment database: NAME.db, the name
// of letters, digits, '_', '-' and '.', not starting with a point.
bool databaseFileName(const std::string& file, std::string* name) {
    if (file.size() < 4 || file.size() > 259 || file.compare(file.size() - 3, 3, ".db") != 0 || file[0] == '.')
        return false;
    for (char c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    *name = file.substr(0, file.size() - 3);
    return true;
}

// The deployment number and alias of a database that holds an MMHost table
// and whose client 2 has a release above 13; false for any other file.
bool deploymentOf(const std::string& path, long long* number, std::string* alias) {
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        const char* sql =
            "SELECT H.number, H.aliasName FROM APP_Halvorn H, APP_Client C "
            "WHERE EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'MMHost' COLLATE NOCASE) "
            "AND H.id = 2 AND C.id = 2 AND C.releaseId > 13";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            *number = sqlite3_column_int64(statement, 0);
            const unsigned char* text = sqlite3_column_text(statement, 1);
            *alias = text ? reinterpret_cast<const char*>(text) : "";
            found = true;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return found;
}

// ?1 a linked server, empty for the local database server, whose databases
// are the files of the folder that the global parameter "Halvorn Database
// Folder" names. The server name never reaches a path or SQL text.
int halvornDbList(ProcedureCall& call, std::string* error) {
    const std::vector<DbValue>& args = call.args();
    if (args.size() != 1) return *error = "GetHalvornDbList takes a linked server name", -1;
    if (!args[0].asText().empty())
        return *error = "GetHalvornDbList: no linked server is defined on this database server", -1;
    std::vector<DbRow> setting;
    int status =
        call.query("SELECT value FROM QZGlobalParam WHERE name = 'Halvorn Database Folder' ORDER BY id DESC LIMIT 1",
                   {}, &setting);
    if (status != 0) return *error = call.error(), status;
    std::string folder = setting.empty() ? std::string() : setting.front().front().asText();
    if (folder.empty())
        return *error = "GetHalvornDbList: the global parameter \"Halvorn Database Folder\" is not set", -1;
    DIR* directory = opendir(folder.c_str());
    if (!directory) return *error = "GetHalvornDbList: the database folder cannot be listed", -1;
    std::vector<std::string> files;
    while (dirent* entry = readdir(directory)) files.emplace_back(entry->d_name);
    closedir(directory);
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        std::string name, alias;
        long long number = 0;
        struct stat info;
        std::string path = folder + "/" + file;
        if (!databaseFileName(file, &name) || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (deploymentOf(path, &number, &alias))
            call.result.push_back({DbValue(number), DbValue(alias), DbValue(name)});
    }
    return 0;
}

ServerProcedureRegistration mailboxAppIds("GetMailboxAppIdsForAddin", mailboxAppIdsForAddin);
ServerProcedureRegistration dbList("GetHalvornDbList", halvornDbList);

}  // namespace
