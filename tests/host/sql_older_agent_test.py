#!/usr/bin/env python3
"""appmgr-host running the older SQL Server agent's requests on a seeded Halvorn with its agent scripted by
scripts/sql_agent.py: the backup-set and agent setters through the property request, the restore browse at each
level, the file lists with and without a selective copy, and the restore options."""
import os
import subprocess
import sys
import time

from host_test import check, connect, run_scenario, seeded

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")

SEED = r"""
    INSERT INTO UMUsers (id, name, login, enabled) VALUES (2, 'guest', 'guest', 1);
    INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (5, 'alpha', 'alpha.lan', 16);
    INSERT INTO APP_jOVType (type, name, displayName) VALUES (4, 'SQL Server', 'SQL Server');
    INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 4);
    INSERT INTO archGroup (id, name) VALUES (1, 'Default Policy'), (4, 'Four');
    INSERT INTO SchedTimeZone (TimeZoneID, TimeZoneName, Bias) VALUES (41, '(UTC+01:00) Paris', -60);
    INSERT INTO APP_InstanceName (id, name) VALUES (96, 'SQLOLD');
    INSERT INTO APP_BackupSetName (id, name, status) VALUES (86, 'Sales', 0), (87, 'master', 0);
    INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus,
        dataArchGrpID) VALUES (601, 5, 4, 96, 86, 'default', 8, 1), (602, 5, 4, 96, 87, 'default', 8, 1);
    INSERT INTO sqlInstance (instanceId, serverName, undoFilePath, sqlUser) VALUES (96, 'SQLOLD', 'U:\undo', 'sa');
    INSERT INTO sqlDatabase (databaseId, instanceId, databaseName, applicationNumber, systemFlags) VALUES
        (86, 96, 'Sales', 601, 0), (87, 96, 'master', 602, 5);
    INSERT INTO sqlFileGroup (databaseId, fileGroupId, fileGroupName) VALUES (86, 1, 'PRIMARY');
    INSERT INTO sqlFile (databaseId, fileGroupId, fileId, logicalName, physicalName) VALUES
        (86, 1, 11, 'Sales', 'C:\sales.mdf');
    INSERT INTO sqlNames2 (id, type, name) VALUES (1, 1, 'Sales'), (2, 1, 'master'), (3, 2, 'PRIMARY'),
        (4, 3, 'C:\sales.mdf');
    INSERT INTO sqlNames (id, type, sqlid) VALUES (1, 1, 1), (2, 1, 2), (3, 2, 3), (4, 3, 4);
    INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, type, jobId, backupFinishTime) VALUES
        (801, 96, 1, 'D', 51, 1000), (802, 96, 1, 'L', 52, 2000), (811, 96, 2, 'D', 61, 1000);
    INSERT INTO sqlfileBackupinfo (id, sqlDBbackupinfoId, sqlNameFgId, sqlNamePhyId, sqlNameLogId) VALUES
        (1, 801, 3, 4, 1);
    INSERT INTO sqlfileBackupLocalInfo (sqlfileBackupinfoId, localFgId, localFileId, size, maxSize) VALUES
        (1, 1, 1, 4096, 8192);
    INSERT INTO archFile (id, halvornId, jobId, fileType) VALUES (9051, 2, 51, 1), (9061, 2, 61, 1);
    INSERT INTO archFileCopy (archFileId, halvornId, archCopyId, isValid) VALUES (9051, 2, 7, 1), (9061, 2, 3, 1);
"""


def numbered(number, text):
    """A numbered text item as the host prints it: its bytes in hex."""
    return (number.to_bytes(4, "little") + text.encode()).hex()


def items(stdout):
    """The reply's items as 'id value', values as the host prints them."""
    return [" ".join(line.split()[1:2] + line.split()[3:]) for line in stdout.splitlines()
            if line.startswith("  item ")]


