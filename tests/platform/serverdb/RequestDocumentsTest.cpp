// The bodies that read a request's document with pugixml refuse one that
// holds a character XML 1.0 does not allow, as bytes or by reference (a
// control character, `&#0;`, a surrogate, U+FFFF, a number past Unicode
// however long, a byte that is not UTF-8), as they refuse a text that does
// not parse: the same status, text and rows, no row changed.

#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/serverdb/ServerProcedures.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace request_documents_test {

constexpr const char* kValue = "@@";  // where a case's document takes the value

// A run's status, text and rows, one line each.
std::string outcomeOf(const std::string& procedure, const std::vector<DbValue>& args) {
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    if (!connection) return "no connection: " + error;
    std::unique_ptr<DbResult> result;
    const int status = ServerProcedures::run(*connection, procedure, args, &result, &error);
    std::string outcome = std::to_string(status) + " " + error + "\n";
    if (status != 0 || !result) return outcome;
    while (result->next() == 0) {
        for (int c = 0; c < result->columnCount(); ++c)
            outcome += (c ? "|" : "") + (result->isNull(c) ? std::string("NULL") : result->valueAt(c).asText());
        outcome += "\n";
    }
    return outcome;
}

struct Body {
    const char* procedure;
    std::vector<DbValue> args;  // the document's in place of kValue
    std::string document;       // kValue where a value goes
    const char* setup;          // rows the body needs to read its document, or null
};

class RequestDocuments : public ServerDbTest {
protected:
    static std::string run(const Body& body, const std::string& document) {
        std::vector<DbValue> args = body.args;
        for (DbValue& arg : args)
            if (arg.text() && *arg.text() == kValue) arg = DbValue(document);
        return outcomeOf(body.procedure, args);
    }
    static std::string filled(const Body& body, const std::string& value) {
        std::string document = body.document;
        document.replace(document.find(kValue), 2, value);
        return document;
    }
};

