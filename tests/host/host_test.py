#!/usr/bin/env python3
"""appmgr-host on the command line: database set-up that is whole or refused, exit codes a shell can trust."""
import contextlib
import fcntl
import os
import re
import signal
import socket
import sqlite3
import stat
import struct
import subprocess
import sys
import tempfile
import threading

XML = '<EVGui_GetSpareGroupListReq><library libraryId="4" /></EVGui_GetSpareGroupListReq>'


@contextlib.contextmanager
def connect(path):
    """A connection that commits and closes, so no write waits in a WAL of a file the test then moves."""
    db = sqlite3.connect(path)
    try:
        with db:
            yield db
    finally:
        db.close()


def check(condition, text):
    if not condition:
        raise AssertionError(text)


# The console's administrator with the open browser session 1, and Halvorn 2.
CONSOLE_SEED = """
    INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1);
    INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
    INSERT OR REPLACE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn One', 'guid-2');
"""


def seeded(host, db, seed):
    """Creates the server database `db` with the console's rows and those of `seed`; answers the function that reads
    its rows."""
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as write:
        write.executescript(CONSOLE_SEED + seed)

    def rows(query, *args):
        with connect(db) as read:
            return read.execute(query, args).fetchall()
    return rows


def run_scenario(scenario, name):
    """Runs `scenario(host, tmp)` with the host named on the command line, keys and log in a temporary folder."""
    with tempfile.TemporaryDirectory() as tmp:
        os.environ["KZ_KEY_DIR"] = os.path.join(tmp, "keys")
        scenario(Host(sys.argv[1], tmp), tmp)
    print(name + ": passed")


MACHINE_MAGIC = 0x4B5A4652


def reply_frame(response_type, body):
    """A client machine's reply on a session: `body` after its response type and length (big-endian)."""
    message = struct.pack(">II", response_type, len(body)) + body
    return struct.pack("<IHHIQIII", MACHINE_MAGIC, 1, 1, 0x0900070B, 0, response_type, 0, len(message)) + message


class ScriptedMachine:
    """Client machines on one 127.0.0.1 port: each request message of a session gets the bytes that
    `answer(message_type, payload)` gives; None closes the session."""

    def __init__(self, answer):
        self.answer = answer
        self.received = []
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        with contextlib.suppress(OSError):
            while True:
                session, _ = self.listener.accept()
                with session:
                    while True:
                        header = session.recv(32, socket.MSG_WAITALL)
                        if len(header) < 32:
                            break
                        _, _, _, message_type, _, _, _, length = struct.unpack("<IHHIQIII", header)
                        payload = session.recv(length, socket.MSG_WAITALL) if length else b""
                        self.received.append((message_type, payload))
                        reply = self.answer(message_type, payload)
                        if reply is None:
                            break
                        session.sendall(reply)

    def of(self, message_type):
        return [payload for kind, payload in self.received if kind == message_type]

    def close(self):
        self.listener.close()


class Host:
    def __init__(self, binary, tmp):
        self.binary = binary
        self.env = dict(os.environ, KZ_LOG_PATH=os.path.join(tmp, "log"))

    def __call__(self, *args, stdin=""):
        return subprocess.run([self.binary] + list(args), input=stdin, env=self.env, capture_output=True, text=True,
                              timeout=60)


