#!/usr/bin/env python3
"""appmgr-host serve under concurrent writers: no answered write lost, the write-ahead log emptied at
SIGTERM and kept bounded when the host serves a symbolic link, the host's options carried in the frames, one host
per database."""
import contextlib
import os
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
CLIENT = os.path.join(sys.path[0], "serve_client.py")
from serve_client import XML, answered_ok, connect, frames, read_token, request  # noqa: E402

WRITERS, ROUNDS = 16, 6
SET_FILTER = '<Api_SetGlobalFiltersReq><windowsChange operation="%d"><entries>%s</entries></windowsChange>' \
             '</Api_SetGlobalFiltersReq>'
ADD, DELETE = 2, 3
WAL_BOUND = 8 << 20              # kServeWalBound: the log is emptied once it passes it
SPARE_GROUPS = b'<EVGui_GetSpareGroupListReq><library libraryId="4" /></EVGui_GetSpareGroupListReq>'


def check(condition, text):
    if not condition:
        raise AssertionError(text)


def ask(sock, kind, method, body, **options):
    sock.sendall(request(kind, method, body, **options))
    return list(frames(sock))


def filters(db):
    with sqlite3.connect(db, timeout=60) as c:
        return sorted(row[0] for row in c.execute(
            "SELECT value FROM APP_HalvornSetting WHERE halvornId = 2 AND name = 'WindowsFSExcludeFilters' "
            "AND modified = 0"))


