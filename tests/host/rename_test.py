#!/usr/bin/env python3
"""appmgr-host renaming clients: the client property request against a scripted client machine, domain changes."""
import os
import struct
import subprocess
import sys
import tempfile

from host_test import Host, ScriptedMachine, check, connect, reply_frame

def scripted_client(status):
    """A client machine that answers each request with `status` (None: closes the session)."""
    return ScriptedMachine(lambda message_type, _: None if status is None else
                           reply_frame(message_type + 1, struct.pack(">I", status)))


def client_rename(host, tmp):
    """The client property request renames a client: pushed to a scripted client, or in the records alone."""
    db = os.path.join(tmp, "rename.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1);
            INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
            INSERT INTO APP_Client (id, name, net_hostname, oqHostName) VALUES (2, 'server', 'server.lan', 'server.lan'),
                (5, 'alpha', 'alpha.lan', 'server.lan');
            INSERT INTO archPipeLine (clientId, hostName) VALUES (5, 'alpha.lan');""")
    settings = os.path.join(tmp, "platform.ini")

    def rename(*items, status):
        client = scripted_client(status)
        with open(settings, "w") as f:
            f.write("[ClientMachines]\nalpha.lan = 127.0.0.1:%d\ngamma.lan = 127.0.0.1:%d\n" % (client.port, client.port))
        args = ["legacy", "onMsgGUIDataClient", "--db", db, "--session", "1", "--item-u32", "8529=8001",
                "--item-words", "8506=2,5"]
        for item in items:
            args += ["--item-u32-text", item]
        run = subprocess.run([host.binary] + args, env=dict(host.env, KZ_PLATFORM_INFO=settings,
                                                             KZ_NET_TIMEOUT_SCALE="0.05"),
                             capture_output=True, text=True, timeout=60)
        client.close()
        with connect(db) as rows:
            names = rows.execute("SELECT name, net_hostname FROM APP_Client WHERE id = 5").fetchone()
            pipeline = rows.execute("SELECT hostName FROM archPipeLine").fetchone()[0]
        return run, client.received, names, pipeline

    run, received, names, pipeline = rename("7915=5,gamma", "7916=5,gamma.lan", status=0x400015B)
    check("status 14" in run.stdout, "a refused push answers status 14: %s %s" % (run.stdout, run.stderr))
    check(len(received) == 1 and names == ("alpha", "alpha.lan") and pipeline == "alpha.lan",
          "... told the client once and kept the old names: %r %r" % (received, names))
    run, received, names, pipeline = rename("7915=5,gamma", "7916=5,gamma.lan", status=None)
    check("status 14" in run.stdout and names == ("alpha", "alpha.lan"), "a dropped session keeps the old names: %r" % (names,))
    run, received, names, pipeline = rename("7915=5,gamma", "7916=5,gamma.lan", status=0)
    check(run.returncode == 0 and names == ("gamma", "gamma.lan") and pipeline == "gamma.lan",
          "a push the client takes renames the records: %s %s %r" % (run.stdout, run.stderr, names))
    check(received and received[0][1].startswith(struct.pack(">I", 5) + b"gamma.lan\0alpha\0gamma\0"),
          "... after telling the client its names: %r" % (received,))
    run, received, names, pipeline = rename("7918=5,delta", "7919=5,delta.lan", status=0)
    check(run.returncode == 0 and names == ("delta", "delta.lan") and pipeline == "delta.lan" and not received,
          "the rename in the records alone tells no client: %s %r" % (run.stderr, names))
    with connect(db) as rows:
        audit = [row[0] for row in rows.execute("SELECT printf('%X %s %s', p.messageId, p.text1, p.text2) FROM "
                                                "EvGuiAuditParams p ORDER BY p.auditKey, p.position")]
    check("5500022A gamma delta" in audit and "5500022B alpha.lan gamma.lan" in audit,
          "each rename is audited: %r" % (audit,))


def domain_change(host, tmp):
    """The client name control request moves listed clients, never the central server's own, to a new domain."""
    db = os.path.join(tmp, "names.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1);
            INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'server', 'cs.corp.example'),
                (5, 'alpha', 'alpha.corp.example'), (6, 'beta', 'beta.corp.example');""")
    request = ('<EVGui_ClientNameControlReq halvornId="2" operationType="137" oldName="corp.example" '
               'newName="new.example"><clientIds>2</clientIds><clientIds>5</clientIds></EVGui_ClientNameControlReq>')
    run = host("xml", "onMsgClientNameControl", "--db", db, stdin=request)
    check(run.returncode == 0 and 'errorCode="1"' in run.stdout and 'operationType="137"' in run.stdout,
          "the listed change is answered done: %s %s" % (run.stdout, run.stderr))
    with connect(db) as rows:
        names = [row[0] for row in rows.execute("SELECT net_hostname FROM APP_Client ORDER BY id")]
    check(names == ["cs.corp.example", "alpha.new.example", "beta.corp.example"],
          "only the listed client moved, the central server kept its name: %r" % (names,))


def main():
    with tempfile.TemporaryDirectory() as tmp:
        client_rename(Host(sys.argv[1], tmp), tmp)
        domain_change(Host(sys.argv[1], tmp), tmp)
    print("rename: passed")


if __name__ == "__main__":
    main()
