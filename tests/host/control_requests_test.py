#!/usr/bin/env python3
"""appmgr-host running the console's control requests: deletions of backup sets, instances and agents, their
refusals, and a reconfiguration that is not possible."""
import os
import sys
import tempfile

from host_test import Host, check, connect


def control(host, tmp):
    db = os.path.join(tmp, "control.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), (10, 'Alice', 'alice', 1);
            INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0), (2, 10, 0);
            INSERT OR REPLACE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn One', 'guid-2');
            INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId) VALUES
                (2, 'server', 'cs.lan', 1), (5, 'alpha', 'alpha.lan', 1);
            INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'Windows File System', 'File System'),
                (84, 'File Replication', 'Replication');
            INSERT INTO APP_JOVName (id, clientId, appTypeId) VALUES (50, 5, 33), (51, 5, 84);
            INSERT INTO APP_InstanceName (id, name) VALUES (1, '<default>'), (40, 'own');
            INSERT INTO APP_BackupSetName (id, name, status) VALUES (10, 'defaultBackupSet', 8), (11, 'set11', 0),
                (12, 'set12', 0), (600, 'repset', 0);
            INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus)
                VALUES (100, 5, 33, 1, 10, 'default', 8), (101, 5, 33, 1, 11, 'default', 8), (102, 5, 33, 1, 11, 'data', 0),
                (103, 5, 33, 40, 12, 'default', 8), (6001, 5, 84, 1, 600, 'pair-1', 0), (6002, 5, 84, 1, 600, 'pair-2', 0);
            INSERT INTO APP_ScReplicationPair (pairId, propType, created, modified, intVal, stringVal) VALUES
                (6001, 1, 1, 0, 0, ''), (6002, 1, 1, 0, 3, '');
            INSERT INTO JMJobInfo (jobId, halvornId) VALUES (77, 2);
            INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (77, 2, 103);""")

    def request(handler, *items, user=1):
        args = ["legacy", handler, "--db", db, "--session", str(2 if user == 10 else 1), "--user", str(user)]
        for item, value in items:
            args += ["--item-u32", "%d=%d" % (item, value)]
        return host(*args)

    def applications():
        with connect(db) as stored:
            return [row[0] for row in stored.execute("SELECT id FROM APP_Application ORDER BY id")]

    def answered(run, status, text):
        return run.stdout.splitlines() == ['status %d "%s"' % (status, text)]

    backup_set = ((2009, 5), (2230, 33), (2011, 1), (2012, 11), (4001, 2))
    run = request("onControlBackupSet", *backup_set)
    check(run.returncode == 0 and answered(run, 1, ""), "a backup set is deleted: %s %s" % (run.stdout, run.stderr))
    check(applications() == [100, 103, 6001, 6002], "... with its subclients only: %r" % (applications(),))

    instance_set = ((2009, 5), (2230, 33), (2011, 40), (2012, 12), (4001, 2))
    run = request("onControlBackupSet", *instance_set, user=10)
    check(run.returncode != 0 and "does not have the right" in run.stdout, "a caller without the right is refused: %s" %
          run.stdout)
    run = request("onControlBackupSet", *instance_set)
    check(answered(run, 0, "The backup set cannot be deleted while its jobs are running."),
          "a backup set with a running job stays: %s" % run.stdout)
    run = request("onControlInstance", (2009, 5), (2230, 33), (2011, 40), (4001, 2))
    check(answered(run, 0, "The instance cannot be deleted while its jobs are running."),
          "so does its instance: %s" % run.stdout)
    run = request("onControlBackupSet", (2009, 5), (2230, 84), (2012, 600), (4001, 2))
    check(answered(run, 0, "The replication set cannot be deleted: only new or aborted pairs can be deleted."),
          "a replication set with a running pair stays: %s" % run.stdout)
    check(applications() == [100, 103, 6001, 6002], "... and nothing changed: %r" % (applications(),))

    with connect(db) as stored:
        stored.execute("DELETE FROM JMJobInfo")
    run = request("onControlInstance", (2009, 5), (2230, 33), (2011, 40), (4001, 2))
    check(run.returncode == 0 and answered(run, 1, ""), "the instance goes once its job ended: %s" % run.stdout)

    run = request("onControlAppType", (2009, 5), (2230, 33), (4001, 2))
    check(answered(run, 0, "The agent must be marked for deletion before it can be deleted."),
          "an agent not marked for deletion stays: %s" % run.stdout)
    run = request("onControlAppType", (2009, 5), (2230, 33), (4001, 37), (2012, 11))
    check(run.stdout.splitlines() == ['status 0 "The agent could not be reconfigured: only NAS agents can be '
                                      'reconfigured."', 'status 0 "The agent could not be deleted."'],
          "a file-system agent is not reconfigured, and the item after it is still answered: %s" % run.stdout)
    check(applications() == [100, 6001, 6002], "... and the agent keeps its subclients: %r" % (applications(),))


def main():
    with tempfile.TemporaryDirectory() as tmp:
        control(Host(sys.argv[1], tmp), tmp)
    print("control requests: passed")


if __name__ == "__main__":
    main()
