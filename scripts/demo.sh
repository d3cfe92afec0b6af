#!/usr/bin/env bash
# The demo: the host answering requests on the embedded server database.
set -euo pipefail
HOST=$1
cd "$(dirname "$0")/.."
export KZ_LOG_PATH=${KZ_LOG_PATH:-$PWD/log/EvAppMgr.log}

step() { printf '\n== %s\n' "$*"; }
# However the demo ends, what it started in the background (the serve host, the
# scripted peers) ends with it.
stop_started() {
    local started
    started=$(jobs -pr)
    if [ -n "$started" ]; then
        kill $started 2>/dev/null || true
        wait 2>/dev/null || true
    fi
}
trap stop_started EXIT
# A database file with its write-ahead log and shared-memory files removed.
drop_db() { rm -f "$1" "$1"-wal "$1"-shm; }
# A new, empty server database at $1.
fresh_db() { drop_db "$1"; "$HOST" init --db "$1" >/dev/null; }

step "appmgr-host --help"
"$HOST" --help
step "request handlers"
"$HOST" methods

# A demo database of its own, seeded with a tape library and its spare groups.
DEMO_DB=$PWD/var/demo.db
drop_db "$DEMO_DB"
step "appmgr-host init --db var/demo.db"
"$HOST" init --db "$DEMO_DB"
python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO MMLibrary (LibraryId, AliasName) VALUES (4, 'Tape library A'), (5, 'Tape library B');
INSERT INTO MMSpareGroup (SpareGroupId, SpareGroupName, LibraryId)
    VALUES (11, 'Default spare media', 4), (12, 'Scratch pool', 4), (21, 'Vault returns', 5);
INSERT INTO UMUsers (id, name, login, password, enabled) VALUES (7, 'Ann', 'ann', '', 1);
INSERT INTO Qr8Container (containerId, userId, containerName, description)
    VALUES (30, 7, 'Legal hold 2026', 'mailboxes of the sales team'), (31, 1, 'Audit', '');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (3, 85);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (3, 'files', 'files.lan'), (8, 'web', 'web.lan');
INSERT INTO simInstalledPackages (ClientId, simPackageID, OpType) VALUES (8, 252, 'Install'), (3, 51, 'Install');
INSERT INTO DCVolumeMountPaths (clientId, appTypeId, position, number3, number4, number5, number6, mountPath)
    VALUES (3, 85, 1, 1001, 250000, 120000, 7, '/data'), (3, 85, 2, 1002, 90000, 1000, 2, '/home');
""")
db.commit()
PY
echo "seeded two users, two review sets, libraries 4 and 5 with three spare groups, a web server on client 8 and a data-classification agent on client 3"

step "spare groups of library 4 (onMsgGetSpareGroupList)"
echo '<EVGui_GetSpareGroupListReq><library libraryId="4" /></EVGui_GetSpareGroupListReq>' |
    "$HOST" xml onMsgGetSpareGroupList --db "$DEMO_DB"
step "a spare-group request without a library id"
echo '<EVGui_GetSpareGroupListReq><library /></EVGui_GetSpareGroupListReq>' |
    "$HOST" xml onMsgGetSpareGroupList --db "$DEMO_DB" || echo "(exit code $?: a failure response)"

step "clients with the web-server package (onMsgGetWebServerList)"
echo '<EVGui_GetWebServerListReq />' | "$HOST" xml onMsgGetWebServerList --db "$DEMO_DB"

step "the web settings changed (onSetWebServerConfigReq) and read back without the password (onGetWebServerConfigReq)"
echo '<App_SetWebServerConfigReq reportConsoleUrl="https://web.lan/reports" serverSelected="1" serverName="web" port="80" sslPort="443"><credentials userName="svc-web" password="demo-secret" /></App_SetWebServerConfigReq>' |
    "$HOST" xml onSetWebServerConfigReq --db "$DEMO_DB"
echo
echo '<App_GetWebServerConfigReq />' | "$HOST" xml onGetWebServerConfigReq --db "$DEMO_DB"
echo

step "snapshot vendors with their capability masks (onMsgGetSnapVendors): each vendor once"
python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT INTO SMSnapShotEngine (SnapShotEngineId, SnapVendorName, SnapEngineName, Capabilities, SnapShotEngineFlags)
    VALUES (1, 'NetApp', 'native', 7, 1), (2, 'NetApp', 'ontap', 5, 0), (3, 'NetApp', 'ontap cluster', 9, 0),
    (4, 'Hitachi', 'hds', 2147483649, 0);
""")
db.commit()
PY
echo '<EVGui_GetSnapVendorsReq />' | "$HOST" xml onMsgGetSnapVendors --db "$DEMO_DB"
echo


# The web server runs a release that prints; the administrator has a browser session.
python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE APP_Client SET releaseId = 16 WHERE id = 8")
db.execute("INSERT OR IGNORE INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0)")
db.commit()
PY
step "the print configuration of the web servers (onMsgGetPrintConfiguration)"
echo '<EVGui_GetPrintConfigurationReq />' | "$HOST" xml onMsgGetPrintConfiguration --db "$DEMO_DB"
echo

# The web server's client is a scripted one (scripts/print_utility.py) that
# runs the utility three times with success.
PRINT_DIR=$(mktemp -d)
python3 scripts/print_utility.py "$PRINT_DIR/platform.ini" web.lan 3 &
UTILITY=$!
while ! grep -q web.lan "$PRINT_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT INTO APP_Platform (clientId, platformType, install_dir) VALUES (8, 4, '/opt/rz')")
db.commit()
PY
for operation in 0 1 2; do
    step "print configuration: operation $operation on web (onMsgSetPrintConfiguration)"
    echo "<EVGui_SetPrintConfigurationReq operation=\"$operation\"><webServer printConfigured=\"0\"><webServer clientId=\"8\" hostName=\"web\" /><credentials userName=\"printer\" password=\"demo-secret\" /></webServer></EVGui_SetPrintConfigurationReq>" |
        KZ_PLATFORM_INFO=$PRINT_DIR/platform.ini "$HOST" xml onMsgSetPrintConfiguration --db "$DEMO_DB"
    echo
    echo '<EVGui_GetPrintConfigurationReq />' | "$HOST" xml onMsgGetPrintConfiguration --db "$DEMO_DB"
    echo
done
wait "$UTILITY"
rm -rf "$PRINT_DIR"

step "settings kept by stored procedures: push notifications and the Halvorn's notifications written and read"
echo '<App_SetPushNotificationConfigReq enabled="1" provider="firebase" senderId="demo-sender" />' |
    "$HOST" xml SetPushNotificationConfig --db "$DEMO_DB"
echo
echo '<App_GetPushNotificationConfigReq />' | "$HOST" xml GetPushNotificationConfig --db "$DEMO_DB"
echo
echo '<App_SetHalvornNotificationReq><notifications notificationType="4" enabled="1" recipients="ops@example.com" /></App_SetHalvornNotificationReq>' |
    "$HOST" xml SetHalvornNotifications --db "$DEMO_DB"
echo
echo '<App_GetHalvornNotificationReq />' | "$HOST" xml GetHalvornNotifications --db "$DEMO_DB"
echo
step "an OAuth application added, then the applications of other vendors (setOAuthApplications, getThirdPartyClientApps)"
echo '<App_HJSetApplicationInfoReq operation="1"><app appKey="portal" appName="Portal" isEnabled="1" appSecret="demo-secret" /></App_HJSetApplicationInfoReq>' |
    "$HOST" xml setOAuthApplications --db "$DEMO_DB"
echo
echo '<App_GetClientThirdPartyAppPropReq requestType="1" />' | "$HOST" xml getThirdPartyClientApps --db "$DEMO_DB"
echo

step "a financial calendar added with two months, then deleted (onMsgSetFinancialCalendar)"
"$HOST" legacy onMsgSetFinancialCalendar --db "$DEMO_DB" --session 1 --item-u32-text 15302=0,FY2027 \
    --item-words 15303=3,1,2027 --item-words 15304=3,1,2027 --item-u32 15305=8 --item-u32 4001=1 \
    --item-words 15312=0,1,2027,3,1,2027 --item-words 15312=1,1,2027,4,1,2027 --item-u32 2052=0
"$HOST" legacy onMsgSetFinancialCalendar --db "$DEMO_DB" --session 1 --item-u32-text 15302=1,FY2027 \
    --item-u32 4001=2

step "review sets the administrator and user 7 may see (onMsgGetReviewSetList)"
echo '<TMMsg_GetQr8ContainersReq />' | "$HOST" xml onMsgGetReviewSetList --db "$DEMO_DB"
echo '<TMMsg_GetQr8ContainersReq />' | "$HOST" xml onMsgGetReviewSetList --user 7 --user-name ann --db "$DEMO_DB"

step "is the data-classification agent on clients 3 and 4? (onMsgDoIlmClassesExist)"
"$HOST" legacy onMsgDoIlmClassesExist --first-word 3 --db "$DEMO_DB"
"$HOST" legacy onMsgDoIlmClassesExist --first-word 4 --db "$DEMO_DB"

step "job error rules of client 5: set, then get (onMsgSetJobErrorDecision, onMsgGetJobErrorDecision)"
ENTITY='<entity entityType="3" clientId="5" clientName="client5" />'
echo "<App_SetJobErrorDecision>$ENTITY<rules f1_1=\"7\" /></App_SetJobErrorDecision>" |
    "$HOST" xml onMsgSetJobErrorDecision --db "$DEMO_DB"
echo "<App_GetJobErrorDecisionReq>$ENTITY</App_GetJobErrorDecisionReq>" |
    "$HOST" xml onMsgGetJobErrorDecision --db "$DEMO_DB"

step "a storage array that uses a stored credential (onMsgMMSMGetArrayDetailsReq): its id and name, no password"
python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT INTO APP_Credential (id, name, userName, password) VALUES (4, 'filer account', 'svc-snap', 'stored-form');
INSERT INTO APP_CredentialAssoc (id, credentialId, entityType, entityId) VALUES (9, 4, 153, 12);
INSERT INTO SMControlHost (ControlHostId, SnapShotEngineId, SnapVendorName, SMArrayId, SMHostName, SMHostPassword,
                           CredentialId) VALUES (12, 3, 'NetApp', 'filer-east', 'filer-east.lan', '3', 9);
INSERT INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (12, '10.0.4.12', 1);
""")
db.commit()
PY
echo '<EVGui_MMSMGetArrayDetailsReq><array id="12" /></EVGui_MMSMGetArrayDetailsReq>' |
    "$HOST" xml onMsgMMSMGetArrayDetailsReq --db "$DEMO_DB"

step "the NAS client of a new array (onMsgMMSMAddNASClientReq): the new client"
echo '<EVGui_MMSMAddClientForArray><arrayInfo><vendor id="3" name="NetApp" /><array id="0" name="filer-west" /></arrayInfo></EVGui_MMSMAddClientForArray>' |
    "$HOST" xml onMsgMMSMAddNASClientReq --db "$DEMO_DB"
python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for client, name, host in db.execute("SELECT id, name, net_hostname FROM APP_Client WHERE name = 'filer-west'"):
    print(f"new NAS client {client}: {name} ({host})")
PY

step "the file-system agent of that NAS client (NasTurboFScreateReq): its default subclient"
NAS_ID=$(python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT id FROM APP_Client WHERE name = 'filer-west'").fetchone()[0])
PY
)
echo "<App_NasTurboFScreateReq><client clientId=\"$NAS_ID\" /></App_NasTurboFScreateReq>" |
    "$HOST" xml NasTurboFScreateReq --db "$DEMO_DB"
python3 - "$DEMO_DB" "$NAS_ID" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for subclient, agent, backup_set, name in db.execute(
        "SELECT a.id, a.appTypeId, b.name, a.subclientName FROM APP_Application a "
        "JOIN APP_BackupSetName b ON b.id = a.backupSet WHERE a.clientId = ?", (sys.argv[2],)):
    defaults = ", ".join(f"{k}={v}" for k, v in db.execute(
        "SELECT attrName, attrVal FROM APP_SubClientProp WHERE componentNameId = ? AND modified = 0 ORDER BY attrName",
        (subclient,)))
    print(f"agent {agent}, backup set {backup_set}, default subclient {subclient} ({name}): {defaults}")
PY

step "an IBM XIV array added (onMsgMMSMSetArrayDetailsReq): its pseudo client, then read back (onMsgMMSMGetArrayDetailsReq)"
echo '<EVGui_MMSMSetArrayDetailsReq arrayAdd="1"><arrayInfo controlHost="xiv-north.lan"><vendor id="9" name="IBM XIV" /><array id="0" name="xiv-north" /><userPassword userName="admin" /></arrayInfo></EVGui_MMSMSetArrayDetailsReq>' |
    "$HOST" xml onMsgMMSMSetArrayDetailsReq --db "$DEMO_DB"
XIV_ID=$(python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
host, client = db.execute("SELECT ControlHostId, ClientId FROM SMControlHost WHERE SMArrayId = 'xiv-north'").fetchone()
name, flags = db.execute("SELECT name, specialClientFlags FROM APP_Client WHERE id = ?", (client,)).fetchone()
print(f"array entry {host}: pseudo client {client} {name} (special flags {flags})", file=sys.stderr)
print(host)
PY
)
echo "<EVGui_MMSMGetArrayDetailsReq><array id=\"$XIV_ID\" /></EVGui_MMSMGetArrayDetailsReq>" |
    "$HOST" xml onMsgMMSMGetArrayDetailsReq --db "$DEMO_DB"

step "appmgr-host serve --listen 127.0.0.1:0, asked from another process"
"$HOST" serve --listen 127.0.0.1:0 --db "$DEMO_DB" > var/serve.out &
SERVE_PID=$!
for _ in $(seq 50); do grep -q listening var/serve.out 2>/dev/null && break; sleep 0.1; done
PORT=$(sed -n 's/^listening on 127.0.0.1:\([0-9]*\)$/\1/p' var/serve.out)
echo "host listening on port $PORT"
echo "XML request onMsgGetSpareGroupList for library 5:"
echo '<EVGui_GetSpareGroupListReq><library libraryId="5" /></EVGui_GetSpareGroupListReq>' |
    python3 scripts/serve_client.py --db "$DEMO_DB" "$PORT" xml onMsgGetSpareGroupList
echo "legacy request onMsgGetVolumesMountpoints for client 3, agent type 85:"
python3 scripts/serve_client.py --db "$DEMO_DB" "$PORT" legacy onMsgGetVolumesMountpoints 3 85
kill "$SERVE_PID"
wait "$SERVE_PID"  # SIGTERM: the host ends its answers, empties its log and exits 0

# ---- browse: a small seeded Halvorn browsed from the top down to a backup set ----
BROWSE_DB=$(mktemp -d)/browse.db
"$HOST" init --db "$BROWSE_DB" >/dev/null
python3 - "$BROWSE_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), (10, 'Alice', 'alice', 1);
INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Client Admin', '0,2');
INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, 5);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0), (2, 10, 0);
INSERT OR REPLACE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Demo Halvorn', '6f1c2a90-demo');
INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId, releaseId)
    VALUES (5, 'alpha', 'alpha.lan', 1, 16), (6, 'beta', 'beta.lan', 2, 16), (7, 'loopback', 'localhost', 1, 16);
INSERT INTO APP_jOVType (type, name, displayName)
    VALUES (33, 'Windows File System', 'File System'), (80, 'Oracle RAC', 'Oracle RAC Database');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 33), (5, 80), (6, 33);
INSERT INTO APP_InstanceName (id, name) VALUES (11, 'rac-one');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (21, 'defaultBackupSet', 8), (22, 'archive', 0);
INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName)
    VALUES (5, 80, 11, 21, 'default'), (5, 80, 11, 22, 'logs');
INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified)
    VALUES (5, 'Job Results User Name', 1, 'DOMAIN\\jobs', 0);
INSERT INTO archGroup (id, name) VALUES (1, 'Default Policy'), (3, 'Gold Policy');
INSERT INTO APP_jOVType (type, name, displayName) VALUES (29, 'Linux File System', 'Linux');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 29);
INSERT INTO APP_InstanceName (id, name) VALUES (31, 'fs');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (41, 'fsSet', 8);
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus)
    VALUES (101, 5, 29, 31, 41, 'default', 8), (102, 5, 29, 31, 41, 'home', 0);
INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path)
    VALUES (4, 101, 0, 1, '/'), (4, 102, 0, 1, '/home'), (4, 102, 1, 2, '*.tmp');
INSERT INTO simAllOmbrelRel (id, release, buildNum) VALUES (16, '11', 80);
INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (33, 1, 500);
INSERT INTO simInstalledPackages (ClientId, simPackageID, HighestSP, IsActive, AdditionalPatches)
    VALUES (5, 500, 24, 1, 'U5');
""")
db.commit()
PY
browse() { "$HOST" legacy "$@" --db "$BROWSE_DB" --session 1; }
step "browse: the Halvorn (onMsgGetHalvorns)"
browse onMsgGetHalvorns --record 0,0,0
step "the Halvorn's properties dialog (onMsgGetHalvornParameters; credentials go sealed, never in clear)"
browse onMsgGetHalvornParameters --record 0,0
step "the dialog's apply: a new SMTP server (7141) and job-alive retries (7805) (onHalvornParametersReturn)"
browse onHalvornParametersReturn --item 7141=smtp.demo.lan --item-u32 7805=5
step "the dialog again: item 7141 and item 7805 now carry the new values"
browse onMsgGetHalvornParameters --record 0,0 | grep -E '^ *item (7141|7805) '
step "browse: its clients (onMsgGetClients)"
browse onMsgGetClients --record 0,0,0,0,0,0,0,0
step "browse: the clients alice may see (beta is hidden from her)"
"$HOST" legacy onMsgGetClients --db "$BROWSE_DB" --session 2 --user 10 --user-name alice --record 0,0,0,0,0,0,0,0
step "browse: the agents of alpha, expanded to instances and backup sets (onMsgGetAppTypes --children)"
browse onMsgGetAppTypes --record 0,0,5,0,0 --children
step "browse: the backup sets of instance rac-one (onMsgGetBackupSets)"
browse onMsgGetBackupSets --record 0,0,5,80,11,0,0
step "browse: the subclients of the Linux backup set fsSet, names only (onMsgGetSubClients)"
browse onMsgGetSubClients --record 0,0,5,29,31,41,0,0,0,0
step "browse: the properties of subclient home (onMsgGetSubClientProperties --properties; 5513 is sealed)"
browse onMsgGetSubClientProperties --record 0,5,29,31,41,102 --properties
step "browse: the property page of alpha (onMsgGetClientProperties; item 15940 is sealed)"
browse onMsgGetClientProperties --record 0,5
step "browse: the property page of alpha's file-system agent (onMsgGetAppTypeProperties)"
browse onMsgGetAppTypeProperties --record 0,5,33
step "browse: its version with its updates (onMsgGetAppTypeRemoteProperties)"
browse onMsgGetAppTypeRemoteProperties --record 0,5,33
step "browse: alpha's page with its installed software (onMsgGetClientRemoteProperties)"
browse onMsgGetClientRemoteProperties --record 0,5
step "browse: the network interfaces of client loopback, host name localhost (onMsgGetClientInterfaces)"
browse onMsgGetClientInterfaces --record 2,7
step "browse: the agents of alpha with their pages (onMsgGetAppTypes --properties)"
browse onMsgGetAppTypes --record 0,0,5,0,0 --properties
step "browse: the property page of backup set archive (onMsgGetBackupSetProperties)"
browse onMsgGetBackupSetProperties --record 0,5,80,11,22
step "browse: the backup sets of rac-one with their pages (onMsgGetBackupSets --properties)"
browse onMsgGetBackupSets --record 0,0,5,80,11,0,0 --properties
step "browse: the subclient policies with their associated backup sets (onMsgGetSubclientPolicies; fsSet follows 'gold')"
python3 - "$BROWSE_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'server', 'server.lan');
INSERT INTO APP_InstanceName (id, name) VALUES (1, '<default>');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (51, 'gold', 0);
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus)
    VALUES (151, 2, 1030, 1, 51, 'default', 8);
INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified)
    VALUES (41, 'Associated subclient Policy', 7, '51', 0);
""")
db.commit()
PY
browse onMsgGetSubclientPolicies --record 2
step "browse: a closed browser session gets an empty reply"
"$HOST" legacy onMsgGetHalvorns --db "$BROWSE_DB" --session 9 --record 0,0,0 || echo "(exit code $?: the session is closed)"
# ---- end of browse ----

# ---- subclient edit: a backup set and subclient created by name, then iSeries options changed ----
step "subclient edit: backup set 'daily' and subclient 'photos' of alpha's File System agent, by name (onMsgGUIDataClient)"
# edit OPERATION ITEMS...: 4001 (the operation) first, then the entity items that follow it
edit() { "$HOST" legacy onMsgGUIDataClient --db "$BROWSE_DB" --session 1 --item-u32 2150=0 --item-u32 4001="$1" \
    --item-u32 4002=2 --item-u32 4003=5 --item-u32 4004=33 --item-u32 4005=1 "${@:2}"; }
edit 1 --item 4008=daily --item 4010=photos --item-u32 4009=0
rows() { python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row in db.execute(sys.argv[2]): print(*row, sep=" | ")' "$BROWSE_DB" "$1"; }
rows "SELECT a.id, a.subclientName, b.id, b.name, a.instance, a.dataArchGrpID FROM APP_Application a
      JOIN APP_BackupSetName b ON b.id = a.backupSet WHERE a.subclientName = 'photos'"
SUBCLIENT=$(rows "SELECT id FROM APP_Application WHERE subclientName = 'photos'")
BACKUP_SET=$(rows "SELECT id FROM APP_BackupSetName WHERE name = 'daily'")
MODIFIED=$(rows "SELECT modified FROM APP_BackupSetName WHERE name = 'daily'")
step "subclient edit: iSeries options of subclient $SUBCLIENT (custom content, target release, save-while-active wait)"
edit 3 --item-u32 4007="$BACKUP_SET" --item-u32 15978="$MODIFIED" --item-u32 4009="$SUBCLIENT" \
    --item-u32 16251=1 --item 16254=V7R3M0 --item-u32 16255=120
rows "SELECT attrName, attrVal FROM APP_SubClientProp WHERE componentNameId = $SUBCLIENT AND modified = 0"
step "subclient edit: a console that read the backup set before a change is refused"
edit 3 --item-u32 4007="$BACKUP_SET" --item-u32 15978=1 --item-u32 4009="$SUBCLIENT" \
    --item-u32 16251=0 || echo "(exit code $?: refused, nothing changed)"
step "subclient edit: subclient $SUBCLIENT moves to storage policy Gold Policy (4011 data, 4012 log policy)"
MODIFIED=$(rows "SELECT modified FROM APP_BackupSetName WHERE name = 'daily'")
edit 3 --item-u32 4007="$BACKUP_SET" --item-u32 15978="$MODIFIED" --item-u32 4009="$SUBCLIENT" \
    --item-u32 4011=3 --item-u32 4012=3
rows "SELECT a.subclientName, d.name, l.name FROM APP_Application a JOIN archGroup d ON d.id = a.dataArchGrpID
      JOIN archGroup l ON l.id = a.logArchGrpID WHERE a.id = $SUBCLIENT"
step "subclient edit: archiving thresholds (9051, 9052) and a pre-backup command (4136) of subclient $SUBCLIENT, committed (4014)"
MODIFIED=$(rows "SELECT modified FROM APP_BackupSetName WHERE name = 'daily'")
edit 3 --item-u32 4007="$BACKUP_SET" --item-u32 15978="$MODIFIED" --item-u32 4009="$SUBCLIENT" \
    --item-u32 9051=40 --item-u32 9052=85 --item-u32-text 4136=0,/opt/scripts/pre-backup.sh --item-u32 4014=0
rows "SELECT attrName, attrVal FROM APP_SubClientProp WHERE componentNameId = $SUBCLIENT AND modified = 0
      AND attrName IN ('LowPercentFreeDiskSpace', 'PercentFreeDiskSpace', 'PreCommand:2')"
rows "SELECT printf('0x%08X', c.commentMessageId), group_concat(nullif(c.text, ''), ' | ') FROM EvAlertComments c
      WHERE c.commentMessageId IN (1392509634, 1392509635, 1392509533) GROUP BY c.alertKey, c.sequence"
# ---- end of subclient edit ----

# ---- client properties ----
step "client properties: alpha's description and job priority (onMsgGUIDataClient, 8529/8001)"
"$HOST" legacy onMsgGUIDataClient --db "$BROWSE_DB" --session 1 --item-u32 8529=8001 --item-words 8506=2,5 \
    --item 2016="alpha, the first client" --item-u32 8507=7
rows "SELECT clientDescription FROM APP_Client WHERE id = 5"
rows "SELECT attrName, attrVal FROM APP_ClientProp WHERE componentNameId = 5 AND attrName = 'Job Priority' AND modified = 0"
rows "SELECT printf('0x%08X', p.messageId), p.value1, p.value2, p.text1, p.text2 FROM EvGuiAuditParams p
      JOIN EvGuiAudits a ON a.recordKey = p.auditKey WHERE a.operation = 1409286417 ORDER BY p.position"
# ---- end of client properties ----

# ---- backup-set properties ----
step "backup-set properties: backup set 'daily' of alpha's File System agent renamed and described (onMsgGUIDataClient, 8529/8003)"
"$HOST" legacy onMsgGUIDataClient --db "$BROWSE_DB" --session 1 --item-u32 8529=8003 \
    --item-words 8521=2,5,33,1,"$BACKUP_SET" --item-u32-text 8500="$BACKUP_SET",nightly \
    --item 2407="the nightly copies" --item-u32 2052=0
rows "SELECT b.name, p.attrVal FROM APP_BackupSetName b JOIN APP_BackupSetProp p ON p.componentNameId = b.id
      WHERE b.id = $BACKUP_SET AND p.attrName = 'UserDescription' AND p.modified = 0"
rows "SELECT printf('0x%08X', p.messageId), p.text1, p.text2 FROM EvGuiAuditParams p
      JOIN EvGuiAudits a ON a.recordKey = p.auditKey WHERE a.operation = 1409286420 ORDER BY p.position"
# ---- end of backup-set properties ----

# ---- instance properties ----
step "instance properties: a new file-archiving instance 'archive' on alpha, made and set in one request (onMsgGUIDataClient, 8529/9014)"
"$HOST" legacy onMsgGUIDataClient --db "$BROWSE_DB" --session 1 --item-u32 8529=9014 --item-words 6999=2,5,58,0,0 \
    --item-u32 4001=1 --item-u32 9279=2 --item-u32-text 2011=0,archive --item 4118='\\filer\stubs' \
    --item-u32 15984=30 --item 2407="the first archive"
rows "SELECT b.name, a.subclientName FROM APP_Application a JOIN APP_BackupSetName b ON b.id = a.backupSet
      JOIN APP_InstanceName i ON i.id = a.instance WHERE i.name = 'archive' ORDER BY a.id"
rows "SELECT p.attrName, p.attrVal FROM APP_InstanceProp p JOIN APP_InstanceName i ON i.id = p.componentNameId
      WHERE i.name = 'archive' AND p.modified = 0 ORDER BY p.attrName"
rows "SELECT printf('0x%08X', c.commentMessageId), group_concat(nullif(c.text, ''), ' | ') FROM EvAlertComments c
      JOIN EvAlerts a ON a.recordKey = c.alertKey WHERE a.appTypeId = 58 GROUP BY c.alertKey, c.sequence"
# ---- end of instance properties ----

# ---- agent deletion ----
# A client with two agents; the File System agent is marked for deletion and
# deleted with everything below it, the Oracle agent stays.
DELETE_DB=$PWD/var/deletion-demo.db
fresh_db "$DELETE_DB"
python3 - "$DELETE_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT OR REPLACE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn One', 'guid-2');
INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan');
INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'Windows File System', 'File System'), (22, 'Oracle', 'Oracle');
INSERT INTO APP_JOVName (id, clientId, appTypeId) VALUES (1, 5, 33), (2, 5, 22);
INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal) VALUES (1, 'Deleted', 7, '1');
INSERT INTO APP_InstanceName (id, name) VALUES (1, '<default>'), (11, 'orcl');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (21, 'defaultBackupSet', 8), (22, 'projects', 0), (23, 'defaultBackupSet', 8);
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus) VALUES
    (101, 5, 33, 1, 21, 'default', 8), (102, 5, 33, 1, 22, 'default', 8), (103, 5, 33, 1, 22, 'docs', 0),
    (201, 5, 22, 11, 23, 'default', 8);
""")
db.commit()
PY
agents() {
    python3 - "$DELETE_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for client, agent in db.execute("SELECT clientId, appTypeId FROM APP_JOVName ORDER BY id"):
    count = db.execute("SELECT COUNT(*) FROM APP_Application WHERE clientId = ? AND appTypeId = ?", (client, agent)).fetchone()[0]
    print(f"client {client}, agent {agent}: {count} subclients")
PY
}
step "agent deletion: the agents of client alpha before"
agents
step "agent deletion: delete the File System agent of alpha (onControlAppType, operation 2)"
"$HOST" legacy onControlAppType --db "$DELETE_DB" --session 1 --item-u32 2009=5 --item-u32 2230=33 --item-u32 4001=2
step "agent deletion: the agents of client alpha after (the Oracle agent is still there)"
agents
step "agent deletion: the Oracle agent is not marked for deletion and is refused"
"$HOST" legacy onControlAppType --db "$DELETE_DB" --session 1 --item-u32 2009=5 --item-u32 2230=22 --item-u32 4001=2 ||
    echo "(exit code $?: refused)"
# ---- end of agent deletion ----

# ---- subclient creation: a Db2 backup set with its command-line subclient ----
python3 - "$BROWSE_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR IGNORE INTO APP_jOVType (type, name) VALUES (37, 'DB2')")
db.execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 37)")
db.execute("INSERT INTO APP_InstanceName (id, name) VALUES (4701, 'db2inst1')")
for name, value in (("Default Command Line SP", "1"), ("Default Command Line SC Software Compression", "2"),
                    ("Default Command Line SC Network Agents", "4"), ("Domain Name", "db2admin")):
    db.execute("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) "
               "VALUES (4701, ?, 7, ?, 0)", (name, value))
db.commit()
PY
step "subclient creation: Db2 backup set 'SAMPLE' of instance db2inst1 with its subclient 'default', by name"
"$HOST" legacy onMsgGUIDataClient --db "$BROWSE_DB" --session 1 --item-u32 2150=0 --item-u32 4001=1 \
    --item-u32 4002=2 --item-u32 4003=5 --item-u32 4004=37 --item-u32 4005=4701 --item 4008=SAMPLE \
    --item 4010=default --item-u32 4009=0
step "subclient creation: the backup set's subclients, the command-line one marked, and its archive configuration"
rows "SELECT a.id, a.subclientName, a.dataArchGrpID, a.logArchGrpID,
             (SELECT group_concat(p.attrName || '=' || p.attrVal, ', ') FROM APP_SubClientProp p
              WHERE p.componentNameId = a.id AND p.modified = 0)
      FROM APP_Application a JOIN APP_BackupSetName b ON b.id = a.backupSet WHERE b.name = 'SAMPLE' ORDER BY a.id"
rows "SELECT c.appId, c.compressionLocation, c.value FROM APP_ArchConfig c
      JOIN APP_Application a ON a.id = c.appId JOIN APP_BackupSetName b ON b.id = a.backupSet WHERE b.name = 'SAMPLE'"
# ---- end of subclient creation ----

# ---- instance pages ----
# The Oracle RAC instance rac-one of the browse Halvorn gets a command-line
# subclient with its archive configuration; its own page is racFlag 1.
python3 - "$BROWSE_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, dataArchGrpID)
    VALUES (901, 5, 80, 11, 21, 'cmdline', 1);
INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified)
    VALUES (901, 'CommandLineSubclient', 1, '1', 0);
INSERT INTO APP_ArchConfig (appId, compressionLocation, value, networkThrottle) VALUES (901, 1, 0, 20);
""")
db.commit()
PY
step "instance pages: the page of the Oracle RAC instance rac-one (onMsgGetInstanceProperties, racFlag 1)"
browse onMsgGetInstanceProperties --record 0,5,80,11
step "instance pages: the instances of alpha's Oracle RAC agent with their pages (onMsgGetInstances --properties)"
browse onMsgGetInstances --record 0,0,5,80,0,0,0 --properties
# ---- end of instance pages ----

# ---- operation windows and global filters ----
FILTERS_DB=$PWD/var/filters.db
fresh_db "$FILTERS_DB"
python3 - "$FILTERS_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan');
""")
db.commit()
PY
step "operation windows: no backups on alpha on Monday and Tuesday from 01:00 to 02:00 (onMsgSetOperationWindowsRulesEx, add)"
echo '<Api_AddOperationWindowReq><processinginstructioninfo><user id="1"/></processinginstructioninfo><window name="no backups at night"><operations>1</operations><operations>2</operations><intervals startTime="3600" endTime="7200"><days>1</days><days>2</days></intervals></window><entity clientId="5"/></Api_AddOperationWindowReq>' |
    "$HOST" xml onMsgSetOperationWindowsRulesEx --db "$FILTERS_DB" --operation 1
step "operation windows: the stored rule"
python3 - "$FILTERS_DB" <<'PY'
import sqlite3, sys
for row in sqlite3.connect(sys.argv[1]).execute(
        "SELECT id, clientId, opType, daysOfWeek, startTime, endTime, description FROM APP_OpWindowRule"):
    print("rule %d of client %d: operations 0x%X, days 0x%X, %d-%d s, %s" % row)
PY
step "global filters: add two Windows exclusions (onMsgSetSpecificGlobalFilters)"
echo '<Api_SetGlobalFiltersReq><windowsChange operation="2"><entries>*.tmp</entries><entries>C:\pagefile.sys</entries></windowsChange></Api_SetGlobalFiltersReq>' |
    "$HOST" xml onMsgSetSpecificGlobalFilters --db "$FILTERS_DB"
step "global filters: read back over the legacy protocol (onMsgGetGlobalFilters, first sections)"
"$HOST" legacy onMsgGetGlobalFilters --db "$FILTERS_DB" --record 0,0 >"$FILTERS_DB.reply"
head -14 "$FILTERS_DB.reply"
rm -f "$FILTERS_DB.reply"
# ---- end of operation windows and global filters ----

# ---- subclient lookup: an Exchange mailbox backup set ----
python3 - "$BROWSE_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
def record(*fields):  # a content record's fields as the entity store keeps them
    return "".join(f"{len(f)}:{f}" for f in fields)
db.executescript("""
INSERT INTO APP_jOVType (type, name, displayName) VALUES (8, 'Exchange Mailbox', 'Exchange Mailbox');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 8);
INSERT INTO APP_InstanceName (id, name) VALUES (61, 'exchange');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (71, 'mailboxes', 8);
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus)
    VALUES (301, 5, 8, 61, 71, 'default', 8), (302, 5, 8, 61, 71, 'executives', 0);
""")
db.executemany("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
               "VALUES (302, ?, 111, ?, 1, 0)",
               [("alice", record("Users", "Alice Smith", "Store 1", "/o=corp/alice", "", "", "1", "1")),
                ("bob", record("Users", "Bob Jones", "Store 2", "/o=corp/bob", "", "", "1", "0"))])
db.commit()
PY
step "subclient lookup: the subclients of the Exchange mailbox backup set, with their mailboxes (onMsgGetSubClients --properties)"
browse onMsgGetSubClients --record 0,0,5,8,61,71,0,0,0,0 --properties
# ---- end of subclient lookup: Exchange ----

# ---- subclient commit: a subclient created with content and filters, committed, and its reply ----
step "subclient commit: subclient 'music' of backup set 'nightly', two content paths and an exclude filter, committed (items 4013, 4014): the reply 1011"
MODIFIED=$(rows "SELECT modified FROM APP_BackupSetName WHERE id = $BACKUP_SET")
edit 1 --item-u32 4007="$BACKUP_SET" --item-u32 15978="$MODIFIED" --item 4010=music --item-u32 4009=0 \
    --item-u32-text '4013=1,C:\music' --item-u32-text '4013=1,D:\podcasts' --item-u32-text '4013=3,*.tmp' --item-u32 4014=0
rows "SELECT c.contentKind, c.contentType, c.path FROM APP_EntityContent c JOIN APP_Application a ON a.id = c.ownerId
      WHERE c.ownerKind = 4 AND a.subclientName = 'music' ORDER BY c.contentKind, c.path"
# ---- end of subclient commit ----

# ---- table filters ----
step "table filters: Ann (user 7) saves a filter of the job table (onMsgSetTableFilters, operation 1)"
echo '<Api_CreateTableFilterRequest><header><user id="7" /></header><tableFilter flag="1" definition="status = running"><filterEntity filterName="running jobs" /></tableFilter></Api_CreateTableFilterRequest>' |
    "$HOST" xml onMsgSetTableFilters --operation 1 --db "$DEMO_DB"
step "table filters: the stored row"
python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
for row in sqlite3.connect(sys.argv[1]).execute("SELECT id, name, flag, userId, definition FROM APP_JobCtrlFilter"):
    print("filter %d %r: flag %d, user %d, definition %r" % row)
PY
# ---- end of table filters ----

# ---- job-controller filters ----
step "job-controller filters: the administrator adds one over the legacy request (onMsgSetJobControllerFilters, operation 1): the answer is its id"
"$HOST" legacy onMsgSetJobControllerFilters --db "$BROWSE_DB" --session 1 --item-u32 4001=1 --item-u32-text '15201=0,failed jobs' \
    --item-u32 15204=0 --item 15205='status = ' --item 15205=failed --item-u32 15206=1 --item 2052=
step "job-controller filters: the stored row"
python3 - "$BROWSE_DB" <<'PY'
import sqlite3, sys
for row in sqlite3.connect(sys.argv[1]).execute("SELECT id, name, flag, userId, definition FROM APP_JobCtrlFilter WHERE name = 'failed jobs'"):
    print("filter %d %r: flag %d, user %d, definition %r" % row)
PY
# ---- end of job-controller filters ----

# ---- subclient deletion ----
# A backup set with a default subclient and two others; one of them is
# deleted and its sibling stays.
SUBCLIENT_DB=$PWD/var/subclient-deletion-demo.db
fresh_db "$SUBCLIENT_DB"
python3 - "$SUBCLIENT_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT OR REPLACE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn One', 'guid-2');
INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan');
INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'Windows File System', 'File System');
INSERT INTO APP_JOVName (id, clientId, appTypeId) VALUES (1, 5, 33);
INSERT INTO APP_InstanceName (id, name) VALUES (1, '<default>');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (22, 'projects', 0);
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus) VALUES
    (102, 5, 33, 1, 22, 'default', 8), (103, 5, 33, 1, 22, 'docs', 0), (104, 5, 33, 1, 22, 'mail', 0);
