#!/usr/bin/env python3
"""Every XML handler of the host's table, sent a request that does not decode, exits 1 as its answer is a failure
(a generic response, a response's generic response or error info, its own code), except those listed here with
the reason; each exception is checked for what it claims.

    exit_codes_test.py HOST
"""
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from host_test import connect

UNDECODABLE = "not xml <"
OTHER_REQUEST = "<Other_Req />"

# They read no request, or read its fields leniently: the same answer, a success, whatever the text says.
SAME_FOR_ANY_TEXT = {
    "getAnalyticsBZList", "getIndexServerGroup", "getIndexServerList", "getIndexServerPoolNodes",
    "getIndexServerRoles", "getPseudoClientList", "onGUIPatchingRequest", "onGetAvailableZookeeperListReq",
    "onGetExchangeVersionsReq", "onGetHACClusterClientListReq", "onGetVMPolicyTokenReq", "onGetWebServerConfigReq",
    "onMsgConfigurationPolicyRequest", "onMsgConfigureDeConfigureClusterGroup", "onMsgDefaultDataPath",
    "onMsgDefaultImportExportPath", "onMsgDeleteSVSMRelationReq", "onMsgDetectSVSMRelationReq",
    "onMsgGetActivityControlAdvancedList", "onMsgGetAllSIDBQuestions", "onMsgGetAppTypes",
    "onMsgGetClientListForNameControl", "onMsgGetClientsForMnemonic", "onMsgGetEnabledVpnRouters",
    "onMsgGetFWProxyClients", "onMsgGetFireWallConfigReq",
    "onMsgGetFireWalledClientGroupList", "onMsgGetFireWalledClientGroupListForFirewalledOQ",
    "onMsgGetHJMMergeMediaList", "onMsgGetHalvornLevelSLAReq", "onMsgGetLoggedInUserInfoReq",
    "onMsgGetNonTopologyFWConfiguredCGList", "onMsgGetOstrandDBList", "onMsgGetROMSSettingsOption",
    "onMsgGetReviewSetList", "onMsgGetSnapShotEngine", "onMsgGetSnapShotVendor", "onMsgGetSnapVendors",
    "onMsgGetSpecificGlobalFilters", "onMsgGetSystemOwnerCapabilities",
    "onMsgGetTOVRAGettingStartedInfo", "onMsgGetTopologyRelevantPropsForAllClientGroups",
    "onMsgHJMProcessQuestionFile", "onMsgHalvornHealthReq", "onMsgSCGFiltersReq",
    # Without --operation the request is none of create, delete and modify: the generic answer.
    "onMsgSetTableFilters",
    # Its answer's outcome is the flag `failed`, no code.
    "onMsgGetHJMQuestions",
}
# They route by the request's message type or class key, or do nothing: a request they cannot route is answered
# with nothing, its text left as it came.
TEXT_STAYS = {
    "HandleHJPMsg", "HandleUMDSMsg", "getAllJCFilterData", "handleAlertMgrMsg", "handleDRPlanSettingsRequest",
    "handleHalvornDRBackupProperties", "handleProxyInfoRequest", "handleQr8ComplianceXmlMsg",
    "handleSurveyConfigurationInfoRequest", "handleUserSharingXmlMsg", "onMsgArrayManagementReq", "onMsgFAST",
    "onMsgGetGetClientProp", "onMsgGetGetClientPropForClient", "onMsgGetGlobalParams", "onMsgGetLogEvevent",
    "onMsgSetGlobalParams", "onSetAgentProperties",
}
# Their error info holds a status, 1 when done and 0 (with the reason) when not (codegen/hostgen/failure_fields.py):
# answered done, they exit 0.
DONE_IS_ONE = {
    "onMsgGetClientListForNameControl": "<EVGui_GetClientForNameControlReq />",
    "onMsgGetSnapShotEngine": "<EVGui_GetSnapShotEngineReq />",
    "onMsgGetSnapShotVendor": "",
    "onMsgGetSnapVendors": "",
}
# Their failure is a text of their own, not a response.
OWN_TEXT = {
    "onMsgSetHJMMergeMedia": "the database's error text: any text but the empty one is a failure to the console",
}


