#!/usr/bin/env python3
"""What `init` creates (the administrator and this server's Halvorn, only when missing), users and browser sessions
made by the host's commands, and the two spellings of every option with `--` ending them."""
import os
import re
import socket
import subprocess

from host_test import check, connect, run_scenario

GUID = re.compile(r"[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")
XML = "<EVGui_GetWebServerListReq />"


def first_rows(host, tmp):
    db = os.path.join(tmp, "first.db")
    check(host("init", "--db", db, "--admin-name", "root").returncode == 0, "init")
    with connect(db) as rows:
        users = rows.execute("SELECT id, name, login, enabled FROM UMUsers").fetchall()
        halvorns = rows.execute("SELECT id, aliasName, oqGUID FROM APP_Halvorn").fetchall()
    check(users == [(1, "root", "root", 1)], "the administrator, user 1, named as asked: %s" % users)
    check(len(halvorns) == 1 and halvorns[0][:2] == (2, socket.gethostname()) and GUID.fullmatch(halvorns[0][2]),
          "this server's Halvorn, 2, named after the machine, with a GUID: %s" % halvorns)

    other = os.path.join(tmp, "other.db")
    check(host("init", "--db", other).returncode == 0, "init of another server")
    with connect(other) as rows:
        check(rows.execute("SELECT name FROM UMUsers").fetchall() == [("admin",)], "the default name is admin")
        check(rows.execute("SELECT oqGUID FROM APP_Halvorn").fetchone()[0] != halvorns[0][2], "each its own GUID")

    # A second init keeps the rows there (the name it is given too) and creates those missing.
    with connect(db) as write:
        write.execute("DELETE FROM APP_Halvorn")
    check(host("init", "--db", db, "--admin-name", "other").returncode == 0, "a second init")
    with connect(db) as rows:
        check(rows.execute("SELECT id, name FROM UMUsers").fetchall() == [(1, "root")], "the administrator stays")
        check(rows.execute("SELECT id FROM APP_Halvorn").fetchall() == [(2,)], "the missing Halvorn is created")
    check(host("init", "--db", db, "--admin-name", "").returncode == 2, "an empty administrator name is refused")


def users_and_sessions(host, tmp):
    db = os.path.join(tmp, "sessions.db")
    check(host("init", "--db", db).returncode == 0, "init")
    # (arguments, exit code, what stdout or stderr holds; a printed id or nothing exactly)
    cases = [
        (["user", "add", "ann"], 0, "2\n"),
        (["user", "add", "ann"], 1, "user 'ann' exists (id 2)"),
        (["user", "add", "admin"], 1, "user 'admin' exists (id 1)"),
        (["user", "add"], 2, "usage: appmgr-host user add NAME"),
        (["user", "add", "a", "b"], 2, "usage: appmgr-host user add NAME"),
        (["user", "remove", "ann"], 2, "usage: appmgr-host user add NAME"),
        (["session", "open"], 0, "1\n"),
        (["session", "open", "--user", "2"], 0, "2\n"),
        (["session", "open", "--user", "9"], 1, "user 9 does not exist or is disabled"),
        (["legacy", "lookupHalvorns", "--session", "2", "--record", "0,0,0"], 0, "reply 1012"),
        (["session", "close", "2"], 0, ""),
        (["legacy", "lookupHalvorns", "--session", "2", "--record", "0,0,0"], 4, "browser session 2 is closed"),
        (["session", "close", "2"], 1, "browser session 2 is not open"),
        (["session", "close", "7"], 1, "browser session 7 is not open"),
        (["session", "close", "x"], 2, "session close needs a number"),
        (["session", "close"], 2, "usage: appmgr-host session close ID"),
        (["session", "list"], 2, "usage: appmgr-host session open"),
    ]
    for arguments, code, said in cases:
        run = host(*arguments, "--db", db)
        exact = code == 0 and (said == "" or said.strip().isdigit())
        check(run.returncode == code and (run.stdout == said if exact else said in (run.stdout + run.stderr)),
              "%s: exit %d %r %r" % (arguments, run.returncode, run.stdout, run.stderr))
    with connect(db) as write:
        write.execute("UPDATE UMUsers SET enabled = 0 WHERE id = 2")
    run = host("session", "open", "--user", "2", "--db", db)
    check(run.returncode == 1 and "user 2 does not exist or is disabled" in run.stderr, "a disabled user: " + run.stderr)


