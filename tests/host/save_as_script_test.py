#!/usr/bin/env python3
"""appmgr-host saving a task as a script: a create-task request for a scripted task manager, its entity named, its
task made a script's task and its restore password left out; a single sign-on login for a Unix client refused before
the task manager is asked."""
import os
import struct

from host_test import ScriptedMachine, check, reply_frame, run_scenario, seeded

SAVE_AS_SCRIPT = 0x0900E013
CREATE_TASK = 0x0CE5B41D

SEED = "INSERT INTO APP_Client (id, name) VALUES (5, 'alpha');"
TASK = ('<TMMsg_CreateTaskReq><taskInfo><task taskType="1" ownerName="nightly" /><associations clientId="5" />'
        '<subTasks><options><restoreOptions><destination><impersonation userName="restorer" password="hunter2" '
        'password_enc="1" /></destination></restoreOptions></options></subTasks></taskInfo></TMMsg_CreateTaskReq>')
SCRIPT = ('<Common_XMLFeature><scriptInfo clientId="5" scriptPath="/scripts/nightly.sh" scriptKind="2" isUnix="1" '
          'loginType="%d"><credentials userName="ann" password="pw" password_enc="1" /></scriptInfo>'
          '</Common_XMLFeature>')


def save_as_script(host, tmp):
    db = os.path.join(tmp, "script.db")
    seeded(host, db, SEED)
    machine = ScriptedMachine(lambda message_type, payload: reply_frame(
        message_type + 1, struct.pack(">I", 0) + b"<written/>\0\0"))
    settings = os.path.join(tmp, "platform.ini")
    with open(settings, "w") as f:
        f.write("[ClientMachines]\nTaskManager = 127.0.0.1:%d\n" % machine.port)
    host.env["KZ_PLATFORM_INFO"] = settings

    run = host("call", "saveAsScript", TASK, SCRIPT % 0, "1", str(CREATE_TASK), "0", "--db", db)
    check(run.returncode == 0 and "<TMMsg_CreateTaskResp errorCode=\"0\"" in run.stdout,
          "the reply: %r %r" % (run.stdout, run.stderr))
    handed = machine.of(SAVE_AS_SCRIPT)
    check(len(handed) == 1, "the task manager is asked once")
    numbers = struct.unpack(">6Q", handed[0][:48])
    check(numbers == (3, 3, 5, 1, 0, 0), "flags 3, option 3, client 5, user 1: %r" % (numbers,))
    path, _, user, password, request = handed[0][48:].split(b"\0")[:5]
    check(path == b"/scripts/nightly.sh" and user == b"ann", "the path and login: %r %r" % (path, user))
    check(password not in (b"", b"pw") and password[:1] in b"123", "the login is sealed")
    script = request.decode()
    check('taskType="2"' in script and 'clientName="alpha"' in script and 'userName="restorer"' in script
          and "hunter2" not in script, "the script's request: " + script)

    refused = host("call", "saveAsScript", TASK, SCRIPT % 3, "1", str(CREATE_TASK), "0", "--db", db)
    check(refused.returncode == 0 and 'errorCode="' + str(0x230005C0) + '"' in refused.stdout
          and "Single Sign on" in refused.stdout, "single sign-on on Unix: " + refused.stdout + refused.stderr)
    check(len(machine.of(SAVE_AS_SCRIPT)) == 1, "... without asking the task manager")
    machine.close()


if __name__ == "__main__":
    run_scenario(save_as_script, "save as script")