def check(condition, text):
    if not condition:
        raise AssertionError(text)


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, KZ_LOG_PATH=os.path.join(tmp, "log"), KZ_KEY_DIR=os.path.join(tmp, "keys"),
                   KZ_NET_TIMEOUT_SCALE="0.05", KZ_PLATFORM_INFO=os.path.join(tmp, "platform.ini"))
        db = os.path.join(tmp, "halvorn.db")

        def host(*args, stdin=""):
            return subprocess.run([binary] + list(args), input=stdin, env=env, capture_output=True, text=True,
                                  timeout=120)

        check(host("init", "--db", db).returncode == 0, "init")
        check(host("session", "open", "--db", db).stdout.strip() == "1", "session 1 of the administrator")
        listed = host("methods").stdout.splitlines()
        names = sorted(line.split()[-1] for line in listed if line.startswith("xml "))
        excepted = SAME_FOR_ANY_TEXT | TEXT_STAYS | set(OWN_TEXT)
        check(excepted <= set(names), "the exceptions are XML handlers: %s" % sorted(excepted - set(names)))

        def run(name, stdin=UNDECODABLE):
            return host("xml", name, "--db", db, "--session", "1", stdin=stdin)

        with ThreadPoolExecutor(max_workers=4) as pool:
            answers = dict(zip(names, pool.map(run, names)))
            others = dict(zip(sorted(SAME_FOR_ANY_TEXT),
                              pool.map(lambda n: run(n, OTHER_REQUEST), sorted(SAME_FOR_ANY_TEXT))))
        wrong = []
        for name, answer in answers.items():
            if name in SAME_FOR_ANY_TEXT:
                fits = answer.returncode == 0 and answer.stdout == others[name].stdout
            elif name in TEXT_STAYS:
                fits = answer.returncode == 0 and answer.stdout == UNDECODABLE + "\n"
            elif name in OWN_TEXT:
                fits = answer.returncode == 0 and answer.stdout.strip() not in ("", UNDECODABLE)
            else:
                fits = answer.returncode == 1
            if not fits:
                wrong.append("%s: exit %d, %s %s" % (name, answer.returncode, answer.stdout[:300], answer.stderr[:300]))
        check(not wrong, "%d handlers:\n%s" % (len(wrong), "\n".join(wrong)))

        for name, request in sorted(DONE_IS_ONE.items()):
            done = run(name, request)
            check(done.returncode == 0 and 'errorCode="1"' in done.stdout,
                  "%s answered done: %d %s %s" % (name, done.returncode, done.stdout, done.stderr))
        # A name control change that is not done is a failure, its reason on stderr.
        refused = run("onMsgClientNameControl", '<EVGui_ClientNameControlReq halvornId="2" operationType="1" />')
        check(refused.returncode == 1 and 'errorCode="0"' in refused.stdout and "failed with code 0" in refused.stderr,
              "a name control change not done: %d %s %s" % (refused.returncode, refused.stdout, refused.stderr))

        # A request of an operation that does not decode is a failure.
        failed = host("xml", "onMsgSetTableFilters", "--operation", "1", "--db", db, stdin=UNDECODABLE)
        check(failed.returncode == 1 and 'errorCode="587203666"' in failed.stdout and "587203666" in failed.stderr,
              "onMsgSetTableFilters --operation 1: %d %s %s" % (failed.returncode, failed.stdout, failed.stderr))

        # A readiness answer carries its code in the second of its response's failure fields, after the
        # summaries; the stored result's text comes back unescaped.
        with connect(db) as write:
            write.executescript("""
                INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'delta', 'delta.lan');
                INSERT INTO APP_Platform (clientId, platformType) VALUES (5, 1);""")
        readiness = ('<EVGui_CheckReadinessReq xmlResponse="1" checkKinds="1" optionA="0" optionB="0">'
                     '<entity entityType="3" clientId="5" /></EVGui_CheckReadinessReq>')
        for code, text, exit_code, said in [
                (3, "queue &amp; stuck", 1, "failed with code 3 (0x3): queue & stuck"),
                (0, "all fine", 0, ""),
        ]:
            with connect(db) as write:
                write.execute("DELETE FROM APP_ClientProp WHERE attrName = 'WorkFlow Check Readiness'")
                write.execute("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) "
                              "VALUES (5, 'WorkFlow Check Readiness', ?, 0)",
                              ('<Rpt_GenericResp errorCode="%d" errorText="%s" />' % (code, text),))
            answer = run("onMsgCheckReadiness", readiness)
            check(answer.returncode == exit_code and '<workflowResult errorCode="%d"' % code in answer.stdout and
                  said in answer.stderr,
                  "readiness answered %d: %d %s %s" % (code, answer.returncode, answer.stdout, answer.stderr))
    print("exit codes: passed")


if __name__ == "__main__":
    main()