""")
db.commit()
PY
subclients() {
    python3 - "$SUBCLIENT_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for sid, name, status in db.execute("SELECT id, subclientName, subclientStatus FROM APP_Application WHERE backupSet = 22 ORDER BY id"):
    print(f"subclient {sid} {name}: {'deleted' if status & 4 else 'present'}")
PY
}
step "subclient deletion: the subclients of backup set projects before"
subclients
step "subclient deletion: delete subclient docs (onControlSubClient, operation 2)"
"$HOST" legacy onControlSubClient --db "$SUBCLIENT_DB" --session 1 --item-u32 2009=5 --item-u32 2230=33 \
    --item-u32 2011=1 --item-u32 2012=22 --item-u32 2013=103 --item-u32 4001=2
step "subclient deletion: after (its sibling mail is still there)"
subclients
step "subclient deletion: the default subclient is refused"
"$HOST" legacy onControlSubClient --db "$SUBCLIENT_DB" --session 1 --item-u32 2009=5 --item-u32 2230=33 \
    --item-u32 2011=1 --item-u32 2012=22 --item-u32 2013=102 --item-u32 4001=2 || echo "(exit code $?: refused)"
# ---- end of subclient deletion ----

# ---- data paths of a subclient ----
python3 - "$BROWSE_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT INTO APP_SubclientDataPath (subclientId, dataPathId, kind, copyId, archGroupId, flags) "
           "VALUES (302, 11, 1, 40, 7, 0), (302, 12, 2, 41, 7, 0)")
db.commit()
PY
step "data paths: the two data paths of the executives subclient (onMsgGetAllDataPathsForSubClient)"
browse onMsgGetAllDataPathsForSubClient --record 5,8,61,0,302
# ---- end of data paths ----

# ---- virtual-server instance creation ----
VSA_DB=$(mktemp -d)/virtualization.db
"$HOST" init --db "$VSA_DB" >/dev/null
python3 - "$VSA_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT OR REPLACE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn One', 'guid-2');
INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan');
INSERT INTO APP_jOVType (type, name, displayName) VALUES (106, 'Virtual Server', 'Virtual Server');
INSERT INTO APP_InstanceName (id, name) VALUES (1, '<default>');
""")
db.commit()
PY
step "virtual server: create instance esx-farm on alpha (onMsgVirtualServer routes EVGui::SetApplicationPropertyReq)"
echo '<EVGui_SetApplicationPropertyReq><appProp><appId clientId="5" appType="106" instanceId="0" instanceName="esx-farm" /><vsInstanceInfo vsVendor="1" isVirtualCenter="1" /></appProp></EVGui_SetApplicationPropertyReq>' |
    "$HOST" xml onMsgVirtualServer --db "$VSA_DB" --session 1
step "virtual server: an unknown type id is answered as a failure"
echo '<EVGui_SetApplicationPropertyReq />' | "$HOST" xml onMsgVirtualServer --db "$VSA_DB" --session 1 --type-id 1 ||
    echo "(exit code $?: refused)"
# ---- end of virtual-server instance creation ----

# ---- client name control: a domain-name change of two listed clients ----
NAMES_DB=$PWD/var/names-demo.db
fresh_db "$NAMES_DB"
python3 - "$NAMES_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT OR REPLACE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn One', 'guid-2');
INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'server', 'cs.corp.example'),
    (5, 'alpha', 'alpha.corp.example'), (6, 'beta', 'beta.corp.example'), (7, 'gamma', 'gamma.corp.example');
INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (5, 1, 1), (6, 1, 1);
""")
db.commit()
PY
step "client name control: alpha and beta move from corp.example to new.example (onMsgClientNameControl, 137)"
echo '<EVGui_ClientNameControlReq halvornId="2" operationType="137" oldName="corp.example" newName="new.example">
<clientIds>5</clientIds><clientIds>6</clientIds></EVGui_ClientNameControlReq>' |
    "$HOST" xml onMsgClientNameControl --db "$NAMES_DB"
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row in db.execute("SELECT id, name, net_hostname FROM APP_Client ORDER BY id"): print(*row, sep=" | ")
for row in db.execute("SELECT clientId, token FROM APP_WorkQueue ORDER BY id"): print("work item", *row)' "$NAMES_DB"
# ---- end of client name control ----

# ---- agent-type properties ----
# alpha gets a data-classification agent; its tags are stored at the end item
# and the changed priority is sent to the client's event manager, which no
# peer answers here: the notice fails with its log line and nothing else.
python3 - "$BROWSE_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT INTO APP_jOVType (type, name, displayName) VALUES (85, 'Data Classification', 'Data Classification');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 85);
""")
db.commit()
PY
step "agent properties: tags and client priority of alpha's data-classification agent (onMsgGUIDataClient, 8529/8002)"
"$HOST" legacy onMsgGUIDataClient --db "$BROWSE_DB" --session 1 --item-u32 8529=8002 --item-words 8515=2,5,85 \
    --item 15975=pii --item 15975=hr --item-u32 15511=3 --item-u32 2052=0
rows "SELECT p.attrName, replace(p.attrVal, char(10), ';') FROM APP_JOVProp p JOIN APP_JOVName j ON j.id = p.componentNameId
      WHERE j.clientId = 5 AND j.appTypeId = 85 AND p.modified = 0 ORDER BY p.attrName"
rows "SELECT printf('0x%08X', c.commentMessageId), group_concat(c.text, ' ') FROM EvAlertComments c
      JOIN EvAlerts a ON a.recordKey = c.alertKey WHERE a.alertId = 3021 AND a.appTypeId = 85 GROUP BY c.alertKey, c.sequence"
rows "SELECT printf('0x%08X', p.messageId) FROM EvGuiAuditParams p
      JOIN EvGuiAudits a ON a.recordKey = p.auditKey WHERE a.operation = 1409286418 ORDER BY p.position"
# ---- end of agent-type properties ----

# ---- client groups ----
GROUPS_DB=$PWD/var/client-groups-demo.db
fresh_db "$GROUPS_DB"
python3 - "$GROUPS_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO SimOperatingSystem (id, name) VALUES (1, 'Linux'), (2, 'Windows');
INSERT INTO APP_Client (id, name, simOperatingSystemId) VALUES (3, 'web01', 1), (4, 'web02', 1), (5, 'db01', 2);
INSERT INTO APP_ClientGroup (id, name, flag) VALUES (20, 'Web servers', 0), (21, 'Windows', 1);
INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 3);
INSERT INTO UMEntityCreators (type1, id1, userId) VALUES (28, 20, 1), (28, 21, 1);
INSERT INTO App_SCGRule (scgId, ruleXml, ruleQuery, ownerId) VALUES (21,
    '<App_SCGRuleGroup op="0"><rules><rule propId="3"><rule filter="12" value="Windows" /></rule></rules></App_SCGRuleGroup>',
    '', 1);
""")
db.commit()
PY
members() { python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for group, name in db.execute("SELECT id, name FROM APP_ClientGroup ORDER BY id"):
    ids = [str(r[0]) for r in db.execute("SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ? ORDER BY clientId", (group,))]
    print("group %d %s: members %s" % (group, name, ", ".join(ids) or "none"))' "$GROUPS_DB"; }
step "client groups: the groups and their members"
members
step "client groups: add web02 to Web servers (manageClientGroup, operation 6)"
echo '<App_PerformClientGroupReq operationType="6"><clientGroupInfo><clientGroup clientGroupId="20" /><associatedClients clientId="4" /></clientGroupInfo></App_PerformClientGroupReq>' |
    "$HOST" xml manageClientGroup --db "$GROUPS_DB" --session 1
step "client groups: the smart group's members refreshed from its rule (refreshSmartClientGroups)"
"$HOST" call refreshSmartClientGroups --db "$GROUPS_DB"
members
# ---- end of client groups ----

# ---- do-not-backup subclient ----
# The seeded file-system backup set fsSet (41) of alpha is asked for its
# special subclient twice: the first request creates it hidden, the second
# finds the same one.
step "do-not-backup subclient: created for backup set fsSet (onMsgGetDoNotBackupSubClient)"
browse onMsgGetDoNotBackupSubClient --record 2,5,29,31,41
step "do-not-backup subclient: asked again, the same subclient is found"
browse onMsgGetDoNotBackupSubClient --record 2,5,29,31,41
rows "SELECT id, subclientName, subclientStatus FROM APP_Application WHERE backupSet = 41 AND subclientName = 'Do Not Backup'"
# ---- end of do-not-backup subclient ----

# ---- database instances ----
# A PostgreSQL instance created on client db01 through the property request:
# a scripted browse agent (scripts/browse_agent.py) on a loopback port checks
# the values, then the instance comes with its dump and file-system backup sets.
PG_DB=$PWD/var/database-instances-demo.db
PG_DIR=$(mktemp -d)
fresh_db "$PG_DB"
python3 - "$PG_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'db01', 'db01.lan');
INSERT INTO APP_jOVType (type, name, displayName) VALUES (125, 'PostgreSQL', 'PostgreSQL');
""")
db.commit()
PY
python3 scripts/browse_agent.py "$PG_DIR/platform.ini" db01.lan &
AGENT=$!
while ! grep -q db01.lan "$PG_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
step "database instances: create PostgreSQL instance pg1 on db01 (onMsgGUIDataClient, route 9014)"
KZ_PLATFORM_INFO=$PG_DIR/platform.ini KZ_KEY_DIR=$PG_DIR/keys "$HOST" legacy onMsgGUIDataClient --db "$PG_DB" \
    --session 1 --item-u32 8529=9014 --item-words 6999=2,5,125,0,0 --item-u32 4001=1 --item 4006=pg1 \
    --item 14307=5432 --item 14312=/var/lib/postgresql/15/main
wait "$AGENT"
step "database instances: the backup sets and subclients of pg1, and its stored settings"
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row in db.execute("SELECT i.name, b.name, a.subclientName FROM APP_Application a JOIN APP_InstanceName i "
                      "ON i.id = a.instance JOIN APP_BackupSetName b ON b.id = a.backupSet ORDER BY a.id"):
    print("instance %s, backup set %s, subclient %s" % row)
for row in db.execute("SELECT attrName, attrVal FROM APP_InstanceProp WHERE modified = 0 AND attrName IN "
                      "(\"Port\", \"Data Directory Path\", \"PostgreSQL Version\") ORDER BY attrName"):
    print("%s = %s" % row)' "$PG_DB"
rm -rf "$PG_DIR"
# ---- end of database instances ----

# ---- virtual-server instance ----
# Instance vcenter (31) of proxy client vsa-proxy gets its host, description
# and account through the virtual-server router; the lookup reads them back
# without the password, which is stored sealed.
VS_DB=$PWD/var/virtual-server-demo.db
fresh_db "$VS_DB"
python3 - "$VS_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (5, 'vsa-proxy', 'vsa-proxy.lan', 16);
INSERT INTO APP_jOVType (type, name, displayName) VALUES (106, 'Virtual Server', 'Virtual Server');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 106);
INSERT INTO APP_InstanceName (id, name) VALUES (31, 'vcenter');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (41, 'defaultBackupSet', 8);
INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) VALUES (5, 106, 31, 41, 'default');
""")
db.commit()
PY
step "virtual-server instance: set host, description and account of vcenter (onMsgVirtualServer)"
echo '<EVGui_SetApplicationPropertyReq><appProp><appId clientId="5" appType="106" instanceId="31" />
<vsInstanceInfo vsVendor="1" isVirtualCenter="1" hostName="vc01.lan" description="lab vCenter">
<account userName="svc-backup" password="secret" /></vsInstanceInfo></appProp></EVGui_SetApplicationPropertyReq>' |
    "$HOST" xml onMsgVirtualServer --db "$VS_DB" --session 1
step "virtual-server instance: read back by the lookup (onMsgVirtualServer)"
echo '<EVGui_GetApplicationPropertyReq><appId clientId="5" appType="106" instanceId="31" /></EVGui_GetApplicationPropertyReq>' |
    "$HOST" xml onMsgVirtualServer --db "$VS_DB" --session 1
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for name, value in db.execute("SELECT attrName, attrVal FROM APP_InstanceProp WHERE componentNameId = 31 AND modified = 0 ORDER BY attrName"):
    print(name, "|", "(sealed)" if name.endswith("Password") else value)' "$VS_DB"
# ---- end of virtual-server instance ----

# ---- virtual-server subclient servers ----
# Two subclients of vcenter (type 101, set above) name the same ESX host and
# a third another: the lookup lists each host once, with the first subclient's
# account and its password in stored form (type 5).
python3 - "$VS_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES
  (71, 5, 106, 31, 41, 'web'), (72, 5, 106, 31, 41, 'db'), (73, 5, 106, 31, 41, 'files');
INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES
  (71, 'Virtual Server ESX Host name', 1, 'esx01.lan', 0), (71, 'Virtual Server ESX User Name', 1, 'root', 0),
  (71, 'Virtual Server ESX Password', 1, 'sealed-by-the-server', 0),
  (72, 'Virtual Server ESX Host name', 1, 'esx01.lan', 0), (72, 'Virtual Server ESX User Name', 1, 'other', 0),
  (73, 'Virtual Server ESX Host name', 1, 'esx02.lan', 0), (73, 'Virtual Server ESX User Name', 1, 'ops', 0);
""")
db.commit()
PY
step "virtual-server subclient servers: the ESX hosts of vcenter's backup set (onMsgVirtualServer)"
echo '<EVGui_SubClientsESXListReq><backupSet backupSetId="41" instanceId="31" appTypeId="106" clientId="5" />
</EVGui_SubClientsESXListReq>' |
    "$HOST" xml onMsgVirtualServer --db "$VS_DB" --session 1
# ---- end of virtual-server subclient servers ----

# ---- instance move ----
# Oracle instance "sales" moves from alpha to beta, which has the agent; its
# subclients go with it.
MOVE_DB=$PWD/var/instance-move-demo.db
fresh_db "$MOVE_DB"
python3 - "$MOVE_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT OR REPLACE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn One', 'guid-2');
INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan'), (6, 'beta', 'beta.lan');
INSERT INTO APP_jOVType (type, name, displayName) VALUES (22, 'Oracle', 'Oracle Database');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 22), (6, 22);
INSERT INTO APP_InstanceName (id, name) VALUES (31, 'sales');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (41, 'defaultBackupSet', 8);
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus) VALUES
    (501, 5, 22, 31, 41, 'default', 8), (502, 5, 22, 31, 41, 'logs', 0);
""")
db.commit()
PY
instance_clients() {
    python3 -c 'import sqlite3, sys
for sid, name, client in sqlite3.connect(sys.argv[1]).execute("SELECT a.id, a.subclientName, c.name FROM APP_Application a JOIN APP_Client c ON c.id = a.clientId WHERE a.instance = 31 ORDER BY a.id"):
    print(f"subclient {sid} {name} of instance sales: on {client}")' "$MOVE_DB"
}
step "instance move: before"
instance_clients
step "instance move: move sales to beta (onMsgMoveInstance)"
"$HOST" legacy onMsgMoveInstance --db "$MOVE_DB" --session 1 --item-u32-text 2011=0,sales --item-u32 2230=22 \
    --item-u32-text 2351=0,beta --item-u32-text 2352=0,alpha
step "instance move: after"
instance_clients
# ---- end of instance move ----

# ---- firewall configuration ----
# Client db01 (5) gets a firewall configuration of its own: a restriction
# to client group "Web servers", a port range and its options. It is read
# back, then pushed: the push queues a WORK_TOKEN_NETWORK work item.
FW_DB=$PWD/var/firewall-demo.db
fresh_db "$FW_DB"
python3 - "$FW_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (3, 'web01', 'web01.lan'), (5, 'db01', 'db01.lan');
INSERT INTO APP_ClientGroup (id, name, flag) VALUES (20, 'Web servers', 0);
INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 3);
""")
db.commit()
PY
step "firewall configuration: set for client db01 (onMsgSetFirewallConfiguration)"
echo '<EVGui_SetFirewallConfigReq><entity isClient="1" id="5" />
<restrictions restrictionType="1"><entity isClient="0" id="20" /></restrictions>
<portRanges startPort="8400" endPort="8410" />
<options isDMZ="0" tunnelConnectionPort="443" keepAliveSeconds="120" tunnelInitSeconds="20" forceSSL="1" lockDown="1" />
</EVGui_SetFirewallConfigReq>' | "$HOST" xml onMsgSetFirewallConfiguration --db "$FW_DB"
step "firewall configuration: read back (onMsgGetFirewallConfiguration)"
echo '<EVGui_GetFirewallConfigReq><entity isClient="1" id="5" /></EVGui_GetFirewallConfigReq>' |
    "$HOST" xml onMsgGetFirewallConfiguration --db "$FW_DB"
step "firewall configuration: push to client db01 (onMsgPushFirewallConfiguration)"
echo '<EVGui_PushFirewallReq><entity isClient="1" id="5" /></EVGui_PushFirewallReq>' |
    "$HOST" xml onMsgPushFirewallConfiguration --db "$FW_DB"
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row in db.execute("SELECT token, clientId, secondId, flags FROM APP_WorkQueue ORDER BY id"):
    print("work item: token %d, client %d, group %d, flags %d" % row)' "$FW_DB"
# ---- end of firewall configuration ----

# ---- subclient policy ----
# Policy "gold" for the File System agent created through the legacy request;
# its reply stream carries the new policy's number, then the modify attaches
# alpha's backup set "weekly" to it.
SCP_DB=$(mktemp -d)/policies.db
"$HOST" init --db "$SCP_DB" >/dev/null
python3 - "$SCP_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO UMRoles (id, name, flags, permissionsString) VALUES (9, 'Subclient Policy Owner', 1, '175,176,177');
INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'server', 'server.lan'), (5, 'alpha', 'alpha.lan');
INSERT INTO APP_jOVType (type, name) VALUES (33, 'Windows File System'), (1030, 'Subclient Policy');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (2, 1030), (5, 33);
INSERT INTO APP_InstanceName (id, name) VALUES (1, 'DefaultInstanceName');
INSERT INTO APP_BackupSetName (id, name) VALUES (31, 'weekly');
INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) VALUES (5, 33, 1, 31, 'docs');
""")
db.commit()
PY
step "subclient policy: create gold (onMsgSetSubclientPolicy, operation 1; item 2051 holds its number)"
"$HOST" legacy onMsgSetSubclientPolicy --db "$SCP_DB" --session 1 --item-u32-text 15101=0,gold \
    --item-words 8515=2,0,0 --item-u32 15102=33 --item 2407=nightly --item-u32 4001=1 --item-u32 2052=0
GOLD=$(python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT id FROM APP_BackupSetName WHERE name = ?", ("gold",)).fetchone()[0])' "$SCP_DB")
step "subclient policy: attach backup set weekly to gold (operation 3, item 3808)"
"$HOST" legacy onMsgSetSubclientPolicy --db "$SCP_DB" --session 1 --item-u32-text 15101=$GOLD,gold \
    --item-words 8515=2,0,0 --item 2407=nightly --item-u32 4001=3 --item-words 3808=0,2,5,33,1,31,0,0 --item-u32 2052=0
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for name, value in db.execute("SELECT b.name, p.attrVal FROM APP_BackupSetProp p JOIN APP_BackupSetName b ON b.id = p.componentNameId WHERE p.attrName = ? AND p.modified = 0", ("Subclient Policy Id",)):
    print("backup set", name, "follows policy", value)' "$SCP_DB"
# ---- end of subclient policy ----

# ---- Oracle instance ----
# An Oracle instance ora1 created on client ora01 (release 16) through the
# property request: a scripted Oracle agent (scripts/status_agent.py) answers
# the status command with 92, the database reached; the instance comes with
# its default, command-line and archive-log subclients.
ORA_DB=$PWD/var/oracle-instance-demo.db
ORA_DIR=$(mktemp -d)
fresh_db "$ORA_DB"
python3 - "$ORA_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (5, 'ora01', 'ora01.lan', 16);
INSERT INTO APP_jOVType (type, name, displayName) VALUES (22, 'Oracle', 'Oracle');
""")
db.commit()
PY
python3 scripts/status_agent.py "$ORA_DIR/platform.ini" ora01.lan 92 &
AGENT=$!
while ! grep -q ora01.lan "$ORA_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
step "Oracle instance: create ora1 on ora01, checked by its agent (onMsgGUIDataClient, route 9014)"
KZ_PLATFORM_INFO=$ORA_DIR/platform.ini KZ_KEY_DIR=$ORA_DIR/keys "$HOST" legacy onMsgGUIDataClient --db "$ORA_DB" \
    --session 1 --item-u32 8529=9014 --item-words 6999=2,5,22,0,0 --item-u32 4001=1 --item 4006=ora1 \
    --item 10011=/u01/app/oracle --item-u32 2052=0
