#!/usr/bin/env python3
"""appmgr-host adding, updating and deleting replication pairs against scripted client machines."""
import os
import struct
import subprocess
import sys
import tempfile

from host_test import Host, ScriptedMachine, check, connect, reply_frame

GUID_REQUEST = 15521
SET_NOTIFICATION = 0x0900A005


def guid_chunks(guids):
    items = b"".join(struct.pack(">II", 15427, 17 + len(guid)) + struct.pack("<IIII", 0, 0, 0, 0) + guid + b"\0"
                     for guid in guids)
    chunk = b"\0" * 8 + struct.pack(">II", 15522, len(guids)) + items
    return reply_frame(9, chunk) + reply_frame(8, b"\0" * 8 + struct.pack(">II", 15522, 0))


def scripted_clients(guid_answers):
    """Every client machine on one 127.0.0.1 port: GUID requests get the next scripted answer, notifications 0."""
    answers = list(guid_answers)
    return ScriptedMachine(lambda message_type, _: guid_chunks(answers.pop(0)) if message_type == GUID_REQUEST else
                           reply_frame(message_type + 1, struct.pack(">I", 0)))


def pairs(host, tmp):
    db = os.path.join(tmp, "pairs.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1);
            INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
            INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId, releaseId) VALUES
                (11, 'source', 'source.lan', 0, 16), (12, 'windest', 'windest.lan', 0, 16),
                (13, 'unixdest', 'unixdest.lan', 2, 16);
            INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (11, 84);
            INSERT INTO APP_BackupSetName (id, name, status) VALUES (20, 'winset', 0), (30, 'unixset', 0);
            INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus)
                VALUES (2000, 11, 84, 1, 20, 'default', 8), (3000, 11, 84, 1, 30, 'default', 8);
            INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified)
                VALUES (20, 'FLR Destination HostId', 7, '12', 0, 0), (30, 'FLR Destination HostId', 7, '13', 0, 0);""")
    settings = os.path.join(tmp, "platform.ini")

    def request(set_id, *pairs, guid_answers=()):
        clients = scripted_clients(guid_answers)
        with open(settings, "w") as f:
            f.write("[ClientMachines]\n" + "".join("%s = 127.0.0.1:%d\n" % (name, clients.port) for name in
                                                   ("source.lan", "windest.lan", "unixdest.lan", "JobManager")))
        args = ["legacy", "onMsgSetReplicationPairs", "--db", db, "--session", "1", "--item-u32", "4004=84",
                "--item-u32", "4105=11", "--item-u32", "8500=%d" % set_id]
        for operation, pair_id, source, destination in pairs:
            args += ["--item-u32", "4001=%d" % operation, "--item-u32", "4009=%d" % pair_id]
            if source:
                args += ["--item", "15363=" + source, "--item", "15364=" + destination, "--item-u32", "15365=0"]
        run = subprocess.run([host.binary] + args, env=dict(host.env, KZ_PLATFORM_INFO=settings,
                                                             KZ_NET_TIMEOUT_SCALE="0.05"),
                             capture_output=True, text=True, timeout=60)
        clients.close()
        return run, [kind for kind, _ in clients.received]

    def rows(set_id):
        with connect(db) as stored:
            return [row for row in stored.execute("""
                SELECT a.id, s.stringVal, d.stringVal FROM APP_Application a
                JOIN APP_ScReplicationPair s ON s.pairId = a.id AND s.propType = 10001 AND s.modified = 0
                JOIN APP_ScReplicationPair d ON d.pairId = a.id AND d.propType = 10002 AND d.modified = 0
                WHERE a.backupSet = ? AND a.subclientStatus & 4 = 0 ORDER BY a.id""", (set_id,))]

    run, received = request(20, (1, 0, "C:\\data", "e:\\rep"), guid_answers=[[b"VS"], [b"VD"]])
    check(run.returncode == 0 and "item 2051 [4] 1" in run.stdout, "a Windows pair added: %s %s" % (run.stdout,
                                                                                                   run.stderr))
    check([row[1:] for row in rows(20)] == [("C:\\data", "E:\\rep")], "... with its paths: %r" % (rows(20),))
    check(received.count(GUID_REQUEST) == 2 and SET_NOTIFICATION in received,
          "... after asking both clients for GUIDs, and the source was told: %r" % (received,))

    run, received = request(20, (1, 0, "C:\\data\\sub", "F:\\other"), guid_answers=[[b"VS"], [b"VF"]])
    check(run.returncode == 0 and run.stdout.startswith("status 16") and "changed to [C:\\data]" in run.stdout,
          "a source below a monitored one of the set: status 16 and dropped: %s" % run.stdout)
    check(len(rows(20)) == 1 and SET_NOTIFICATION in received, "... no pair is added, the client is told: %r %r" %
          (rows(20), received))

    run, received = request(30, (1, 0, "C:\\a", "/rep/a"), (1, 0, "D:\\b", "/rep/b"))
    check(run.returncode == 0 and GUID_REQUEST not in received, "two Unix pairs added without GUIDs: %s %r" %
          (run.stdout, received))
    added = rows(30)
    check([row[1:] for row in added] == [("C:\\a", "/rep/a"), ("D:\\b", "/rep/b")], "... both: %r" % (added,))

    run, received = request(30, (1, 0, "E:\\c", "/rep/a/inner"))
    check(run.stdout.startswith("status 18"), "an overlapping destination: status 18: %s" %
          run.stdout)

    run, received = request(30, (3, added[0][0], "C:\\moved", "/rep/moved"), (2, added[1][0], "", ""))
    check(run.returncode == 0 and [row[1:] for row in rows(30)] == [("C:\\moved", "/rep/moved")],
          "an update in the new state and a deletion: %s %r" % (run.stdout, rows(30)))


def main():
    with tempfile.TemporaryDirectory(prefix="evappmgr-replication-") as tmp:
        host = Host(sys.argv[1], tmp)
        pairs(host, tmp)
    print("replication pairs: ok")


if __name__ == "__main__":
    main()
