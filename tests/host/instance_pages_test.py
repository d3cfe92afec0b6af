#!/usr/bin/env python3
"""appmgr-host answering the console's instance property page on a seeded Halvorn: a Sybase instance whole, the same
page for a closed browser session and for an instance that is not there, and an EDC instance whose type is past 32
bits."""
import os

from host_test import check, run_scenario, seeded

SEED = """
    INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (3, 1, 1);
    INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'db01', 'db01.lan');
    INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 5), (5, 127);
    INSERT INTO APP_InstanceName (id, name) VALUES (81, 'SYB1'), (82, 'edc1');
    INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES
        (81, 'UserDescription', 1, 'sales server', 100, 0), (81, 'Server Name', 1, 'SYB1', 100, 0),
        (81, 'SA User', 1, 'sa', 100, 0), (81, 'Sybase Page Size', 1, '4096', 100, 0),
        (82, 'EDC Instance Type', 1, '4294967297', 100, 0), (82, 'NBU Master Server Name', 1, 'master', 100, 0);
"""

SEALED = object()


def items(stdout):
    """The reply's items as (id, value as the host prints it)."""
    return [(int(line.split()[1]), " ".join(line.split()[3:])) for line in stdout.splitlines()
            if line.startswith("  item ")]


def instance_pages(host, tmp):
    db = os.path.join(tmp, "instances.db")
    seeded(host, db, SEED)
    sybase_head = [(2407, '"sales server"'), (14001, '"SYB1"'), (14002, '""'), (14019, '""'), (14030, '""')]
    sybase_tail = [(14003, SEALED), (14005, SEALED), (14006, SEALED), (14008, '""'), (14009, "4096"), (14011, '""'),
                   (14012, '""'), (14013, "0"), (14014, "0"), (14015, '""'), (14016, "0"), (14010, "0"),
                   (14249, "0"), (14018, "0")]
    cases = [
        ("a Sybase instance", "1", "2,5,5,81", sybase_head + sybase_tail),
        ("a closed session stops before the first account", "3", "2,5,5,81", sybase_head),
        ("an instance that is not there: only its empty description", "1", "2,5,5,99", [(2407, '""')]),
    ]
    for what, session, record, expected in cases:
        run = host("legacy", "onMsgGetInstanceProperties", "--db", db, "--session", session, "--record", record)
        got = items(run.stdout)
        check(run.returncode == 0 and run.stdout.startswith("reply 1009") and run.stdout.endswith("end 0\n") and
              [item for item, _ in got] == [item for item, _ in expected] and
              all(value == want or (want is SEALED and value and not value.startswith('"'))
                  for (_, value), (_, want) in zip(got, expected)),
              "%s: %s %s" % (what, run.stdout, run.stderr))

    run = host("legacy", "onMsgGetInstanceProperties", "--db", db, "--session", "1", "--record", "2,5,127,82")
    check(run.returncode == 0 and 'edcType="17"' in run.stdout and "master" not in run.stdout,
          "an EDC type past 32 bits is another type: %s %s" % (run.stdout, run.stderr))


if __name__ == "__main__":
    run_scenario(instance_pages, "Instance pages")
