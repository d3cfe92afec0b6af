#!/usr/bin/env python3
"""appmgr-host running the console's forced de-configure and re-configure (item 8290)."""
import os
import sys
import tempfile

from host_test import Host, check, connect


def cleanup(host, tmp):
    db = os.path.join(tmp, "cleanup.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), (10, 'Alice', 'alice', 1);
            INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0), (2, 10, 0);
            INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Client Admin', '0,2');
            INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, 5);
            INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId) VALUES
                (2, 'server', 'cs.lan', 1), (5, 'alpha', 'alpha.lan', 1), (6, 'filer', 'filer.lan', 1),
                (7, 'bz', 'bz.lan', 1), (8, 'beta', 'beta.lan', 1);
            INSERT INTO APP_jOVType (type, displayName) VALUES (33, 'File System'), (29, 'Linux File System');
            INSERT INTO APP_JOVName (id, clientId, appTypeId) VALUES (50, 5, 33), (51, 5, 29), (60, 6, 13), (80, 8, 33);
            INSERT INTO APP_Application (id, clientId, appTypeId, instance, subclientStatus) VALUES (400, 5, 33, 40, 0);
            INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (7, 1002, 1), (7, 1004, 1);
            INSERT INTO MMDataPath (CopyId, HostClientId, DataPathId) VALUES (1, 7, 1);""")

    def request(*items, user=1):
        args = ["legacy", "onMsgGUIDataClient", "--db", db, "--session", str(2 if user == 10 else 1), "--user", str(user)]
        for item in items:
            args += ["--item-words", "8290=" + ",".join(str(word) for word in item)]
        return host(*args)

    def marks():
        with connect(db) as stored:
            return [row[0] for row in stored.execute("""
                SELECT 'agent ' || componentNameId FROM APP_JOVProp WHERE attrName = 'Deleted' AND attrVal <> '0'
                    AND modified = 0
                UNION ALL SELECT 'client ' || componentNameId || ' ' || attrName FROM APP_ClientProp
                    WHERE attrName LIKE 'Deleted%' AND modified = 0
                UNION ALL SELECT 'package ' || simPackageID FROM simInstalledPackages WHERE IsActive = 0
                UNION ALL SELECT 'subclient ' || id FROM APP_Application WHERE subclientStatus & 4 <> 0
                ORDER BY 1""")]

    def audits():
        with connect(db) as stored:
            return [row[0] for row in stored.execute("SELECT printf('%X', operation) FROM EvGuiAudits ORDER BY id")]

    run = request((2, 5, 4, 33, 0, 1))
    check(run.returncode == 0 and run.stdout.startswith("status 1"), "an agent de-configured by force: %s %s" %
          (run.stdout, run.stderr))
    check(marks() == ["agent 50"], "... only that agent is marked: %r" % (marks(),))
    check(audits() == ["54000041"], "... and audited: %r" % (audits(),))

    run = request((2, 8, 4, 0, 0, 1), user=10)
    check(run.returncode != 0 and 'status 0' in run.stdout, "a client the caller may not manage is refused: %s" %
          run.stdout)
    check(marks() == ["agent 50"], "... and stays as it was: %r" % (marks(),))

    run = request((2, 6, 4, 13, 0, 1))
    check(run.returncode == 0, "a NAS agent: %s" % run.stdout)
    check(marks() == ["agent 50", "agent 60", "client 6 Deleted", "client 6 Deleted Platform:4"],
          "... is cleaned as its whole client: %r" % (marks(),))

    run = request((2, 5, 0, 33, 40, 0))
    check(run.returncode == 0 and "subclient 400" in marks(), "an instance re-configured: %s %r" % (run.stdout, marks()))

    run = request((2, 7, 2, 0, 0, 1))
    check(run.returncode != 0 and "storage" not in run.stderr and "status 0" in run.stdout,
          "a media server that still has storage is refused: %s" % run.stdout)
    check("package 1004" in marks() and "package 1002" not in marks(),
          "... keeping its role; only its NDMP component was deconfigured before the check: %r" % (marks(),))

    run = request((2, 5, 4, 22, 0, 1), (2, 8, 0, 0, 0, 0))
    lines = run.stdout.splitlines()
    check(lines[0].startswith("status 0") and lines[-1].startswith("status 1"),
          "two items, the first failing: answered, and the second still runs: %s" % run.stdout)
    check("client 8 Deleted" in marks(), "... the second's client is cleaned: %r" % (marks(),))


def main():
    with tempfile.TemporaryDirectory() as tmp:
        cleanup(Host(sys.argv[1], tmp), tmp)
    print("forced clean-up: passed")


if __name__ == "__main__":
    main()
