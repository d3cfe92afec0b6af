#!/usr/bin/env python3
"""appmgr-host reading audit notes and answering the single console lookups on the embedded database."""
import os
import sys
import tempfile

from host_test import Host, check, connect

SEED = """
    INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), (11, 'Rita', 'rita', 1);
    INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, providerId, capabilities, entityType, objectId,
        ownerUserId) VALUES (11, 0, 0, 2147483648, 9, 40, 0);
    INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0);
    INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'fs5', 'fs5.lab');
    INSERT INTO MMMountPath (MountPathId, DeviceId, MountPathName, LibraryId) VALUES (50, 0, '/mnt/a', 40);
    INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 45);
    INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal, created, modified) SELECT id,
        'SearchString', 1, 'from:legal' || char(10), 1, 0 FROM APP_JOVName WHERE clientId = 5;
    INSERT INTO MMHost (ClientId, MmHostType, MmHostEnabled, RolesBitMask) VALUES (5, 1, 1, 3);
    INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (5, 1701, 1);
    INSERT INTO APP_ClientGroup (id, name, flag) VALUES (20, 'hac-a', 268435456);
    INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 5);
    INSERT INTO archFile (id, halvornId, appId, jobId, fileType, cTime) VALUES (1, 2, 60, 11, 2, 1700000000);
    INSERT INTO archFileCopy (archFileId, halvornId, archCopyId, isValid, flags) VALUES (1, 2, 5, 1, 0);
"""


def lookups(host, tmp):
    db = os.path.join(tmp, "lookups.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript(SEED)

    def xml(name, request, *options):
        return host("xml", name, "--db", db, *options, stdin=request)

    for entity in ('entityType="3" clientId="5"', 'entityType="52" mountPathId="50"'):
        done = xml("onMsgSetEntityAuditNotes", '<App_SetEntityAuditReq><entity %s /><notes note="checked" />'
                   '</App_SetEntityAuditReq>' % entity)
        check(done.returncode == 0 and 'errorCode="0"' in done.stdout, "a note written on %s: %s" % (entity, done.stdout))
        read = xml("onMsgGetEntityAuditNotes", '<App_GetEntityAuditReq><entity %s /></App_GetEntityAuditReq>' % entity,
                   "--user", "11")
        expected, exit_code = ('note="checked" userId="1"', 0) if "52" in entity else ('errorCode="-1"', 1)
        check(read.returncode == exit_code and expected in read.stdout,
              "the notes of %s for rita: %s" % (entity, read.stdout))

    done = host("legacy", "onMsgGetContentIndexSearchCriteria", "--db", db, "--session", "7", "--record", "0,5,45")
    check(done.returncode == 0 and 'item 1998 [11] "from:legal"' in done.stdout, "search criteria: " + done.stdout)
    done = host("legacy", "onMsgGetMostRecentIndexTime", "--db", db, "--session", "7", "--record", "60,0")
    check(done.returncode == 0 and "item 15227 [4] 1700000000" in done.stdout, "index time: " + done.stdout)

    # (handler, request, session, exit code: 1 for a failure answered, what the answer holds)
    answers = [
        ("onGetGlobalFilerList", "", "", 1, "Global Filerlist is not a supported feature (anymore)"),
        ("onGetGlobalFilerUncVolPathMap", '<App_GlobalFilerUncVolPathMapReq><entity subclientId="0" />'
         '</App_GlobalFilerUncVolPathMapReq>', "7", 1, 'errorCode="1"'),
        ("onMsgGetAnalyticsBZ", "<TMMsg_BrankelListReq />", "", 0, '<mediaServers clientId="5"'),
        ("onGetAvailableZookeeperListReq", "", "", 0, '<client clientId="5"'),
        ("onGetHACClusterClientListReq", "", "", 0, 'clientGroupName="hac-a" /><clients clientId="5"'),
        ("onMsgGetPointInTimeViewsRequest", "<App_GetPointInTimeViewsRequest />", "", 0,
         '<response errorCode="0" />'),
    ]
    for name, request, session, exit_code, expected in answers:
        done = xml(name, request, *(["--session", session] if session else []))
        check(done.returncode == exit_code and expected in done.stdout,
              "%s: %s %s" % (name, done.stdout, done.stderr))


def main():
    with tempfile.TemporaryDirectory() as tmp:
        lookups(Host(sys.argv[1], tmp), tmp)
    print("console lookups: passed")


if __name__ == "__main__":
    main()
