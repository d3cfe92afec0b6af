#!/usr/bin/env python3
"""appmgr-host answering SQL Server requests on a seeded Halvorn: the requests handed on by message type (the readiness
check on a scripted agent, the two queries, the clone of live-browse recovery points, an unknown type), the older
agent's lists and master check, and the cloud credential check by number and by name."""
import os
import struct

from host_test import ScriptedMachine, check, reply_frame, run_scenario, seeded

SEED = """
    INSERT INTO UMUsers (id, name, login, enabled) VALUES (11, 'Bob', 'bob', 1);
    INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan');
    INSERT INTO APP_jOVType (type, name, displayName) VALUES (4, 'SQL Server', 'SQL Server'),
        (81, 'SQL Server', 'SQL Server');
    INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 4), (5, 81);
    INSERT INTO APP_InstanceName (id, name) VALUES (95, 'SQLPROD'), (96, 'SQLOLD');
    INSERT INTO APP_BackupSetName (id, name, status) VALUES (85, 'defaultBackupSet', 8), (86, 'master', 0);
    INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES
        (720, 5, 81, 95, 85, 'live'), (730, 5, 4, 96, 86, 'default');
    INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (7001, 2, 720);
    INSERT INTO sqlInstance (instanceId, serverName, undoFilePath, sqlUser) VALUES (96, 'SQLOLD', 'C:\\undo', 'sa');
    INSERT INTO sqlDatabase (databaseId, instanceId, databaseName, systemFlags) VALUES (86, 96, 'master', 5);
    INSERT INTO sqlFileGroup (databaseId, fileGroupId, fileGroupName) VALUES (86, 1, 'PRIMARY');
"""

READINESS, CLOUD_CREDENTIALS = 0x0900E0E1, 0x0900E089
UNCONFIGURED_DATABASES, UNCONFIGURED_SERVERS = 0x0900E081, 0x0900E087


def text(value):
    """A text of an agent's answer: its length (big-endian) and its bytes."""
    return struct.pack(">I", len(value)) + value


def listed(*entries):
    """A list of an agent's answer: the count, then the entries."""
    return struct.pack(">I", len(entries)) + b"".join(entries)


def scripted_sql_agent(answers):
    """The SQL Server agent of alpha: answers each request type of `answers` with status 0 and its bytes."""
    return ScriptedMachine(lambda message_type, _: reply_frame(message_type + 1,
                                                               struct.pack(">I", 0) + answers[message_type]))


def recovery_points(mark, header_user=None):
    data = '&lt;Jov_RPAppData&gt;&lt;detail markedForClone=&quot;%d&quot; /&gt;&lt;/Jov_RPAppData&gt;' % mark
    header = '<header><user id="%d" /></header>' % header_user if header_user else ""
    return ('<Jov_SetLiveBrowseRecoveryPointsReq>%s<recoveryPoints appData="%s" pointNumber="3" appType="81" '
            'jobId="7001" /></Jov_SetLiveBrowseRecoveryPointsReq>' % (header, data))


