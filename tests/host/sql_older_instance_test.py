#!/usr/bin/env python3
"""appmgr-host running the older SQL Server agent's instance setter through the property request on a seeded
Halvorn, with the client's agent scripted by scripts/sql_agent.py: a change of the configured instance SQLOLD, the
configuration of a server with the databases the console lists, a failing second database that leaves nothing, and
the configuration of every unconfigured database, also when the agent cannot reach its SQL Server."""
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
    INSERT INTO APP_InstanceName (id, name) VALUES (96, 'SQLOLD');
    INSERT INTO APP_BackupSetName (id, name, status) VALUES (86, 'Sales', 0);
    INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus,
        dataArchGrpID) VALUES (601, 5, 4, 96, 86, 'default', 8, 1);
    INSERT INTO sqlInstance (instanceId, serverName, undoFilePath, sqlUser) VALUES (96, 'SQLOLD', 'U:\undo', 'sa');
    INSERT INTO sqlDatabase (databaseId, instanceId, databaseName, applicationNumber) VALUES (86, 96, 'Sales', 601);
"""


def database(name, data, index):
    """An item 6029: the database's data and index storage policies, then its name."""
    return "6029=" + (data.to_bytes(4, "little") + index.to_bytes(4, "little") + name.encode()).hex()


def older_instance(host, tmp):
    db = os.path.join(tmp, "instance.db")
    rows = seeded(host, db, SEED)
    settings = os.path.join(tmp, "platform.ini")

    def request(*args, user=1, statuses=(), agent=True):
        """The property request with the agent of alpha scripted (or no agent); answers the run and what the agent
        answered."""
        if os.path.exists(settings):
            os.remove(settings)
        scripted = None
        if agent:
            scripted = subprocess.Popen([sys.executable, os.path.join(SCRIPTS, "sql_agent.py"), settings,
                                         "alpha.lan"] + list(statuses), stdout=subprocess.PIPE, text=True)
            while not os.path.exists(settings) or "alpha.lan" not in open(settings).read():
                time.sleep(0.05)
        else:
            open(settings, "w").close()
        run = subprocess.run([host.binary, "legacy", "onMsgGUIDataClient", "--db", db, "--session", "1", "--user",
                              str(user), "--item-u32", "6753=0"] + list(args) + ["--item-u32", "2052=0"],
                             env=dict(host.env, KZ_PLATFORM_INFO=settings), capture_output=True, text=True,
                             timeout=60)
        return run, scripted.communicate(timeout=30)[0] if scripted else ""

    change = ["--item-words", "6999=2,5,4,96", "--item-u32", "4001=3"]
    run, _ = request(*change, "--item", "6001=V:\\undo", "--item-u32", "6042=4", "--item-u32", "6500=1",
                     agent=False)
    check(run.returncode == 0 and "status 1" in run.stdout, "operation 3: %s %s" % (run.stdout, run.stderr))
    check(rows("SELECT undoFilePath FROM sqlInstance WHERE instanceId = 96") == [("V:\\undo",)],
          "... the undo path stored: %r" % rows("SELECT * FROM sqlInstance"))
    check(rows("SELECT attrName, attrVal FROM APP_InstanceProp WHERE componentNameId = 96 AND modified = 0 "
               "ORDER BY attrName") == [("Default Log SP For Discovered DB", "4"), ("Use Snapshot Writer", "1")],
          "... the discovery and snapshot settings: %r" % rows("SELECT attrName, attrVal FROM APP_InstanceProp"))
    check(rows("SELECT alertId FROM EvAlerts") == [(3021,)] and
          rows("SELECT DISTINCT commentMessageId FROM EvAlertComments") == [(0x530000B5,)],
          "... and the undo path's change in the alert: %r" % rows("SELECT * FROM EvAlertComments"))

    run, _ = request(*change, "--item", "6001=W:\\undo", user=2, agent=False)
    check(run.returncode == 1 and "status 0" in run.stdout and
          rows("SELECT undoFilePath FROM sqlInstance WHERE instanceId = 96") == [("V:\\undo",)],
          "a refused caller changes nothing: %s" % run.stdout)

    configure = ["--item-words", "6999=2,5,4,0", "--item", "6028=SQLNEW", "--item", "6001=N:\\undo",
                 "--item-u32", "4011=1"]
    run, answered = request("--item-u32", "4001=1", *configure, "--item-u32", "4012=0",
                            "--item-hex", database("Orders", 1, 4), "--item-hex", database("Stock", 1, 1))
    check(run.returncode == 0 and "status 1" in run.stdout and "login check answered 0" in answered and
          "Windows account check answered 0" in answered and "data source answered 0" in answered,
          "operation 1 after the client's checks: %s %s %s" % (run.stdout, run.stderr, answered))
    listed = ("SELECT d.databaseName, a.logArchGrpID FROM sqlDatabase d JOIN sqlInstance s ON s.instanceId = "
              "d.instanceId JOIN APP_Application a ON a.id = d.applicationNumber WHERE s.serverName = ? "
              "ORDER BY d.databaseName")
    check(rows(listed, "SQLNEW") == [("Orders", 4), ("Stock", 1)],
          "... the listed databases with their index policies: %r" % rows("SELECT * FROM sqlDatabase"))

    subclients = rows("SELECT COUNT(*) FROM APP_Application")[0][0]
    with connect(db) as write:
        write.execute("INSERT INTO QZGlobalParam (name, value) VALUES ('MaximumSubclients', ?)", (subclients + 2,))
    run, _ = request("--item-u32", "4001=1", *configure[:2], "--item", "6028=SQLTWO", *configure[4:],
                     "--item-hex", database("Orders", 1, 4), "--item-hex", database("Stock", 1, 4))
    check(run.returncode == 1 and "the maximum of" in run.stdout,
          "a failing second database answers: %s %s" % (run.stdout, run.stderr))
    check(rows("SELECT COUNT(*) FROM sqlInstance WHERE serverName = 'SQLTWO'") == [(0,)] and
          rows("SELECT COUNT(*) FROM APP_Application") == [(subclients,)],
          "... and leaves nothing: %r" % rows("SELECT id, instance, backupSet FROM APP_Application"))
    with connect(db) as write:
        write.execute("DELETE FROM QZGlobalParam WHERE name = 'MaximumSubclients'")

    every = ["--item-u32", "4001=46", "--item-words", "6999=2,5,4,0", "--item", "6028=SQLOLD", "--item-u32",
             "4011=1", "--item-u32", "4012=4"]
    run, answered = request(*every, statuses=["0x0900E081=0x1E000032"])
    check(run.returncode == 1 and "Cannot connect to SQL Server SQLOLD" in run.stdout and
          "unconfigured databases answered %d" % 0x1E000032 in answered,
          "operation 46 without a connection to the server: %s %s" % (run.stdout, answered))
    check(rows(listed, "SQLOLD") == [("Sales", 0)],
          "... configures no database: %r" % rows(listed, "SQLOLD"))
    run, _ = request(*every)
    check(run.returncode == 0 and "status 1" in run.stdout, "operation 46: %s %s" % (run.stdout, run.stderr))
    check(rows(listed, "SQLOLD") == [("Orders", 4), ("Sales", 0), ("Stock", 4)],
          "... configures the databases not configured yet: %r" % rows(listed, "SQLOLD"))


if __name__ == "__main__":
    run_scenario(older_instance, "older SQL Server instance setter")