wait "$AGENT"
step "Oracle instance: the subclients of ora1 and its Oracle home"
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row in db.execute("SELECT i.name, b.name, a.subclientName FROM APP_Application a JOIN APP_InstanceName i "
                      "ON i.id = a.instance JOIN APP_BackupSetName b ON b.id = a.backupSet ORDER BY a.id"):
    print("instance %s, backup set %s, subclient %s" % row)
for row in db.execute("SELECT attrName, attrVal FROM APP_InstanceProp WHERE modified = 0 AND attrName = "
                      "\"Oracle Home\""):
    print("%s = %s" % row)' "$ORA_DB"
rm -rf "$ORA_DIR"
# ---- end of Oracle instance ----

# ---- subclient flags word ----
step "subclient flags: streams within a drive, AppleDouble and symbolic links of subclient $SUBCLIENT in one flag word (item 9055), committed"
MODIFIED=$(rows "SELECT modified FROM APP_BackupSetName WHERE id = $BACKUP_SET")
# bits 19, 40 and 51 of the little-endian 64-bit word
edit 3 --item-u32 4007="$BACKUP_SET" --item-u32 15978="$MODIFIED" --item-u32 4009="$SUBCLIENT" \
    --item-hex 9055=0000080000010800 --item-u32 4014=0
rows "SELECT attrName, attrVal FROM APP_SubClientProp WHERE componentNameId = $SUBCLIENT AND modified = 0
      AND attrName IN ('UseMultipleStreamsWithinDrive', 'AppleDoubleSupportEnabled', 'FollowSymbolicLinkEnabled')"
# ---- end of subclient flags word ----

# ---- Db2 instance ----
# A Db2 instance db2inst1 created on client db01 (type 62) through the
# property request: the server's own Db2 agent, scripted by
# scripts/status_agent.py, answers the status command with 0; the instance
# comes with its default and command-line subclients in the dummy backup set.
DB2_DB=$PWD/var/db2-instance-demo.db
DB2_DIR=$(mktemp -d)
fresh_db "$DB2_DB"
python3 - "$DB2_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'db01', 'db01.lan'), (9, 'server', 'server.lan');
INSERT INTO APP_jOVType (type, name, displayName) VALUES (62, 'DB2 on Unix', 'DB2');
""")
db.commit()
PY
printf '[Base]\nsHostName = server\n' > "$DB2_DIR/platform.ini"
python3 scripts/status_agent.py "$DB2_DIR/platform.ini" server.lan 0 &
AGENT=$!
while ! grep -q server.lan "$DB2_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
step "Db2 instance: create db2inst1 on db01, checked by the server's Db2 agent (onMsgGUIDataClient, route 9014)"
KZ_PLATFORM_INFO=$DB2_DIR/platform.ini KZ_KEY_DIR=$DB2_DIR/keys "$HOST" legacy onMsgGUIDataClient --db "$DB2_DB" \
    --session 1 --item-u32 8529=9014 --item-words 6999=2,5,62,0,0 --item-u32 4001=1 --item 4006=db2inst1 \
    --item 13013=/home/db2inst1 --item-u32 2052=0
wait "$AGENT"
step "Db2 instance: the subclients of db2inst1 and its Db2 home"
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row in db.execute("SELECT i.name, b.name, a.subclientName FROM APP_Application a JOIN APP_InstanceName i "
                      "ON i.id = a.instance JOIN APP_BackupSetName b ON b.id = a.backupSet ORDER BY a.id"):
    print("instance %s, backup set %s, subclient %s" % row)
for row in db.execute("SELECT attrName, attrVal FROM APP_InstanceProp WHERE modified = 0 AND attrName = "
                      "\"DB2 Home\""):
    print("%s = %s" % row)' "$DB2_DB"
rm -rf "$DB2_DIR"
# ---- end of Db2 instance ----

# ---- forced de-configure ----
step "forced de-configure: agent 29 of alpha removed by force (item 8290); its audit row, alpha's other agents untouched"
"$HOST" legacy onMsgGUIDataClient --db "$BROWSE_DB" --session 1 --item-words 8290=2,5,4,29,0,1
rows "SELECT n.appTypeId, coalesce((SELECT p.attrVal FROM APP_JOVProp p WHERE p.componentNameId = n.id
      AND p.attrName = 'Deleted' AND p.modified = 0), '0') FROM APP_JOVName n WHERE n.clientId = 5 ORDER BY n.appTypeId"
rows "SELECT printf('operation 0x%X by user %d', operation, userId) FROM EvGuiAudits ORDER BY id DESC LIMIT 1"
# ---- end of forced de-configure ----

# ---- Oracle RAC subclient ----
# An Oracle RAC subclient of client 5 edited item by item: its data streams,
# archive-log destinations and node lists, committed and read back.
python3 - "$BROWSE_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT INTO APP_BackupSetName (name, modified) VALUES ('rac', 1700000000);
INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName, dataArchGrpID, logArchGrpID)
    SELECT 5, 80, 1, id, 'racdb', 1, 1 FROM APP_BackupSetName WHERE name = 'rac';
""")
db.commit()
PY
RAC_SET=$(rows "SELECT id FROM APP_BackupSetName WHERE name = 'rac'")
RAC=$(rows "SELECT id FROM APP_Application WHERE subclientName = 'racdb'")
step "Oracle RAC subclient $RAC: 4 data streams, archive-log destinations and node lists (items 10054, 10607, 10608, 10051, 10052), committed (4014)"
"$HOST" legacy onMsgGUIDataClient --db "$BROWSE_DB" --session 1 --item-u32 2150=0 --item-u32 4001=3 \
    --item-u32 4002=2 --item-u32 4003=5 --item-u32 4004=80 --item-u32 4005=1 --item-u32 4007="$RAC_SET" \
    --item-u32 15978=1700000000 --item-u32 4009="$RAC" --item-u32 10054=4 --item 10607=/u01/arch1 \
    --item 10607=/u01/arch2 --item 10608=/u01/old --item-words 10051=3,4 --item-words 10052=8,9 --item-u32 4014=0
rows "SELECT attrName, replace(attrVal, char(10), ' ') FROM APP_SubClientProp WHERE componentNameId = $RAC
      AND modified = 0 ORDER BY attrName"
# ---- end of Oracle RAC subclient ----

# ---- firewall lists ----
# Three client groups of a seeded Halvorn: "Web servers" is firewalled by a
# port range, "Branch" only by a trivial configuration toward the central
# server, "Other writers" has only rows of flag 4 and is not firewalled.
# Then throttling of "Branch" toward client db01 is set and read back, and
# "Web servers" is read as the console reads a group (operation 0).
FWL_DB=$PWD/var/firewall-lists-demo.db
fresh_db "$FWL_DB"
python3 - "$FWL_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (3, 'web01', 'web01.lan'), (5, 'db01', 'db01.lan');
INSERT INTO APP_ClientGroup (id, name, flag) VALUES (20, 'Web servers', 0), (21, 'Branch', 0), (22, 'Other writers', 0);
INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 3);
INSERT INTO APP_FWPortRange (clientGroupId, startPort, endPort) VALUES (20, 8400, 8410);
INSERT INTO App_FWTrivialConfig (clientGroupId, isTrivialConfig, networkWithOQ) VALUES (21, 1, 2);
INSERT INTO APP_Firewall (clientGroupId, forClientId, restrictionType, flag) VALUES (22, 5, 1, 4);
""")
db.commit()
PY
step "firewall lists: the firewalled client groups (onMsgGetFireWalledClientGroupList)"
echo '<App_ClientGroupWithFWConfiguredList />' | "$HOST" xml onMsgGetFireWalledClientGroupList --db "$FWL_DB"
step "firewall lists: the generated configuration of web01 (onMsgGetFirewallConfigSummary)"
echo '<EVGui_GetFirewallConfigSummaryReq><client clientId="3" /></EVGui_GetFirewallConfigSummaryReq>' |
    "$HOST" xml onMsgGetFirewallConfigSummary --db "$FWL_DB"
step "network throttling: Branch toward db01, switched off (onMsgSetNetworkThrottle), then read (onMsgGetNetworkThrottle)"
echo '<EVGui_SetNetworkThrottleReq enabled="0"><client clientId="0" /><clientGroup clientGroupId="21" /><clients clientId="5" /></EVGui_SetNetworkThrottleReq>' |
    "$HOST" xml onMsgSetNetworkThrottle --db "$FWL_DB"
echo '<EVGui_GetNetworkThrottleReq><client clientId="0" /><clientGroup clientGroupId="21" /></EVGui_GetNetworkThrottleReq>' |
    "$HOST" xml onMsgGetNetworkThrottle --db "$FWL_DB"
step "client groups: Web servers read with its firewall and throttling (manageClientGroup, operation 0)"
echo '<App_PerformClientGroupReq operationType="0"><clientGroupInfo><clientGroup clientGroupId="20" /></clientGroupInfo></App_PerformClientGroupReq>' |
    "$HOST" xml manageClientGroup --db "$FWL_DB" --session 1
drop_db "$FWL_DB"
# ---- end of firewall lists ----

# ---- virtual-server VM content ----
# Subclient web (71) of vcenter gets VM content rules and a disk filter, read
# back by the content request and by the backup set's property page.
step "virtual-server VM content: rules and a disk filter of subclient web (onMsgVirtualServer)"
echo '<EVGui_SetVMDynamicContentReq subclientId="71"><content><children type="10" displayName="web*" equalsOrNotEquals="1" />
<children type="10" displayName="db01" equalsOrNotEquals="1" /></content>
<diskFilters><filters kind="2" text="*.tmp" /></diskFilters></EVGui_SetVMDynamicContentReq>' |
    "$HOST" xml onMsgVirtualServer --db "$VS_DB" --session 1
step "virtual-server VM content: read back (onMsgVirtualServer)"
echo '<EVGui_GetVMDynamicContentReq subclientId="71" />' | "$HOST" xml onMsgVirtualServer --db "$VS_DB" --session 1
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row in db.execute("SELECT subclientId, ruleType, vmName FROM APP_VMContentAssociation ORDER BY vmName"): print("associated VM", *row)' "$VS_DB"
step "virtual-server backup set: the property page of vcenter's backup set (onMsgVirtualServer)"
echo '<EVGui_GetBackupsetPropertyReq><appId clientId="5" appType="106" instanceId="31" backupSetId="41" /></EVGui_GetBackupsetPropertyReq>' |
    "$HOST" xml onMsgVirtualServer --db "$VS_DB" --session 1
# ---- end of virtual-server VM content ----

# ---- subclient rename ----
step "subclient rename: subclient photos of backup set daily becomes pictures, named by its name (item 8527)"
edit 3 --item-u32 4007="$BACKUP_SET" --item 4010=photos --item-u32-text 8527=0,pictures
rows "SELECT id, subclientName FROM APP_Application WHERE id = $SUBCLIENT"
# ---- end of subclient rename ----

# ---- SAP for MaxDB instance ----
# A SAP for MaxDB instance max1 created on client sapdb01 through the
# property request, with the storage policy of its one subclient
# "(command line)": no agent is asked.
MAXDB_DB=$PWD/var/sap-maxdb-instance-demo.db
fresh_db "$MAXDB_DB"
python3 - "$MAXDB_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (5, 'sapdb01', 'sapdb01.lan', 16);
INSERT INTO APP_jOVType (type, name, displayName) VALUES (79, 'SAP for MaxDB', 'SAP for MaxDB');
INSERT INTO archGroup (id, name) VALUES (3, 'Gold Policy');
""")
db.commit()
PY
step "SAP for MaxDB instance: create max1 on sapdb01 with storage policy 3 for (command line) (onMsgGUIDataClient, route 9014)"
"$HOST" legacy onMsgGUIDataClient --db "$MAXDB_DB" --session 1 --item-u32 8529=9014 \
    --item-words 6999=2,5,79,0,0 --item-u32 4001=1 --item 4006=max1 --item-u32 2231=3 --item 10500=/sapdb/MAX \
    --item-u32 2052=0
step "SAP for MaxDB instance: the subclient of max1, its storage policy and the SAP data home"
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row in db.execute("SELECT i.name, b.name, a.subclientName, a.dataArchGrpID FROM APP_Application a JOIN "
                      "APP_InstanceName i ON i.id = a.instance JOIN APP_BackupSetName b ON b.id = a.backupSet "
                      "ORDER BY a.id"):
    print("instance %s, backup set %s, subclient %s, storage policy %s" % row)
for row in db.execute("SELECT attrName, attrVal FROM APP_InstanceProp WHERE modified = 0 AND attrName = "
                      "\"SAP Data Home\""):
    print("%s = %s" % row)' "$MAXDB_DB"
# ---- end of SAP for MaxDB instance ----

# ---- MySQL instance discovery ----
# The MySQL instances of client my01 discovered by its browse agent, scripted
# by scripts/status_agent.py, which ends the run with 0; the answer carries
# the outcome (error code 0) and the handler returns 1.
DISC_DB=$PWD/var/instance-discovery-demo.db
DISC_DIR=$(mktemp -d)
fresh_db "$DISC_DB"
python3 - "$DISC_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId) VALUES (5, 'my01', 'my01.lan', 2);
""")
db.commit()
PY
python3 scripts/status_agent.py "$DISC_DIR/platform.ini" my01.lan 0 &
AGENT=$!
while ! grep -q my01.lan "$DISC_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
step "MySQL instance discovery on my01 (onMsgDBInstanceDiscovery)"
# The discovery handlers return 1 on success, which the host reports as exit code 1.
RC=0
echo '<EVGui_DBInstanceDiscoveryReq><entity clientId="5" appTypeId="104" /></EVGui_DBInstanceDiscoveryReq>' |
    KZ_PLATFORM_INFO=$DISC_DIR/platform.ini "$HOST" xml onMsgDBInstanceDiscovery --db "$DISC_DB" \
        >"$DISC_DIR/answer.xml" 2>/dev/null || RC=$?
wait "$AGENT"
cat "$DISC_DIR/answer.xml"
echo "handler result: $RC"
grep -q 'errorCode="0"' "$DISC_DIR/answer.xml" && [ "$RC" -eq 1 ]
rm -rf "$DISC_DIR"
# ---- end of MySQL instance discovery ----

# ---- client-group SQL Server authentication ----
# "Databases" has db01, which runs the SQL Server agent (81), and stored
# settings: the group's credentials override the Halvorn-wide ones, with SQL
# Server authentication as "sqlbackup". The answer never holds the password.
CGS_DB=$PWD/var/client-group-sql-demo.db
fresh_db "$CGS_DB"
python3 - "$CGS_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (3, 'web01', 'web01.lan'), (5, 'db01', 'db01.lan');
INSERT INTO APP_jOVType (type, name) VALUES (29, 'Linux File System'), (81, 'SQL Server');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (3, 29), (5, 81);
INSERT INTO APP_ClientGroup (id, name, flag) VALUES (30, 'Databases', 0);
INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (30, 3), (30, 5);
INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, stringVal) VALUES
    (8, 30, 3955, 7, 1, ''), (8, 30, 3956, 7, 0, ''), (8, 30, 3957, 1, 0, 'sqlbackup'),
    (8, 30, 3958, 1, 0, 'sealed password');
""")
db.commit()
PY
step "client groups: the SQL Server authentication of Databases (onMsgGetMSSQLAuthentication)"
echo '<EVGui_MSSQLAuthenticationReq clientGroupId="30" />' |
    "$HOST" xml onMsgGetMSSQLAuthentication --db "$CGS_DB" --session 1
drop_db "$CGS_DB"
# ---- end of client-group SQL Server authentication ----

# ---- SQL Server restore browse ----
# The databases of the SQL Server instance SQLPROD (DataBase Engine) on
# client alpha backed up up to now (mode 1): Sales with its latest, a log
# backup, and hr, each a 1,296-byte database record and an end item.
SQL_DB=$PWD/var/sql-browse-demo.db
fresh_db "$SQL_DB"
python3 - "$SQL_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (5, 'alpha', 'alpha.lan', 16);
INSERT INTO APP_jOVType (type, name, displayName) VALUES (81, 'SQL Server', 'SQL Server');
INSERT INTO APP_InstanceName (id, name) VALUES (95, 'SQLPROD');
INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified)
    VALUES (95, 'Server Type', 2, 'DataBase Engine', 0);
INSERT INTO sqlNames2 (id, type, name) VALUES (1, 1, 'Sales'), (2, 1, 'hr');
INSERT INTO sqlNames (id, type, sqlid) VALUES (10, 1, 1), (20, 1, 2);
INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, dbId, type, jobId, backupFinishTime)
    VALUES (301, 95, 10, 5, 'D', 41, 1765000000), (302, 95, 20, 6, 'D', 42, 1765000100),
           (303, 95, 10, 5, 'L', 43, 1765003600);
""")
db.commit()
PY
step "SQL Server restore browse: the backed-up databases of SQLPROD (onMsgSQL61Browse, mode 1)"
"$HOST" legacy onMsgSQL61Browse --db "$SQL_DB" --session 1 --item-words 6996=2,5,81,95,0,0 --item-u32 4001=1 \
    --item-u32 6995=0 --item-u32 2180=1 --item-u32 2052=0
# ---- end of SQL Server restore browse ----

# ---- replication pairs ----
# Two pairs added to replication set 30 of client source (agent type 84),
# whose destination is the Unix client unixdest (no volume GUIDs needed);
# no client machine answers the change notification, which is logged.
REP_DB=$PWD/var/replication-demo.db
fresh_db "$REP_DB"
python3 - "$REP_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId) VALUES (11, 'source', 'source.lan', 0),
    (13, 'unixdest', 'unixdest.lan', 2);
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (11, 84);
INSERT INTO APP_BackupSetName (id, name, status) VALUES (30, 'repset', 0);
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus)
    VALUES (3000, 11, 84, 1, 30, 'default', 8);
INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified)
    VALUES (30, 'FLR Destination HostId', 7, '13', 0, 0);
""")
db.commit()
PY
step "replication pairs: two pairs added to set 30 (source to the Unix client unixdest, onMsgSetReplicationPairs)"
"$HOST" legacy onMsgSetReplicationPairs --db "$REP_DB" --session 1 --item-u32 4004=84 --item-u32 4105=11 \
    --item-u32 8500=30 --item-u32 4001=1 --item-u32 4009=0 --item 15363='C:\data' --item 15364=/rep/data \
    --item-u32 15365=0 --item-u32 4009=0 --item 15363='D:\projects' --item 15364=/rep/projects --item-u32 15365=0
