#!/usr/bin/env python3
"""appmgr-host printing the client list of 300 seeded clients (texts with a tab, 4-byte numbers, records in
hexadecimal) for two callers, each line as it was printed before the printing wrote its lines a run at a time:
the digest of each answer was recorded on the former printing."""
import hashlib
import os
import sys
import tempfile

from host_test import Host, check, connect

# sha256 of the printed list for each caller, recorded on the former printing.
EXPECTED = {
    "administrator": "2eb489854fef8ed0972d0948e38cb5559f9120780bef2c0bd028a78bada53f94",
    "role user who sees every second client": "eae787f8fe453901f3ee1879912b9571b9353a77dce12719e1739ce7458a554f",
}


def seed(db):
    with connect(db) as rows:
        rows.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1),
                (10, 'Member', 'member', 1);
            INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0), (2, 10, 0);""")
        clients = range(1, 301)
        rows.executemany("INSERT INTO APP_Client (id, name, net_hostname, clientDescription) VALUES (?, ?, ?, ?)",
                         [(i, "client%03d" % i, "client%d.lan" % i, "a client\tof row %d" % i) for i in clients])
        properties = [(i, "OS Name", "Linux %d" % (i % 7)) for i in clients]
        properties += [(i, "Client Priority", str(i % 90)) for i in clients if i % 3]
        properties += [(i, "Version Info", "11.%d" % (i % 5)) for i in clients]
        properties += [(i, "Physical Client Id", str(i - 1)) for i in clients if i % 10 == 0]
        rows.executemany("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) "
                         "VALUES (?, ?, 1, ?, 0)", properties)
        rows.executemany("INSERT INTO UMUserandGroupEntityAssociation (userId, capabilities, entityType, objectId) "
                         "VALUES (10, 2, 2009, ?)", [(i,) for i in clients if i % 2 == 0])


def main():
    with tempfile.TemporaryDirectory() as tmp:
        host = Host(sys.argv[1], tmp)
        db = os.path.join(tmp, "lists.db")
        check(host("init", "--db", db).returncode == 0, "init")
        seed(db)
        callers = {
            "administrator": ["--session", "1"],
            "role user who sees every second client": ["--user", "10", "--session", "2"],
        }
        for name, caller in callers.items():
            run = host("legacy", "lookupClientsBySP", *caller, "--record", "0,2,1,0,0,0,0,0", "--db", db)
            check(run.returncode == 0 and run.stdout.count("\n") > 3000, "%s answers: %s" % (name, run.stderr))
            digest = hashlib.sha256(run.stdout.encode()).hexdigest()
            check(digest == EXPECTED[name], "%s is printed as before: %s" % (name, digest))
    print("printed lists: passed")


if __name__ == "__main__":
    main()