def concurrent_writers(port, token, db):
    """Each writer adds an entry of its own and deletes it again; its last round's entry stays. Every change
    answered as stored is in the list at the end, every answered delete stays done."""
    failures, start = [], threading.Barrier(WRITERS)

    def writer(w):
        try:
            with connect(port, token, timeout=120) as sock:
                start.wait()
                for r in range(ROUNDS):
                    entry = "w%d-r%d" % (w, r)
                    operations = (ADD,) if r == ROUNDS - 1 else (ADD, DELETE)
                    for operation in operations:
                        answer = ask(sock, XML, "onMsgSetSpecificGlobalFilters",
                                     (SET_FILTER % (operation, entry)).encode())
                        if not answered_ok(answer):
                            failures.append("writer %d: %s of %s answered %r" % (w, operation, entry, answer[0][4]))
        except Exception as error:  # noqa: BLE001 - reported below
            failures.append("writer %d: %r" % (w, error))

    threads = [threading.Thread(target=writer, args=(w,)) for w in range(WRITERS)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    check(not failures, "every write is answered as stored: %s" % failures[:5])
    expected = sorted("w%d-r%d" % (w, ROUNDS - 1) for w in range(WRITERS))
    stored = filters(db)
    lost = sorted(set(expected) - set(stored)) + sorted(set(stored) - set(expected))
    check(not lost, "no answered add missing and no answered delete undone: %s" % lost)


def options_through_serve(port, token, db):
    """The operation of an XML handler reaches it through serve as the host's --operation does."""
    window = ('<Api_AddOperationWindowReq><processinginstructioninfo><user id="1"/></processinginstructioninfo>'
              '<window name="night"><operations>1</operations><intervals startTime="3600" endTime="7200">'
              '<days>1</days></intervals></window><entity clientId="5"/></Api_AddOperationWindowReq>').encode()
    with connect(port, token) as sock:
        answer = ask(sock, XML, "onMsgSetOperationWindowsRulesEx", window, numbers=[1])
        check(answer[-1][3] == 0, "the operation-window request runs: %r" % answer)
        with sqlite3.connect(db) as c:
            rules = c.execute("SELECT description FROM APP_OpWindowRule WHERE clientId = 5").fetchall()
        check(rules == [("night",)], "--operation 1 through serve adds the rule: %s, %r" % (rules, answer[0][4]))
        # A version 2 frame that announces more numbers than it carries is refused.
        broken = request(XML, "onMsgSetOperationWindowsRulesEx", b"", numbers=[1])
        cut = broken[:-8]
        sock.sendall(cut[:28] + struct.pack("<I", len(cut) - 32) + cut[32:])
        check(b"malformed request payload" in list(frames(sock))[0][4], "a short extension is refused")
    run = subprocess.run([sys.executable, CLIENT, "--db", db, "--operation", "1", str(port), "xml",
                          "onMsgSetOperationWindowsRulesEx"], input=window.replace(b"night", b"dawn"),
                         capture_output=True, timeout=60)
    check(run.returncode == 0, "serve_client.py takes --operation: %s" % run)
    with sqlite3.connect(db) as c:
        check(c.execute("SELECT count(*) FROM APP_OpWindowRule WHERE description = 'dawn'").fetchone()[0] == 1,
              "the client's --operation reached the handler")
    run = subprocess.run([sys.executable, CLIENT, "--db", db, "--item-u32", "x=1", str(port), "legacy", "m"],
                         capture_output=True, timeout=60)
    check(run.returncode == 2 and b"--item-u32" in run.stderr, "a wrong option is a usage error: %s" % run)


def item_ids(lines, prefix):
    """The item numbers of an answer as a client prints it, in order."""
    return [int(line.split()[1].rstrip(":")) for line in lines.splitlines() if line.strip().startswith(prefix)]


def browse_options_through_serve(port, host, env, db):
    """The lookup options, the session, the message type and the record reach a legacy browse through serve as
    they reach it from the host's command line: each set of options gets the host's answer, and each a different
    one."""
    with sqlite3.connect(db) as c:
        c.executescript("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);"
                        "INSERT OR REPLACE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn', 'guid-2');"
                        "INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'Windows File System', "
                        "'File System');"
                        "INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 33);"
                        "INSERT INTO APP_InstanceName (id, name) VALUES (1, '<default>');"
                        "INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                        "subclientStatus) VALUES (700, 5, 33, 1, 0, 'default', 0)")
    request = ["--session", "1", "--type", "0", "--requester-type", "13", "--locale", "0", "--record", "0,2,5,0,0"]
    answers = []
    for options in ([], ["--children"], ["--properties"], ["--children", "--properties"]):
        direct = subprocess.run([host, "legacy", "onMsgGetAppTypes", "--db", db] + request + options, env=env,
                                capture_output=True, text=True, timeout=60)
        served = subprocess.run([sys.executable, CLIENT, "--db", db] + request + options +
                                [str(port), "legacy", "onMsgGetAppTypes"], capture_output=True, text=True, timeout=60)
        check(direct.returncode == 0 and served.returncode == 0, "both answer %s: %s %s" % (options, direct, served))
        answers.append(item_ids(direct.stdout, "item "))
        check(item_ids(served.stdout, "item ") == answers[-1],
              "%s through serve gets the host's items: %s, %s" % (options, served.stdout, direct.stdout))
    check(len(set(map(tuple, answers))) == len(answers), "each set of options changes the answer: %s" % answers)


def second_host(host, env, db, port, token):
    """A second host on the database's file, by its name, a symbolic link or a hard link, does not start; the
    first keeps its token and answers."""
    folder = os.path.dirname(db)
    link, hard = os.path.join(folder, "link.db"), os.path.join(folder, "hard.db")
    os.symlink(db, link)
    held = "another appmgr-host serve answers on this database (it holds %s.token)" % os.path.realpath(db)
    cases = [(db, 1, held), (link, 1, held), (hard, 3, "has 2 names (hard links)")]
    try:
        for name, code, text in cases:
            if name == hard:
                os.link(db, hard)
            run = subprocess.run([host, "serve", "--db", name], env=env, capture_output=True, text=True, timeout=60)
            check(run.returncode == code and text in run.stderr,
                  "a second host on %s does not start: %s" % (os.path.basename(name), run))
    finally:
        for name in (link, hard):
            if os.path.lexists(name):
                os.unlink(name)
    check(read_token(db) == token, "the first host's token stays")
    with connect(port, token) as sock:
        check(answered_ok(ask(sock, XML, "onMsgGetSpareGroupList", SPARE_GROUPS)), "the first host answers")


def created(host, env, db):
    """A fresh server database with the administrator and client 5."""
    subprocess.run([host, "init", "--db", db], env=env, check=True, capture_output=True)
    with sqlite3.connect(db) as seed:
        seed.execute("INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator',"
                     " 'admin', '', 1)")
        seed.execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan')")
    seed.close()


@contextlib.contextmanager
def serving(host, env, name):
    """A host serving the database `name`, and its port; killed at the end if it still runs."""
    server = subprocess.Popen([host, "serve", "--db", name], env=env, stdout=subprocess.PIPE, text=True)
    try:
        yield server, int(server.stdout.readline().rsplit(":", 1)[1])
    finally:
        if server.poll() is None:
            server.kill()
            server.wait()


def whole(db):
    with sqlite3.connect(db) as c:
        check(c.execute("PRAGMA integrity_check").fetchone()[0] == "ok", "the database is whole")


def wal_size(db):
    try:
        return os.path.getsize(db + "-wal")
    except FileNotFoundError:
        return 0


def wal_through_link(host, env, tmp):
    """A host serving a symbolic link keeps the log that SQLite writes, beside the file's real name, bounded: under
    writers that a reader keeps from restarting it, it is emptied once it passes the bound and never grows to twice
    that; once they stop it is emptied. Nothing is written beside the link's name, and every write answered as
    stored is there."""
    folder = os.path.join(tmp, "linked")
    os.mkdir(folder)
    db, link = os.path.join(folder, "real.db"), os.path.join(folder, "link.db")
    created(host, env, db)
    os.symlink(db, link)
    with serving(host, env, link) as (server, port):
        token = read_token(link)
        stop, failures, left = threading.Event(), [], {}

        def writer(w):
            entry, stored = "link-w%d" % w, 0
            try:
                with connect(port, token, timeout=120) as sock:
                    while not stop.is_set():
                        for operation in (ADD, DELETE):
                            answer = ask(sock, XML, "onMsgSetSpecificGlobalFilters",
                                         (SET_FILTER % (operation, entry)).encode())
                            if not answered_ok(answer):
                                failures.append("%s: %d answered %r" % (entry, operation, answer[0][4][:200]))
                                return
                            stored += 1
            except Exception as error:  # noqa: BLE001 - reported below
                failures.append("%s: %r" % (entry, error))
            left[w] = stored

        def reader():
            with connect(port, token, timeout=120) as sock:
                while not stop.is_set():
                    if not answered_ok(ask(sock, XML, "onMsgGetSpareGroupList", SPARE_GROUPS)):
                        failures.append("a read failed")
                        return

        threads = [threading.Thread(target=writer, args=(w,)) for w in range(WRITERS)]
        threads.append(threading.Thread(target=reader))
        for thread in threads:
            thread.start()
        peak, passed, emptied, until = 0, False, False, time.time() + 90
        while not emptied and peak < 2 * WAL_BOUND and time.time() < until and not failures:
            size = wal_size(db)
            peak = max(peak, size)
            passed = passed or size > WAL_BOUND
            emptied = passed and size < WAL_BOUND // 2
            time.sleep(0.02)
        stop.set()
        for thread in threads:
            thread.join()
        check(not failures, "every write and read is answered: %s" % failures[:5])
        check(emptied and peak < 2 * WAL_BOUND,
              "under writers the log passed the bound and was emptied, never reaching twice the bound: "
              "passed %s, emptied %s, peak %d bytes" % (passed, emptied, peak))
        print("log through a link: peak %d bytes under writers" % peak)
        until = time.time() + 20
        while wal_size(db) and time.time() < until:
            time.sleep(0.1)
        check(wal_size(db) == 0, "once the writers stop, the log is emptied: %d bytes" % wal_size(db))
        beside = [name for name in os.listdir(folder) if name.startswith("link.db") and name != "link.db"]
        check(beside == [], "nothing is written beside the link's name: %s" % beside)
        check(filters(db) == [] and len(left) == WRITERS and all(left.values()),
              "every writer's adds were deleted again: %s, %s" % (filters(db), left))
        server.send_signal(signal.SIGTERM)
        check(server.wait(timeout=120) == 0, "the host exits 0 on SIGTERM")
    whole(db)


def main():
    host = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        db = os.path.join(tmp, "db")
        env = dict(os.environ, KZ_LOG_PATH=os.path.join(tmp, "log"))
        wal_through_link(host, env, tmp)
        created(host, env, db)
        with serving(host, env, db) as (server, port):
            token = read_token(db)
            concurrent_writers(port, token, db)
            second_host(host, env, db, port, token)  # after the first host's connections came and went
            options_through_serve(port, token, db)
            browse_options_through_serve(port, host, env, db)
            idle = connect(port, token)  # a client that stays connected does not hold the stop up
            server.send_signal(signal.SIGTERM)
            check(server.wait(timeout=120) == 0, "the host exits 0 on SIGTERM")
            idle.close()
            wal = db + "-wal"
            check(not os.path.exists(wal) or os.path.getsize(wal) == 0,
                  "the write-ahead log is emptied at the stop: %d bytes" % os.path.getsize(wal))
            whole(db)
    print("serve under load: passed")


if __name__ == "__main__":
    main()