TEST_F(RequestDocuments, ACharacterXmlCannotHoldIsRefusedAsATextThatDoesNotParse) {
    const std::vector<Body> bodies = {
        {"HJMMergeOstrandClient",
         {kValue, 3},
         "<OstrandClientData><APP_Client><row GUID=\"c@@\" name=\"n\"/></APP_Client><APP_Halvorn><row "
         "oqGUID=\"h1\"/></APP_Halvorn></OstrandClientData>",
         nullptr},
        {"HJMMergeRemoteClients", {kValue, 0}, "<RemoteClients oqGUID=\"g@@\"/>", nullptr},
        {"AppAssocWBAPolicy",
         {kValue, 1, 0},
         "<EVGui_SyncWorkstationWithRepset policyId=\"3\" repSetId=\"71\" clientId=\"0\" appTypeId=\"0\" n=\"@@\"/>",
         nullptr},
        {"MHJ_SaveRedirectsForRouterOQ",
         {kValue, "router-1", 0, 1, "admin", "t"},
         "<Redirects><rule to=\"@@\"/></Redirects>",
         nullptr},
        {"HJMSetAnswersXML",
         {kValue},
         "<HJMAnswers halvorn=\"h@@\"><mediaServer source=\"s\" clientId=\"1\"/></HJMAnswers>",
         nullptr},
        {"AppGetSiteSubClientAssociation", {kValue}, "<R clientId=\"5\" n=\"@@\"/>", nullptr},
        {"APPSCGV2GenerateQuery", {kValue}, "<App_SCGRule n=\"@@\"/>", nullptr},
        {"AppCloudAppConfigPolicyAssocSetInfo",
         {kValue},
         "<R><association><subClientEntity subclientId=\"7\" n=\"@@\"/></association></R>",
         nullptr},
        {"AppCloudAppConfigPolicyAssocUpdateInfo",
         {kValue},
         "<R><association><subClientEntity subclientId=\"7\" n=\"@@\"/></association></R>",
         nullptr},
        {"AppCloudAppUserDetailsSetInfoV1",
         {kValue},
         "<R><association><subClientEntity subclientId=\"7\" n=\"@@\"/></association></R>",
         nullptr},
        {"CGUpdateProp",
         {1, 2, 3, kValue},
         "<App_Associations><entities clientGroupId=\"1\" n=\"@@\"/></App_Associations>",
         nullptr},
        {"AppSetClientGroupGlobalFilters",
         {kValue, 1, 0, 1, 0, 0, 0},
         "<App_GlobalFilters><filter path=\"@@\"/></App_GlobalFilters>",
         "INSERT INTO APP_ClientGroup (id, name) VALUES (1, 'group')"},
        {"JMCheckUserJobVisibilityV2",
         {0, 900, kValue},
         "<Users><User Id=\"1\" n=\"@@\"/></Users>",
         "INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (900, 2, 0)"},
        {"EntityIdToNameConverter",
         {kValue},
         "<App_Entities><client clientId=\"2\" n=\"@@\"/></App_Entities>",
         nullptr},
        {"GetMailboxAppIdsForAddin", {kValue, 1}, "<EVGui_GetMailboxAddInContextReq mailboxAddress=\"a@@\"/>", nullptr},
        {"MM_SMCreateSnapToSnapRelation",
         {kValue},
         "<relationship sourceFiler=\"f@@\" destinationFiler=\"g\" sourcePath=\"/a\" destinationPath=\"/b\"/>",
         nullptr},
        {"HJMMergeSetMediaTypeXML", {kValue}, "<M><MediaType source=\"s@@\" target=\"t\"/></M>", nullptr},
        {"HJMGetOQTreeXML", {kValue}, "<EVGui_getHJMHalvornInfoReq text=\"@@\"/>", nullptr},
        {"AppSetFirewallTopology", {kValue}, "<App_FirewallTopology topologyName=\"t@@\"/>", nullptr},
        {"AppUpdateFirewallTopology",
         {kValue},
         "<App_FirewallTopology topologyId=\"1\" topologyName=\"t@@\"/>",
         nullptr},
        {"AppCheckIfClientOrArrayExists",
         {kValue},
         "<AppCheckIfNASClientOrArrayExists><ArrayClientDetails><ArrayId>a@@</ArrayId></ArrayClientDetails>"
         "</AppCheckIfNASClientOrArrayExists>",
         nullptr},
        {"LMGetPoliciesToProcess", {kValue}, "<LM type=\"1\" n=\"@@\"/>", nullptr},
        {"SetPatchUAContentConfig",
         {1, kValue, 5},
         "<PatchUAContentConfigs><config clientId=\"5\" n=\"@@\"/></PatchUAContentConfigs>",
         nullptr},
        {"SMUpdateControlHostUniqueId",
         {kValue},
         "<SMUpdateControlHostUniqueId><ControlHostDetails><ControlHostId>1</ControlHostId><UniqueIdentifier>u@@"
         "</UniqueIdentifier></ControlHostDetails></SMUpdateControlHostUniqueId>",
         nullptr},
        {"MM_SMGetLastSuccessfulAccessNodeForArray",
         {kValue},
         "<MM_SMGetLastSuccessfulAccessNodeForArrayReq><ArrayNum>1</ArrayNum><n>@@</n>"
         "</MM_SMGetLastSuccessfulAccessNodeForArrayReq>",
         nullptr},
        {"APPGetJOVProperties", {kValue}, "<R clientId=\"2\" appTypeId=\"33\" n=\"@@\"/>", nullptr},
        {"APPGetSubclientProperties", {kValue, 0, 0, 0}, "<R subclientId=\"7\" n=\"@@\"/>", nullptr},
        {"APPSetSubclientProperties",
         {kValue},
         "<SubclientProperties subclientId=\"7\"><Property name=\"p\" type=\"1\" value=\"@@\"/></SubclientProperties>",
         nullptr},
        {"AppAddMissingUserEntities", {1, 0, kValue}, "<S><entry userType=\"2\" n=\"@@\"/></S>", nullptr},
        {"AppSharingSetUserConfig",
         {kValue, 1, 0},
         "<entry userType=\"1\" providerId=\"1\"><user name=\"D\\u@@\"/></entry>",
         nullptr},
        {"DbXMLStoragePolicySummary", {kValue, 0}, "<R storagePolicyId=\"1\" n=\"@@\"/>", nullptr},
    };
    const char* const values[] = {"\x01",     "\x1F",       "&#1;",          "&#x1B;", "&#0;",         "&#xD800;",
                                  "&#xFFFF;", "&#x110000;", "&#4294967393;", "\xC3(",  "\xEF\xBF\xBE", "\xED\xA0\x80"};
    for (const Body& body : bodies) {
        SCOPED_TRACE(body.procedure);
        if (body.setup) sql(body.setup);
        const std::string unread = run(body, "<unread");
        for (const char* value : values) {
            SCOPED_TRACE(value);
            std::string refused;
            const RowChanges changes = changesBy([&] { refused = run(body, filled(body, value)); });
            EXPECT_EQ(refused, unread);
            EXPECT_TRUE(changes.empty()) << changes.describe();
        }
        // The document with a plain value is read past: the cases reach the body's reading.
        EXPECT_NE(run(body, filled(body, "x")), unread);
    }
}

}  // namespace request_documents_test