step "replication pairs: the pair rows of set 30"
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row in db.execute("SELECT a.id, s.stringVal, d.stringVal FROM APP_Application a JOIN APP_ScReplicationPair s "
                      "ON s.pairId = a.id AND s.propType = 10001 AND s.modified = 0 JOIN APP_ScReplicationPair d "
                      "ON d.pairId = a.id AND d.propType = 10002 AND d.modified = 0 WHERE a.backupSet = 30 "
                      "ORDER BY a.id"):
    print("pair %d: %s -> %s" % row)' "$REP_DB"
# ---- end of replication pairs ----

# ---- Db2 partition nodes ----
# The partition nodes of Db2 instance db2inst1 on client db2host: a scripted
# discovery tool (scripts/db2_discovery_tool.py) reports node 0 on client
# db2node1 and node 1 on a machine the Halvorn does not know.
DPF_DB=$PWD/var/db2-partition-nodes-demo.db
DPF_DIR=$(mktemp -d)
fresh_db "$DPF_DB"
python3 - "$DPF_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'db2host', 'db2host.lan'), (12, 'db2node1', 'db2node1.lan');
INSERT INTO APP_jOVType (type, name, displayName) VALUES (103, 'DB2 MultiNode', 'DB2 MultiNode');
""")
db.commit()
PY
python3 scripts/db2_discovery_tool.py "$DPF_DIR/platform.ini" db2host.lan 0:12 1:-1 &
TOOL=$!
while ! grep -q db2host.lan "$DPF_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
step "Db2 partition nodes: discover the nodes of db2inst1 on db2host (onMsgDb2DPFNodesReq)"
echo '<App_Db2DPFNodesReq instanceName="db2inst1" instancePath="/home/db2inst1"><client clientId="5" /></App_Db2DPFNodesReq>' |
    KZ_PLATFORM_INFO=$DPF_DIR/platform.ini "$HOST" xml onMsgDb2DPFNodesReq --db "$DPF_DB"
echo
wait "$TOOL"
rm -rf "$DPF_DIR"
# ---- end of Db2 partition nodes ----

# ---- client-group creation and deletion ----
# A manual group "Build hosts" is created with web01 and web02, then deleted.
CGW_DB=$PWD/var/client-group-write-demo.db
fresh_db "$CGW_DB"
python3 - "$CGW_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (3, 'web01', 'web01.lan'), (4, 'web02', 'web02.lan');
""")
db.commit()
PY
group_rows() { python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for group, name in db.execute("SELECT id, name FROM APP_ClientGroup ORDER BY id"):
    ids = [str(r[0]) for r in db.execute("SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ? ORDER BY clientId", (group,))]
    print("group %d %s: members %s" % (group, name, ", ".join(ids) or "none"))
print("groups: %d" % db.execute("SELECT COUNT(*) FROM APP_ClientGroup").fetchone()[0])' "$CGW_DB"; }
step "client groups: Build hosts created with web01 and web02 (manageClientGroup, operation 1)"
echo '<App_PerformClientGroupReq operationType="1"><clientGroupInfo><clientGroup clientGroupName="Build hosts" /><associatedClients clientId="3" /><associatedClients clientId="4" /></clientGroupInfo></App_PerformClientGroupReq>' |
    "$HOST" xml manageClientGroup --db "$CGW_DB" --session 1
group_rows
CGW_ID=$(python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT id FROM APP_ClientGroup WHERE name = ?", ("Build hosts",)).fetchone()[0])' "$CGW_DB")
step "client groups: Build hosts deleted (manageClientGroup, operation 3)"
echo "<App_PerformClientGroupReq operationType=\"3\"><clientGroupInfo><clientGroup clientGroupId=\"$CGW_ID\" /></clientGroupInfo></App_PerformClientGroupReq>" |
    "$HOST" xml manageClientGroup --db "$CGW_DB" --session 1
group_rows
drop_db "$CGW_DB"
# ---- end of client-group creation and deletion ----
# ---- SQL Server instance ----
# A SQL Server instance SQLPROD created on client db01 (type 81) with Windows
# authentication through the property request: the SQL Server agent of db01,
# scripted by scripts/status_agent.py, accepts the account check; the
# instance comes with its hidden default backup set and default subclient.
SQL_DB=$PWD/var/sql-instance-demo.db
SQL_DIR=$(mktemp -d)
fresh_db "$SQL_DB"
python3 - "$SQL_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'db01', 'db01.lan');
INSERT INTO APP_jOVType (type, name, displayName) VALUES (81, 'SQL Server', 'SQL Server');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 81);
""")
db.commit()
PY
python3 scripts/status_agent.py "$SQL_DIR/platform.ini" db01.lan 0 &
AGENT=$!
while ! grep -q db01.lan "$SQL_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
step "SQL Server instance: create SQLPROD on db01 with Windows authentication (onMsgGUIDataClient, route 9014)"
KZ_PLATFORM_INFO=$SQL_DIR/platform.ini KZ_KEY_DIR=$SQL_DIR/keys "$HOST" legacy onMsgGUIDataClient --db "$SQL_DB" \
    --session 1 --item-u32 8529=9014 --item-words 6999=2,5,81,0,0 --item-u32 4001=1 --item 4006=SQLPROD \
    --item "6602=DataBase Engine" --item-u32 16006=1 --item-u32 16003=1 --item-u32 2052=0
wait "$AGENT"
step "SQL Server instance: the backup set and subclient of SQLPROD, and its server type"
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row in db.execute("SELECT i.name, b.name, a.subclientName FROM APP_Application a JOIN APP_InstanceName i "
                      "ON i.id = a.instance JOIN APP_BackupSetName b ON b.id = a.backupSet ORDER BY a.id"):
    print("instance %s, backup set %s, subclient %s" % row)
for row in db.execute("SELECT attrName, attrVal FROM APP_InstanceProp WHERE modified = 0 AND attrName = "
                      "\"Server Type\""):
    print("%s = %s" % row)' "$SQL_DB"
rm -rf "$SQL_DIR"
# ---- end of SQL Server instance ----
# ---- table spaces ----
# The table spaces of Oracle instance ora1 on client alpha (release 16),
# subclient "users" holding USERS. Nothing is stored, so the request runs the
# browse program on alpha, a scripted agent (scripts/status_agent.py) that
# stores the table spaces it found and ends with 0; the reply lists them.
TS_DB=$PWD/var/table-spaces-demo.db
TS_DIR=$(mktemp -d)
fresh_db "$TS_DB"
python3 - "$TS_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (5, 'alpha', 'alpha.lan', 16);
INSERT INTO APP_jOVType (type, name, displayName) VALUES (22, 'Oracle', 'Oracle');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 22);
INSERT INTO APP_InstanceName (id, name) VALUES (62, 'ora1');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (72, 'defaultBackupSet', 8);
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus)
    VALUES (602, 5, 22, 62, 72, 'default', 8), (612, 5, 22, 62, 72, 'users', 0);
INSERT INTO APP_OraSubclientContent (subclientId, pdbName, tableSpaceName) VALUES (612, '', 'USERS');
""")
db.commit()
PY
python3 scripts/status_agent.py "$TS_DIR/platform.ini" alpha.lan 0 "$TS_DB" \
    "INSERT INTO APP_OraBrowseTableSpace (instanceId, browseTime, tableSpaceName) VALUES
         (62, strftime('%s', 'now'), 'SYSTEM'), (62, strftime('%s', 'now'), 'USERS');" &
AGENT=$!
while ! grep -q alpha.lan "$TS_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
step "table spaces of ora1, refreshed by the browse program (onMsgGetTableSpace)"
KZ_PLATFORM_INFO=$TS_DIR/platform.ini "$HOST" legacy onMsgGetTableSpace --db "$TS_DB" --session 1 --user 1 \
    --record 0,5,22,62,72,0,0 | tee "$TS_DIR/reply.txt"
wait "$AGENT"
grep -q USERS "$TS_DIR/reply.txt"
rm -rf "$TS_DIR"
# ---- end of table spaces ----
# ---- Salesforce connection check and database software ----
# The connection check of Salesforce instance 40 goes to its configured access
# node sfnode (a scripted node, scripts/salesforce_access_node.py, at service
# pack 11), which answers that the connection succeeded; then the database
# software of the Oracle proxy orahost: two instances sharing one home give
# one entry with the later version.
SF_DB=$PWD/var/salesforce-demo.db
SF_DIR=$(mktemp -d)
fresh_db "$SF_DB"
python3 - "$SF_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (30, 'sfdc', 'sfdc.lan', 16),
    (31, 'sfnode', 'sfnode.lan', 16), (32, 'orahost', 'orahost.lan', 16);
INSERT INTO simInstalledPackages (ClientId, simPackageID, HighestSP, IsActive) VALUES (31, 1, 11, 1);
INSERT INTO APP_jOVType (type, name, displayName) VALUES (134, 'Cloud Apps', 'Cloud Apps'), (22, 'Oracle', 'Oracle');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (30, 134), (31, 134), (32, 22);
INSERT INTO APP_InstanceName (id, name) VALUES (40, 'salesforce'), (41, 'ORCL'), (42, 'TEST');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (50, 'sfset', 8), (51, 'default', 8);
INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) VALUES
    (30, 134, 40, 50, 'default'), (32, 22, 41, 51, 'default'), (32, 22, 42, 51, 'default');
INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES
    (40, 'Backup Client Id', 1, '31', 0, 0),
    (41, 'Oracle Home', 1, '/u01/app/oracle/19', 0, 0), (41, 'Oracle Version', 1, '19.3', 0, 0),
    (42, 'Oracle Home', 1, '/u01/app/oracle/19', 0, 0), (42, 'Oracle Version', 1, '19.9', 0, 0);
""")
db.commit()
PY
python3 scripts/salesforce_access_node.py "$SF_DIR/platform.ini" sfnode.lan &
NODE=$!
while ! grep -q sfnode.lan "$SF_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
step "Salesforce: the connection check of instance 40 on its access node sfnode (onMsgSFValidateConnectionReq)"
echo '<App_SalesforceValidateConnectionRequest><instance><instance instanceId="40" /><cloudApps><salesforceInstance consumerSecret="demo-secret" consumerSecret_enc="1"><connection apiToken="demo-token" apiToken_enc="1"><login userName="sf@example.com" password="demo-password" password_enc="1" /></connection></salesforceInstance></cloudApps></instance></App_SalesforceValidateConnectionRequest>' |
    KZ_PLATFORM_INFO=$SF_DIR/platform.ini "$HOST" xml onMsgSFValidateConnectionReq --db "$SF_DB"
echo
wait "$NODE"
step "database software: the Oracle homes of proxy orahost (onMsgFetchDBSoftwareConfigReq)"
echo '<App_FetchDbSoftwareConfigReq><proxyClients><entity clientId="32" appTypeId="22" /></proxyClients></App_FetchDbSoftwareConfigReq>' |
    "$HOST" xml onMsgFetchDBSoftwareConfigReq --db "$SF_DB"
echo
rm -rf "$SF_DIR"
drop_db "$SF_DB"
# ---- end of Salesforce connection check and database software ----
# ---- replication pair deletion ----
# A seeded block-level replication pair of subclient 3 is deleted through the
# virtual-server router: it is marked for deletion (flag 2) and audited.
BLR_DB=$PWD/var/blr-pair-demo.db
fresh_db "$BLR_DB"
python3 - "$BLR_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'proxy1', 'proxy1.lan'), (6, 'dr1', 'dr1.lan');
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES (3, 5, 106, 1, 1, 'replica');
INSERT INTO BlrPair (id, subClientId, dstClientId, headClientId, tailClientId, srcName, dstName, flags)
    VALUES (1, 3, 6, 5, 6, 'web-vm', 'web-vm_DR', 1);
""")
db.commit()
PY
step "replication pairs: pair 1 deleted (onMsgVirtualServer routes BlockReplication::BLRDeletePairReq)"
echo '<BlockReplication_BLRDeletePairReq appId="3" pairId="1" />' |
    "$HOST" xml onMsgVirtualServer --db "$BLR_DB" --session 1
echo
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
print("pair 1 flags: %d" % db.execute("SELECT flags FROM BlrPair WHERE id = 1").fetchone()[0])
for user, text in db.execute("SELECT a.userId, p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p ON p.auditKey = a.recordKey"):
    print("audit by user %d: %s" % (user, text))' "$BLR_DB"
drop_db "$BLR_DB"
# ---- end of replication pair deletion ----
# ---- replication sets ----
# A replication set "demoset" of client source (agent type 84) is created
# towards the Unix client unixdest with its base folder and hashing size,
# then listed with every set property.
RSET_DB=$PWD/var/replication-sets-demo.db
fresh_db "$RSET_DB"
python3 - "$RSET_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId) VALUES (11, 'source', 'source.lan', 0),
    (13, 'unixdest', 'unixdest.lan', 2);
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (11, 84);
""")
db.commit()
PY
step "replication sets: demoset created towards unixdest (onMsgSetReplicationSets, operation 1)"
"$HOST" legacy onMsgSetReplicationSets --db "$RSET_DB" --session 1 --item-u32-text 8500=0,demoset \
    --item-u32 4105=11 --item-u32 4004=84 --item-u32 4001=1 --item-u32 15353=13 --item 15354=/rep/base \
    --item-u32 15355=1 --item-u32 15395=64 --item-u32 2052=0
step "replication sets: the sets of client source (onMsgGetReplicationSets)"
"$HOST" legacy onMsgGetReplicationSets --db "$RSET_DB" --session 1 --record 11,84,0,0
drop_db "$RSET_DB"
# ---- end of replication sets ----

# ---- object servers ----
# Clients store1 and store2 have the object-server package (1129); an object
# server is created over store1, which then is no longer a candidate.
OBJ_DB=$PWD/var/object-server-demo.db
fresh_db "$OBJ_DB"
python3 - "$OBJ_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (10, 'store1', 'store1.lan'), (11, 'store2', 'store2.lan');
INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (10, 1129, 1), (11, 1129, 1);
""")
db.commit()
PY
step "object servers: the candidate member servers (discoverObjServerStorageAreas)"
echo '<Jov_ObjectServerDiscoverReq />' | "$HOST" xml discoverObjServerStorageAreas --db "$OBJ_DB"
echo
step "object servers: objsrv1 created over store1 (createObjServerPseudoClientRequest), then the candidates again"
echo '<Jov_ObjectServerCreateClientReq kind="0"><client clientName="objsrv1" /><memberServers clientId="10" /></Jov_ObjectServerCreateClientReq>' |
    "$HOST" xml createObjServerPseudoClientRequest --db "$OBJ_DB"
echo
echo '<Jov_ObjectServerDiscoverReq />' | "$HOST" xml discoverObjServerStorageAreas --db "$OBJ_DB"
echo
drop_db "$OBJ_DB"
# ---- end of object servers ----
# ---- Amazon array upgrade ----
# Instance aws (31) of client ec2-proxy gets its Amazon keys through the
# virtual-server router; the upgrade step then gives the client an array of
# those keys and stores its control host as "Snap Control Host ID".
AWS_DB=$PWD/var/amazon-array-demo.db
fresh_db "$AWS_DB"
python3 - "$AWS_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (5, 'ec2-proxy', 'ec2-proxy.lan', 16);
INSERT INTO APP_jOVType (type, name, displayName) VALUES (106, 'Virtual Server', 'Virtual Server');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 106);
INSERT INTO APP_InstanceName (id, name) VALUES (31, 'aws');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (41, 'defaultBackupSet', 8);
INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) VALUES (5, 106, 31, 41, 'default');
""")
db.commit()
PY
step "Amazon instance: set the access and secret key of aws (onMsgVirtualServer)"
echo '<EVGui_SetApplicationPropertyReq><appProp><appId clientId="5" appType="106" instanceId="31" />
<vsInstanceInfo vsVendor="4"><amazon accessKey="AKIA-DEMO" secretKey="demo-secret" host="us-east-1" /></vsInstanceInfo>
</appProp></EVGui_SetApplicationPropertyReq>' |
    "$HOST" xml onMsgVirtualServer --db "$AWS_DB" --session 1
echo
step "Amazon array upgrade: arrays for the Amazon clients without one (call UpgradeAmazonClientsWithoutArrayAssoc)"
"$HOST" call UpgradeAmazonClientsWithoutArrayAssoc --db "$AWS_DB"
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for host, name, user in db.execute("SELECT ControlHostId, SMArrayId, SMHostUserName FROM SMControlHost ORDER BY ControlHostId"):
    print("array %d %s: user %s, password (sealed)" % (host, name, user))
for client, value in db.execute("SELECT componentNameId, attrVal FROM APP_ClientProp WHERE attrName = ? AND modified = 0", ("Snap Control Host ID",)):
    print("client %d: Snap Control Host ID %s" % (client, value))' "$AWS_DB"
drop_db "$AWS_DB"
# ---- end of Amazon array upgrade ----
# ---- proxy selection ----
PROXY_DB=$PWD/var/proxy-selection-demo.db
fresh_db "$PROXY_DB"
python3 - "$PROXY_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO simAllOmbrelRel (id, release) VALUES (15, 'R15'), (16, 'R16');
INSERT INTO SimOperatingSystem (id, name, type) VALUES (100, 'Windows Server', 'Windows'), (101, 'Linux', 'Unix');
INSERT INTO APP_Client (id, name, releaseId, simOperatingSystemId) VALUES (3, 'vcenter-client', 16, 100),
    (4, 'proxy-win', 16, 100), (5, 'proxy-linux', 16, 101), (6, 'proxy-mono', 16, 101), (7, 'old-proxy', 15, 100);
INSERT INTO APP_Platform (clientId, platformType) VALUES (4, 2), (5, 2), (6, 2), (7, 2);
INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (4, 713, 1), (5, 1136, 1), (6, 1136, 1), (7, 713, 1);
INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal) VALUES (6, 'Mono Framework Installed', '1');
""")
db.commit()
PY
step "proxy selection: the proxies offered for virtual-server client 3, kind 6 (onMsgGetProxyHost)"
echo '<EVGui_GetProxyHostReq appTypeId="106" clientId="3" requestKind="6" />' |
    "$HOST" xml onMsgGetProxyHost --db "$PROXY_DB"
