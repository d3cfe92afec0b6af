#!/usr/bin/env python3
"""appmgr-host running the two periodic database jobs by name on a seeded database."""
import os
import sys
import tempfile
import time

from host_test import Host, check, connect


def call(host, db, *args):
    """The job's result."""
    run = host("call", "--db", db, *args)
    check(run.returncode == 0, "%s runs: %s %s" % (args[0], run.stdout, run.stderr))
    return int(run.stdout.strip().splitlines()[-1].split()[-1])


def log_lines(host, text):
    with open(host.env["KZ_LOG_PATH"]) as log:
        return [line for line in log if text in line]


def periodic_jobs(host, tmp):
    db = os.path.join(tmp, "jobs.db")
    check(host("init", "--db", db).returncode == 0, "init")
    now = int(time.time())
    with connect(db) as seed:
        seed.executescript("""
            INSERT INTO APP_Client (id, name) VALUES (5, 'online'), (6, 'offline'), (7, 'failed');
            INSERT INTO APP_HJSLaptopClient (clientId, offline, syncState, syncTime) VALUES
                (5, 0, 0, 0), (6, 1, 0, 0), (7, 0, 2, %d);
            INSERT INTO APP_HJSTriggerRow (clientId, token, secondId, details, changeTime) VALUES
                (5, 4, 0, 'a', %d), (5, 4, 1, 'b', %d), (6, 4, 0, 'c', %d), (6, 4, 0, 'd', %d), (5, 4, 2, 'e', %d);
            INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES
                (5, 'OS', 1, 'Linux', 0, 0), (6, 'OS', 1, 'Windows', 0, 0);""" %
                           (now - 60, now - 60, now - 50, now - 40, now - 30, now + 3600))
    host.env["KZ_LOG_LEVEL"] = "7"

    check(call(host, db, "HJSTriggerToWorkQueueHandler") == 0, "the trigger job succeeds")
    with connect(db) as read:
        queued = [tuple(r) for r in read.execute("SELECT clientId, token, secondId, details FROM APP_WorkQueue "
                                                  "ORDER BY id")]
        waiting = [r[0] for r in read.execute("SELECT details FROM APP_HJSTriggerRow ORDER BY id")]
        state = read.execute("SELECT syncState FROM APP_HJSLaptopClient WHERE clientId = 7").fetchone()[0]
    check(queued == [(5, 4, 0, "a"), (5, 4, 1, "b")], "the online client's rows before the cut-off: %r" % queued)
    check(waiting == ["d", "e"], "the offline client's rows merged into the newest, a later row waits: %r" % waiting)
    check(state == 1, "the failed laptop client is reloaded")
    check(len(log_lines(host, "Offline HJS Laptop Client consolidated rows [1]")) == 1, "the first call consolidates")
    check(len(log_lines(host, "APPHJSClientFailedSyncCheck reloading HJS Laptop Client Count[1]")) == 1,
          "the reload is logged")

    # The schedule lives in memory only: the next load consolidates again.
    check(call(host, db, "HJSTriggerToWorkQueueHandler") == 0, "a second run succeeds")
    check(len(log_lines(host, "Start consoldiating rows")) == 2, "each load consolidates on its first call")

    for start_up in ("1", "0"):
        check(call(host, db, "ChangeTrackingHandler", start_up) == 0, "the cache refresh succeeds")
        with connect(db) as read:
            cache = [tuple(r) for r in read.execute("SELECT clientId, attrName, attrVal FROM CT_ClientProperties "
                                                    "ORDER BY clientId")]
        check(cache == [(5, "OS", "Linux"), (6, "OS", "Windows")], "the cache is committed: %r" % cache)
    check(len(log_lines(host, "Called with serviceStartUp[1]")) == 1, "the start-up call is logged once")
    check(len(log_lines(host, "ChangeTrackingHandler completed.")) == 2, "both refreshes completed")


def main():
    with tempfile.TemporaryDirectory(prefix="periodic-jobs-host-") as tmp:
        periodic_jobs(Host(sys.argv[1], tmp), tmp)
    print("ok")


if __name__ == "__main__":
    main()
