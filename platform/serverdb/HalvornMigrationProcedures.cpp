// Native body of HJMCaptureOstrandClient: the client row of a central server
// with its Halvorn row and platform rows (platform type 2 left out) as one
// OstrandClientData document; for client 0 (a Halvorn registered offline)
// the client and Halvorn rows are made up from the offline GUID and name.
// One row back: code, text, document (only on success). The document holds
// the client password and the Halvorn's user password in stored form: it is
// never logged.

#include "platform/base/Utf8Cut.h"
#include "platform/msg/XmlText.h"
#include "platform/serverdb/OstrandClientTables.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <cctype>
#include <ctime>
#include <string>
#include <vector>

namespace {

// What the database answers for a text that is not a GUID.
constexpr int kGuidConversionError = 8169;
const char kGuidConversionText[] = "Conversion failed when converting from a character string to uniqueidentifier.";
const char kOfflinePasswordSetting[] = "OfflineHalvornClientPassword";

// The inputs' declared widths, in characters.
constexpr size_t kGuidWidth = 50;
constexpr size_t kOfflineNameWidth = 1024;

struct Capture {
    int code = -1;
    std::string text = "General Error";
    std::string document;
    bool done = false;
};

// The 36-character upper-case form of a GUID text (braces allowed), or "".
std::string guidForm(const std::string& text) {
    std::string body = text;
    if (body.size() == 38 && body.front() == '{' && body.back() == '}') body = body.substr(1, 36);
    if (body.size() != 36) return "";
    for (size_t i = 0; i < body.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? body[i] != '-' : !std::isxdigit(static_cast<unsigned char>(body[i]))) return "";
        body[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(body[i])));
    }
    return body;
}

// Text as an attribute value: characters that XML cannot carry are left out.
std::string normalizedForXml(const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += static_cast<char>(c);
    return out;
}

int readCopy(ProcedureCall& call, const OstrandClientTable& table, const DbValue& key, std::vector<DbRow>* rows) {
    std::string columns;
    for (const char* column : table.columns) columns += std::string(columns.empty() ? "" : ", ") + "\"" + column + "\"";
    return call.query("SELECT " + columns + " FROM " + table.name + " WHERE " + table.where, {key}, rows);
}

void addCopy(pugi::xml_node root, const OstrandClientTable& table, const std::vector<DbRow>& rows) {
    if (rows.empty()) return;
    pugi::xml_node element = root.append_child(table.name);
    for (const DbRow& row : rows) {
        pugi::xml_node node = element.append_child("row");
        for (size_t i = 0; i < table.columns.size(); ++i) {
            if (row[i].isNull()) continue;
            std::string value = row[i].asText();
            if (row[i].kind() == DbValue::Text) value = normalizedForXml(value);
            node.append_attribute(table.columns[i]) = value.c_str();
        }
    }
}

int capture(ProcedureCall& call, Capture* out) {
    const std::vector<DbValue>& a = call.args();
    const long long clientId = a[0].asInt64(), targetRelease = a[3].asInt64();
    const std::string newName = a[1].asText(), newHost = a[2].asText();
    std::vector<DbRow> clients, halvorns, platforms, found;
    if (int status = readCopy(call, kOstrandClient, clientId, &clients)) return status;
    if (clientId != 0 && clients.empty()) {
        out->text = "No Client exists with id = " + std::to_string(clientId) + " in App_Client";
        return 0;
    }
    if (clientId != 0) {
        long long origin = clients[0][20].asInt64();
        if (int status = readCopy(call, kOstrandHalvorn, origin > 0 ? origin : 2, &halvorns)) return status;
    }
    if (int status = readCopy(call, kOstrandPlatform, clientId, &platforms)) return status;
    if (clientId == 0) {
        const std::string guid = guidForm(std::string(utf8Prefix(a[4].asText(), kGuidWidth)));
        if (guid.empty()) {
            out->code = kGuidConversionError;
            out->text = kGuidConversionText;
            return 0;
        }
        const std::string name(utf8Prefix(a[5].asText(), kOfflineNameWidth));
        if (int status = call.query("SELECT value FROM QZGlobalParam WHERE name = ?1 ORDER BY id LIMIT 1",
                                    {kOfflinePasswordSetting}, &found))
            return status;
        if (found.empty() || found[0][0].asText().empty()) {
            out->text = std::string("The client password of Halvorns registered offline (") + kOfflinePasswordSetting +
                        ") is not set";
            return 0;
        }
        const long long now = static_cast<long long>(std::time(nullptr));
        clients.push_back({2,  name, 210, name, found[0][0], 0,  now, 0, 0, name, "Offline registered Halvorn",
                           "", 0,    0,   0,    0,           16, 0,   0, 0, 2,    guid,
                           0,  name});
        halvorns.push_back({2, -1, 2, 1, name, 0, 0, "", "", "", "", "", now, 0, "", "", guid, 1});
    }
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("OstrandClientData");
    addCopy(root, kOstrandClient, clients);
    addCopy(root, kOstrandHalvorn, halvorns);
    addCopy(root, kOstrandPlatform, platforms);
    if (pugi::xml_node first = root.child("APP_Client").child("row")) {
        if (!newName.empty()) first.attribute("name") = newName.c_str();
        if (!newHost.empty()) first.attribute("net_hostname") = newHost.c_str();
        if (targetRelease != -1) first.attribute("releaseId") = targetRelease;
    }
    out->code = 0;
    out->text = "No Error";
    out->document = savedXml(document, pugi::format_raw | pugi::format_no_declaration);
    out->done = true;
    return 0;
}

int captureOstrandClient(ProcedureCall& call, std::string* error) {
    if (call.args().size() != 6) {
        *error = "HJMCaptureOstrandClient takes a client, two names, a release, a GUID and a name";
        return -1;
    }
    Capture result;
    if (int status = capture(call, &result)) return status;
    call.result.push_back(
        {DbValue(result.code), DbValue(result.text), result.done ? DbValue(result.document) : DbValue()});
    return 0;
}

ServerProcedureRegistration registration("HJMCaptureOstrandClient", captureOstrandClient);

}  // namespace