echo
drop_db "$PROXY_DB"
# ---- end of proxy selection ----
# ---- server-group list ----
# Two seeded groups, one with members, listed over the legacy protocol.
SGL_DB=$PWD/var/server-group-list-demo.db
fresh_db "$SGL_DB"
python3 - "$SGL_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (3, 'web01', 'web01.lan'), (4, 'web02', 'web02.lan');
INSERT INTO APP_ClientGroup (id, name, description) VALUES (20, 'Web servers', 'the web tier'), (21, 'Spare', '');
INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 3), (20, 4);
""")
db.commit()
PY
step "server groups: the seeded groups with their members (onMsgGetServerGroups, reply 1136)"
"$HOST" legacy onMsgGetServerGroups --db "$SGL_DB" --session 1 --record 0,0,0
drop_db "$SGL_DB"
# ---- end of server-group list ----
# ---- Sybase backup browse ----
# The backed-up databases of Sybase instance SYB1 on client alpha: sales
# (backed up twice, the later answered) and hr, over tagged items (reply 180)
# and over XML (App::SybBrowseResp).
SYB_DB=$PWD/var/sybase-browse-demo.db
fresh_db "$SYB_DB"
python3 - "$SYB_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan');
INSERT INTO APP_jOVType (type, name, displayName) VALUES (5, 'Sybase', 'Sybase');
INSERT INTO APP_InstanceName (id, name) VALUES (71, 'SYB1');
INSERT INTO APP_Application (id, clientId, appTypeId, instance, subclientName) VALUES (801, 5, 5, 71, 'default');
INSERT INTO SybBackupDatabase (clientId, appTypeId, instanceId, subclientId, databaseId, backupTime, name, secondName)
    VALUES (5, 5, 71, 801, 7, 1000, 'sales', 'dump1'), (5, 5, 71, 801, 7, 2000, 'sales', 'dump2'),
           (5, 5, 71, 801, 8, 1500, 'hr', '');
""")
db.commit()
PY
step "Sybase browse: the databases of SYB1 (OnMsgSybaseBrowse, type 1)"
"$HOST" legacy OnMsgSybaseBrowse --db "$SYB_DB" --session 1 --user 1 --item-words 6996=2,5,5,71,0,0 \
    --item-u32 4001=1 --item-words 14029=0,0 --item-u32 2052=0
step "Sybase browse over XML: the same databases (onMsgSybBrowse)"
echo '<App_SybBrowseReq browseType="1"><entity halvornId="2" clientId="5" appTypeId="5" instanceId="71" /></App_SybBrowseReq>' |
    "$HOST" xml onMsgSybBrowse --db "$SYB_DB"
# ---- end of Sybase backup browse ----
# ---- older SQL Server agent file subclient ----
# The older SQL Server agent (type 4) on alpha holds database Sales of
# instance SQLOLD with file groups PRIMARY and DATA; a file subclient "logs"
# is created of the new group LOGS through the property request (element
# 6754, reply 1011), then listed with the file it holds.
SQL_DB=$PWD/var/sql-older-demo.db
fresh_db "$SQL_DB"
python3 - "$SQL_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (5, 'alpha', 'alpha.lan', 16);
INSERT INTO APP_jOVType (type, name, displayName) VALUES (4, 'SQL Server', 'SQL Server');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 4);
INSERT INTO APP_InstanceName (id, name) VALUES (96, 'SQLOLD');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (86, 'Sales', 0);
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus,
    dataArchGrpID, logArchGrpID) VALUES (601, 5, 4, 96, 86, 'default', 8, 1, 1);
INSERT INTO sqlInstance (instanceId, serverName, sqlUser) VALUES (96, 'SQLOLD', 'sa');
INSERT INTO sqlDatabase (databaseId, instanceId, databaseName, streams, maxStreams, logStreams)
    VALUES (86, 96, 'Sales', 2, 4, 1);
INSERT INTO sqlFileGroup (databaseId, fileGroupId, fileGroupName) VALUES (86, 1, 'PRIMARY'), (86, 2, 'DATA'),
    (86, 3, 'LOGS');
INSERT INTO sqlFile (databaseId, fileGroupId, fileId, logicalName, physicalName, clientRemoved) VALUES
    (86, 1, 11, 'Sales', 'C:\\sales.mdf', 0), (86, 2, 21, 'data1', 'D:\\data1.ndf', 0),
    (86, 3, 31, 'log1', 'L:\\log1.ldf', 0);
""")
db.commit()
PY
step "older SQL Server agent: create file subclient logs of group LOGS in Sales (onMsgGUIDataClient, element 6754)"
"$HOST" legacy onMsgGUIDataClient --db "$SQL_DB" --session 1 --item-u32 6754=0 --item-words 6998=2,5,4,96,86,0 \
    --item-u32 4001=1 --item 4010=logs --item-words 6031=3,4294967295 --item-u32 6007=2 --item-u32 2052=0
step "older SQL Server agent: the page of logs: its streams, group and file (onMsgGetSubClientProperties --properties)"
"$HOST" legacy onMsgGetSubClientProperties --db "$SQL_DB" --session 1 --record 0,5,4,96,86,602 --properties |
    grep -E "^reply|item (2013|6007|6012|6013|6016) |^end"
# ---- end of older SQL Server agent file subclient ----
# ---- VM replication ----
# VM web01 of the seeded virtual-server subclient web-servers (1) is set up
# for replication through the virtual-server router: its subclient
# BLR_web01(GUID) is made beside the parent, the scripted head proxy head1
# (scripts/blr_head_proxy.py) lists its disk, and the pair is stored and
# started there; the parent's replication flag ends off.
VMR_DB=$PWD/var/vm-replication-demo.db
VMR_DIR=$(mktemp -d)
fresh_db "$VMR_DB"
python3 - "$VMR_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (5, 'vsa', 'vsa.lan', 16), (6, 'dr1', 'dr1.lan', 16),
    (8, 'head1', 'head1.lan', 16), (9, 'vcenter-dr', 'vcenter-dr.lan', 16);
INSERT INTO APP_jOVType (type, name, displayName) VALUES (106, 'Virtual Server', 'Virtual Server');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 106);
INSERT INTO APP_InstanceName (id, name) VALUES (31, 'vcenter');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (41, 'defaultBackupSet', 8);
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, dataArchGrpID, logArchGrpID)
    VALUES (1, 5, 106, 31, 41, 'web-servers', 12, 13);
INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified)
    VALUES (31, 'Virtual Server Instance Type', 7, '1', 0, 0);
INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified)
    VALUES (1, 'VMBlockLevelReplicationSet', 7, '1', 0, 0);
""")
db.commit()
PY
GUID=aaaaaaaa-0000-0000-0000-000000000042
python3 - "$GUID" > "$VMR_DIR/request.xml" <<'PY'
import sys
from xml.sax.saxutils import quoteattr
guid = sys.argv[1]
task = ('<TMMsg_TaskInfo><associations entityType="7" /><associations entityType="6" /><subTasks><options>'
        '<restoreOptions><destination><destClient clientId="6" /></destination><virtualServerRstOption>'
        '<diskLevelVMRestoreOption hostName="esx1.lan"><advancedRestoreOptions guid="%s" name="web01" '
        'newName="web01_DR"><recoveryOptions recoveryType="1" /><proxyClient clientId="8" /></advancedRestoreOptions>'
        '</diskLevelVMRestoreOption><vCenterInstance instanceId="0" clientId="9" /></virtualServerRstOption>'
        '<fileOption><sourceItems>\\\\vm1</sourceItems></fileOption></restoreOptions><vmBrowsePathNodes vmGuid="%s" />'
        '</options></subTasks></TMMsg_TaskInfo>') % (guid, guid)
print('<EVGui_SetVMBlockLevelReplicationReq subclientId="1" task=%s />' % quoteattr(task))
PY
python3 scripts/blr_head_proxy.py "$VMR_DIR/platform.ini" head1.lan 1 &
HEAD_PROXY=$!
while ! grep -q head1.lan "$VMR_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
step "VM replication: web01 of subclient web-servers set up (onMsgVirtualServer routes EVGui::SetVMBlockLevelReplicationReq)"
KZ_PLATFORM_INFO=$VMR_DIR/platform.ini "$HOST" xml onMsgVirtualServer --db "$VMR_DB" --session 1 < "$VMR_DIR/request.xml"
echo
wait "$HEAD_PROXY"
step "VM replication: the new subclient, its pair and the parent's flag"
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row in db.execute("SELECT id, subclientName, backupSet, dataArchGrpID FROM APP_Application WHERE subclientName LIKE \"BLR%\""):
    print("subclient %d %s in backup set %d, storage policy %d" % row)
for row in db.execute("SELECT id, subClientId, srcName, dstName, headClientId FROM BlrPair ORDER BY id"):
    print("pair %d of subclient %d: %s -> %s, head proxy %d" % row)
flag = db.execute("SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = 1 AND modified = 0 AND "
                  "attrName = \"VMBlockLevelReplicationSet\"").fetchone()
print("parent replication flag: %s" % (flag[0] if flag else "not set"))' "$VMR_DB"
rm -rf "$VMR_DIR"
drop_db "$VMR_DB"
# ---- end of VM replication ----
# ---- older SQL Server restore options ----
# The restore options of database Sales of the older SQL Server agent's
# instance SQLOLD on client alpha: the undo path, its flags, its step-restore
# state and the backups a restore can use (full, differential, log) in the
# client's time zone (UTC+1), asked of the agent scripted by
# scripts/sql_agent.py; then those of the instance, whose master database
# gives the system flags.
OLD_DB=$PWD/var/sql-older-demo.db
OLD_DIR=$(mktemp -d)
fresh_db "$OLD_DB"
python3 - "$OLD_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (5, 'alpha', 'alpha.lan', 16);
INSERT INTO APP_jOVType (type, name, displayName) VALUES (4, 'SQL Server', 'SQL Server');
INSERT INTO APP_InstanceName (id, name) VALUES (96, 'SQLOLD');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (86, 'Sales', 0), (87, 'master', 0);
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus)
    VALUES (601, 5, 4, 96, 86, 'default', 8), (602, 5, 4, 96, 87, 'default', 8);
INSERT INTO sqlInstance (instanceId, serverName, undoFilePath, sqlUser) VALUES (96, 'SQLOLD', 'U:\\undo', 'sa');
INSERT INTO sqlDatabase (databaseId, instanceId, databaseName, systemFlags) VALUES (86, 96, 'Sales', 0),
    (87, 96, 'master', 5);
INSERT INTO sqlNames2 (id, type, name) VALUES (1, 1, 'Sales'), (2, 1, 'master');
INSERT INTO sqlNames (id, type, sqlid) VALUES (1, 1, 1), (2, 1, 2);
INSERT INTO sqldbbackupinfo (id, instanceId, sqlNameId, type, jobId, backupFinishTime) VALUES
    (801, 96, 1, 'D', 51, 1766000000), (802, 96, 1, 'I', 52, 1766003600), (803, 96, 1, 'L', 53, 1766007200),
    (811, 96, 2, 'D', 61, 1766000000);
""")
db.commit()
PY
python3 scripts/sql_agent.py "$OLD_DIR/platform.ini" alpha.lan &
AGENT=$!
while ! grep -q alpha.lan "$OLD_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
step "Older SQL Server: the restore options of database Sales (onMsgGetSQLRestoreOptions, full form)"
KZ_PLATFORM_INFO=$OLD_DIR/platform.ini "$HOST" legacy onMsgGetSQLRestoreOptions --db "$OLD_DB" --session 1 \
    --item-words 6996=2,5,4,96,86,0 --item-u32 6995=0 --item-u32 2052=0
step "Older SQL Server: the restore options of instance SQLOLD"
KZ_PLATFORM_INFO=$OLD_DIR/platform.ini "$HOST" legacy onMsgGetSQLRestoreOptions --db "$OLD_DB" --session 1 \
    --item-words 6996=2,5,4,96,0,0 --item-u32 6995=0 --item-u32 2052=0
wait "$AGENT"
rm -rf "$OLD_DIR"
# ---- end of older SQL Server restore options ----
# ---- inventory browse and datacenter refresh ----
# Instance vcenter (31, type 102) of vsa-proxy has the access node vsnode (a
# scripted node, scripts/vs_access_node.py): its remote library answers the
# inventory browse with two VMs on two ESX hosts, then the datacenter refresh of every
# eligible instance sends it the refresh block over a session and takes its
# reply (the result 0: a refresh succeeded).
INV_DB=$PWD/var/inventory-demo.db
INV_DIR=$(mktemp -d)
fresh_db "$INV_DB"
python3 - "$INV_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (5, 'vsa-proxy', 'vsa-proxy.lan', 16),
    (9, 'vsnode', 'vsnode.lan', 16);
INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (5, 1, 1), (9, 1, 1);
INSERT INTO APP_jOVType (type, name, displayName) VALUES (106, 'Virtual Server', 'Virtual Server');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 106);
INSERT INTO APP_InstanceName (id, name) VALUES (31, 'vcenter');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (41, 'defaultBackupSet', 8);
INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) VALUES (5, 106, 31, 41, 'default');
INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES
    (31, 'Virtual Server Instance Type', 7, '102', 0, 0),
    (31, 'VS Member Servers', 1, '<App_MemberServers><servers><entity clientId="9" /></servers></App_MemberServers>', 0, 0);
INSERT INTO App_VMDataCenterMap (instanceId, vDataCenterId) VALUES (31, 4);
INSERT INTO App_VmAllocationPolicy (vDataCenterId, alive, flags) VALUES (4, 1, 0);
""")
db.commit()
PY
python3 scripts/vs_access_node.py "$INV_DIR/platform.ini" vsnode.lan 2 &
NODE=$!
while ! grep -q vsnode.lan "$INV_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
step "inventory browse: the VMs below datacenter dc1 of vcenter, through vsnode (onMsgVirtualServer)"
echo '<EVGui_GetBrowseInventoryReq browseText="datacenter/dc1"><appId clientId="5" appType="106" instanceId="31" /></EVGui_GetBrowseInventoryReq>' |
    KZ_PLATFORM_INFO=$INV_DIR/platform.ini "$HOST" xml onMsgVirtualServer --db "$INV_DB" --session 1
echo
step "datacenter refresh of every eligible instance (call doRefreshDatacenters 0)"
KZ_PLATFORM_INFO=$INV_DIR/platform.ini "$HOST" call doRefreshDatacenters 0 --db "$INV_DB"
wait "$NODE"
rm -rf "$INV_DIR"
drop_db "$INV_DB"
# ---- end of inventory browse and datacenter refresh ----
# ---- file-system replication ----
# Volumes /data/ and /logs/ of client alpha are replicated to beta through
# the virtual-server router: a hidden backup set and subclient on alpha, the
# pair stored with alpha as its head, and the pair started on alpha's
# replication service (scripts/replication_service.py).
FSR_DB=$PWD/var/fs-replication-demo.db
FSR_DIR=$(mktemp -d)
fresh_db "$FSR_DB"
python3 - "$FSR_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
INSERT INTO APP_Client (id, name, net_hostname, GUID) VALUES
    (5, 'alpha', 'alpha.lan', '11111111-2222-3333-4444-555555555555'),
    (6, 'beta', 'beta.lan', 'aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee');
""")
db.commit()
PY
python3 scripts/replication_service.py "$FSR_DIR/platform.ini" alpha.lan &
SERVICE=$!
while ! grep -q alpha.lan "$FSR_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
step "file-system replication: /data/ and /logs/ from alpha to beta (onMsgVirtualServer routes EVGui::SetBlockLevelReplicationRequest)"
echo '<EVGui_SetBlockLevelReplicationRequest recoveryOptions="&lt;BlockReplication_BLRRecoveryOptions recoveryType=&quot;1&quot; /&gt;" sourceEndpointType="2" destinationEndpointType="2"><source><client clientId="5" /></source><destination><client clientId="6" /></destination><volumePairs sourcePath="/data/" destinationPath="/replica/data" /><volumePairs sourcePath="/logs/" destinationPath="/replica/logs" /></EVGui_SetBlockLevelReplicationRequest>' |
    KZ_PLATFORM_INFO=$FSR_DIR/platform.ini "$HOST" xml onMsgVirtualServer --db "$FSR_DB" --session 1
echo
wait "$SERVICE"
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for name, hidden in db.execute("SELECT b.name, p.attrVal FROM APP_BackupSetName b JOIN APP_BackupSetProp p ON p.componentNameId = b.id WHERE p.attrName = ? AND p.modified = 0", ("Hidden",)):
    print("backup set %s hidden %s" % (name, hidden))
for name, hidden in db.execute("SELECT a.subclientName, p.attrVal FROM APP_Application a JOIN APP_SubClientProp p ON p.componentNameId = a.id WHERE p.attrName = ? AND p.modified = 0", ("Hidden",)):
    print("subclient %s hidden %s" % (name, hidden))
for row in db.execute("SELECT id, subClientId, headClientId, tailClientId, srcName, dstName, dstGuid FROM BlrPair"):
    print("pair %d of subclient %d: head %d, tail %d, %s to %s, destination GUID %s" % row)
for row in db.execute("SELECT srcName, dstName, kind FROM BlrPairDisk ORDER BY pairId, position"):
    print("  volume %s to %s (%s)" % row)' "$FSR_DB"
rm -rf "$FSR_DIR"
drop_db "$FSR_DB"
# ---- end of file-system replication ----

# An alert created through the alert service road and read back: the
# request entry hands KZGui::AlertCreateReq to the alert service inside its
# transaction, then passes KZGui::AlertDetailReq through.
ALERTS_DB=$PWD/var/alerts-demo.db
fresh_db "$ALERTS_DB"
python3 - "$ALERTS_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO NTcategory (id, name, nameID) VALUES (1, 'Job Management', 0);
INSERT INTO NTAlertType (id, name, nameID, categoryID) VALUES (3, 'Job failed', 0, 1);
INSERT INTO NTcriteria (id, name, nameID) VALUES (1, 'Job failed', 1242497025);
INSERT INTO NTAvailCriteria (criteriaid, alertTypeId) VALUES (1, 3);
INSERT INTO UMGroups (id, name) VALUES (5, 'operators');
INSERT INTO NTnotificationTemplate (NTalertTypeID, messageType, locale, defaultformatString, messageFormatType)
    VALUES (3, 1, 0, 'Job <JOB ID> failed<MsgTokSep 1 on <CLIENT>MsgTokSep> .', 0), (3, 1, 0, 'Job failed', 1);
""")
db.commit()
PY
step "alerts: an alert created (HandleAlertMsg, KZGui::AlertCreateReq) and read back (KZGui::AlertDetailReq)"
echo '<KZGui_AlertCreateReq userId="1"><detail entityList="" senderEmail="alerts@example.com"><listItem status="16"><alert name="Failed jobs" /><category id="1" /><alertType id="3" /><owner id="1" /></listItem><users id="1" escalationLevel="1" /><criteria criteriaId="1" escalationLevel="1" repeatSetting1="1" /><notifications notifType="1" text="Job failed" /></detail></KZGui_AlertCreateReq>' |
    "$HOST" xml HandleAlertMsg --db "$ALERTS_DB"
echo
echo '<KZGui_AlertDetailReq alertId="1" />' | "$HOST" xml HandleAlertMsg --db "$ALERTS_DB"
echo
step "alerts: a console rule (KZGui::AlertRuleCreateReq) naming a user, a user group and an e-mail address, with the default text, read back"
echo '<KZGui_AlertRuleCreateReq><rule alertTypeId="3"><alert alertName="Notify the team" /><notifTypes>1</notifTypes><emailRecipients><addresses>ops@example.com</addresses></emailRecipients><criterion criteriaId="1"><params /></criterion><users><users name="admin" /></users><userGroups><userGroups userGroupName="operators" /></userGroups></rule></KZGui_AlertRuleCreateReq>' |
    "$HOST" xml HandleAlertMsg --db "$ALERTS_DB"
