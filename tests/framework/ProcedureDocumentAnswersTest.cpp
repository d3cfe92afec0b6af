// The lists answered from a procedure's one document, as texts: each answer
// on a small world whose names need escapes and span more than ASCII, byte
// for byte.

#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace procedure_document_answers_test {

class ProcedureDocumentAnswers : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        sql("INSERT INTO APP_JobCtrlFilter (id, name, userId) VALUES (3, 'nightly & \"full\"', 1), "
            "(5, '<failed> é', 1)");
        sql("INSERT INTO simInstallPackages (id, name, platform, additional, installCommand, postInstallCommand) "
            "VALUES (7, 'Windows & <x>', 0, 0, '', ''), (1500, 'Unix \"pkg\"', 0, 0, '', ''), "
            "(9, 'elsewhere', 1, 0, '', '')");
        sql("INSERT OR REPLACE INTO APP_Client (id, name, net_hostname, displayName) VALUES "
            "(1, 'alpha & co', 'alpha.lan', 'Alpha'), (2, 'béta', 'beta.lan', '<b>')");
        sql("INSERT INTO APP_ActivityControl (clientGroupId, clientId, appTypeId, instanceId, backupSetId, "
            "subClientId, activityType, enabled) VALUES (0, 0, 0, 0, 0, 0, 128, 1), (0, 1, 0, 0, 0, 0, 2, 1), "
            "(0, 1, 0, 0, 0, 0, 4, 0), (0, 2, 33, 0, 0, 0, 2, 0)");
        sql("INSERT OR REPLACE INTO APP_jOVType (type, name) VALUES (33, 'File & System')");
        sql("INSERT OR REPLACE INTO APP_InstanceName (id, name) VALUES (1, 'default')");
        sql("INSERT OR REPLACE INTO APP_BackupSetName (id, name) VALUES (1, 'set <1>')");
        sql("INSERT INTO archGroup (id, name) VALUES (1, 'Gold & Co'), (2, 'Silver \"2\"')");
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, dataArchGrpID, "
            "logArchGrpID) VALUES (11, 1, 33, 1, 1, 'default', 1, 2), (12, 2, 33, 1, 1, 'sub \"q\" é', 2, 0)");
        sql("INSERT INTO IdxPseudoClient (clientId, cloudType, cloudId) VALUES (100, 1, 9)");
        sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, created, "
            "modified) VALUES (2, 9, 1008, 2, 1, 1, 0), (2, 9, 1008, 2, 2, 1, 0)");
        sql("INSERT INTO IdxServer (clientId, portNo, url, isWebserver, isEnabled) VALUES "
            "(1, '20000', 'http://alpha/solr?a=1&b=2', 'true', 1), (2, '', '', '', 0)");
        envelope.console(1);
    }

    Envelope envelope;
};

std::string text(const FkMessageBase& request) {
    std::string xml;
    request.serialize(xml);
    return xml;
}

struct Case {
    const char* handler;
    std::string request;
    std::string answer;
};

void expectAnswers(const std::vector<Case>& cases, Envelope& envelope) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        const XmlAnswer answer = callXmlText(c.handler, c.request, envelope);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml, c.answer);
    }
}

// The subclients' storage policies: the list around the entries of each client.
const std::string kPolicies = "<?xml version='1.1' encoding='utf-8' ?><EVGui_GetSubclientAndStoragePolicyListResp>";
const std::string kAlphasPolicies =
    "<associations clientName=\"alpha &amp; co\" appName=\"File &amp; System\" instanceName=\"default\" "
    "backupsetName=\"set &lt;1&gt;\" subclientName=\"default\" storagePolicyName=\"Gold &amp; Co\" copyType=\"data\" "
    "clientId=\"1\" appTypeId=\"33\" instanceId=\"1\" backupsetId=\"1\" subclientId=\"11\" storagePolicyId=\"1\" "
    "/><associations clientName=\"alpha &amp; co\" appName=\"File &amp; System\" instanceName=\"default\" "
    "backupsetName=\"set &lt;1&gt;\" subclientName=\"default\" storagePolicyName=\"Silver &quot;2&quot;\" "
    "copyType=\"log\" clientId=\"1\" appTypeId=\"33\" instanceId=\"1\" backupsetId=\"1\" subclientId=\"11\" "
    "storagePolicyId=\"2\" />";
const std::string kBetasPolicies =
    "<associations clientName=\"b\xC3\xA9ta\" appName=\"File &amp; System\" instanceName=\"default\" "
    "backupsetName=\"set &lt;1&gt;\" subclientName=\"sub &quot;q&quot; \xC3\xA9\" storagePolicyName=\"Silver "
    "&quot;2&quot;\" copyType=\"data\" clientId=\"2\" appTypeId=\"33\" instanceId=\"1\" backupsetId=\"1\" "
    "subclientId=\"12\" storagePolicyId=\"2\" /><associations clientName=\"b\xC3\xA9ta\" appName=\"File &amp; System\" "
    "instanceName=\"default\" backupsetName=\"set &lt;1&gt;\" subclientName=\"sub &quot;q&quot; \xC3\xA9\" "
    "storagePolicyName=\"\" copyType=\"log\" clientId=\"2\" appTypeId=\"33\" instanceId=\"1\" backupsetId=\"1\" "
    "subclientId=\"12\" storagePolicyId=\"0\" />";
