#!/usr/bin/env python3
"""appmgr-host editing snapshot settings of subclients: a quick-recovery subclient's commands and volumes
against a scripted replication manager, a SQL Server subclient's snapshot switch; and the deletion of a
quick-recovery subclient, whose volumes' snapshot parameters go unless another live subclient maps them."""
import os
import struct
import subprocess
import sys
import tempfile

from host_test import Host, ScriptedMachine, check, connect, reply_frame, seeded

QUERY_POLICY, QUERY_ENGINE_V3, QUERY_VOLUME, REMOVE_VOLUME = 0x0900D001, 0x0900D005, 0x0900D007, 0x0900D00B


def be32(value):
    return struct.pack(">i", value)


def nul(text):
    return text.encode() + b"\0"


def replication_manager(answers):
    """Answers each request by its type with `answers[type](payload)`: the result, its text and the record."""
    return ScriptedMachine(lambda message_type, payload: reply_frame(message_type + 1, answers[message_type](payload)))


def volume_params(payload, engines):
    volume = struct.unpack(">i", payload[:4])[0]
    record = be32(volume) + be32(engines[volume])
    for group in (1, 2, 3):
        record += be32(group) + nul("v%d" % (2 * group - 1)) + nul("v%d" % (2 * group))
    return be32(0) + nul("") + record


def engine_v3(payload, kinds):
    engine = struct.unpack(">i", payload[:4])[0]
    record = be32(engine) + nul("engine") + bytes(4)
    for text in range(1, 7):
        record += nul("e%dt%d" % (engine, text))
    return be32(0) + nul("") + record + be32(0) + be32(kinds[engine]) + nul("seventh")


def snapshot_items(host, tmp):
    db = os.path.join(tmp, "snapshots.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1);
            INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
            INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (5, 'alpha', 'alpha.lan', 16);
            INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 47), (5, 81);
            INSERT INTO archGroup (id, name) VALUES (1, 'Default Policy');
            INSERT INTO APP_InstanceName (id, name) VALUES (1, 'DefaultInstanceName'), (61, 'sql-one');
            INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified)
                VALUES (61, 'Server Type', 1, 'database engine', 0);
            INSERT INTO APP_BackupSetName (id, name, modified, status) VALUES (41, 'qr set', 1700000000, 8),
                (62, 'sql set', 1700000000, 8);
            INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, dataArchGrpID,
                logArchGrpID) VALUES (70, 5, 47, 1, 41, 'volumes', 1, 1), (71, 5, 81, 61, 62, 'db', 1, 1);
            INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES
                (70, 'QR Policy Id', 1, '12', 0), (70, 'QR Volumes', 1, '1\t/old\n2\t/gone\n', 0),
                (71, 'BackupTime:1', 7, '1700000000', 0), (71, 'BackupTime:2', 7, '1700000100', 0);""")

    # The QR policy's engine is 5; volume 4 is on engine 7 and volume 6 on 8, engine kinds 7, 7 and 2.
    manager = replication_manager({
        QUERY_POLICY: lambda _: be32(0) + nul("") + be32(12) + nul("policy") + be32(5),
        QUERY_VOLUME: lambda payload: volume_params(payload, {4: 7, 6: 8}),
        QUERY_ENGINE_V3: lambda payload: engine_v3(payload, {5: 7, 7: 7, 8: 2}),
        REMOVE_VOLUME: lambda _: be32(-3) + nul("no parameters"),
    })
    settings = os.path.join(tmp, "platform.ini")
    with open(settings, "w") as f:
        f.write("[ClientMachines]\nReplicationManager = 127.0.0.1:%d\n" % manager.port)

    def edit(app_type, instance, backup_set, subclient, *items):
        args = ["legacy", "onMsgGUIDataClient", "--db", db, "--session", "1", "--item-u32", "2150=0",
                "--item-u32", "4001=3", "--item-u32", "4002=2", "--item-u32", "4003=5",
                "--item-u32", "4004=%d" % app_type, "--item-u32", "4005=%d" % instance,
                "--item-u32", "4007=%d" % backup_set, "--item-u32", "15978=1700000000",
                "--item-u32", "4009=%d" % subclient] + list(items)
        return subprocess.run([host.binary] + args, env=dict(host.env, KZ_PLATFORM_INFO=settings,
                                                             KZ_NET_TIMEOUT_SCALE="0.05"),
                              capture_output=True, text=True, timeout=60)

    def properties(subclient, *names):
        with connect(db) as rows:
            return {name: value for name, value in rows.execute(
                "SELECT attrName, attrVal FROM APP_SubClientProp WHERE componentNameId = ? AND modified = 0",
                (subclient,)) if name in names}

    run = edit(47, 1, 41, 70, "--item", "11662=snap.sh", "--item", "11663=unsnap.sh", "--item", "11778=recover.sh",
               "--item-u32-text", "11779=0,importer", "--item-u32", "11770=6",
               "--item-u32-text", "11679=1,/new\t/other", "--item-u32-text", "11679=4,/four",
               "--item-u32-text", "11679=6,/six", "--item-u32", "4014=0")
    manager.close()
    check(run.stdout.splitlines()[-1] == 'status 1 ""' and "status 0" in run.stdout,
          "the volume of another engine kind is refused, the edit goes on and commits: %s %s" % (run.stdout, run.stderr))
    check(properties(70, "SnapCommand", "UnSnapCommand", "RecoveryScript", "DefaultImportHost", "SnapCommandExecHost",
                     "QR Volumes") == {"SnapCommand": "snap.sh", "UnSnapCommand": "unsnap.sh",
                                       "RecoveryScript": "recover.sh", "DefaultImportHost": "importer",
                                       "SnapCommandExecHost": "6", "QR Volumes": "1\t/new\t/other\n4\t/four\n"},
          "... the commands and the volume map are stored: %r" % (properties(70, "QR Volumes"),))
    removed = [struct.unpack(">i", payload[:4])[0] for payload in manager.of(REMOVE_VOLUME)]
    check(removed == [2], "... and the parameters of the volume the map dropped are removed: %r" % (removed,))

    run = edit(81, 61, 62, 71, "--item-u32", "15907=1", "--item-u32", "4014=0")
    check(run.returncode == 0 and run.stdout.splitlines()[-1] == 'status 1 ""',
          "a database-engine instance's subclient takes snapshot backups: %s %s" % (run.stdout, run.stderr))
    stored = properties(71, "ConvertBkpToFull", "BackupTime:1", "BackupTime:2")
    check(stored == {"ConvertBkpToFull": "1"}, "... with a full backup next and both reference times gone: %r" % stored)


# Two quick-recovery subclients of alpha that share volume 3; 70 also maps volume 4.
DELETION_SEED = """
    INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan');
    INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 47);
    INSERT INTO APP_InstanceName (id, name) VALUES (1, 'DefaultInstanceName');
    INSERT INTO APP_BackupSetName (id, name, status) VALUES (41, 'qr set', 8);
    INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES
        (70, 5, 47, 1, 41, 'volumes'), (71, 5, 47, 1, 41, 'overlapping');
    INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES
        (70, 'QR Volumes', 1, '3' || char(9) || '/a' || char(10) || '4' || char(9) || '/b' || char(10), 0),
        (71, 'QR Volumes', 1, '3' || char(9) || '/a' || char(10), 0);
