#!/usr/bin/env python3
"""appmgr-host committing subclients: made item by item and read back, and a request whose later commit fails."""
import os
import struct

from host_test import check, run_scenario, seeded

POLICY_SET = 51
SEED = """
    INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId, releaseId)
        VALUES (2, 'policies', 'cs.lan', 1, 16);
    INSERT INTO APP_jOVType (type, name, displayName) VALUES (1030, 'Subclient Policy', 'Subclient Policy');
    INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (2, 1030);
    INSERT INTO archGroup (id, name) VALUES (1, 'Default Policy');
    INSERT INTO APP_InstanceName (id, name) VALUES (1, 'DefaultInstanceName');
    INSERT INTO APP_BackupSetName (id, name, modified) VALUES (51, 'laptops', 1700000000);
    INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified)
        VALUES (51, 'SubclientPolicyjOVType', 7, '2', 0);
"""


def reply_items(stdout):
    """The items of a legacy reply as the host prints them: (id, value text) in order."""
    items = []
    for line in stdout.splitlines():
        words = line.split(None, 3)
        if len(words) >= 3 and words[0] == "item":
            items.append((int(words[1]), words[3] if len(words) > 3 else ""))
    return items


def entry(kind, text):
    """A content entry as the lookup sends it: the kind, then the text without its NUL, in hex."""
    return (struct.pack("<I", kind) + text.encode()).hex()


def subclient_commit(host, tmp):
    db = os.path.join(tmp, "commit.db")
    rows = seeded(host, db, SEED)

    def creating(name):
        modified = rows("SELECT modified FROM APP_BackupSetName WHERE id = ?", POLICY_SET)[0][0]
        return ["--item-u32", "4001=1", "--item-u32", "4002=2", "--item-u32", "4003=2", "--item-u32", "4004=1030",
                "--item-u32", "4005=1", "--item-u32", "4007=%d" % POLICY_SET, "--item-u32", "15978=%d" % modified,
                "--item", "4010=" + name, "--item-u32", "4009=0"]

    def edit(*items):
        return host("legacy", "onMsgGUIDataClient", "--db", db, "--session", "1", "--item-u32", "2150=0", *items)

    content = ["--item-u32-text", "4013=1,C:\\data", "--item-u32-text", "4013=1,D:\\docs",
               "--item-u32-text", "4013=2,C:\\data\\keep", "--item-u32-text", "4013=3,*.tmp"]
    run = edit(*creating("A"), *content, "--item-u32", "9051=40", "--item-u32", "9052=85",
               "--item-u32", "4014=0")
    check(run.returncode == 0 and run.stdout.startswith("reply 1011") and 'status 1 ""' in run.stdout,
          "subclient A is created and committed: %s %s" % (run.stdout, run.stderr))
    a = rows("SELECT id FROM APP_Application WHERE subclientName = 'A'")[0][0]
    answered = reply_items(run.stdout)
    check([item for item, _ in answered] == [2011, 2012, 2013, 15999, 15978, 2052],
          "the commit answers the instance, backup set, subclient, coverage, time and end: %r" % (answered,))
    check(answered[2][1] == (struct.pack("<I", a) + b"A\0").hex() and answered[5][1] == str(a),
          "... naming subclient %d, whose id the end item carries: %r" % (a, answered))

    lookup = host("legacy", "onMsgGetSubClientProperties", "--db", db, "--session", "1", "--record",
                  "0,2,1030,1,%d,%d" % (POLICY_SET, a), "--properties")
    check(lookup.returncode == 0, "the subclient lookup reads A: " + lookup.stderr)
    found = reply_items(lookup.stdout)
    sent = [value for item, value in found if item == 2017]
    check(sent == [entry(1, "C:\\data"), entry(1, "D:\\docs"), entry(2, "C:\\data\\keep"), entry(3, "*.tmp")],
          "A's content and filters come back as sent: %r" % (sent,))
    check((9051, "40") in found and (9052, "85") in found and (2013, (struct.pack("<I", a) + b"A").hex()) in found,
          "... with its identity and its disk-space thresholds: %r" % (found,))
    check(rows("SELECT COUNT(*) FROM EvGuiAuditParams WHERE messageId IN (?, ?)", 0x55000484, 0x55000482)[0][0] == 2,
          "the added filters are audited")
    check(rows("SELECT COUNT(*) FROM EvAlerts")[0][0] >= 1, "the commit raised its alert")

    def snapshot():
        return (rows("SELECT id, subclientName, subclientStatus FROM APP_Application ORDER BY id"),
                rows("SELECT ownerKind, ownerId, contentKind, contentType, path FROM APP_EntityContent ORDER BY 1, 2, 5"),
                rows("SELECT componentNameId, attrName, attrVal FROM APP_SubClientProp WHERE modified = 0 ORDER BY 1, 2"),
                rows("SELECT COUNT(*) FROM EvGuiAudits"))

    before = snapshot()
    # B commits; C takes content that A holds in the same policy and fails after its identity was written.
    run = edit(*creating("B"), "--item-u32-text", "4013=1,C:\\b", "--item-u32-text", "4013=3,*.b",
               "--item-u32", "4014=0", *creating("C"), "--item-u32-text", "4013=1,c:\\data", "--item-u32", "4014=0")
    statuses = [line for line in run.stdout.splitlines() if line.startswith("status")]
    check(run.returncode == 1 and statuses ==
          ['status 0 "The content is already the content of another subclient of this subclient policy."'],
          "the console gets one failure text: %s %s" % (run.stdout, run.stderr))
    check(snapshot() == before, "neither B nor C nor any of their rows remains, A is unchanged: %r" % (snapshot(),))


if __name__ == "__main__":
    run_scenario(subclient_commit, "subclient commit")