const std::string kPoliciesEnd = "</EVGui_GetSubclientAndStoragePolicyListResp>";

TEST_F(ProcedureDocumentAnswers, EachListAnswersItsTextAsItWas) {
    TMMsg::RegisterSubsystem();
    TMMsg::InstallPackageListReq packages;
    packages.setint64(TMMsg::InstallPackageListReqFields::platform, 0);
    TMMsg::InstallPackageListReq folders = packages;
    folders.setint64(TMMsg::InstallPackageListReqFields::subFolders, 1);
    EVGui::GetSubclientAndStoragePolicyListReq named;
    KzEntities::ClientEntity beta;
    beta.setstring(KzEntities::ClientEntityFields::clientName, "béta");
    named.setlistobject(EVGui::GetSubclientAndStoragePolicyListReqFields::clients,
                        std::vector<KzEntities::ClientEntity>{beta});
    expectAnswers(
        {
            {"getAllJCFilterData", text(Api::GetJobControllerFilterDataRequest()),
             "<?xml version='1.0' encoding='UTF-8'?><Api_GetJobControllerFilterDataResponse><filters id=\"3\" "
             "name=\"nightly &amp; &quot;full&quot;\" /><filters id=\"5\" name=\"&lt;failed&gt; \xC3\xA9\" "
             "/><operationTypes id=\"5\" name=\"Application Command Line Restore\" /><operationTypes id=\"4\" "
             "name=\"Archiver\" /><operationTypes id=\"18\" name=\"Auxiliary Copy\" /><operationTypes id=\"4\" "
             "name=\"Backup\" /><operationTypes id=\"4\" name=\"Compliance Archive\" /><operationTypes id=\"36\" "
             "name=\"Copy Software\" /><operationTypes id=\"14\" name=\"Data Aging\" /><operationTypes id=\"35\" "
             "name=\"Install Software\" /><operationTypes id=\"41\" name=\"Media Refresh\" /><operationTypes id=\"63\" "
             "name=\"Move Mount Path\" /><operationTypes id=\"29\" name=\"Persistent Recovery\" /><operationTypes "
             "id=\"54\" name=\"Power Recovery\" /><operationTypes id=\"54\" name=\"Power Retrieve\" /><operationTypes "
             "id=\"35\" name=\"ReInstall Client\" /><operationTypes id=\"5\" name=\"Recovery\" /><operationTypes "
             "id=\"35\" name=\"Remove Updates\" /><operationTypes id=\"5\" name=\"Restore\" /><operationTypes id=\"5\" "
             "name=\"Retrieve\" /><operationTypes id=\"4\" name=\"Silo Archive\" /><operationTypes id=\"5\" "
             "name=\"Silo Retrieval\" /><operationTypes id=\"5\" name=\"Sync Restore\" /><operationTypes id=\"35\" "
             "name=\"Upgrade Software\" /><operationTypes id=\"41\" name=\"Validate Mountpath.\" "
             "/></Api_GetJobControllerFilterDataResponse>"},
            {"onMsgGetPackageInfoReq", text(packages),
             "<?xml version='1.0' encoding='UTF-8'?><TMMsg_InstallPackageListResp missingAdditional=\"\" "
             "present=\"0\"><packages id=\"7\" name=\"Windows &amp; &lt;x&gt;\" /><packages id=\"1500\" name=\"Unix "
             "&quot;pkg&quot;\" /></TMMsg_InstallPackageListResp>"},
            {"onMsgGetPackageInfoReq", text(folders),
             "<?xml version='1.0' encoding='UTF-8'?><TMMsg_InstallPackageListResp missingAdditional=\"\"><packages "
             "id=\"7\" name=\"Windows &amp; &lt;x&gt;\" subFolder=\"Packages/Windows\" /><packages id=\"1500\" "
             "name=\"Unix &quot;pkg&quot;\" subFolder=\"Packages/Unix\" /></TMMsg_InstallPackageListResp>"},
            {"onMsgGetActivityControlAdvancedList", "<App_ActivityControlAdvancedReq/>",
             "<?xml version='1.0' encoding='utf-8' ?><App_ActivityControlAdvancedListResp><entities><entity "
             "halvornId=\"2\" /><options activityType=\"128\" enabled=\"1\" /></entities><entities><entity "
             "halvornId=\"2\" clientId=\"1\" /><options activityType=\"2\" enabled=\"1\" /><options activityType=\"4\" "
             "enabled=\"0\" /></entities><entities><entity halvornId=\"2\" appTypeId=\"33\" clientId=\"2\" /><options "
             "activityType=\"2\" enabled=\"0\" /></entities></App_ActivityControlAdvancedListResp>"},
            {"getIndexServerList", text(App::IndexServerListReq()),
             "<?xml version='1.0' encoding='UTF-8'?><App_IndexServerListResp><servers><client clientId=\"1\" "
             "clientName=\"alpha &amp; co\" hostName=\"alpha.lan\" displayName=\"Alpha\" /><properties "
             "name=\"ISENABLED\" value=\"true\" /><properties name=\"JVMMAXMEMORY\" value=\"\" /><properties "
             "name=\"PORTNO\" value=\"20000\" /><properties name=\"URL\" value=\"http://alpha/solr?a=1&amp;b=2\" "
             "/><properties name=\"WEBSERVER\" value=\"true\" /></servers><servers><client clientId=\"2\" "
             "clientName=\"b\xC3\xA9ta\" hostName=\"beta.lan\" displayName=\"&lt;b&gt;\" /><properties "
             "name=\"ISENABLED\" value=\"false\" /><properties name=\"JVMMAXMEMORY\" value=\"\" /><properties "
             "name=\"PORTNO\" value=\"\" /><properties name=\"URL\" value=\"\" /><properties name=\"WEBSERVER\" "
             "value=\"\" /></servers></App_IndexServerListResp>"},
            {"onMsgGetSubclientAndStoragePolicyList", text(EVGui::GetSubclientAndStoragePolicyListReq()),
             kPolicies + kAlphasPolicies + kBetasPolicies + kPoliciesEnd},
            {"onMsgGetSubclientAndStoragePolicyList", text(named), kPolicies + kBetasPolicies + kPoliciesEnd},
        },
        envelope);
}

