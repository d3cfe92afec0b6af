#!/usr/bin/env python3
"""appmgr-host editing subclient items: a file-system subclient renamed by its name (and the name only the default
subclient may take back refused), a user without the right refused, and a virtual-server subclient's time zone
changed with its schedules computed again."""
import os

from host_test import check, connect, run_scenario, seeded

FILE_SYSTEM, VIRTUAL_SERVER = 33, 106
SET_TIME = 1700000000
SEED = """
    INSERT INTO UMUsers (id, name, login, enabled) VALUES (11, 'Bob', 'bob', 1);
    INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (2, 11, 0);
    INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId, releaseId)
        VALUES (5, 'alpha', 'alpha.lan', 1, 16);
    INSERT INTO APP_jOVType (type, name) VALUES (33, 'Windows File System'), (106, 'Virtual Server');
    INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 33), (5, 106);
    INSERT INTO archGroup (id, name) VALUES (1, 'Default Policy');
    INSERT INTO APP_InstanceName (id, name) VALUES (1, 'DefaultInstanceName');
    INSERT INTO APP_BackupSetName (id, name, modified) VALUES (31, 'weekly', 1700000000), (32, 'vms', 1700000000);
    INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName, dataArchGrpID, logArchGrpID)
        VALUES (5, 33, 1, 31, 'docs', 1, 1), (5, 106, 1, 32, 'guests', 1, 1);
    INSERT INTO SchedTimeZone (TimeZoneID, TimeZoneName, TimeZoneStdName, Bias)
        VALUES (10, 'Zone A', 'Standard A', -60), (20, 'Zone B', 'Standard B', 300);
    INSERT INTO TM_Task (taskId, taskName) VALUES (1, 'guests schedule');
    INSERT INTO TM_SubTask (subTaskId, taskId) VALUES (11, 1);
    INSERT INTO TM_RunTime (subTaskId, nextRunTime) VALUES (11, 1800000000);
"""


def rename_value(name):
    return (bytes(4) + name.encode() + b"\0").hex()


def subclient_items(host, tmp):
    db = os.path.join(tmp, "items.db")
    rows = seeded(host, db, SEED)
    guests = rows("SELECT id FROM APP_Application WHERE subclientName = 'guests'")[0][0]
    with connect(db) as write:
        write.execute("INSERT INTO TM_AssocEntity (taskId, clientId, backupSetId, subclientId) "
                      "SELECT 1, clientId, backupSet, id FROM APP_Application WHERE id = ?", (guests,))

    def edit(app_type, backup_set, *items, session=1, user=1):
        return host("legacy", "onMsgGUIDataClient", "--db", db, "--session", str(session), "--user", str(user),
                    "--item-u32", "2150=0", "--item-u32", "4001=3", "--item-u32", "4002=2", "--item-u32", "4003=5",
                    "--item-u32", "4004=%d" % app_type, "--item-u32", "4005=1", "--item-u32", "4007=%d" % backup_set,
                    *items)

    def name_of(subclient_id):
        return rows("SELECT subclientName FROM APP_Application WHERE id = ?", subclient_id)[0][0]

    docs = rows("SELECT id FROM APP_Application WHERE subclientName = 'docs'")[0][0]
    run = edit(FILE_SYSTEM, 31, "--item", "4010=docs", "--item-hex", "8527=" + rename_value("papers"))
    check(run.returncode == 0 and name_of(docs) == "papers", "docs is renamed by its name: %s %s" % (run.stdout, run.stderr))
    run = edit(FILE_SYSTEM, 31, "--item", "4010=papers", "--item-hex", "8527=" + rename_value("Default"))
    check(name_of(docs) == "papers", "only the default subclient takes 'default' back: %s" % run.stdout)
    run = edit(FILE_SYSTEM, 31, "--item", "4010=papers", "--item-hex", "8527=" + rename_value("stolen"),
               session=2, user=11)
    check(name_of(docs) == "papers", "a user without the right cannot rename by name: %s" % run.stdout)

    run = edit(VIRTUAL_SERVER, 32, "--item-u32", "15978=%d" % SET_TIME, "--item-u32", "4009=%d" % guests,
               "--item-u32", "9820=20", "--item-u32", "4014=0")
    check(run.returncode == 0 and 'status 1 ""' in run.stdout, "the time zone is committed: %s %s" % (run.stdout, run.stderr))
    zone = rows("SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = ? AND attrName = 'SubclientTimeZoneId' "
                "AND modified = 0", guests)
    check(zone == [("20",)], "the subclient keeps zone 20: %r" % (zone,))
    check(rows("SELECT nextRunTime FROM TM_RunTime WHERE subTaskId = 11") == [(0,)],
          "... and its schedule's next run is computed again")


if __name__ == "__main__":
    run_scenario(subclient_items, "subclient items")
