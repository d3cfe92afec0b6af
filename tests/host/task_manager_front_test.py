#!/usr/bin/env python3
"""appmgr-host handing task requests to a scripted task manager: a create-task request whose run-as group becomes
the user that stands for it, its restore audited in the calling user's name; a closed session refused; a
continuous log-monitoring status and a state change sent to a scripted log-monitoring service."""
import os
import struct

from host_test import ScriptedMachine, check, reply_frame, run_scenario, seeded

CONTROL_TASK_MANAGER = 0x0900E005
STATE_CHANGE = 0x0900E00D
CREATE_TASK = 0x0CE5B41D

SEED = """
    INSERT INTO UMUsers (id, name, login, enabled) VALUES (12, 'Carol', 'carol', 1), (30, 'runner', 'runner', 1);
    INSERT INTO UMGroups (id, name) VALUES (5, 'operators');
    INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (12, 5);
    INSERT INTO UMGroupStandInUsers (groupId, userId) VALUES (5, 30);
    INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (2, 12, 0), (3, 12, 1);
    INSERT INTO APP_Client (id, name) VALUES (5, 'alpha');
    INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'File System', 'File System');
    INSERT INTO APP_BackupSetName (id, name) VALUES (21, 'default');
    INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName)
        VALUES (71, 5, 33, 1, 21, 'docs');
    INSERT INTO QZGlobalParam (name, value) VALUES ('bAuditRestoreContents', '1');
    INSERT INTO LMPolicy (id, name, type) VALUES (1, 'syslog', 1);
    INSERT INTO LMContinuousState (clientId, state, modified) VALUES (5, 6, 100);
"""
TASK = ('<TMMsg_CreateTaskReq><header><user id="99" /></header><taskInfo>'
        '<task runAsOwnerId="0" ownerName="nightly"><createAsAccount><user><user id="0" /></user>'
        '<userGroup userGroupId="5" /></createAsAccount></task>'
        '<associations halvornId="2" subclientId="71" backupSetId="21" instanceId="1" appTypeId="33" clientId="5" />'
        '<subTasks><subTask field3="3" operationType="1001" /><options><restoreOptions field3="1">'
        '<fileOption><sourceItems>/a</sourceItems><sourceItems>/b</sourceItems></fileOption>'
        '</restoreOptions></options></subTasks></taskInfo></TMMsg_CreateTaskReq>')


def text_of(payload, numbers):
    return payload[8 * numbers:].split(b"\0")[0].decode()


def task_manager_front(host, tmp):
    db = os.path.join(tmp, "tasks.db")
    rows = seeded(host, db, SEED)
    machine = ScriptedMachine(lambda message_type, payload: reply_frame(
        message_type + 1, struct.pack(">I", 0) + (b"<TMMsg_CreateTaskResp />\0\0" if message_type ==
                                                   CONTROL_TASK_MANAGER else b"\0")))
    settings = os.path.join(tmp, "platform.ini")
    with open(settings, "w") as f:
        f.write("[ClientMachines]\nTaskManager = 127.0.0.1:%d\nLogMonitoring = 127.0.0.1:%d\n"
                % (machine.port, machine.port))
    host.env["KZ_PLATFORM_INFO"] = settings

    run = host("xml", "HandleTaskMgrMsg", "--db", db, "--user", "12", "--session", "2", stdin=TASK)
    check(run.returncode == 0 and run.stdout.strip() == "<TMMsg_CreateTaskResp />", "the reply: %r %r"
          % (run.stdout, run.stderr))
    handed = machine.of(CONTROL_TASK_MANAGER)
    check(len(handed) == 1, "one request handed over")
    numbers = struct.unpack(">6Q", handed[0][:48])
    check(numbers[:3] == (2, 0, 12) and numbers[4] == CREATE_TASK, "the numbers: %r" % (numbers,))
    check('runAsOwnerId="30"' in text_of(handed[0], 6), "the run-as owner: " + text_of(handed[0], 6))
    audits = rows("SELECT operation, userId, entityType, entityId FROM EvGuiAudits")
    check(audits == [(0x54000255, 12, 7, 71)], "the audit: %r" % audits)
    params = rows("SELECT text FROM EvGuiAuditParams ORDER BY position")
    check([p[0] for p in params][-1] == "0x55000651 (/a, /b)", "the paths: %r" % params)

    closed = host("xml", "HandleTaskMgrMsg", "--db", db, "--user", "12", "--session", "3", stdin=TASK)
    check(closed.returncode != 0 and len(machine.of(CONTROL_TASK_MANAGER)) == 1, "a closed session is refused")

    status = host("xml", "handleContinuousLMSMsg", "--db", db, "--user", "12",
                  stdin='<LogMonitoring_CLMStateRequest requestType="1" />')
    check(status.returncode == 0 and "<LogMonitoring_CLMStatusResponse" in status.stdout, "the status: "
          + status.stdout + status.stderr)
    status = host("xml", "handleContinuousLMSMsg", "--db", db,
                  stdin='<LogMonitoring_CLMStateRequest requestType="1" />')
    check('<entityStatus clientId="5" state="6"' in status.stdout, "the administrator's status: " + status.stdout)

    change = host("xml", "handleContinuousLMSMsg", "--db", db, stdin='<LogMonitoring_CLMStateRequest '
                  'requestType="2" state="5"><entities clientId="5" /></LogMonitoring_CLMStateRequest>')
    check(change.returncode == 0 and 'errorCode="0"' in change.stdout, "the change: " + change.stdout + change.stderr)
    sent = machine.of(STATE_CHANGE)
    check(len(sent) == 1 and struct.unpack(">Q", sent[0][:8])[0] == 3, "state 5 is sent as 3")
    check(rows("SELECT state FROM LMContinuousState WHERE clientId = 5") == [(3,)], "the state recorded")
    machine.close()


if __name__ == "__main__":
    run_scenario(task_manager_front, "task manager front")