echo
echo '<KZGui_AlertDetailReq alertId="2" />' | "$HOST" xml HandleAlertMsg --db "$ALERTS_DB"
echo
drop_db "$ALERTS_DB"
# ---- end of alerts ----

# Directory providers: a company added, listed, and deleted, which first
# marks it (disabled, bit 0x02) for the staged deletion.
PROVIDERS_DB=$PWD/var/providers-demo.db
fresh_db "$PROVIDERS_DB"
python3 - "$PROVIDERS_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'admin', 'admin', 1)")
db.execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0)")
db.commit()
PY
step "directory providers: a company added (HandleUMDSMsg 0x0D00061D), listed (0x0D00060F)"
echo '<EVGui_UMDSProviderOpsReq operationType="1"><provider serviceType="5" hostName="Globex"><shortName providerName="Globex" /></provider></EVGui_UMDSProviderOpsReq>' |
    "$HOST" xml HandleUMDSMsg --db "$PROVIDERS_DB" --session 1 --type-id 218105373
echo
echo '<EVGui_UMDSProviderListReq />' | "$HOST" xml HandleUMDSMsg --db "$PROVIDERS_DB" --session 1 --type-id 218105359
echo
step "directory providers: the company's delete marks it for the staged deletion"
echo '<EVGui_UMDSProviderOpsReq operationType="2"><provider serviceType="5"><shortName providerId="1" providerName="Globex" /></provider></EVGui_UMDSProviderOpsReq>' |
    "$HOST" xml HandleUMDSMsg --db "$PROVIDERS_DB" --session 1 --type-id 218105373
echo
python3 - "$PROVIDERS_DB" <<'PY'
import sqlite3, sys
for name, flags, enabled in sqlite3.connect(sys.argv[1]).execute("SELECT domainName, flags, enabled FROM UMDSProviders"):
    print(f"{name}: flags 0x{flags:02x}, enabled {enabled}")
PY
step "company clean-up: CleanupUMDSProviders deletes the marked company, nothing of it being left"
"$HOST" call CleanupUMDSProviders --db "$PROVIDERS_DB"
python3 - "$PROVIDERS_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
print("providers left:", db.execute("SELECT COUNT(*) FROM UMDSProviders").fetchone()[0])
for operation, company, text in db.execute(
        "SELECT a.operation, a.entityId, p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p ON p.auditKey = a.recordKey "
        "WHERE a.operation = 0x540002AC ORDER BY a.id, p.position"):
    print(f"audit 0x{operation:08X}: {text} (company {company})")
PY
drop_db "$PROVIDERS_DB"
# ---- end of directory providers ----

# The GRC properties of a registered Halvorn set (numbers and texts; ids the
# request does not store are skipped) and read back; property 16 comes back
# as the XML of its questions.
GRC_DB=$PWD/var/grc-demo.db
fresh_db "$GRC_DB"
python3 - "$GRC_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (10, 'cs2', 'cs2.lan');
INSERT INTO APP_Halvorn (id, number, clientId, aliasName, oqGUID, type) VALUES (3, 2, 10, 'Remote', 'G3', 1);
""")
db.commit()
PY
step "GRC properties: set (onMsgSetGRCHalvornProps) and read back (onMsgGetGRCHalvornProps)"
echo '<App_SetGRCHalvornPropsReq halvornId="3"><properties propId="15" stringVal="3" /><properties propId="16" stringVal="&lt;Questions&gt;&lt;MediaType name=&quot;tape&quot; /&gt;&lt;/Questions&gt;" /><properties propId="19" longVal="77" /><properties propId="27" longVal="1" /></App_SetGRCHalvornPropsReq>' |
    "$HOST" xml onMsgSetGRCHalvornProps --db "$GRC_DB"
echo
echo '<App_GetGRCHalvornPropsReq halvornId="3" />' | "$HOST" xml onMsgGetGRCHalvornProps --db "$GRC_DB"
echo
drop_db "$GRC_DB"
# ---- end of GRC properties ----

# User sharing: whom Ann may share with (her group's members), laptop
# (client 5) shared by the administrator with Bob, sales and ops, then read
# back by Bob, who sees the users and groups of his own group only.
SHARING_DB=$PWD/var/sharing-demo.db
fresh_db "$SHARING_DB"
python3 - "$SHARING_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1),
    (7, 'Ann', 'ann', '', 1), (8, 'Bob', 'bob', '', 1), (9, 'Cy', 'cy', '', 1);
INSERT INTO UMGroups (id, name) VALUES (3, 'sales'), (4, 'ops');
INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (7, 3), (8, 3), (9, 4);
INSERT INTO APP_Client (id, name) VALUES (5, 'laptop');
""")
db.commit()
PY
step "user sharing: whom Ann may share with, the laptop shared, read back by Bob (handleUserSharingXmlMsg)"
echo '<GuiServer_GetAllUsersAndGroupsListRequest />' |
    "$HOST" xml handleUserSharingXmlMsg --user 7 --user-name ann --db "$SHARING_DB"
echo
echo '<GuiServer_UpdateUsersAndGroupsForSharingRequest entityType="3" entityId="5"><shares capabilities="8192"><user id="8" /></shares><shares capabilities="4096"><userGroup userGroupId="3" /></shares><shares capabilities="2"><userGroup userGroupId="4" /></shares></GuiServer_UpdateUsersAndGroupsForSharingRequest>' |
    "$HOST" xml handleUserSharingXmlMsg --db "$SHARING_DB"
echo
echo '<GuiServer_GetUsersAndGroupsForSharingRequest entityType="3" entityId="5" />' |
    "$HOST" xml handleUserSharingXmlMsg --user 8 --user-name bob --db "$SHARING_DB"
echo
step "user sharing: Ann may not manage users, so her update is refused and nothing changes"
echo '<GuiServer_UpdateUsersAndGroupsForSharingRequest entityType="3" entityId="5"><shares capabilities="1"><user id="7" /></shares></GuiServer_UpdateUsersAndGroupsForSharingRequest>' |
    "$HOST" xml handleUserSharingXmlMsg --user 7 --user-name ann --db "$SHARING_DB" || echo "(exit code $?: a failure response)"
echo '<GuiServer_GetUsersAndGroupsForSharingRequest entityType="3" entityId="5" />' |
    "$HOST" xml handleUserSharingXmlMsg --db "$SHARING_DB"
echo
step "user sharing: a request of another type is left as it came"
echo '<GuiServer_CertificateReq />' | "$HOST" xml handleUserSharingXmlMsg --db "$SHARING_DB"
echo
drop_db "$SHARING_DB"
# ---- end of user sharing ----

# ---- Halvorn registration ----
# This Halvorn (central server demo-cs, 10.0.0.1) registers the Halvorn of
# cs2.demo online, against a scripted remote central server on a loopback
# port (scripts/remote_central_server.py), without sharing its SQL access;
# then a Halvorn that cannot be reached, offline.
REG_DB=$PWD/var/registration-demo.db
REG_DIR=$(mktemp -d)
fresh_db "$REG_DB"
python3 - "$REG_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO APP_Client (id, name, net_hostname, GUID) VALUES (2, 'demo-cs', 'demo-cs.lan', 'C-DEMO');
INSERT OR REPLACE INTO APP_Halvorn (id, number, clientId, aliasName, oqGUID) VALUES (2, 1, 2, 'Demo Halvorn', 'G-DEMO');
INSERT INTO MMConfigs (name, value) VALUES ('MM_DONOT_SHARE_SQL_ACCESS_DURING_HALVORN_REGISTRATION', 1);
""")
db.commit()
PY
printf '[Base]\nsIPAddress = 10.0.0.1\nsClientName = demo-cs\nnPlatformType = 1\n[HostNames]\ncs2.demo = 10.0.0.7\n' \
    > "$REG_DIR/platform.ini"
python3 scripts/remote_central_server.py "$REG_DIR/platform.ini" cs2.demo 5E3A0C6B-0000-4000-8000-00000000DE02 &
REMOTE=$!
while ! grep -q "cs2.demo = 127" "$REG_DIR/platform.ini" 2>/dev/null; do sleep 0.1; done
step "Halvorn registration: online, against the remote central server cs2.demo (onMsgCellRegReq; 1014 with its GUID)"
echo '<EVGui_Fk2CellRegReq><hjInfo clientName="cs2" hostName="cs2.demo" userName="admin" password="" password_enc="1"><halvorn halvornId="0" halvornName="Remote Halvorn" /></hjInfo></EVGui_Fk2CellRegReq>' |
    KZ_PLATFORM_INFO=$REG_DIR/platform.ini KZ_KEY_DIR=$REG_DIR/keys "$HOST" xml onMsgCellRegReq --db "$REG_DB"
echo
wait "$REMOTE"
step "Halvorn registration: offline, a Halvorn known by its name and GUID only (onMsgCellRegReq, number 28)"
echo '<EVGui_Fk2CellRegReq><hjInfo isOfflineRegistration="1"><halvorn halvornName="Vault Halvorn" halvornGUID="6F1C2B3A-0000-4000-8000-0000000000F1" /></hjInfo></EVGui_Fk2CellRegReq>' |
    KZ_PLATFORM_INFO=$REG_DIR/platform.ini KZ_KEY_DIR=$REG_DIR/keys "$HOST" xml onMsgCellRegReq --db "$REG_DB"
echo
step "Halvorn registration: the registered central servers, their Halvorns and the audit"
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for row in db.execute("SELECT c.id, c.name, c.net_hostname, h.aliasName, h.oqGUID FROM APP_Client c JOIN APP_Halvorn h ON h.id = c.origHJId WHERE c.id > 2 ORDER BY c.id"):
    print("client %d %s (%s) of Halvorn %s, GUID %s" % row)
for (text,) in db.execute("SELECT p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p ON p.auditKey = a.recordKey ORDER BY a.id, p.position"):
    print("audit:", text)' "$REG_DB"
step "registered Halvorns: listed (onMsgGetRegHalvornsFk2), the offline one unregistered (onMsgCellRemoveReq), listed again without it"
echo '<EVGui_Fk2GetRegHalvornsReq />' | "$HOST" xml onMsgGetRegHalvornsFk2 --db "$REG_DB" --user 1
echo
VAULT_ID=$(python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT id FROM APP_Halvorn WHERE aliasName = ?", ("Vault Halvorn",)).fetchone()[0])' "$REG_DB")
echo "<EVGui_Fk2RemoveCellRegReq><hjInfo clientName=\"Vault Halvorn\"><halvorn halvornId=\"$VAULT_ID\" /></hjInfo></EVGui_Fk2RemoveCellRegReq>" |
    KZ_PLATFORM_INFO=$REG_DIR/platform.ini "$HOST" xml onMsgCellRemoveReq --db "$REG_DB" --user 1
echo
echo '<EVGui_Fk2GetRegHalvornsReq />' | "$HOST" xml onMsgGetRegHalvornsFk2 --db "$REG_DB" --user 1
echo
rm -rf "$REG_DIR"
drop_db "$REG_DB"
# ---- end of Halvorn registration ----

# The DR plans' settings: the four read 10 until stored; the set needs the
# right to manage the Halvorn, and is read back.
DR_DB=$PWD/var/dr-plan-demo.db
fresh_db "$DR_DB"
python3 - "$DR_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1)")
db.commit()
PY
step "DR plan settings: read, set and read back (handleDRPlanSettingsRequest)"
echo '<EVGui_GetDRPlanSettingsReq />' | "$HOST" xml handleDRPlanSettingsRequest --db "$DR_DB" --user 1
echo
echo '<EVGui_SetDRPlanSettingsReq><settings parallelBootThreadCount="4" parallelThreadCount="8" clientBootTimeout="15" clientScriptExecutionTimeout="30" /></EVGui_SetDRPlanSettingsReq>' |
    "$HOST" xml handleDRPlanSettingsRequest --db "$DR_DB" --user 1
echo
echo '<EVGui_GetDRPlanSettingsReq />' | "$HOST" xml handleDRPlanSettingsRequest --db "$DR_DB" --user 1
echo
drop_db "$DR_DB"
# ---- end of DR plan settings ----

# The cloud connector settings set (onMsgSetCloudConnectorConfig) and read
# back (onMsgGetCloudConnectorConfig): a non-zero flag is stored as 1.
CC_DB=$PWD/var/cloud-connector-demo.db
fresh_db "$CC_DB"
python3 - "$CC_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1)")
db.commit()
PY
step "cloud connector settings: set (onMsgSetCloudConnectorConfig) and read back (onMsgGetCloudConnectorConfig)"
echo '<App_SetCloudConnectorConfigReq><option enabled="5" defaultServices="3" /></App_SetCloudConnectorConfigReq>' |
    "$HOST" xml onMsgSetCloudConnectorConfig --db "$CC_DB"
echo
echo '<App_GetCloudConnectorConfigReq />' | "$HOST" xml onMsgGetCloudConnectorConfig --db "$CC_DB"
echo
drop_db "$CC_DB"
# ---- end of cloud connector settings ----

# A search cloud created, described, switched to large files and renamed,
# its search settings saved and pushed to its node (token-11 work items), its
# properties read, listed, a server removed and the cloud deleted, every
# request through the search-engine router (onMsgFAST).
FAST_DB=$PWD/var/search-cloud-demo.db
fresh_db "$FAST_DB"
python3 - "$FAST_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'index1', 'index1.lan');
INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (5, 1064, 1);
""")
db.commit()
PY
fast() { "$HOST" xml onMsgFAST --db "$FAST_DB"; echo; }
step "search cloud: created (onMsgFAST, EVGui_FASTCloudSetPropsReq with create 1)"
echo '<EVGui_FASTCloudSetPropsReq create="1"><cloud id="0" name="Mail search" /></EVGui_FASTCloudSetPropsReq>' | fast
CLOUD=$(python3 -c 'import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT id FROM APP_ComponentProp WHERE componentType = 1 AND stringVal = ?", ("Mail search",)).fetchone()[0])' "$FAST_DB")
# The index server the search software was installed on joins the cloud.
python3 - "$FAST_DB" "$CLOUD" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, longlongVal, created, modified) VALUES (2, ?1, 1008, 7, 5, 24, 0, 0)", (int(sys.argv[2]),))
db.commit()
PY
step "search cloud: described, switched to large files, renamed, preview generation on"
echo "<EVGui_FASTCloudSetPropsReq newName=\"Mail and files\"><cloud id=\"$CLOUD\" name=\"Mail search\" /><properties description=\"mailboxes and file shares\" supportLargeFiles=\"1\" /><searchSettings generatePreview=\"1\" /></EVGui_FASTCloudSetPropsReq>" | fast
step "search cloud: the settings pushed to its node (registry work items, token 11)"
python3 -c 'import sqlite3,sys; [print(r) for r in sqlite3.connect(sys.argv[1]).execute("SELECT token, clientId, details FROM APP_WorkQueue WHERE token = 11")]' "$FAST_DB"
step "search cloud: its properties (EVGui_FASTCloudGetPropsReq) and the list (EVGui_FASTCloudListReq)"
echo "<EVGui_FASTCloudGetPropsReq cloudId=\"$CLOUD\" />" | fast
echo '<EVGui_FASTCloudListReq />' | fast
step "search cloud: its server removed, then the cloud deleted; the audit trail"
echo "<EVGui_FASTCloudServerDeleteReq><cloud id=\"$CLOUD\" name=\"Mail and files\" /><server><client id=\"5\" name=\"index1\" /></server></EVGui_FASTCloudServerDeleteReq>" | fast
echo "<EVGui_FASTCloudDeleteReq><cloud id=\"$CLOUD\" /></EVGui_FASTCloudDeleteReq>" | fast
echo '<EVGui_FASTCloudListReq />' | fast
python3 -c 'import sqlite3,sys; [print(r) for r in sqlite3.connect(sys.argv[1]).execute("SELECT printf(\"0x%X\", a.operation), p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p ON p.auditKey = a.recordKey ORDER BY a.rowid, p.position")]' "$FAST_DB"
drop_db "$FAST_DB"
# ---- end of search clouds ----

# The readiness report of a client with a stored Oracle agent result and a
# stored workflow result; the client is not reachable from here, so the
# pages say why.
READINESS_DB=$PWD/var/readiness-demo.db
fresh_db "$READINESS_DB"
python3 - "$READINESS_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'cs', 'cs.lan'), (5, 'orahost', 'orahost.lan');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 22);
INSERT INTO APP_JOVProp (componentNameId, attrName, attrVal, modified)
    SELECT id, 'DB Agent Readiness', '<Jov_CheckDBAgentReadinessResp><oracle status="1"><instances instanceName="ORCL" status="1"><base instanceName="ORCL" account="oracle" status="1" /></instances></oracle></Jov_CheckDBAgentReadinessResp>', 0
    FROM APP_JOVName WHERE clientId = 5 AND appTypeId = 22;
INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified)
    VALUES (5, 'WorkFlow Check Readiness', '<Rpt_GenericResp errorCode="0" errorText="running" />', 0);
""")
db.commit()
PY
step "readiness report: the summary and detail pages of a client (onMsgCheckReadiness)"
ANSWER=$(echo '<EVGui_CheckReadinessReq><entity entityType="3" clientId="5" /></EVGui_CheckReadinessReq>' |
    "$HOST" xml onMsgCheckReadiness --db "$READINESS_DB")
python3 - "$ANSWER" <<'PY'
import sys, xml.etree.ElementTree as ET
answer = ET.fromstring(sys.argv[1])
for field, title in (("summaryPage", "summary page"), ("detailPage", "detail page")):
    print(f"-- {title}:")
    print(answer.get(field, ""))
print("-- client ready:", answer.get("clientReady"), " media server ready:", answer.get("mediaServerReady"))
PY
drop_db "$READINESS_DB"
# ---- end of readiness report ----

# ---- stored-credential change ----
CRED_DB=$PWD/var/credentials-demo.db
CRED_KEYS=$PWD/var/credentials-demo-keys
fresh_db "$CRED_DB"
rm -rf "$CRED_KEYS"
# The demo credential's password in stored form, sealed by the console's road.
SEALED=$(echo '<KZGui_GetEncryptedString password="demo-old" password_enc="1" />' |
    KZ_KEY_DIR=$CRED_KEYS "$HOST" xml onMsgGetEncryptedString --db "$CRED_DB" |
    python3 -c 'import sys, xml.etree.ElementTree as ET; print(ET.fromstring(sys.stdin.read()).get("password"))')
python3 - "$CRED_DB" "$SEALED" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
sealed = sys.argv[2]
db.executescript("""
INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', '', 1);
INSERT INTO APP_Client (id, name) VALUES (5, 'alpha'), (6, 'beta'), (7, 'gamma');
""")
for client, user in ((5, "svc-demo"), (6, "svc-demo"), (7, "svc-other")):
    db.execute("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) "
               "VALUES (?, 'Job Results Dir Username', ?, 0), (?, 'Job Results Dir Password', ?, 0)",
               (client, user, client, sealed))
db.execute("INSERT INTO APP_Credential (id, name, userName, password, ownerUserId) VALUES (4, 'demo', 'svc-demo', ?, 1)",
           (sealed,))
db.execute("INSERT INTO TM_Task (taskId, taskName, deleted) VALUES (1, 'nightly restore', 0)")
for sub, name, user in ((11, 'restore to alpha', 'svc-demo'), (12, 'restore to beta', 'svc-other')):
    db.execute("INSERT INTO TM_SubTask (subTaskId, subTaskName, taskId) VALUES (?, ?, 1)", (sub, name))
    db.execute("INSERT INTO TM_SubTaskXMLOptions (subTaskId, xmlValue) VALUES (?, ?)",
               (sub, '<TMMsg_JobOption><restoreOptions><destination><impersonation userName="%s" password="%s" '
                     'password_enc="6" /></destination></restoreOptions></TMMsg_JobOption>' % (user, sealed)))
db.commit()
PY
step "a list-only credential change (onMsgSetCredPropsUpd): the sub-task options, job-results directories and saved credentials that use the demo credential"
echo '<GuiServer_ModifyCredsReq listOnly="1"><credentials><oldCredentials userName="svc-demo" password="demo-old" password_enc="1" /><newCredentials userName="svc-demo" password="demo-new" password_enc="1" /></credentials></GuiServer_ModifyCredsReq>' |
    KZ_KEY_DIR=$CRED_KEYS "$HOST" xml onMsgSetCredPropsUpd --db "$CRED_DB" |
    python3 -c '
import sys, xml.etree.ElementTree as ET
answer = ET.fromstring(sys.stdin.read())
print("code", answer.get("errorCode"))
for change in answer.findall("changes"):
    for entity in change.findall("entityChanges/entity"):
        print("-", change.get("changeText"), ":",
              entity.get("clientName") or entity.get("subclientName") or entity.get("changedEntityName"))
'
drop_db "$CRED_DB"
rm -rf "$CRED_KEYS"
# ---- end of stored-credential change ----

# The demo Halvorn's health summary: three subclients of client 3, one backed
# up an hour ago, one never, one excluded from the SLA; the threshold unset.
python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName)
    VALUES (901, 3, 85, 1, 1, 'documents'), (902, 3, 85, 1, 1, 'scratch'), (903, 3, 85, 1, 1, 'archive');
INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified)
    VALUES (903, 'Exclude From SLA', 7, '1', 1, 0);
INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (9001, 2, 901);
""")
db.execute("INSERT INTO JMBkpStats (jobId, halvornId, appId, status, servEndDate) VALUES (9001, 2, 901, 1, ?)",
           (int(time.time()) - 3600,))