def set_up(host, tmp):
    good = os.path.join(tmp, "good.db")
    run = host("init", "--db", good)
    check(run.returncode == 0 and "is ready" in run.stdout, "init creates the database: " + run.stderr)
    check(stat.S_IMODE(os.stat(good).st_mode) == 0o600, "the database file has mode 0600")
    with connect(good) as db:
        db.execute("INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)")
        tables = [row[0] for row in db.execute("SELECT sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")]
    check(host("xml", "onMsgGetSpareGroupList", "--db", good, stdin=XML).returncode == 0, "a ready database answers")
    check(host("init", "--db", good).returncode == 0, "init leaves a ready database as it is")
    with connect(good) as db:
        check(db.execute("SELECT COUNT(*) FROM UMUsers").fetchone()[0] == 1, "... with its rows")

    # What an init killed half-way leaves: some of the tables, no version.
    half = os.path.join(tmp, "half.db")
    with connect(half) as db:
        for sql in tables[:len(tables) // 2]:
            db.execute(sql)
    run = host("xml", "onMsgGetSpareGroupList", "--db", half, stdin=XML)
    check(run.returncode == 3 and "no schema version" in run.stderr and "appmgr-host init --db " + half in run.stderr,
          "a half-made database is refused with how to recreate it: " + run.stderr)
    check(run.stdout == "", "... and no request runs on it")
    run = host("init", "--db", half)
    check(run.returncode == 0, "a second init repairs it: " + run.stderr)
    check(os.path.exists(half + ".broken"), "the half-made file is kept aside")
    check(host("xml", "onMsgGetSpareGroupList", "--db", half, stdin=XML).returncode == 0, "the repaired one answers")

    # A database of another schema version is refused and left alone.
    other = os.path.join(tmp, "other.db")
    os.rename(good, other)
    with connect(other) as db:
        db.execute("PRAGMA user_version = 12345")
    for args in (["xml", "onMsgGetSpareGroupList"], ["init"]):
        run = host(*args, "--db", other, stdin=XML)
        check(run.returncode == 3 and "schema version 12345" in run.stderr, "another version is refused: " + run.stderr)
    with connect(other) as db:
        check(db.execute("SELECT COUNT(*) FROM UMUsers").fetchone()[0] == 1, "... and keeps its rows")

    run = host("xml", "onMsgGetSpareGroupList", "--db", os.path.join(half + ".broken", "x.db"), stdin=XML)
    check(run.returncode == 3, "a database that cannot be made exits 3: " + run.stderr)

    # Schema that cannot be read: no database at all, and a clear text.
    unread = os.path.join(tmp, "unread.db")
    run = subprocess.run([host.binary, "init", "--db", unread], capture_output=True, text=True, timeout=60,
                         env=dict(host.env, KZ_SERVERDB_DIR=os.path.join(tmp, "no-such-folder")))
    check(run.returncode == 3 and "cannot read the schema in" in run.stderr and "no-such-folder" in run.stderr,
          "init without its schema exits 3 naming what is missing: " + run.stderr)
    check(not [f for f in os.listdir(tmp) if f.startswith("unread.db")], "... and leaves nothing behind")

    # Definitions folders that cannot serve: refused naming what is wrong, and nothing left behind.
    def definitions(name, schema_files, folders):
        root = os.path.join(tmp, name)
        for folder in folders:
            os.makedirs(os.path.join(root, folder))
        for file in schema_files:
            with open(os.path.join(root, "schema", file), "w") as f:
                f.write("CREATE TABLE IF NOT EXISTS kz_extra (id INTEGER);\n")
        return root

    cases = [
        ("whole", ["a.sql"], ["schema", "procedures"], 0, ""),
        ("schema-folder", ["a.sql"], ["schema", "schema/x.sql", "procedures"], 3, "x.sql is not a file"),
        ("no-procedures", ["a.sql"], ["schema"], 3, "cannot read the procedures in"),
        ("procedure-folder", ["a.sql"], ["schema", "procedures", "procedures/Body.sql"], 3, "Body.sql is not a file"),
    ]
    for name, schema_files, folders, code, text in cases:
        root = definitions(name, schema_files, folders)
        target = os.path.join(tmp, name + ".db")
        run = subprocess.run([host.binary, "init", "--db", target], capture_output=True, text=True, timeout=60,
                             env=dict(host.env, KZ_SERVERDB_DIR=root))
        check(run.returncode == code and text in run.stderr, "%s: init exits %d: %s" % (name, code, run.stderr))
        if code:
            check(root in run.stderr, "%s: the refusal names the folder: %s" % (name, run.stderr))
            check(not [f for f in os.listdir(tmp) if f.startswith(name + ".db")], name + ": nothing is left behind")

    # What a killed init left: removed by the next init once its process is gone.
    dead = subprocess.Popen(["true"])
    dead.wait()
    stale = "%s.init.%d" % (unread, dead.pid)
    with open(stale, "wb") as f:
        f.write(b"\0" * 4096)
    check(host("init", "--db", unread).returncode == 0 and not os.path.exists(stale),
          "a stale %s is removed by the next init" % os.path.basename(stale))


# The commands that open an existing database, each with its input.
OPENING_COMMANDS = [
    (["xml", "onMsgGetSpareGroupList"], XML),
    (["legacy", "onMsgGetHalvorns", "--session", "1", "--record", "0,0,0"], ""),
    (["call", "hjmDisableClientActivityAfterNameChange", "5", "moved", "cs.new"], ""),
    (["serve", "--listen", "127.0.0.1:0"], ""),
    (["user", "add", "ann"], ""),
    (["session", "open"], ""),
    (["session", "close", "1"], ""),
]


def refused_files(host, tmp):
    """Only init creates a database; a folder is not one, and a file of two names (hard links) is refused by every
    command that opens it, a symbolic link to a file of one name answers."""
    missing = os.path.join(tmp, "missing", "dir", "x.db")
    ready, hard, link = (os.path.join(tmp, name) for name in ("named.db", "hard.db", "link.db"))
    check(host("init", "--db", ready).returncode == 0, "init")
    os.symlink(ready, link)
    check(host("xml", "onMsgGetSpareGroupList", "--db", link, stdin=XML).returncode == 0, "a symbolic link answers")
    commands = OPENING_COMMANDS
    folder, folder_link = os.path.join(tmp, "folder.db"), os.path.join(tmp, "folder-link.db")
    os.mkdir(folder)
    os.symlink(folder, folder_link)
    for args, stdin in commands + [(["init"], "")]:
        for name in (folder, folder_link):
            run = host(*args, "--db", name, stdin=stdin)
            check((run.returncode, run.stdout, run.stderr) ==
                  (3, "", "appmgr-host: the server database %s is not a file but a folder; name the database file "
                   "itself\n" % name), "%s on a folder exits 3 saying it is not a file: %s" % (args, run))
    check(os.listdir(folder) == [] and sorted(f for f in os.listdir(tmp) if f.startswith("folder")) ==
          ["folder-link.db", "folder.db"], "nothing is created in or beside the folder: %s" % os.listdir(tmp))
    os.link(ready, hard)
    for args, stdin in commands:
        run = host(*args, "--db", missing, stdin=stdin)
        check(run.returncode == 3 and missing + " does not exist" in run.stderr and
              "appmgr-host init --db " + missing in run.stderr,
              "%s on a missing database exits 3 naming it: %d %s" % (args, run.returncode, run.stderr))
        check(not os.path.exists(os.path.join(tmp, "missing")), "%s creates nothing" % args)
        for name in (ready, hard, link):
            run = host(*args, "--db", name, stdin=stdin)
            check(run.returncode == 3 and "has 2 names (hard links)" in run.stderr,
                  "%s on a file of two names exits 3: %d %s" % (args, run.returncode, run.stderr))
    run = host("init", "--db", hard)
    check(run.returncode == 3 and "has 2 names (hard links)" in run.stderr, "init refuses it too: " + run.stderr)
    os.unlink(hard)
    check(host("xml", "onMsgGetSpareGroupList", "--db", ready, stdin=XML).returncode == 0, "one name answers again")


SERVE_BYTE = 1 << 62                       # the byte of the database file a serving host holds
TOKEN_ATTRIBUTE = "user.appmgr-host.token"  # where it records its token file on the database file


def dump(db):
    """Every row of the database, and the files beside it."""
    with connect(db) as read:
        rows = list(read.iterdump())
    folder = os.path.dirname(db)
    return rows, sorted(f for f in os.listdir(folder) if f.startswith(os.path.basename(db)))


def refused_as_served(host, db, token, run_command, through=None):
    """Every command on the name `through` (default `db`) of the file that a host serves under another name, as
    `run_command(args, stdin)` runs it: refused, naming the serving host by its token file `token` (None: not
    known), and nothing changed in or beside the file."""
    through = through or db
    before = dump(db)
    host_named = "the appmgr-host serve that holds " + token if token else "another appmgr-host serve"
    for args, stdin in OPENING_COMMANDS + [(["init"], "")]:
        run = run_command(args + ["--db", through], stdin)
        if args[0] == "serve":
            said = "another appmgr-host serve answers on this database %s\n" % (
                "(it holds %s)" % token if token else "under another name")
            code = 1
        else:
            said = ("the server database %s is served under another name by %s, and through this name SQLite would "
                    "keep a write-ahead log of its own: run the command on the name that host serves\n" %
                    (through, host_named))
            code = 3
        check((run.returncode, run.stdout, run.stderr) == (code, "", "appmgr-host: " + said),
              "%s through %s is refused: %r" % (args, through, run))
    check(dump(db) == before, "nothing is written: %s" % (dump(db)[1],))


def served_elsewhere(host, tmp):
    """A file that a host serves under another name (its log another file) is refused by every command that opens
    it, keyed on the file: a lock held as a host under another name holds it, the host's token file recorded on the
    file or not; a real host with the file bind-mounted at a second name, where the machine allows mounts. Through
    the host's own name, and a bound folder (one log), commands answer beside it."""
    db = os.path.join(tmp, "served.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript(CONSOLE_SEED)

    def direct(args, stdin):
        return host(*args, stdin=stdin)

    for recorded in ("/elsewhere/served.db.token", None):
        holder = os.open(db, os.O_RDWR)
        try:
            fcntl.fcntl(holder, fcntl.F_OFD_SETLK, struct.pack("hhqqi", fcntl.F_WRLCK, os.SEEK_SET, SERVE_BYTE, 1, 0))
            if recorded:
                os.setxattr(holder, TOKEN_ATTRIBUTE, recorded.encode())
            else:
                with contextlib.suppress(OSError):
                    os.removexattr(holder, TOKEN_ATTRIBUTE)
            refused_as_served(host, db, recorded, direct)
        finally:
            os.close(holder)
    check(host("user", "add", "free", "--db", db).stdout == "2\n", "a file nobody holds answers again")

    probe = os.path.join(tmp, "probe")
    open(probe, "w").close()
    if subprocess.run(["unshare", "-rm", "mount", "--bind", db, probe], capture_output=True).returncode != 0:
        print("served_elsewhere: this machine allows no bind mount; the mounted second name is not run")
        return

    def bound(source, target):
        """Runs a command in a mount namespace of its own in which `source` is bound at `target`."""
        def run(args, stdin):
            return subprocess.run(["unshare", "-rm", "sh", "-c", 'mount --bind "$0" "$1" && shift && exec "$@"',
                                   source, target, host.binary] + args, input=stdin, env=host.env,
                                  capture_output=True, text=True, timeout=60)
        return run

    second, other_folder = os.path.join(tmp, "second.db"), os.path.join(tmp, "bound")
    open(second, "w").close()
    os.mkdir(other_folder)
    server = subprocess.Popen([host.binary, "serve", "--db", db], env=host.env, stdout=subprocess.PIPE, text=True)
    try:
        check("listening on" in server.stdout.readline(), "the host serves " + db)
        token = os.path.realpath(db) + ".token"
        refused_as_served(host, db, token, bound(db, second), through=second)
        check(os.path.getsize(second) == 0 and [f for f in os.listdir(tmp) if f.startswith("second.db")] == ["second.db"],
              "nothing is written beside the second name: %s" % os.listdir(tmp))
        beside = host("user", "add", "beside", "--db", db)
        folder = bound(tmp, other_folder)(["user", "add", "bound", "--db", os.path.join(other_folder, "served.db")],
                                          "")
        check((beside.returncode, beside.stdout, folder.returncode, folder.stdout) == (0, "3\n", 0, "4\n"),
              "through the host's name and through a bound folder commands answer: %s %s" % (beside, folder))
        server.send_signal(signal.SIGTERM)
        check(server.wait(timeout=60) == 0, "the host stops")
    finally:
        if server.poll() is None:
            server.kill()
            server.wait()
    with connect(db) as read:
        check(read.execute("SELECT id, name FROM UMUsers ORDER BY id").fetchall() ==
              [(1, "Administrator"), (2, "free"), (3, "beside"), (4, "bound")] and
              read.execute("PRAGMA integrity_check").fetchone()[0] == "ok",
              "the writes beside the host are stored, the file whole")


def exit_codes(host, tmp):
    db = os.path.join(tmp, "codes.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1);"
                           "INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0), (2, 1, 1);"
                           "INSERT OR REPLACE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn', 'guid');")
    help_text = host("--help").stdout
    check("exit codes:" in help_text and "4  the request's browser session is closed" in help_text,
          "--help lists the exit codes")
    # --version: the version of the library the host loads, which its file's name carries.
    loaded = re.search(r"libEvAppMgr\.so\.\d+ => (\S+)",
                       subprocess.run(["ldd", host.binary], capture_output=True, text=True, timeout=60).stdout)
    check(loaded, "the host loads libEvAppMgr")
    version = os.path.basename(os.path.realpath(loaded.group(1))).split(".so.", 1)[1]
    run = host("--version")
    check((run.returncode, run.stdout, run.stderr) == (0, "libEvAppMgr %s\n" % version, ""),
          "--version prints the library's version %s: %r" % (version, run))

    cases = [
        (["xml", "onMsgGetSpareGroupList"], XML, 0, ""),
        (["xml", "onMsgGetSpareGroupList"], "<broken", 1, "failed with code 1 (0x1): XML Message unserialization failed."),
        (["legacy", "onMsgGetHalvorns", "--session", "1", "--record", "0,0,0"], "", 0, ""),
        (["legacy", "onMsgGetHalvorns", "--type", "16"], "", 1, "answered a failure status: The request is not complete"),
        (["legacy", "onMsgGetHalvorns", "--session", "2", "--record", "0,0,0"], "", 4, "browser session 2 is closed"),
        (["legacy", "onMsgGetHalvorns", "--session", "9", "--record", "0,0,0"], "", 4, "browser session 9 is closed"),
        (["legacy", "lookupHalvorns", "--session", "1", "--record", "0,0,0"], "", 0, ""),
        (["legacy", "lookupHalvorns", "--session", "2", "--record", "0,0,0"], "", 4, "browser session 2 is closed"),
        (["xml", "onMsgNoSuchRequest"], "", 2, "no request handler named"),
        (["frobnicate"], "", 2, "unknown command"),
        (["xml", "onMsgGetSpareGroupList", "--user", "010", "--locale", "0000000000000000000000001"], XML, 0, ""),
        (["legacy", "onMsgGUIDataClient", "--session", "1", "--item-hex", "9006=0g000000"], "", 2,
         "--item-hex needs pairs of hex digits"),
        (["legacy", "onMsgGUIDataClient", "--session", "1", "--item-hex", "9006=000"], "", 2,
         "--item-hex needs pairs of hex digits"),
        (["legacy", "onMsgGUIDataClient", "--session", "1", "--item-u32-text", "2012=7"], "", 2,
         "--item-u32-text needs ID=N,TEXT"),
        (["legacy", "onMsgGUIDataClient", "--session", "1", "--item-u32-text", "2012=x,daily"], "", 2,
         "--item-u32-text needs a number"),
        # both forms reach the editor, which refuses a request without its agent type
        (["legacy", "onMsgGUIDataClient", "--session", "1", "--item-hex", "9006=00000000", "--item-u32-text",
          "2012=0,daily"], "", 1, "answered a failure status"),
    ]
    for option, value in (("--user", "4294967297"), ("--user", "-4294967295"), ("--user", "-1"), ("--user", "7x"),
                          ("--user", " 7"), ("--user", "+7"), ("--user", ""), ("--locale", "65536"),
                          ("--session", "99999999999999999999"), ("--record", "1,-2"), ("--item-u32", "5=4294967296"),
                          ("--user", "0x10"), ("--user", "1e3"), ("--user", "\u0667"), ("--locale", "00000065536")):
        cases.append((["xml", "onMsgGetSpareGroupList", option, value], XML, 2, option + " needs a number"))
    for args, stdin, code, text in cases:
        run = host(*args, "--db", db, stdin=stdin)
        check(run.returncode == code and text in run.stderr,
              "%s exits %d (got %d) saying %r: %s" % (args, code, run.returncode, text, run.stderr))
    methods = host("methods").stdout.splitlines()
    blank = " " * 62
    for line in ("lookup       1012   " + blank + "lookupHalvorns", "legacy       1007   " + blank + "onMsgGetClients",
                 "client reply 15520  " + blank + "onMsgRetVolumeGuidFromClient",
                 "page                " + blank + "lookupOracleInstanceProperties",
                 "xml                 consoleFailure           owned mayManageEntity                "
                 "onMsgSetJobErrorDecision",
                 "xml                 consoleFailure           none  -                              onMsgGetSpareGroupList",
                 "xml                 -                        -     -                              onMsgVirtualServer"):
        check(line in methods, "methods lists kind, reply code, an XML handler's writer, transaction and rights, "
              "and name: " + line)
    alone = host("legacy", "lookupHalvorns", "--session", "1", "--record", "0,0,0", "--db", db).stdout
    check("reply 1012" in alone and "item 2018 [11] 0200000048616c766f726e" in alone and "end 0" in alone,
          "a lookup run alone answers its items in a reply of its own: " + alone)
    pages = [
        (["onMsgGetAppTypeProperties", "--record", "0,5,33"], "reply 1008", "item 2626"),
        (["onMsgGetAppTypeRemoteProperties", "--record", "0,5,33"], "reply 1008", "item 2051 [4] 1"),
        (["onMsgGetBackupSetProperties", "--record", "0,5,33,1,21"], "reply 1010", "item 2407 [0]"),
    ]
    for args, reply, item in pages:
        run = host("legacy", *args, "--session", "1", "--db", db)
        check(run.returncode == 0 and reply in run.stdout and item in run.stdout and "end 0" in run.stdout,
              "%s answers its page: %s %s" % (args[0], run.stdout, run.stderr))
    check(stat.S_IMODE(os.stat(os.path.join(tmp, "log")).st_mode) == 0o600, "the log has mode 0600")


def table_filters(host, tmp):
    """An XML handler without the envelope, called by the host: the host's user, the operation from --operation."""
    db = os.path.join(tmp, "filters.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (7, 'Ann', 'ann', 1), (8, 'Ben', 'ben', 1)")

    def request(kind, user, operation, filter_id=0):
        xml = ('<Api_%sTableFilterRequest><header><user id="%d" /></header><tableFilter flag="1" '
               'definition="status = running"><filterEntity filterId="%d" filterName="running jobs" />'
               '</tableFilter></Api_%sTableFilterRequest>' % (kind, user, filter_id, kind))
        return host("xml", "onMsgSetTableFilters", "--operation", str(operation), "--user", str(user), "--db", db,
                    stdin=xml)

    created = request("Create", 7, 1)
    check(created.returncode == 0 and 'filterId="1"' in created.stdout, "Ann creates a filter: " + created.stdout)
    refused = request("Delete", 8, 2, 1)
    check('errorCode="587204438"' in refused.stdout, "Ben may not delete it: " + refused.stdout)
    removed = request("Delete", 7, 2, 1)
    check('errorCode="0"' in removed.stdout, "Ann deletes it: " + removed.stdout)
    with connect(db) as rows:
        check(rows.execute("SELECT COUNT(*) FROM APP_JobCtrlFilter").fetchone()[0] == 0, "... and its row is gone")


def main():
    with tempfile.TemporaryDirectory() as tmp:
        host = Host(sys.argv[1], tmp)
        set_up(host, tmp)
        refused_files(host, tmp)
        served_elsewhere(host, tmp)
        exit_codes(host, tmp)
        table_filters(host, tmp)
    print("host: passed")


if __name__ == "__main__":
    main()
