#!/usr/bin/env bash
# The demo: the host answering requests on the embedded server database.
set -euo pipefail
HOST=$1
cd "$(dirname "$0")/.."
export KZ_LOG_PATH=${KZ_LOG_PATH:-$PWD/log/EvAppMgr.log}

step() { printf '\n== %s\n' "$*"; }

step "appmgr-host --help"
"$HOST" --help
step "request handlers"
"$HOST" methods

# ---- browse: a small seeded Halvorn browsed from the top down to a backup set ----
BROWSE_DB=$(mktemp -d)/browse.db
"$HOST" init --db "$BROWSE_DB" >/dev/null
python3 - "$BROWSE_DB" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), (10, 'Alice', 'alice', 1);
INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Client Admin', '0,2');
INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, 5);
INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0), (2, 10, 0);
INSERT INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Demo Halvorn', '6f1c2a90-demo');
INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId, releaseId)
    VALUES (5, 'alpha', 'alpha.lan', 1, 16), (6, 'beta', 'beta.lan', 2, 16);
INSERT INTO APP_jOVType (type, name, displayName)
    VALUES (33, 'Windows File System', 'File System'), (80, 'Oracle RAC', 'Oracle RAC Database');
INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 33), (5, 80), (6, 33);
INSERT INTO APP_InstanceName (id, name) VALUES (11, 'rac-one');
INSERT INTO APP_BackupSetName (id, name, status) VALUES (21, 'defaultBackupSet', 8), (22, 'archive', 0);
INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName)
    VALUES (5, 80, 11, 21, 'default'), (5, 80, 11, 22, 'logs');
INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified)
    VALUES (5, 'Job Results User Name', 1, 'DOMAIN\\jobs', 0);
""")
db.commit()
PY
browse() { "$HOST" legacy "$@" --db "$BROWSE_DB" --session 1; }
step "browse: the Halvorn (onMsgGetHalvorns)"
browse onMsgGetHalvorns --record 0,0,0
step "browse: its clients (onMsgGetClients)"
browse onMsgGetClients --record 0,0,0,0,0,0,0,0
step "browse: the clients alice may see (beta is hidden from her)"
"$HOST" legacy onMsgGetClients --db "$BROWSE_DB" --session 2 --user 10 --user-name alice --record 0,0,0,0,0,0,0,0
step "browse: the agents of alpha, expanded to instances and backup sets (onMsgGetAppTypes --children)"
browse onMsgGetAppTypes --record 0,0,5,0,0 --children
step "browse: the backup sets of instance rac-one (onMsgGetBackupSets)"
browse onMsgGetBackupSets --record 0,0,5,80,11,0,0
step "browse: the property page of alpha (onMsgGetClientProperties; item 15940 is sealed)"
browse onMsgGetClientProperties --record 0,5
step "browse: a closed browser session gets an empty reply"
"$HOST" legacy onMsgGetHalvorns --db "$BROWSE_DB" --session 9 --record 0,0,0 || true
# ---- end of browse ----
