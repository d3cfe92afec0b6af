#!/usr/bin/env python3
"""appmgr-host storing quick-run tools, listing them, and running tools and a command against scripted runners."""
import os
import re
import struct
import subprocess
import sys
import tempfile

from host_test import Host, ScriptedMachine, check, connect, reply_frame

EXECUTE, EXECUTED = 0x09000027, 0x09000028
RESULT = b'<App_ExecuteToolResp errorCode="0" resultType="0" resultNumber="1" resultText="done" />'


def runner():
    """A client whose runner starts every command it is handed and answers its result."""
    return ScriptedMachine(lambda message_type, _: reply_frame(EXECUTED, struct.pack(">I", 0) + RESULT)
                           if message_type == EXECUTE else None)


def tool(name, location, public=0, grants=""):
    associations = ("<securityAssociations><associations>%s</associations></securityAssociations>" % grants
                    if grants else "")
    return ('<tool name="%s" command="/usr/bin/printf" arguments="$%%CLIENT_NAME%%$ $word$" location="%d" '
            'isPublic="%d" enabled="1">%s</tool>' % (name, location, public, associations))


def operation(op, info, tool_id=0):
    identity = ' toolId="%d"' % tool_id if tool_id else ""
    return '<App_ToolOperationReq operation="%d"><tool%s>%s</tool></App_ToolOperationReq>' % (op, identity, info)


def quick_run_tools(host, tmp):
    db = os.path.join(tmp, "tools.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1),
                (10, 'Alice', 'alice', 1);
            INSERT INTO UMGroups (id, name, groupFlags) VALUES (3, 'tool users', 0), (5, 'operators', 0),
                (7, 'master', 8);
            INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (10, 5);
            INSERT INTO UMRoles (id, name, disabled, capabilitiesBitMask, permissionsString) VALUES
                (20, 'Runner', 0, 0, '170');
            INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId,
                instanceId, backupsetId) VALUES (10, 0, 20, 2, 0, 5, 0, 0, 0);
            INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'server', 'server.lan'),
                (5, 'alpha', 'alpha.lan');
            INSERT INTO APP_Platform (clientId, platformType, install_dir) VALUES (5, 4, '/opt/x');""")
    settings = os.path.join(tmp, "platform.ini")
    server, alpha = runner(), runner()
    with open(settings, "w") as f:
        f.write("[ClientMachines]\nserver.lan = 127.0.0.1:%d\nalpha.lan = 127.0.0.1:%d\n" % (server.port, alpha.port))
    env = dict(host.env, KZ_PLATFORM_INFO=settings, KZ_NET_TIMEOUT_SCALE="0.05", KZ_KEY_DIR=os.path.join(tmp, "keys"))

    def xml(handler, request, user=1):
        done = subprocess.run([host.binary, "xml", handler, "--db", db, "--user", str(user)], input=request, env=env,
                              capture_output=True, text=True, timeout=60)
        check(done.returncode == 0, "%s: %s %s" % (handler, done.stdout, done.stderr))
        return done.stdout

    def tool_id(answer):
        found = re.search(r'toolId="(\d+)"', answer)
        check(found, "no tool id in %r" % answer)
        return int(found.group(1))

    def rows(query):
        with connect(db) as read:
            return [tuple(row) for row in read.execute(query)]

    private = tool_id(xml("onMsgToolOperationReq", operation(1, tool("on alpha", 2)), user=10))
    public = tool_id(xml("onMsgToolOperationReq",
                         operation(1, tool("on the server", 1, 1, '<entities entityType="15" userGroupId="5" />'))))
    grants = "SELECT userGroupId, userId FROM APP_QuickRunToolAssoc WHERE toolId = %d ORDER BY 1, 2" % public
    check(rows(grants) == [(3, 0), (5, 0), (7, 0)], "the public tool's grants: %r" % rows(grants))
    xml("onMsgToolOperationReq", operation(3, tool("on the server", 1, 0), public))
    check(rows(grants) == [], "a tool made private keeps no grants")
    xml("onMsgToolOperationReq",
        operation(3, tool("on the server", 1, 1, '<entities entityType="15" userGroupId="5" />'), public))
    check(rows(grants) == [(3, 0), (5, 0), (7, 0)], "made public again: %r" % rows(grants))
    spare = tool_id(xml("onMsgToolOperationReq", operation(1, tool("spare", 0)), user=10))
    xml("onMsgToolOperationReq", operation(2, "<tool />", spare), user=10)
    check(rows("SELECT aliasName, isPublic FROM APP_QuickRunTools ORDER BY id") ==
          [("on alpha", 0), ("on the server", 1)], "the stored tools")
    listed = xml("onMsgGetAllToolsReq", '<App_GetAllToolsReq includePublic="1" />', user=10)
    check('name="on alpha"' in listed and 'name="on the server"' in listed, "Alice's list: %s" % listed)

    run = ('<App_ExecuteToolReq toolId="%d"><arguments name="word" value="hello" />'
           '<entity entityType="3" clientId="5" /></App_ExecuteToolReq>')
    check('resultText="done"' in xml("onMsgExecuteToolReq", run % private, user=10), "run on alpha")
    check('resultText="done"' in xml("onMsgExecuteToolReq", run % public), "run on the server")
    sent = alpha.of(EXECUTE)
    check(len(sent) == 1 and b'arguments="alpha hello"' in sent[0], "alpha was handed %r" % sent)
    check(len(server.of(EXECUTE)) == 1, "the server's client ran the public tool")
    command = ('<App_ExecuteCommandReq executable="sh"><client clientId="5" /><scriptLines>echo one</scriptLines>'
               '<scriptLines>echo two</scriptLines></App_ExecuteCommandReq>')
    check('resultText="done"' in xml("onMsgExecuteCommandReq", command), "the command ran")
    check(b'script="echo one&#10;echo two"' in alpha.of(EXECUTE)[-1], "the script: %r" % alpha.of(EXECUTE)[-1])
    audits = rows("SELECT printf('%X', operation), userId FROM EvGuiAudits ORDER BY rowid")
    check(audits == [("5400015A", 10), ("5400015A", 1), ("5400015B", 1), ("5400015B", 1), ("5400015A", 10),
                     ("5400015C", 10), ("54000158", 10), ("54000158", 1)], "the audits: %r" % audits)
    server.close()
    alpha.close()


def main():
    with tempfile.TemporaryDirectory() as tmp:
        quick_run_tools(Host(sys.argv[1], tmp), tmp)
    print("quick-run tools: passed")


if __name__ == "__main__":
    main()
