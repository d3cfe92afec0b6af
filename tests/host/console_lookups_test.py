#!/usr/bin/env python3
"""appmgr-host registering a dummy client and answering the single console lookups on the embedded database."""
import os

from host_test import check, run_scenario, seeded

DUMMY = ('<KZInstallManager_CreateDummyClientReq><composition><clientInfo><client><clientEntity clientName="%s" />'
         '<platform osType="%s" /></client></clientInfo></composition></KZInstallManager_CreateDummyClientReq>')


def console_lookups(host, tmp):
    db = os.path.join(tmp, "lookups.db")
    rows = seeded(host, db, """
        INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'exch', 'exch.example'), (6, 'dag', 'dag');
        INSERT INTO APP_Application (clientId, appTypeId, subclientName) VALUES (5, 53, 'default'), (6, 53, 'default');
        INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (6, 'DAG Client', '1', 0),
            (6, 'DAG Proxy Client', '5', 0);
        INSERT INTO APP_VMToPMMap (VMClientId, PMClientId) VALUES (11, 5), (12, 5);
        INSERT INTO JMJobOptions (halvornId, jobId, optionName, optionValue) VALUES (2, 70, 'Source Path', '/a'),
            (2, 70, 'Source Path', '/b'), (2, 70, 'Destination Path', '/restore');""")

    def xml(name, request, *options):
        return host("xml", name, "--db", db, *options, stdin=request)

    done = xml("onCreateDummyClient", DUMMY % ("dummy1", "UNIX"), "--session", "1")
    check(done.returncode == 0 and "errorCode" not in done.stdout, "a dummy client: " + done.stdout + done.stderr)
    check(rows("SELECT c.net_hostname, p.attrVal FROM APP_Client c JOIN APP_ClientProp p ON p.componentNameId = c.id "
               "WHERE c.name = 'dummy1' AND p.attrName = 'Dummy Client For Firewall Set'") == [("dummy1", "1")],
          "the client and its mark")
    done = xml("onCreateDummyClient", DUMMY % ("dummy1", "UNIX"), "--session", "1")
    check(done.returncode == 1 and "[dummy1]" in done.stdout, "a second client of one name: " + done.stdout)

    done = xml("onMsgGetTOVRAGettingStartedInfo", "<App_GetTOVRAGettingStartedInfoReq />", "--locale", "1033")
    check(done.returncode == 0 and 'localeId="1033"' in done.stdout, "the getting-started information: " + done.stdout)
    done = xml("getDAGProxyClients",
               '<App_GetDAGProxyClientsReq><dagClient clientId="6" /></App_GetDAGProxyClientsReq>')
    check(done.returncode == 0 and 'clientId="5"' in done.stdout and 'current="1"' in done.stdout,
          "the DAG's proxies: " + done.stdout)

    done = xml("onMsgGetVirtualBZsMappedtoPhysicalBZReq", '<TMMsg_GetVirtualMAsMappedtoPhysicalBZReq><brankel '
               'clientId="5" /></TMMsg_GetVirtualMAsMappedtoPhysicalBZReq>')
    check(done.returncode == 0 and 'virtualMachines="2"' in done.stdout, "the virtual Brankels: " + done.stdout)
    done = xml("onMsgGetRestoreSrcAndDescPath", '<EVGui_RestorePathReq jobId="70" halvornId="2" />')
    check('destinationPath="/restore"' in done.stdout and "<sourcePaths>/b</sourcePaths>" in done.stdout,
          "the restore paths: " + done.stdout)
    done = xml("onMsgCreateBackupsetForQRBackupToTape",
               '<EVGui_CreateBackupsetForQRBackupToTapeReq requestNumber="9" />')
    check(done.returncode == 1 and "[9]" in done.stdout, "the retired request is refused: " + done.stdout)


if __name__ == "__main__":
    run_scenario(console_lookups, "console lookups")
