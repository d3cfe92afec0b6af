#!/usr/bin/env python3
"""appmgr-host answering the Db2 agent's console pages on a seeded Halvorn: the backup images of a Db2 and of a
partitioned Db2 data set, the storage paths now and as of a point in time, and the storage groups of a backup set."""
import os

from host_test import check, run_scenario, seeded

SEED = """
    INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'db01', 'db01.lan');
    INSERT INTO APP_jOVType (type, name, displayName) VALUES (62, 'DB2 on Unix', 'DB2'),
        (103, 'DB2 MultiNode', 'DB2 MultiNode');
    INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 62), (5, 103);
    INSERT INTO APP_InstanceName (id, name) VALUES (81, 'db2inst1'), (82, 'db2part');
    INSERT INTO APP_BackupSetName (id, name, status) VALUES (91, 'SAMPLE', 8), (92, 'PART', 8);
    INSERT INTO AMDb2BackupImage (clientId, appType, instanceId, backupSetId, imageText, first, second, third, fourth,
        fifth, sixth) VALUES (5, 62, 81, 91, '20261201120000', 7, 2, 3, 4, 5, 6),
        (5, 103, 82, 92, '20261203120000', 9, 1, 1, 1, 1, 1);
    INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES
        (91, 'DB2 Storage Paths', 1, '/db2/old', 100, 200),
        (91, 'DB2 Storage Paths', 1, '/db2/a' || char(10) || '/db2/b', 200, 0),
        (91, 'DB2 Storage Groups', 1, '<Jov_Db2StorageGroupInfo><storageGroups>IBMSTOGROUP</storageGroups>'
            || '<storageGroups>SG_HOT</storageGroups></Jov_Db2StorageGroupInfo>', 100, 0);
"""


def items(stdout):
    """The reply's items as 'id=value', values as the host prints them."""
    return [" ".join(line.split()[1:2] + line.split()[3:]) for line in stdout.splitlines()
            if line.startswith("  item ")]


def db2_pages(host, tmp):
    db = os.path.join(tmp, "db2.db")
    seeded(host, db, SEED)
    cases = [
        ("the images of a Db2 data set", "onMsgGetDb2BackupImages", "2,5,62,81,91,0,0,0", "reply 13155",
         ['13156 "20261201120000"', "13035 2", "13030 4", "13031 5", "8533 6", "4302 3", "2052 0"]),
        ("the images of a partitioned data set carry the first number as text", "onMsgGetDb2BackupImages",
         "2,5,103,82,92,0,0,0", "reply 13155",
         ['13156 "20261203120000"', "13035 1", "13030 1", "13031 1", "8533 1", "4302 1", '13157 "9"', "2052 0"]),
        ("the storage paths now", "onMsgGetStoragePaths", "2,5,62,81,91,0,0", "reply 13158",
         ['13138 "/db2/a"', '13138 "/db2/b"', "2052 0"]),
        ("the storage paths as of a point in time", "onMsgGetStoragePaths", "2,5,62,81,91,1,150", "reply 13158",
         ['13138 "/db2/old"', "2052 0"]),
    ]
    for what, method, record, reply, expected in cases:
        run = host("legacy", method, "--db", db, "--session", "1", "--record", record)
        check(run.returncode == 0 and run.stdout.startswith(reply) and items(run.stdout) == expected,
              "%s: %s %s" % (what, run.stdout, run.stderr))

    groups = [
        ("the storage groups of a backup set", "91", 0,
         "<storageGroupInfo><storageGroups>IBMSTOGROUP</storageGroups><storageGroups>SG_HOT</storageGroups>"
         '</storageGroupInfo><response errorCode="0" />'),
        ("a backup set that is not found", "99", 1,
         '<storageGroupInfo /><response errorCode="1" errorMessage="Failed lookup; backupset=99" />'),
    ]
    for what, backup_set, exit_code, expected in groups:
        run = host("xml", "onMsgGetStorageGroups", "--db", db,
                   stdin='<Jov_DB2StorageGroupsReq backupSetId="%s" />' % backup_set)
        check(run.returncode == exit_code and expected in run.stdout, "%s: %s %s" % (what, run.stdout, run.stderr))


if __name__ == "__main__":
    run_scenario(db2_pages, "Db2 pages")
