// The association of a workstation policy with a replication set.

#include "msg/EVGui.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/XmlText.h"
#include "platform/serverdb/CurrentPropertyRows.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

constexpr const char* kProcedure = "AppAssocWBAPolicy";
// The server's code for a document it cannot read.
constexpr int kNotADocument = 9400;
constexpr long long kNumberProperty = 7;
constexpr long long kDefaultSubclient = 8, kDeletedSubclient = 4;

// The answer: a generic response with the outcome of the association.
int answer(ProcedureCall& call, long code, const std::string& text, std::string* error) {
    EVGui::GenericResp response;
    setGenericResponse(response, code, text.empty() ? nullptr : &text);
    return call.answerXml(response, kProcedure, error);
}

}  // namespace

// ?1 the workstation document <EVGui_SyncWorkstationWithRepset policyId
// repSetId clientId appTypeId/>, ?2 the calling user, ?3 the locale. The
// policy becomes the replication set's workstation policy. A set that is not
// one of the named client's and agent's sets (0: any) is answered with
// error code 1 in the document and changes nothing; a document that cannot
// be read fails the call.
ServerProcedureRegistration associateWorkstationPolicy(kProcedure, [](ProcedureCall& call, std::string* error) {
    pugi::xml_document document;
    const std::string text = call.args().at(0).asText();
    if (!loadedXml(document, text) || !document.document_element()) {
        *error = std::string(kProcedure) + ": the request is not a workstation document";
        return kNotADocument;
    }
    const pugi::xml_node request = document.document_element();
    const long long setId = request.attribute("repSetId").as_llong();
    std::vector<DbRow> sets;
    if (int rc = call.query(
            "SELECT 1 FROM APP_Application WHERE backupSet = ?1 AND subclientStatus & ?2 <> 0 AND "
            "subclientStatus & ?3 = 0 AND (?4 = 0 OR clientId = ?4) AND (?5 = 0 OR appTypeId = ?5)",
            {DbValue(setId), DbValue(kDefaultSubclient), DbValue(kDeletedSubclient),
             DbValue(request.attribute("clientId").as_llong()), DbValue(request.attribute("appTypeId").as_llong())},
            &sets)) {
        *error = call.error();
        return rc;
    }
    if (sets.empty())
        return answer(call, 1, "Replication set [" + std::to_string(setId) + "] is not a set of the client.", error);
    if (int rc = setCurrentProperty(call, "APP_BackupSetProp", DbValue(setId), "Workstation Backup Policy",
                                    DbValue(kNumberProperty),
                                    DbValue(std::to_string(request.attribute("policyId").as_ullong())))) {
        *error = call.error();
        return rc;
    }
    return answer(call, 0, {}, error);
});