def older_agent(host, tmp):
    db = os.path.join(tmp, "older.db")
    rows = seeded(host, db, SEED)
    settings = os.path.join(tmp, "platform.ini")

    def request(method, *args, user=1, agent=True):
        """Runs `method` with the agent of alpha scripted; answers the run and the requests the agent answered."""
        if os.path.exists(settings):
            os.remove(settings)
        scripted = None
        if agent:
            scripted = subprocess.Popen([sys.executable, os.path.join(SCRIPTS, "sql_agent.py"), settings,
                                         "alpha.lan"], stdout=subprocess.PIPE, text=True)
            while not os.path.exists(settings) or "alpha.lan" not in open(settings).read():
                time.sleep(0.05)
        else:
            open(settings, "w").close()
        run = subprocess.run([host.binary, "legacy", method, "--db", db, "--session", "1", "--user", str(user)] +
                             list(args), env=dict(host.env, KZ_PLATFORM_INFO=settings), capture_output=True,
                             text=True, timeout=60)
        answered = scripted.communicate(timeout=30)[0] if scripted else ""
        return run, answered

    backup_set = ["--item-u32", "6752=0", "--item-words", "8521=2,5,4,96,86"]
    run, _ = request("onMsgGUIDataClient", *backup_set, "--item-u32", "4001=3", "--item-u32", "6004=1",
                     "--item-u32", "6005=0", "--item-u32", "2052=0", agent=False)
    check(run.returncode == 0 and 'status 1' in run.stdout, "switches set: %s %s" % (run.stdout, run.stderr))
    check(rows("SELECT nextFullAllowed, fileFullOn FROM sqlDatabaseBackupSet WHERE backupSetId = 86") == [(1, 0)],
          "... stored: %r" % rows("SELECT * FROM sqlDatabaseBackupSet"))
    check(rows("SELECT comment FROM EvAlerts WHERE alertId = 3020") ==
          [("Switch to Full Backup is on.\nSwitch to Full Backup if New File or File Group Added is off.\n",)],
          "... and listed in the alert: %r" % rows("SELECT comment FROM EvAlerts"))

    run, _ = request("onMsgGUIDataClient", *backup_set, "--item-u32", "4001=2", "--item-u32", "2052=0", agent=False)
    check(run.returncode == 1 and "Received invalid operation type" in run.stdout,
          "an invalid operation answers the setter's failure: %s" % run.stdout)

    run, _ = request("onMsgGUIDataClient", *backup_set, "--item-u32", "4001=3", "--item-u32", "6004=0",
                     "--item-u32", "2052=0", user=2, agent=False)
    check(run.returncode == 1 and rows("SELECT nextFullAllowed FROM sqlDatabaseBackupSet") == [(1,)],
          "a refused user changes nothing: %s %r" % (run.stdout, rows("SELECT * FROM sqlDatabaseBackupSet")))

    run, _ = request("onMsgGUIDataClient", "--item-u32", "6752=0", "--item-words", "8521=2,5,4,96,0",
                     "--item-u32", "4001=1", "--item", "4008=msdb", "--item-u32", "6011=1", "--item-u32", "2052=0",
                     agent=False)
    check(run.returncode == 0 and rows("SELECT COUNT(*) FROM sqlDatabase WHERE databaseName = 'msdb'") == [(1,)],
          "a database configured: %s %s" % (run.stdout, run.stderr))

    run, _ = request("onMsgGUIDataClient", "--item-u32", "6752=0", "--item-words", "8521=2,5,4,96,0",
                     "--item-u32", "4001=1", "--item", "4008=master", "--item-u32", "6011=1", "--item-u32", "4012=4",
                     "--item-u32", "2052=0", agent=False)
    check(run.returncode == 0 and rows("SELECT logArchGrpID FROM APP_Application WHERE id = 602") == [(1,)],
          "a system database indexes on its storage policy: %s %r" % (run.stdout, rows("SELECT id, logArchGrpID "
                                                                                      "FROM APP_Application")))

    agent = ["--item-u32", "6755=0", "--item-words", "8515=2,5,4", "--item-u32", "4001=3"]
    zone = "2626=" + "3c000000" + "00000000" + "(UTC+01:00) Paris".encode().hex() + "00"
    run, answered = request("onMsgGUIDataClient", *agent, "--item-words", "6018=2,1,0", "--item-u32", "6122=90",
                            "--item-hex", zone, "--item-u32", "2052=0")
    check(run.returncode == 0 and "debug level answered 0" in answered and "VDI time-out answered 0" in answered,
          "the agent's debug level and VDI time-out reach the client: %s %s %s" % (run.stdout, run.stderr, answered))
    check(rows("SELECT attrVal FROM APP_JOVProp WHERE attrName = 'TimeZone' AND modified = 0") == [("41",)],
          "... and the agent's time zone is stored: %r" % rows("SELECT attrName, attrVal FROM APP_JOVProp"))
    with connect(db) as write:
        write.execute("UPDATE APP_Client SET releaseId = 5 WHERE id = 5")
    run, answered = request("onMsgGUIDataClient", *agent, "--item-words", "6018=1,0,0", "--item-u32", "6122=90",
                            "--item-u32", "2052=0")
    check(run.returncode == 0 and "debug level answered 0" in answered and "VDI time-out" not in answered,
          "a client below release 4.2 gets no VDI time-out: %s %s" % (run.stdout, answered))
    with connect(db) as write:
        write.execute("UPDATE APP_Client SET releaseId = 16 WHERE id = 5")

    browse_levels = [
        ("the servers of alpha", "6996=2,5,4,0,0,0", ["2011 " + numbered(96, "SQLOLD")]),
        ("the databases of SQLOLD", "6996=2,5,4,96,0,0",
         ["2012 " + numbered(87, "master"), "2012 " + numbered(86, "Sales")]),
        ("the files of Sales", "6996=2,5,4,96,86,0",
         ["6012 " + numbered(1, "PRIMARY"), "6013 " + numbered(11, "C:\\sales.mdf"), '6016 "Sales"', "6014 4096",
          "6015 8192", "6109 801", "4201 51", "4202 9051", "2052 0"]),
    ]
    for what, entity, expected in browse_levels:
        run, _ = request("onMsgSQLBrowse", "--item-words", entity, "--item-u32", "6995=0", "--item-u32", "2052=0")
        check(run.returncode == 0 and run.stdout.startswith("reply 6854") and items(run.stdout) == expected,
              "%s: %s %s" % (what, run.stdout, run.stderr))

    sales_file = ["2012 " + numbered(86, "Sales"), "6013 " + numbered(11, "C:\\sales.mdf"), '6016 "Sales"',
                  "6014 4096", "6015 8192", "6027 0", "2052 0"]
    for what, copy in (("the file lists of SQLOLD", []), ("... on the selective copy 7", ["--item-u32", "4155=7"])):
        run, _ = request("onMsgSQLFiles", "--item-words", "6996=2,5,4,96,0,0", *copy, "--item-u32", "2052=0")
        check(run.returncode == 0 and run.stdout.startswith("reply 6855") and items(run.stdout) == sales_file,
              "%s: %s %s" % (what, run.stdout, run.stderr))

    run, answered = request("onMsgGetSQLRestoreOptions", "--item-words", "6996=2,5,4,96,86,0", "--item-u32",
                            "6995=0", "--item-u32", "2052=0")
    check(run.returncode == 0 and run.stdout.startswith("reply 6857") and "step-restore state answered" in answered,
          "the restore options of Sales: %s %s" % (run.stdout, answered))
    check(items(run.stdout)[:3] == ['6001 "U:\\undo"', "6027 0", "6022 1"] and items(run.stdout)[-1] == "6600 0",
          "... the undo path, the flags and the state before the backups: %s" % run.stdout)


if __name__ == "__main__":
    run_scenario(older_agent, "older SQL Server agent")
