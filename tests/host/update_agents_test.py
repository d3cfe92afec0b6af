#!/usr/bin/env python3
"""appmgr-host storing update agents and running cache operations against a scripted update service."""
import os
import struct
import subprocess
import sys
import tempfile

from host_test import Host, ScriptedMachine, check, connect, reply_frame

ATTACH, ATTACHED, XML = 0x09000033, 0x09000034, 0x0900002B


def update_service(code):
    """A machine whose update service attaches and answers every request with `code`."""
    answer = ('<UpdatePatches_GenericResponse errorCode="%d" messageId="0" />' % code).encode()
    return ScriptedMachine(lambda message_type, _: reply_frame(ATTACHED, struct.pack(">I", 0))
                           if message_type == ATTACH else reply_frame(XML, answer))


def agent_request(flags, operation=0, share="", associate=(), dissociate=()):
    entities = lambda name, pairs: "".join('<%s id="%d" type="%d" />' % (name, i, t) for i, t in pairs)
    lists = ""
    if associate or dissociate:
        lists = "<associations>%s%s</associations>" % (entities("associate", associate),
                                                        entities("dissociate", dissociate))
    return ('<EVGui_SetUpdateAgentInfoReq><agent flags="%d" cachePath="/cache" operation="%d" swSharePath="%s">'
            '<client id="5" name="alpha" /><account userName="cacheuser" password="plain-secret" password_enc="1" />'
            '</agent>%s</EVGui_SetUpdateAgentInfoReq>' % (flags, operation, share, lists))


def answered(done):
    """A generic answer of success: no error code."""
    return done.returncode == 0 and "<KZGui_GenericResp" in done.stdout and "errorCode" not in done.stdout


def update_agents(host, tmp):
    db = os.path.join(tmp, "agents.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1);
            INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'server', 'server.lan'),
                (5, 'alpha', 'alpha.lan'), (6, 'beta', 'beta.lan');""")
    settings = os.path.join(tmp, "platform.ini")

    def run(request, machine):
        with open(settings, "w") as f:
            f.write("[ClientMachines]\n" + ("alpha.lan = 127.0.0.1:%d\n" % machine.port if machine else ""))
        env = dict(host.env, KZ_PLATFORM_INFO=settings, KZ_NET_TIMEOUT_SCALE="0.05",
                   KZ_KEY_DIR=os.path.join(tmp, "keys"))
        done = subprocess.run([host.binary, "xml", "onMsgSetUpdateAgentInfo", "--db", db], input=request, env=env,
                              capture_output=True, text=True, timeout=60)
        if machine:
            machine.close()
        return done

    def rows(query):
        with connect(db) as read:
            return [tuple(row) for row in read.execute(query)]

    machine = update_service(0)
    done = run(agent_request(5, share="share5"), machine)
    check(answered(done), "an agent is stored: %s %s" % (done.stdout, done.stderr))
    agent = rows("SELECT id, isLocalDrive, isEnabled, inSyncWithOQ, SWSharePath, passwd FROM PatchUpdateAgentInfo")
    check(len(agent) == 1 and agent[0][1:5] == (1, 1, 1, "share5") and agent[0][5] != "plain-secret",
          "... shared on its client, in sync, its password in stored form only: %r" % (agent,))
    check(any(b"share5" in payload for payload in machine.of(XML)), "... after the share request: %r" % machine.received)
    agent_id = agent[0][0]
    check(rows("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 5 AND attrName = 'UPDATE CACHE AGENT ID' "
               "AND modified = 0") == [(str(agent_id),)], "... and its client takes its updates from it")

    done = run(agent_request(1, share="share5", associate=((6, 0), (9, 1))), None)
    check(answered(done), "a change with associations: %s %s" % (done.stdout, done.stderr))
    check(rows("SELECT isLocalDrive, inSyncWithOQ, packageStatus FROM PatchUpdateAgentInfo") == [(0, 0, 3)],
          "... changes the row and marks its cache invalid: %r" % rows("SELECT * FROM PatchUpdateAgentInfo"))
    check(rows("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 6 AND modified = 0") == [(str(agent_id),)]
          and rows("SELECT longVal FROM APP_ComponentProp WHERE componentType = 8 AND componentId = 9 AND "
                   "propertyTypeId = 1300 AND modified = 0") == [(agent_id,)], "... associates client 6 and group 9")
    done = run(agent_request(1, dissociate=((6, 0), (9, 1))), None)
    check(answered(done) and
          rows("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 6 AND modified = 0") == [("0",)] and
          rows("SELECT longVal FROM APP_ComponentProp WHERE componentId = 9 AND modified = 0") == [(0,)],
          "a dissociation clears both: %s" % done.stdout)

    for operation in (1, 2, 3, 4):
        machine = update_service(0)
        done = run(agent_request(0, operation=operation), machine)
        check(answered(done) and len(machine.of(XML)) == 1 and b'operation="%d"' % operation in machine.of(XML)[0],
              "operation %d against the scripted service: %s %r" % (operation, done.stdout, machine.received))
        done = run(agent_request(0, operation=operation), None)
        check(done.returncode == 1 and 'errorCode="1"' in done.stdout and "could not be reached" in done.stdout,
              "without an update service operation %d fails with a clear text: %s" % (operation, done.stdout))
    check(rows("SELECT printf('%X', c.commentMessageId) FROM EvAlerts a JOIN EvAlertComments c ON c.alertKey = "
               "a.recordKey WHERE a.alertId = 1020 AND c.argumentType = 14 ORDER BY a.rowid") ==
          [("53000607",)] * 2 + [("53000608",)] * 2 + [("5300060A",)] * 2 + [("53000609",)] * 2,
          "each operation is alerted with its comment, a failed one too: %r" % rows("SELECT * FROM EvAlertComments"))


def main():
    with tempfile.TemporaryDirectory() as tmp:
        update_agents(Host(sys.argv[1], tmp), tmp)
    print("update agents: passed")


if __name__ == "__main__":
    main()
