// Native bodies of the policy associations of cloud-application subclients
// (APP_CloudAppPolicyAssoc). Each takes the request's XML; its element
// "association" names the subclient in "subClientEntity" (subclientId), which
// must be a live subclient. The set and the update store the association
// element as it came, the first-version set stores it as the subclient's user
// details; password values (an attribute with its "_enc" sibling) are stored
// in stored form only. They answer a Jov::GenericResp of code 0; the get
// answers a Jov_GetCloudAppAssociationsResp with what is stored.

#include "msg/Jov.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/XmlText.h"
#include "platform/password/KZPassword.h"
#include "platform/serverdb/ServerProcedures.h"

#include <openssl/crypto.h>
#include <pugixml.hpp>

#include <cstring>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The server's text for a document it cannot read.
constexpr int kNotADocument = 9400;
constexpr long long kDeletedSubclient = 4;
constexpr const char* kEncodingSuffix = "_enc";

enum class Column { Association, UserDetails };

int failed(std::string* error, const std::string& text, int code = -1) {
    *error = text;
    return code;
}

std::string textOf(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// Every password value below `node` in stored form; false when one cannot be sealed.
bool sealPasswords(pugi::xml_node node) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string name = attribute.name();
        if (name.size() > std::strlen(kEncodingSuffix) &&
            name.compare(name.size() - std::strlen(kEncodingSuffix), std::string::npos, kEncodingSuffix) == 0)
            continue;
        if (!node.attribute((name + kEncodingSuffix).c_str())) continue;
        const char* value = attribute.value();
        if (*value == '\0' || KZPassword::isStoredForm(value)) continue;
        std::vector<char> sealed(std::strlen(value) * 2 + 256);
        unsigned long capacity = sealed.size();
        const bool done = KZPassword().encrypt(value, sealed.data(), &capacity) != 0;
        if (done) attribute.set_value(std::string(sealed.data(), capacity).c_str());
        OPENSSL_cleanse(sealed.data(), sealed.size());
        if (!done) return false;
    }
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element && !sealPasswords(child)) return false;
    return true;
}

// The association element of the request and its live subclient.
int associationOf(ProcedureCall& call, const char* procedure, pugi::xml_document& request, pugi::xml_node& association,
                  long long& subclientId, std::string* error) {
    if (call.args().size() != 1) return failed(error, std::string(procedure) + " takes one argument");
    const pugi::xml_node root =
        loadedXml(request, call.args()[0].asText()) ? request.document_element() : pugi::xml_node();
    if (!root) return failed(error, "XML parsing: the text is no element", kNotADocument);
    association = root.child("association");
    subclientId = association.child("subClientEntity").attribute("subclientId").as_llong();
    if (subclientId <= 0) return failed(error, std::string(procedure) + ": the request names no subclient");
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT 1 FROM APP_Application WHERE id = ?1 AND (subclientStatus & ?2) = 0",
                            {subclientId, kDeletedSubclient}, &rows))
        return failed(error, call.error(), rc);
    if (rows.empty())
        return failed(error,
                      std::string(procedure) + ": the subclient " + std::to_string(subclientId) + " does not exist");
    return 0;
}

int store(ProcedureCall& call, const char* procedure, Column column, std::string* error) {
    pugi::xml_document request;
    pugi::xml_node association;
    long long subclientId = 0;
    if (int rc = associationOf(call, procedure, request, association, subclientId, error)) return rc;
    if (!sealPasswords(association))
        return failed(error, std::string(procedure) + ": a password cannot be put in stored form");
    const std::string sql =
        column == Column::Association
            ? "INSERT INTO APP_CloudAppPolicyAssoc (subclientId, association, modified) VALUES (?1, ?2, ?3) "
              "ON CONFLICT (subclientId) DO UPDATE SET association = excluded.association, modified = excluded.modified"
            : "INSERT INTO APP_CloudAppPolicyAssoc (subclientId, userDetails, modified) VALUES (?1, ?2, ?3) "
              "ON CONFLICT (subclientId) DO UPDATE SET userDetails = excluded.userDetails, modified = "
              "excluded.modified";
    std::string stored = textOf(association);
    const int rc = call.execute(sql, {subclientId, stored, static_cast<long long>(std::time(nullptr))});
    OPENSSL_cleanse(stored.data(), stored.size());
    if (rc) return failed(error, call.error(), rc);
    call.result.push_back({DbValue(encodeGenericResponse(Jov::GenericResp(), 0, "", false))});
    return 0;
}

// Appends the stored record `text` to `list` under the element name `name`.
void appendStored(pugi::xml_node list, const std::string& text, const char* name) {
    if (text.empty()) return;
    pugi::xml_document stored;
    if (!stored.load_string(text.c_str())) return;
    list.append_copy(stored.document_element()).set_name(name);
}

int get(ProcedureCall& call, std::string* error) {
    constexpr const char* kProcedure = "AppCloudAppConfigPolicyAssocGetInfo";
    pugi::xml_document request;
    pugi::xml_node association;
    long long subclientId = 0;
    if (int rc = associationOf(call, kProcedure, request, association, subclientId, error)) return rc;
    std::vector<DbRow> rows;
    if (int rc = call.query("SELECT association, userDetails FROM APP_CloudAppPolicyAssoc WHERE subclientId = ?1",
                            {subclientId}, &rows))
        return failed(error, call.error(), rc);
    pugi::xml_document answer;
    pugi::xml_node root = answer.append_child("Jov_GetCloudAppAssociationsResp");
    if (!rows.empty()) {
        appendStored(root, rows[0][0].asText(), "associations");
        appendStored(root, rows[0][1].asText(), "userDetails");
    }
    call.result.push_back({DbValue(printedXml(root, pugi::format_raw))});
    return 0;
}

ServerProcedureRegistration setRegistration("AppCloudAppConfigPolicyAssocSetInfo", [](ProcedureCall& call,
                                                                                      std::string* error) {
    return store(call, "AppCloudAppConfigPolicyAssocSetInfo", Column::Association, error);
});
ServerProcedureRegistration updateRegistration("AppCloudAppConfigPolicyAssocUpdateInfo", [](ProcedureCall& call,
                                                                                            std::string* error) {
    return store(call, "AppCloudAppConfigPolicyAssocUpdateInfo", Column::Association, error);
});
ServerProcedureRegistration userDetailsRegistration("AppCloudAppUserDetailsSetInfoV1", [](ProcedureCall& call,
                                                                                          std::string* error) {
    return store(call, "AppCloudAppUserDetailsSetInfoV1", Column::UserDetails, error);
});
ServerProcedureRegistration getRegistration("AppCloudAppConfigPolicyAssocGetInfo", get);

}  // namespace
