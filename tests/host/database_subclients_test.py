#!/usr/bin/env python3
"""appmgr-host editing database subclients: an Oracle RAC subclient's streams, archive-log destinations and node
lists, and a SQL Server subclient's databases and file group, each committed and read back from the entity store."""
import os
import struct

from host_test import check, run_scenario, seeded

ORACLE_RAC, SQL_SERVER = 80, 81
RAC_SET, SQL_SET = 180, 181
SET_TIME = 1700000000
SEED = """
    INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId, releaseId)
        VALUES (5, 'alpha', 'alpha.lan', 1, 16);
    INSERT INTO archGroup (id, name) VALUES (1, 'Default Policy');
    INSERT INTO APP_InstanceName (id, name) VALUES (1, 'DefaultInstanceName');
    INSERT INTO APP_BackupSetName (id, name, modified) VALUES (180, 'rac', 1700000000), (181, 'sql', 1700000000);
    INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName, dataArchGrpID, logArchGrpID)
        VALUES (5, 80, 1, 180, 'racdb', 1, 1), (5, 81, 1, 181, 'sqldb', 1, 1);
"""


def record(size, fields):
    """A zeroed record of `size` bytes with (offset, bytes) fields, in hex."""
    data = bytearray(size)
    for offset, value in fields:
        data[offset:offset + len(value)] = value
    return data.hex()


def database_subclients(host, tmp):
    db = os.path.join(tmp, "databases.db")
    rows = seeded(host, db, SEED)

    def subclient(name):
        return rows("SELECT id FROM APP_Application WHERE subclientName = ?", name)[0][0]

    def edit(app_type, backup_set, name, *items):
        run = host("legacy", "onMsgGUIDataClient", "--db", db, "--session", "1", "--item-u32", "2150=0",
                   "--item-u32", "4001=3", "--item-u32", "4002=2", "--item-u32", "4003=5",
                   "--item-u32", "4004=%d" % app_type, "--item-u32", "4005=1", "--item-u32", "4007=%d" % backup_set,
                   "--item-u32", "15978=%d" % SET_TIME, "--item-u32", "4009=%d" % subclient(name), *items,
                   "--item-u32", "4014=0")
        check(run.returncode == 0 and run.stdout.startswith("reply 1011") and 'status 1 ""' in run.stdout,
              "the edit of %s is committed: %s %s" % (name, run.stdout, run.stderr))

    def properties(name, *where):
        return dict(rows("SELECT attrName, attrVal FROM APP_SubClientProp WHERE componentNameId = ? AND modified = 0 "
                         + " ".join(where), subclient(name)))

    edit(ORACLE_RAC, RAC_SET, "racdb", "--item-u32", "10054=4", "--item-u32", "10055=2",
         "--item", "10607=/u01/arch1", "--item", "10607=/u01/arch2", "--item", "10608=/u01/old",
         "--item-words", "10051=3,4", "--item-words", "10051=5,6", "--item-words", "10052=8,9")
    rac = properties("racdb")
    check(rac.get("DataBackupStreams") == "4" and rac.get("Log Backup Streams") == "2",
          "the RAC subclient's data and log streams are stored: %r" % (rac,))
    check(rac.get("BackupArchiveLogDests") == "/u01/arch1\n/u01/arch2\n" and
          rac.get("DeleteArchiveLogDests") == "/u01/old\n",
          "... its archive-log destinations to back up and to delete: %r" % (rac,))
    lists = properties("racdb", "AND attrType = 117")
    check(sorted(lists) == ["KZ_ORACLE_RAC_DATA_PROPERTIES", "KZ_ORACLE_RAC_LOG_PROPERTIES"],
          "... and its node lists as its two RAC properties: %r" % (lists,))

    databases = [record(1296, [(0, struct.pack("<I", 7)), (16, b"sales")]),
                 record(1296, [(0, struct.pack("<I", 8)), (16, b"hr")])]
    file_group = record(1032, [(0, struct.pack("<I", 1)), (4, struct.pack("<I", 2)), (8, b"sales\\PRIMARY")])
    edit(SQL_SERVER, SQL_SET, "sqldb", "--item-hex", "15260=" + databases[0], "--item-hex", "15260=" + databases[1],
         "--item-hex", "15261=" + file_group)
    check(sorted(properties("sqldb", "AND attrType = 118")) == ["hr", "sales"],
          "the SQL Server subclient keeps its two databases: %r" % (properties("sqldb"),))
    check(sorted(properties("sqldb", "AND attrType = 119")) == ["sales\\PRIMARY"], "... and its file group")
    check("ChangeTime" in properties("sqldb"), "... and the change of its lists is stamped")


if __name__ == "__main__":
    run_scenario(database_subclients, "database subclients")
