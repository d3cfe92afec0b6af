#!/usr/bin/env python3
"""appmgr-host answering the console's installed-agent checks and target mailboxes on a seeded Halvorn: an agent
found and not found, a check that cannot read, a closed session; the mailboxes of an archiver instance, a client
without one, and an item longer than the walker's buffer."""
import os

from host_test import check, connect, run_scenario, seeded

SEED = """
    INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (3, 1, 1);
    INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan'), (6, 'beta', 'beta.lan');
    INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 67);
    INSERT INTO APP_InstanceName (id, name) VALUES (61, 'archiver');
    INSERT INTO APP_BackupSetName (id, name, status) VALUES (71, 'arch', 8);
    INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName)
        VALUES (501, 5, 67, 61, 71, 'default');
    INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified)
        VALUES (61, 'Target Mailboxes', 1, 'journal' || char(10) || 'legal' || char(10), 100, 0);
    INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (5, 1017, 1);
"""


def status(stdout, flag_item):
    """The status record's number and text, and the flag item's value (None when absent)."""
    fields = {line.split()[1]: line.split()[3] for line in stdout.splitlines() if line.startswith("  item ")}
    record = bytes.fromhex(fields.get("2051", ""))
    return (int.from_bytes(record[:4], "little") if record else None, record[4:].decode(), fields.get(flag_item))


def agent_checks(host, tmp):
    db = os.path.join(tmp, "checks.db")
    seeded(host, db, SEED)
    done = "The operation completed successfully."
    cases = [
        ("any hot-spot agent: the enabler answers", "onMsgGetIsHotSpotEnabled", "0,5,0", "9072", (1, done, "1")),
        ("no enabler on beta", "onMsgSevrickEnablerInstalled", "0,6", "11718", (1, done, "0")),
    ]
    for what, method, record, flag, expected in cases:
        run = host("legacy", method, "--db", db, "--session", "1", "--record", record)
        check(run.returncode == 0 and status(run.stdout, flag) == expected, "%s: %s %s" % (what, run.stdout, run.stderr))
    run = host("legacy", "onMsgSevrickEnablerInstalled", "--db", db, "--session", "3", "--record", "0,5")
    check(run.returncode == 4 and "item" not in run.stdout, "a closed session: %s %s" % (run.stdout, run.stderr))

    mailboxes = ["--item-u32", "4105=5", "--item-u32", "2230=67"]
    run = host("legacy", "onMsgGetTargetMailBoxes", "--db", db, "--session", "1", *mailboxes, "--item-u32", "2052=0")
    check(run.returncode == 0 and run.stdout.startswith("reply 2643") and
          '9015 [7] "journal"' in run.stdout and '9015 [5] "legal"' in run.stdout,
          "target mailboxes: %s %s" % (run.stdout, run.stderr))
    run = host("legacy", "onMsgGetTargetMailBoxes", "--db", db, "--session", "1", "--item-u32", "4105=6",
               "--item-u32", "2230=67", "--item-u32", "2052=0")
    check(run.returncode == 0 and "item" not in run.stdout and run.stdout.endswith("end 0\n"),
          "a client without an archiver instance: %s %s" % (run.stdout, run.stderr))
    run = host("legacy", "onMsgGetTargetMailBoxes", "--db", db, "--session", "1", *mailboxes,
               "--item-hex", "2011=" + "ab" * 4105, "--item-u32", "2052=0")
    check(run.returncode == 1 and run.stdout.startswith("status 0") and "4104" in run.stdout,
          "an item past the walker's buffer: %s %s" % (run.stdout, run.stderr))

    with connect(db) as write:
        write.execute("DROP TABLE simInstalledPackages")
    run = host("legacy", "onMsgSevrickEnablerInstalled", "--db", db, "--session", "1", "--record", "0,5")
    got = status(run.stdout, "11718")
    check(run.returncode == 0 and got[0] == 0 and
          got[1].startswith("The installed agents of the client could not be read. Error [") and got[2] is None,
          "a check that cannot read: %s %s" % (run.stdout, run.stderr))


if __name__ == "__main__":
    run_scenario(agent_checks, "Agent checks")