"""


def snapshot_subclient_deletion(host, tmp):
    db = os.path.join(tmp, "deletion.db")
    rows = seeded(host, db, DELETION_SEED)
    manager = replication_manager({REMOVE_VOLUME: lambda _: be32(0) + nul("")})
    settings = os.path.join(tmp, "deletion.ini")
    with open(settings, "w") as f:
        f.write("[ClientMachines]\nReplicationManager = 127.0.0.1:%d\n" % manager.port)
    run = subprocess.run([host.binary, "legacy", "onControlSubClient", "--db", db, "--session", "1",
                          "--item-u32", "2009=5", "--item-u32", "2230=47", "--item-u32", "2011=1",
                          "--item-u32", "2012=41", "--item-u32", "2013=70", "--item-u32", "4001=2"],
                         env=dict(host.env, KZ_PLATFORM_INFO=settings, KZ_NET_TIMEOUT_SCALE="0.05"),
                         capture_output=True, text=True, timeout=60)
    manager.close()
    check(run.returncode == 0 and run.stdout.splitlines()[-1] == 'status 1 ""',
          "a quick-recovery subclient is deleted: %s %s" % (run.stdout, run.stderr))
    removed = [struct.unpack(">i", payload[:4])[0] for payload in manager.of(REMOVE_VOLUME)]
    check(removed == [4], "... the parameters of its volume 4 go, those of volume 3 that 71 maps stay: %r" % (removed,))
    maps = dict(rows("SELECT componentNameId, attrVal FROM APP_SubClientProp WHERE attrName = 'QR Volumes' AND "
                     "modified = 0"))
    status = rows("SELECT subclientStatus & 4 FROM APP_Application WHERE id = 70")[0][0]
    check(maps == {70: "", 71: "3\t/a\n"} and status == 4,
          "... its volume map is stored empty and it is marked deleted: %r %d" % (maps, status))


def main():
    with tempfile.TemporaryDirectory() as tmp:
        snapshot_items(Host(sys.argv[1], tmp), tmp)
        snapshot_subclient_deletion(Host(sys.argv[1], tmp), tmp)
    print("snapshot items: passed")


if __name__ == "__main__":
    main()