def option_spellings(host, tmp):
    db = os.path.join(tmp, "options.db")
    check(host("init", "--db=" + db).returncode == 0, "init --db=PATH")
    check(host("session", "open", "--db=" + db).returncode == 0, "session 1")
    # (arguments, exit code, what stdout or stderr holds)
    cases = [
        (["xml", "onMsgGetWebServerList", "--db=" + db], 0, "<EVGui_GetWebServerListResp"),
        (["xml", "onMsgGetWebServerList", "--db=" + db, "--user=1", "--user-name=admin", "--locale=0"], 0,
         "<EVGui_GetWebServerListResp"),
        (["legacy", "lookupHalvorns", "--db=" + db, "--session=1", "--record=0,0,0"], 0, "reply 1012"),
        (["legacy", "onMsgDoIlmClassesExist", "--db=" + db, "--first-word=3", "--item-u32=2051=0"], 0, "end 0"),
        (["xml", "onMsgGetWebServerList", "--db="], 2, "--db needs a path"),
        (["xml", "onMsgGetWebServerList", "--db=" + db, "--user=7x"], 2, "--user needs a number"),
        (["xml", "onMsgGetWebServerList", "--db=" + db, "--user="], 2, "--user needs a number"),
        (["legacy", "lookupHalvorns", "--db=" + db, "--children=1"], 2, "--children takes no value"),
        (["--help=1"], 2, "--help takes no value"),
        (["methods", "--where="], 2, "--where needs a NAME"),
        (["xml", "onMsgGetWebServerList", "--db=" + db, "--frob=1"], 2, "unknown option --frob"),
        # After -- every word is an argument, one that starts with -- too.
        (["call", "hjmDisableClientActivityAfterNameChange", "--db=" + db, "--", "5", "moved", "--name"], 0,
         "result "),
        (["call", "hjmDisableClientActivityAfterNameChange", "--db=" + db, "5", "moved", "--name"], 2,
         "unknown option --name"),
        (["--db=" + db, "--", "xml", "onMsgGetWebServerList"], 0, "<EVGui_GetWebServerListResp"),
        (["xml", "onMsgGetWebServerList", "--", "--db=" + db], 2, "unexpected argument --db="),
    ]
    for arguments, code, said in cases:
        run = host(*arguments, stdin=XML)
        check(run.returncode == code and said in (run.stdout if code == 0 else run.stderr),
              "%s: exit %d %r %r" % (arguments, run.returncode, run.stdout[:300], run.stderr))

    # serve takes both spellings too, and a -- after its options; no argument after it.
    for arguments in (["--db=" + db, "--listen=127.0.0.1:0"], ["--db", db, "--listen=127.0.0.1:0", "--"]):
        server = subprocess.Popen([host.binary, "serve"] + arguments, env=host.env, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True)
        try:
            check("listening on 127.0.0.1:" in server.stdout.readline(), "serve %s" % arguments)
        finally:
            server.terminate()
            server.wait(timeout=30)
    refused = host("serve", "--listen=127.0.0.1:0", "--", "--db=" + db)
    check(refused.returncode == 2 and "serve takes" in refused.stderr and "not '--db=" in refused.stderr,
          "serve -- --db=PATH: %d %s" % (refused.returncode, refused.stderr))


def scenario(host, tmp):
    first_rows(host, tmp)
    users_and_sessions(host, tmp)
    option_spellings(host, tmp)


if __name__ == "__main__":
    run_scenario(scenario, "server accounts")