db.commit()
PY
step "the Halvorn's health summary: protected, not protected, excluded and the SLA threshold (onMsgHalvornHealthReq)"
echo '<KZGui_HalvornHealthReq />' | "$HOST" xml onMsgHalvornHealthReq --db "$DEMO_DB"
echo
# ---- end of health summary ----

# The demo Halvorn's update agents: software caches on clients 3 and 8, one
# shared from a local drive with its password in the stored form.
python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT INTO PatchUpdateAgentInfo (clientId, isLocalDrive, cachePath, username, passwd, isEnabled, autoSyncWithOQ,
                                  inSyncWithOQ, isDeleted, SWSharePath)
    VALUES (3, 1, '/srv/cache', 'cacheadmin', 'stored-form', 1, 1, 1, 0, ''),
           (8, 0, '/var/cache/updates', 'webcache', 'stored-form', 1, 0, 0, 0, 'updates');
""")
db.commit()
PY
step "the Halvorn's update agents with their settings, user names and no password (onMsgGetUpdateAgentInfo)"
echo '<EVGui_GetUpdateAgentInfoReq identitiesOnly="0" />' | "$HOST" xml onMsgGetUpdateAgentInfo --db "$DEMO_DB" |
    python3 -c '
import sys, xml.etree.ElementTree as ET
text = sys.stdin.read()
answer = ET.fromstring(text)
for agent in answer.findall("agents"):
    print("-", agent.find("client").get("name"), "cache", agent.get("cachePath"), "user",
          agent.find("account").get("userName"), "share", agent.get("swSharePath") or agent.get("netSharePath"))
print(len(answer.findall("candidates")), "clients could become update agents;",
      "a password in the answer" if "stored-form" in text else "no password in the answer")
'
# ---- end of update agents ----

# An external group of a company (no directory behind it) added through the
# directory-service dispatcher, and its audit record.
GROUPS_DB=$PWD/var/external-groups-demo.db
fresh_db "$GROUPS_DB"
python3 - "$GROUPS_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'admin', 'admin', 1)")
db.execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0)")
db.execute("INSERT INTO UMDSProviders (id, domainName, serviceType, enabled) VALUES (1, 'Globex', 5, 1)")
db.commit()
PY
step "external groups: Sales added to the company Globex (HandleUMDSMsg 0x0D00061B) and audited"
echo '<EVGui_UMDSExternalGroupOpsReq operationType="1"><group name="Sales"><provider providerId="1" providerName="Globex" /></group></EVGui_UMDSExternalGroupOpsReq>' |
    "$HOST" xml HandleUMDSMsg --db "$GROUPS_DB" --session 1 --type-id 218105371
echo
python3 - "$GROUPS_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for name, provider in db.execute("SELECT name, umdsProviderId FROM UMGroups"):
    print(f"group {name} of provider {provider}")
for operation, user, text in db.execute(
        "SELECT a.operation, a.userId, p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p ON p.auditKey = a.recordKey "
        "WHERE p.messageId = 0x550000D6"):
    print(f"audit 0x{operation:08X} by user {user}: {text}")
PY
drop_db "$GROUPS_DB"
# ---- end of external groups ----

# A mailbox subclient of the demo Halvorn: an Office 365 pseudo client (40)
# with its Exchange agent, whose subclient "users" gets an e-mail association.
python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT INTO APP_Client (id, name, net_hostname) VALUES (40, 'o365', '');
INSERT OR IGNORE INTO APP_jOVType (type, name, displayName) VALUES (137, 'Exchange Mailbox', 'Exchange Mailbox');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (40, 137);
INSERT INTO APP_InstanceName (id, name) VALUES (4001, 'mailboxes');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (4001, 'defaultBackupSet', 8);
INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, subclientStatus)
    VALUES (4001, 40, 137, 4001, 4001, 'users', 0);
""")
db.commit()
PY
step "an e-mail association of the mailbox subclient stored, then read (onMsgSetEmailPolicyConfigurationRequest, onMsgGetEmailPolicyConfigurationRequest)"
echo '<Jov_SetEmailPolicyAssociationReq><association><discoverInfo discoverType="1"><users><user userGUID="{ann}" name="Ann" /></users><users><user userGUID="{bob}" name="Bob" /></users></discoverInfo><subclient subclientId="4001" clientId="40" appTypeId="137" /></association></Jov_SetEmailPolicyAssociationReq>' |
    "$HOST" xml onMsgSetEmailPolicyConfigurationRequest --user 1 --user-name admin --db "$DEMO_DB"
echo
echo '<Jov_GetEmailPolicyAssociationReq discoverType="1"><association><subclient subclientId="4001" /></association></Jov_GetEmailPolicyAssociationReq>' |
    "$HOST" xml onMsgGetEmailPolicyConfigurationRequest --user 1 --user-name admin --db "$DEMO_DB"
echo
# ---- end of e-mail associations ----

step "the Halvorn's SLA window changed and read back, with its event and audit record (onMsgSetHalvornLevelSLAReq, onMsgGetHalvornLevelSLAReq)"
echo '<App_SetHalvornLevelSLA slaInterval="5" />' |
    "$HOST" xml onMsgSetHalvornLevelSLAReq --user 1 --user-name admin --db "$DEMO_DB"
echo
echo '<App_GetHalvornLevelSLAReq />' | "$HOST" xml onMsgGetHalvornLevelSLAReq --user 1 --user-name admin --db "$DEMO_DB"
echo
python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for message, text in db.execute("SELECT messageId, text FROM EvEvents WHERE messageId = 0x23000B8B"):
    print(f"event 0x{message:08X}: {text}")
for operation, user, entity, text in db.execute(
        "SELECT a.operation, a.userId, a.entityType || ':' || a.entityId, p.text FROM EvGuiAudits a "
        "JOIN EvGuiAuditParams p ON p.auditKey = a.recordKey WHERE a.operation = 0x54000142 "
        "AND p.messageId = 0x23000B8B"):
    print(f"audit 0x{operation:08X} by user {user} on {entity}: {text}")
PY
# ---- end of the Halvorn's SLA settings ----

# The operation windows of a seeded client: two rules of its File System agent,
# the first of three intervals, answered as one merged window each.
python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (41, 'windows-client', '')")
rows = [(1, 0b0111110, 0, 3600), (1, 0b0111110, 43200, 46800), (1, 0b1000001, 0, 86399),
        (2, 0b0000001, 7200, 10800)]
for rule, days, start, end in rows:
    db.execute("INSERT INTO APP_OpWindowRule (id, clientId, appTypeId, opType, daysOfWeek, startTime, endTime, "
               "enable, description, weekOfTheMonth, doNotSubmitJob) VALUES (?, 41, 33, 1, ?, ?, ?, 1, ?, "
               "4294967295, 0)", (1000 + rule, days, start, end, "backups off" if rule == 1 else "sunday copies"))
db.commit()
PY
step "the operation windows of a client with two rules, one of three intervals (onMsgGetOperationWindowsRulesEx)"
echo '<Api_GetOperationWindowReq><entity clientId="41" appTypeId="33" /></Api_GetOperationWindowReq>' |
    "$HOST" xml onMsgGetOperationWindowsRulesEx --user 1 --user-name admin --db "$DEMO_DB"
echo
# ---- end of operation windows ----

# The JVM limits of a seeded index server, read through the search-engine
# router: the first read stores the defaults (rows 1027 and 1028).
JVM_DB=$PWD/var/search-jvm-demo.db
fresh_db "$JVM_DB"
python3 -c 'import sqlite3,sys; db = sqlite3.connect(sys.argv[1]); db.execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, '"'index1'"', '"'index1.lan'"')"); db.commit()' "$JVM_DB"
step "search server: the JVM limits of index server 5 (onMsgFAST, EVGui_JVMParamsReq), the defaults stored on the first read"
echo '<EVGui_JVMParamsReq clientId="5" />' | "$HOST" xml onMsgFAST --db "$JVM_DB"
echo
python3 -c 'import sqlite3,sys; [print(r) for r in sqlite3.connect(sys.argv[1]).execute("SELECT propertyTypeId, longVal FROM APP_ComponentProp WHERE componentType = 3 AND componentId = 5 ORDER BY propertyTypeId")]' "$JVM_DB"
drop_db "$JVM_DB"
# ---- end of search-server JVM limits ----

step "a compliance tag created, then listed (handleQr8ComplianceXmlMsg)"
echo '<Qr8ContentIndexing_TagOperationReq operation="1"><tag tagName="privileged" description="Attorney-client mail" /></Qr8ContentIndexing_TagOperationReq>' |
    "$HOST" xml handleQr8ComplianceXmlMsg --user 1 --user-name admin --db "$DEMO_DB"
echo
echo '<Qr8ContentIndexing_GetTagsReq />' | "$HOST" xml handleQr8ComplianceXmlMsg --user 1 --user-name admin --db "$DEMO_DB"
echo
# ---- end of compliance tags ----

step "the SLA exclusion of a client group, a plan, a subclient and a client, and the Halvorn's days, set and read back (onMsgSetSLAPropertyReq, onMsgGetSLAPropertyReq)"
python3 - "$DEMO_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR IGNORE INTO APP_ClientGroup (id, name, flag) VALUES (9120, 'SLA demo group', 0)")
db.execute("INSERT OR IGNORE INTO App_Plan (id, name) VALUES (9121, 'SLA demo plan')")
db.execute("INSERT OR IGNORE INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) "
           "VALUES (9122, 3, 29, 31, 41, 'sla-demo')")
db.commit()
PY
SLA_ENTRIES='<entities slaDays="5"><entity entityType="1"/></entities><entities excludeFromSla="1" excludeReason="maintenance"><entity entityType="28" clientGroupId="9120"/></entities><entities excludeFromSla="1"><entity entityType="158" planId="9121"/></entities><entities excludeFromSla="1" excludeReason="moved"><entity entityType="7" subclientId="9122"/></entities><entities excludeFromSla="1" excludeReason="retired"><entity entityType="3" clientId="3"/></entities>'
echo "<App_SetSLAPropertyReq><header><user id=\"1\"/></header>$SLA_ENTRIES</App_SetSLAPropertyReq>" |
    "$HOST" xml onMsgSetSLAPropertyReq --user 1 --user-name admin --db "$DEMO_DB"
echo
echo "<App_SetSLAPropertyReq><header><user id=\"1\"/></header>$SLA_ENTRIES</App_SetSLAPropertyReq>" |
    "$HOST" xml onMsgGetSLAPropertyReq --user 1 --user-name admin --db "$DEMO_DB"
echo

step "a console tool stored (onMsgToolOperationReq), then expanded for client files (onMsgExecuteToolReq, location 0: the command line comes back)"
TOOL_ID=$(echo '<App_ToolOperationReq operation="3"><tool><tool name="ping demo" command="ping" arguments="-c 1 $%CLIENT_NAME%$" location="0" enabled="1" /></tool></App_ToolOperationReq>' |
    "$HOST" xml onMsgToolOperationReq --user 1 --user-name admin --db "$DEMO_DB" | sed -n 's/.*toolId="\([0-9]*\)".*/\1/p')
echo "<App_ExecuteToolReq toolId=\"${TOOL_ID:-0}\"><entity entityType=\"3\" clientId=\"3\" /></App_ExecuteToolReq>" |
    "$HOST" xml onMsgExecuteToolReq --user 1 --user-name admin --db "$DEMO_DB"
echo
# ---- end of quick-run tools ----

step "the software-update download settings: the FTP site and its password set, then read back without the password (onMsgXMLSetAutoPatchUpdateInfo, onMsgXMLGetAutoPatchUpdateInfo)"
echo '<EVGui_SetRarazizeSoftwareCacheDetailsReq><details ftpSite="ftp.updates.example"><ftpAccount userName="updates" password="demo-secret"/></details></EVGui_SetRarazizeSoftwareCacheDetailsReq>' |
    "$HOST" xml onMsgXMLSetAutoPatchUpdateInfo --user 1 --user-name admin --db "$DEMO_DB"
echo
echo '<EVGui_GetRarazizeSoftwareCacheDetailsReq />' | "$HOST" xml onMsgXMLGetAutoPatchUpdateInfo --user 1 --user-name admin --db "$DEMO_DB"
echo
# ---- end of download settings ----

step "the Halvorn's DDB activity switched off and on again (onMsgSetActivityControlAdvanced): the change audited, the store in maintenance mode marked for resync"
python3 -c 'import sqlite3,sys; db = sqlite3.connect(sys.argv[1]); db.execute("INSERT OR IGNORE INTO IdxSIDBStore (SIDBStoreId, SIDBStoreName, Flags) VALUES (9130, '"'ddb-demo'"', 1048576)"); db.commit()' "$DEMO_DB"
for enabled in 0 1; do
    echo "<App_ActivityControlAdvancedReq><entity halvornId=\"2\"/><options activityType=\"2048\" enabled=\"$enabled\"/></App_ActivityControlAdvancedReq>" |
        "$HOST" xml onMsgSetActivityControlAdvanced --user 1 --user-name admin --db "$DEMO_DB"
    echo
done
python3 -c 'import sqlite3,sys; db = sqlite3.connect(sys.argv[1]); [print(r) for r in db.execute("SELECT printf('"'0x%08X'"', operation), userId FROM EvGuiAudits WHERE operation IN (0x54000059, 0x54000190) ORDER BY id")]; print(db.execute("SELECT SIDBStoreName, printf('"'0x%08X'"', Flags) FROM IdxSIDBStore WHERE SIDBStoreId = 9130").fetchone())' "$DEMO_DB"
# ---- end of activity control ----

step "the client-group quota limits switched on, then read back (onMsgQuotaLimitsReq): the change audited"
echo '<App_QuotaLimitsReq requestType="2" value="1" />' |
    "$HOST" xml onMsgQuotaLimitsReq --user 1 --user-name admin --db "$DEMO_DB"
echo
echo '<App_QuotaLimitsReq requestType="1" />' | "$HOST" xml onMsgQuotaLimitsReq --user 1 --user-name admin --db "$DEMO_DB"
echo
python3 -c 'import sqlite3,sys; db = sqlite3.connect(sys.argv[1]); [print(r) for r in db.execute("SELECT printf('"'0x%08X'"', a.operation), a.userId, printf('"'0x%08X'"', p.messageId) FROM EvGuiAudits a JOIN EvGuiAuditParams p ON p.auditKey = a.recordKey WHERE a.operation = 0x540001EE ORDER BY a.id")]' "$DEMO_DB"
# ---- end of quota limit switch ----

# The installation's tools are the build's stand-ins (home/ beside the host's folder), linked into a home folder
# of the demo's own; each records its arguments there.
TOOLS_DIR=$(mktemp -d)
mkdir "$TOOLS_DIR/home" "$TOOLS_DIR/temp"
printf '[Base]\ndBASEHOME = %s\nsTempDirectory = %s\n' "$TOOLS_DIR/home" "$TOOLS_DIR/temp" >"$TOOLS_DIR/platform.ini"
STAND_INS=$(cd "$(dirname "$HOST")/../home" && pwd)
PACKAGE_REQ='<App_UpdateCustomePackageReq fwPort="8403"><oqClient clientId="3" clientName="files" /><proxyClient clientId="8" clientName="web" /></App_UpdateCustomePackageReq>'
PAGE_REQ="<App_ConvertHtmlToPDFReq sessionId=\"7\" orientation=\"portrait\"><files fileName=\"pages/report.html\" htmlFile=\"1\" content=\"$(printf '<html>Demo report</html>' | base64)\" /></App_ConvertHtmlToPDFReq>"
step "a custom package and a PDF without the installation's tools: the process library's text"
echo "$PACKAGE_REQ" | KZ_PLATFORM_INFO=$TOOLS_DIR/platform.ini "$HOST" xml onMsgUpdateCustomePackage --db "$DEMO_DB" ||
    echo "(exit code $?: a failure response)"
echo "$PAGE_REQ" | KZ_PLATFORM_INFO=$TOOLS_DIR/platform.ini "$HOST" xml onMsgConvertHtmlToPDF --db "$DEMO_DB" ||
    echo "(exit code $?: a failure response)"
step "the custom package updated by UpdateCustomPackage.exe (onMsgUpdateCustomePackage): its arguments, the package marked ready"
for tool in UpdateCustomPackage.exe ExportToPDF.exe; do ln -s "$STAND_INS/$tool" "$TOOLS_DIR/home/$tool"; done
echo "$PACKAGE_REQ" | KZ_PLATFORM_INFO=$TOOLS_DIR/platform.ini "$HOST" xml onMsgUpdateCustomePackage --db "$DEMO_DB"
tr '\0' ' ' <"$TOOLS_DIR/home/UpdateCustomPackage.exe.args"
python3 -c 'import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute("SELECT name, value FROM QZGlobalParam WHERE name = '"'TOVRAPackageIsReady'"'").fetchone())' "$DEMO_DB"
step "a page converted by ExportToPDF.exe and streamed back (onMsgConvertHtmlToPDF), the working folder removed"
echo "$PAGE_REQ" | KZ_PLATFORM_INFO=$TOOLS_DIR/platform.ini "$HOST" xml onMsgConvertHtmlToPDF --db "$DEMO_DB"
tr '\0' ' ' <"$TOOLS_DIR/home/ExportToPDF.exe.args"
echo "left in the temporary directory: [$(ls "$TOOLS_DIR/temp")]"
rm -rf "$TOOLS_DIR"
# ---- end of installation tools ----
