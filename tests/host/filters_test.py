#!/usr/bin/env python3
"""appmgr-host saving the job controller's filters: several in one request, names, owners."""
import os
import sys
import tempfile

from host_test import Host, check, connect


def filters(host, tmp):
    db = os.path.join(tmp, "filters.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), (7, 'bob', 'bob', 1);
            INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0), (2, 7, 0);""")

    def request(user, operation, *filters):
        args = ["legacy", "onMsgSetJobControllerFilters", "--db", db, "--session", str(2 if user == 7 else 1),
                "--user", str(user), "--item-u32", "4001=%d" % operation]
        for filter_id, name, texts in filters:
            args += ["--item-u32-text", "15201=%d,%s" % (filter_id, name), "--item-u32", "15204=3"]
            for text in texts:
                args += ["--item", "15205=" + text]
            args += ["--item-u32", "15206=1", "--item", "2052="]
        return host(*args)

    def rows():
        with connect(db) as stored:
            return stored.execute("SELECT id, name, userId, definition FROM APP_JobCtrlFilter ORDER BY id").fetchall()

    run = request(1, 1, (0, "failed jobs", ["status = ", "failed"]), (0, "long jobs", ["duration > 5"]))
    check(run.returncode == 0 and run.stdout.splitlines() == ['status 1 ""', 'status 2 ""'],
          "two filters in one request: two answers with the ids read back: %s %s" % (run.stdout, run.stderr))
    check(rows() == [(1, "failed jobs", 1, "status = failed"), (2, "long jobs", 1, "duration > 5")],
          "... each with its own text: %r" % (rows(),))

    run = request(1, 1, (0, "failed jobs", ["x"]))
    check(run.returncode != 0 and "exists already" in run.stdout, "a taken name is refused: %s" % run.stdout)
    check(len(rows()) == 2, "... and nothing is added")

    run = request(1, 3, (1, "failed jobs", ["status = done"]))
    check(run.returncode == 0 and 'status 1 ""' in run.stdout, "a filter is updated under its own name: %s" % run.stdout)
    check(rows()[0] == (1, "failed jobs", 1, "status = done"), "... %r" % (rows()[0],))

    for operation in (3, 2):
        run = request(7, operation, (2, "bobs", []))
        check(run.returncode != 0 and "permission" in run.stdout,
              "another user's filter cannot be changed (operation %d): %s" % (operation, run.stdout))
    check(rows()[1] == (2, "long jobs", 1, "duration > 5"), "... and stays as it was: %r" % (rows()[1],))

    run = request(1, 2, (2, "long jobs", []))
    check(run.returncode == 0 and [row[0] for row in rows()] == [1], "its creator deletes it: %s" % run.stdout)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        filters(Host(sys.argv[1], tmp), tmp)
    print("filters: passed")


if __name__ == "__main__":
    main()
