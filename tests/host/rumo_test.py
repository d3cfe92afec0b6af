#!/usr/bin/env python3
"""appmgr-host completing a Rumo restore request of the command line from the newest stored response file."""
import os
import sys
import tempfile

from host_test import Host, check, connect

STORED = ('<ResponseFile_ResponseFileBean field1="%s"><hardwareConfig><disks dataStore="old-store" />'
          '<disks dataStore="" /></hardwareConfig><clients field3="2"><client clientName="alpha" />'
          '<otherClient clientName="stored-other" /></clients></ResponseFile_ResponseFileBean>')

REQUEST = ('<TMMsg_CreateTaskReq><taskInfo><associations clientId="5" appTypeId="33" backupSetId="40" />'
           '<subTasks><options><record><vmOption><vmOperations vmName="as given"><targetMachine>'
           '<details name="rumo-vm"><dataStore name="target-store" /></details></targetMachine>'
           '<responseFile field16="16"><clients flag12="%d"><otherClient clientName="cmdline-other" /></clients>'
           '</responseFile></vmOperations></vmOption></record></options></subTasks></taskInfo></TMMsg_CreateTaskReq>')


def rumo(host, tmp):
    db = os.path.join(tmp, "rumo.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.execute("INSERT INTO APP_Client (id, name) VALUES (5, 'alpha')")
        seed.execute("INSERT INTO APP_FWPortRange (clientId, startPort, endPort) VALUES (5, 8400, 8403)")
        for time, name in ((200, "newest"), (100, "older")):
            seed.execute("INSERT INTO APP_QuendalResponseFile (clientId, appType, fileTime, xml) VALUES (5, 33, ?, ?)",
                         (time, STORED % name))

    for flag, other in ((1, "cmdline-other"), (0, "stored-other")):
        run = host("call", "--db", db, "replaceXMLforRumo", REQUEST % flag, "")
        lines = run.stdout.strip().splitlines()
        check(run.returncode == 0 and lines and lines[-1] == "result 0", "rewritten: %s %s" % (run.stdout, run.stderr))
        out = "\n".join(lines[:-1])
        check('field1="newest"' in out and 'vmName="rumo-vm"' in out and 'clientName="%s"' % other in out
              and out.count('dataStore="target-store"') == 2 and "old-store" not in out
              and "ports 8400-8403" in out and '<backupSet backupSetId="40"' in out,
              "the newest file merged, number 12 %d: %s" % (flag, out))

    run = host("call", "--db", db, "replaceXMLforRumo", "<TMMsg_CreateTaskReq />", "kept")
    lines = run.stdout.strip().splitlines()
    check(run.returncode == 0 and lines == ["kept", "result %d" % 0x230001C3],
          "a request without its parts is refused, the output untouched: " + run.stdout)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        rumo(Host(sys.argv[1], tmp), tmp)
    print("rumo: passed")


if __name__ == "__main__":
    main()