def sql_server_requests(host, tmp):
    db = os.path.join(tmp, "sql.db")
    rows = seeded(host, db, SEED)
    agent = scripted_sql_agent({
        READINESS: text(b'<Ready state="1" />'),
        CLOUD_CREDENTIALS: text(b'<Valid result="1" />'),
        UNCONFIGURED_DATABASES: listed(text(b"master") + struct.pack(">I", 0), text(b"hr") + struct.pack(">I", 7)),
        UNCONFIGURED_SERVERS: listed(text(b"SQLOLD") + text(b"sa") + struct.pack(">III", 8, 0, 1),
                                     text(b"NEWSQL") + text(b"sql") + struct.pack(">III", 15, 0, 4000)),
    })
    settings = os.path.join(tmp, "platform.ini")
    with open(settings, "w") as f:
        f.write("[ClientMachines]\nalpha.lan = 127.0.0.1:%d\n" % agent.port)
    host.env["KZ_PLATFORM_INFO"] = settings

    def routed(request, type_id=None, user="1"):
        args = ["xml", "onProcessXMLRequestSQL", "--db", db, "--user", user]
        return host(*(args + (["--type-id", str(type_id)] if type_id is not None else [])), stdin=request)

    readiness = '<Api_SQLAppReadinessReq><client clientId="5" /></Api_SQLAppReadinessReq>'
    cases = [
        ("the readiness check answers the agent's text", readiness, None, "1", '<Ready state="1" />'),
        ("a caller who may not browse the client is refused", readiness, None, "11", 'errorCode="1"'),
        ("the client instances answer the back end's failure", "<App_GetSQLClientInstanceReq />", None, "1",
         '<App_GetSQLClientInstanceRsp><error errorCode="1" errorMessage="Failed to complete the operation with '
         'backend call failure." />'),
        ("the browse data answer it in their own response", "<App_SqlGetbrowseDataReq />", None, "1",
         '<App_SqlGetbrowseDataRsp><error errorCode="1"'),
        ("an unmarked recovery point leaves the request", recovery_points(0), None, "1", recovery_points(0)),
        ("a header naming another user is refused", recovery_points(1, 11), None, "1",
         'errorCode="1" errorString="A clone may be requested only for the calling user."'),
        ("an unknown message type is answered as a failure", recovery_points(1), 305419896, "1",
         'errorString="The SQL Server request of message type [305419896] is not handled here."'),
        ("a marked point becomes the caller's clone", recovery_points(1), None, "1", 'errorCode="0"'),
    ]
    for what, request, type_id, user, expected in cases:
        run = routed(request, type_id, user)
        check(expected in run.stdout, "%s: %s %s" % (what, run.stdout, run.stderr))
    check(rows("SELECT userId, operation, jobId, pointNumber, subclientId FROM APP_SnapCloneOperation") ==
          [(1, 2, 7001, 3, 720)], "the clone is recorded once: %r" % rows("SELECT * FROM APP_SnapCloneOperation"))
    check(len([m for m in agent.received if m[0] == READINESS]) == 1, "the agent checked once: %r" % agent.received)

    servers = host("legacy", "onMsgGetSQLServers", "--db", db, "--session", "1", "--record", "0,2,4,1")
    check(servers.returncode == 0 and ("6017 [10] 60000000" + b"SQLOLD".hex()) in servers.stdout and '"C:\\undo"' in servers.stdout,
          "the configured servers: %s %s" % (servers.stdout, servers.stderr))
    master = host("legacy", "onMsgCheckForSQLMaster", "--db", db, "--session", "1", "--item-words",
                  "6996=2,5,4,96,86,0", "--item-u32", "6995=0", "--item-u32", "2052=0")
    check("Master Database" in master.stdout, "the master check: %s %s" % (master.stdout, master.stderr))
    lists = [
        ("the unconfigured databases of an instance leave out the configured master", "onMsgGetUnConfiguredDatabases",
         "0,2,5,4,96,0", ['item 6009 [2] "hr"', "item 6027 [4] 1"], ['"master"']),
        ("the file groups of a database to configure", "onMsgGetUnConfiguredFileGroups", "0,2,5,4,96,86",
         ['item 6010 [7] "PRIMARY"'], []),
        ("the file groups of a configured database", "onMsgGetSQLFileGroups", "0,2,5,4,96,86",
         ['item 6012 [7] "PRIMARY"'], []),
        ("the unconfigured servers of a client leave out the configured one", "onMsgGetSQLUnConfiguredServers",
         "0,2,5,0", ['item 6028 [6] "NEWSQL"', "item 6020"], ['"SQLOLD"', '"sql"']),
    ]
    for what, method, record, present, absent in lists:
        run = host("legacy", method, "--db", db, "--session", "1", "--record", record)
        check(run.returncode == 0 and all(p in run.stdout for p in present) and
              not any(a in run.stdout for a in absent), "%s: %s %s" % (what, run.stdout, run.stderr))

    credentials = [
        ("by number", '<accessNode clientId="5" />', "0", '<Valid result="1" />'),
        ("by name", '<accessNode clientName="alpha" />', "0", '<Valid result="1" />'),
        ("no access node", "", "1", 'errorCode="103"'),
        ("neither number nor name", "<accessNode />", "1", 'errorCode="104"'),
        ("a name no client has", '<accessNode clientName="nobody" />', "1", 'errorCode="105"'),
    ]
    for what, node, code, expected in credentials:
        run = host("xml", "onMsgValidateSQLCloudCredentials", "--db", db,
                   stdin="<App_ValidateSQLCloudCredentialsReq>%s</App_ValidateSQLCloudCredentialsReq>" % node)
        check(expected in run.stdout, "cloud credentials %s: %s %s" % (what, run.stdout, run.stderr))
    refused = host("xml", "onMsgValidateSQLCloudCredentials", "--db", db, "--user", "11",
                   stdin='<App_ValidateSQLCloudCredentialsReq><accessNode clientId="5" />'
                         '</App_ValidateSQLCloudCredentialsReq>')
    check('errorCode="106"' in refused.stdout, "a caller who may not browse the node: %s" % refused.stdout)
    agent.close()


if __name__ == "__main__":
    run_scenario(sql_server_requests, "SQL Server requests")
