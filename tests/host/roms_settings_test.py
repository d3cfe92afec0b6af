#!/usr/bin/env python3
"""appmgr-host reading and changing the ROMS settings with the stand-in ROMS agent in a home folder of the test's own:
the read runs the agent once, a change stores the settings and has the agent reload them once."""
import os
import re
import subprocess

from host_test import CONSOLE_SEED, check, connect, run_scenario

READ = '<EVGui_ROMSPropReq readOnly="1"><current status="0" /><settings status="1" /></EVGui_ROMSPropReq>'
CHANGE = ('<EVGui_ROMSPropReq><current status="1" heartBeatInterval="30" mcAfeeEnabled="0" monitoringStatus="0" />'
          '<settings status="1" heartBeatInterval="45" mcAfeeEnabled="0" monitoringStatus="0" /></EVGui_ROMSPropReq>')
MONITORING_ONLY = CHANGE.replace('heartBeatInterval="45" mcAfeeEnabled="0" monitoringStatus="0"',
                                 'heartBeatInterval="30" mcAfeeEnabled="0" monitoringStatus="1"')


def roms(host, tmp):
    db = os.path.join(tmp, "roms.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript(CONSOLE_SEED + """
            INSERT INTO QZGlobalParam (name, value) VALUES ('ROMSStatus', '1'), ('ROMSHeartBeatInterval', '30'),
                ('ROMSMcAfeeEnabled', '0'), ('ROMSMonitoringStatus', '2');""")
    home = os.path.join(tmp, "home")
    os.makedirs(home)
    settings = os.path.join(tmp, "platform.ini")
    with open(settings, "w") as out:
        out.write("[Base]\ndBASEHOME = %s\n" % home)
    env = dict(host.env, KZ_PLATFORM_INFO=settings, KZ_PLATFORM_FOCUS="Instance001")
    stand_ins = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(host.binary))), "home")
    os.symlink(os.path.join(stand_ins, "ROMSAgent.exe"), os.path.join(home, "ROMSAgent.exe"))
    record = os.path.join(home, "ROMSAgent.exe.args")

    def run(request):
        return subprocess.run([host.binary, "xml", "onMsgROMSSettingsControl", "--db", db, "--user", "1",
                               "--session", "1"], input=request, env=env, capture_output=True, text=True, timeout=120)

    def runs():
        if not os.path.exists(record):
            return []
        with open(record, "rb") as lines:
            return [line.split(b"\0") for line in lines.read().splitlines()]

    def heartbeat():
        with connect(db) as read:
            return read.execute("SELECT value FROM QZGlobalParam WHERE name = 'ROMSHeartBeatInterval'").fetchone()[0]

    done = run(READ)
    check(done.returncode == 0 and re.search(r'<settings status="1" heartBeatInterval="30" mcAfeeEnabled="0" '
                                             r'monitoringStatus="0" ?/><status errorCode="0" ?/>', done.stdout) and
          runs() == [[b"/I:Instance001"]] and heartbeat() == "30", "read: %s %s %r" % (done.stdout, done.stderr, runs()))

    done = run(MONITORING_ONLY)
    check(done.returncode == 0 and 'errorCode="0"' in done.stdout and runs() == [[b"/I:Instance001"]],
          "monitoring status alone: %s %r" % (done.stdout, runs()))

    done = run(CHANGE)
    check(done.returncode == 0 and 'errorCode="0"' in done.stdout and heartbeat() == "45" and
          runs() == [[b"/I:Instance001"], [b"/I:Instance001", b"/R"]], "change: %s %s %r" % (done.stdout, done.stderr, runs()))


if __name__ == "__main__":
    run_scenario(roms, "ROMS settings")
