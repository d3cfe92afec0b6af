#!/usr/bin/env python3
"""appmgr-host managing client groups: manual and smart creation, an update, a refused caller, deletion."""
from host_test import check, run_scenario, seeded

SEED = """
    INSERT INTO UMUsers (id, name, login, enabled) VALUES (13, 'dave', 'dave', 1);
    INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (2, 13, 0);
    INSERT INTO SimOperatingSystem (id, name) VALUES (1, 'Linux'), (2, 'Windows');
    INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId, releaseId) VALUES
        (3, 'web01', 'web01.lan', 1, 11), (4, 'web02', 'web02.lan', 1, 11), (5, 'db01', 'db01.lan', 2, 13);
"""
WINDOWS_RULE = ('<scgRule op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules>'
                '</scgRule>')


def request(operation, group, clients=(), smart=False):
    members = "".join('<associatedClients clientId="%d" />' % client for client in clients)
    return ('<App_PerformClientGroupReq operationType="%d"><clientGroupInfo%s>%s%s%s</clientGroupInfo>'
            '</App_PerformClientGroupReq>' % (operation, ' isSmartClientGroup="1"' if smart else "", group, members,
                                             WINDOWS_RULE if smart else ""))


def client_groups(host, tmp):
    db = tmp + "/groups.db"
    rows = seeded(host, db, SEED)

    def manage(text, user="1", name="admin", session="1"):
        return host("xml", "manageClientGroup", "--db", db, "--user", user, "--user-name", name, "--session", session,
                    stdin=text)

    def group(name):
        found = rows("SELECT id FROM APP_ClientGroup WHERE name = ?", name)
        return found[0][0] if found else None

    def members(group_id):
        return [r[0] for r in rows("SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ? "
                                   "ORDER BY clientId", group_id)]

    run = manage(request(1, '<clientGroup clientGroupName="Build hosts" />', [3]))
    build = group("Build hosts")
    check(run.returncode == 0 and build and members(build) == [3],
          "a manual group is created with its member: %s %s" % (run.stdout, run.stderr))
    check(rows("SELECT userId FROM UMEntityCreators WHERE type1 = 28 AND id1 = ?", build) == [(1,)],
          "... and its caller recorded as its creator")

    run = manage(request(2, '<clientGroup clientGroupId="%d" newName="Build farm" />' % build, [3, 4]))
    check(run.returncode == 0 and group("Build farm") == build and members(build) == [3, 4],
          "an update renames the group and replaces its members: %s %s" % (run.stdout, run.stderr))

    run = manage(request(1, '<clientGroup clientGroupName="Windows" />', smart=True))
    windows = group("Windows")
    check(run.returncode == 0 and windows and members(windows) == [5],
          "a smart group takes the clients its rule finds: %s %s" % (run.stdout, run.stderr))
    check(rows("SELECT userid FROM APP_ClientGroup WHERE id = ?", windows) == [(1,)] and
          rows("SELECT ownerUserId FROM UMUserandGroupEntityAssociation WHERE entityType = 2572 AND objectId = ? "
               "AND ownerUserId <> 0", windows) == [(1,)],
          "... owned by its creator")

    before = rows("SELECT COUNT(*) FROM APP_ClientGroup")
    run = manage(request(1, '<clientGroup clientGroupName="Dave\'s group" />', [3]), user="13", name="dave", session="2")
    check('errorCode="0"' not in run.stdout and rows("SELECT COUNT(*) FROM APP_ClientGroup") == before,
          "a caller without the right creates nothing: %s" % run.stdout)

    run = manage(request(3, '<clientGroup clientGroupId="%d" />' % build))
    check(run.returncode == 0 and group("Build farm") is None and members(build) == [],
          "a deletion removes the group and its members: %s %s" % (run.stdout, run.stderr))
    check(rows("SELECT p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p ON p.auditKey = a.recordKey "
               "WHERE a.operation = ?", 0x540000B3) == [("Client group [Build farm]",)],
          "... and is audited with the group's name")


if __name__ == "__main__":
    run_scenario(client_groups, "client groups")