TEST_F(ProcedureDocumentAnswers, AnEmptyListAnswersItsTextAsItWas) {
    TMMsg::RegisterSubsystem();
    for (const char* table :
         {"APP_JobCtrlFilter", "simInstallPackages", "APP_ActivityControl", "APP_Application", "IdxServer"})
        sql(std::string("DELETE FROM ") + table);
    TMMsg::InstallPackageListReq packages;
    packages.setint64(TMMsg::InstallPackageListReqFields::platform, 0);
    expectAnswers(
        {
            {"getAllJCFilterData", text(Api::GetJobControllerFilterDataRequest()),
             "<?xml version='1.0' encoding='UTF-8'?><Api_GetJobControllerFilterDataResponse "
             "filters=\"\"><operationTypes id=\"5\" name=\"Application Command Line Restore\" /><operationTypes "
             "id=\"4\" name=\"Archiver\" /><operationTypes id=\"18\" name=\"Auxiliary Copy\" /><operationTypes "
             "id=\"4\" name=\"Backup\" /><operationTypes id=\"4\" name=\"Compliance Archive\" /><operationTypes "
             "id=\"36\" name=\"Copy Software\" /><operationTypes id=\"14\" name=\"Data Aging\" /><operationTypes "
             "id=\"35\" name=\"Install Software\" /><operationTypes id=\"41\" name=\"Media Refresh\" /><operationTypes "
             "id=\"63\" name=\"Move Mount Path\" /><operationTypes id=\"29\" name=\"Persistent Recovery\" "
             "/><operationTypes id=\"54\" name=\"Power Recovery\" /><operationTypes id=\"54\" name=\"Power Retrieve\" "
             "/><operationTypes id=\"35\" name=\"ReInstall Client\" /><operationTypes id=\"5\" name=\"Recovery\" "
             "/><operationTypes id=\"35\" name=\"Remove Updates\" /><operationTypes id=\"5\" name=\"Restore\" "
             "/><operationTypes id=\"5\" name=\"Retrieve\" /><operationTypes id=\"4\" name=\"Silo Archive\" "
             "/><operationTypes id=\"5\" name=\"Silo Retrieval\" /><operationTypes id=\"5\" name=\"Sync Restore\" "
             "/><operationTypes id=\"35\" name=\"Upgrade Software\" /><operationTypes id=\"41\" name=\"Validate "
             "Mountpath.\" /></Api_GetJobControllerFilterDataResponse>"},
            {"onMsgGetPackageInfoReq", text(packages), ""},
            {"onMsgGetActivityControlAdvancedList", "<App_ActivityControlAdvancedReq/>",
             "<?xml version='1.0' encoding='utf-8' ?><App_ActivityControlAdvancedListResp entities=\"\" />"},
            {"getIndexServerList", text(App::IndexServerListReq()),
             "<?xml version='1.0' encoding='UTF-8'?><App_IndexServerListResp servers=\"\" />"},
            {"onMsgGetSubclientAndStoragePolicyList", text(EVGui::GetSubclientAndStoragePolicyListReq()),
             "<?xml version='1.1' encoding='utf-8' ?><EVGui_GetSubclientAndStoragePolicyListResp associations=\"\" />"},
        },
        envelope);
}

}  // namespace procedure_document_answers_test
