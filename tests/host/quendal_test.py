#!/usr/bin/env python3
"""appmgr-host handing out Quendal response files and their users on the embedded database."""
import os
import subprocess
import sys
import tempfile

from host_test import Host, check, connect

BEAN = '<ResponseFile_ResponseFileBean><hardwareConfig hardwareValue9="%d" /></ResponseFile_ResponseFileBean>'


def point_in_time(time, parlowen=0):
    return ('<KZGui_GetResponseFilesReq appTypeSelector="1" parlowen="%d"><backupSet clientId="5" appTypeId="33" '
            'backupSetId="40" /><time time="%d" /></KZGui_GetResponseFilesReq>' % (parlowen, time))


def quendal(host, tmp):
    db = os.path.join(tmp, "quendal.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, password, enabled) VALUES (1, 'Administrator', 'admin', 'x-plain', 1),
                (19, 'wbaXguiYZ', 'pattern', 'other', 1), (20, 'wba_gui__', 'wba', '4abc', 1),
                (40, 'Nobody', 'nobody', '', 1);
            INSERT INTO APP_Client (id, name, simOperatingSystemId, releaseId) VALUES (2, 'cs', 1, 16),
                (5, 'alpha', 1, 16);
            INSERT INTO APP_FWPortRange (clientId, startPort, endPort) VALUES (5, 8400, 8403);""")
        for time in (100, 200, 300):
            seed.execute("INSERT INTO APP_QuendalResponseFile (clientId, appType, fileTime, xml) VALUES (5, 33, ?, ?)",
                         (time, BEAN % time))
    env = dict(host.env, KZ_KEY_DIR=os.path.join(tmp, "keys"))

    def run(name, request, user=1):
        return subprocess.run([host.binary, "xml", name, "--db", db, "--user", str(user)], input=request, env=env,
                              capture_output=True, text=True, timeout=60)

    for parlowen in (0, 1):
        done = run("onMsgGetResponseFilesReq", point_in_time(250, parlowen))
        check(done.returncode == 0 and 'hardwareValue9="200"' in done.stdout and 'userName="admin"' in done.stdout
              and 'password="2' in done.stdout and "x-plain" not in done.stdout and "ports 8400-8403" in done.stdout,
              "the file before 250, re-encrypted, with its firewall text (Parlowen %d): %s %s"
              % (parlowen, done.stdout, done.stderr))
    done = run("onMsgGetResponseFilesReq", point_in_time(250), user=40)
    check(done.returncode == 1 and 'errorCode="1"' in done.stdout, "a caller without the right is refused: "
          + done.stdout)
    done = run("onMsgResponseFileReq", '<KZGui_ResponseFileReq appTypeSelector="1" time="300"><client clientId="5" />'
               '</KZGui_ResponseFileReq>')
    check(done.returncode == 0 and 'hardwareValue9="300"' in done.stdout and 'userName="wba"' in done.stdout
          and 'password="2' in done.stdout, "the exact time with the restore user's credentials: " + done.stdout)

    done = run("onMsgGetLoggedInUserInfoReq", "<KZGui_GetLoggedInUserInfoReq />")
    check(done.returncode == 0 and 'userName="admin"' in done.stdout, "the logged-in user: " + done.stdout)
    done = run("RestoreFileUserReq", '<ResponseFile_RestoreFileUser f1_1_s="kept" />')
    check(done.returncode == 0 and 'f1_1_s="kept"' in done.stdout and 'userName="wba_gui__"' in done.stdout
          and 'password_enc="6"' in done.stdout, "the restore user: " + done.stdout)
    # A user without the capability is answered a generic failure.
    for user, exit_code, code in (("Administrator", 0, 'errorCode="0"'), ("Nobody", 1, 'errorCode="%d"' % 0x230005C9)):
        done = run("onMsgCheckQuendalUserCapabilities", '<App_CheckQuendalUserCapabilities><entity userName="%s" '
                   'clientId="5" appTypeId="33" backupSetId="40" /></App_CheckQuendalUserCapabilities>' % user)
        check(done.returncode == exit_code and code in done.stdout,
              "the capability check of %s: %s" % (user, done.stdout))
    with open(os.environ.get("KZ_LOG_PATH", host.env["KZ_LOG_PATH"])) as log:
        check("4abc" not in log.read(), "no password in the log")


def main():
    with tempfile.TemporaryDirectory() as tmp:
        quendal(Host(sys.argv[1], tmp), tmp)
    print("quendal: passed")


if __name__ == "__main__":
    main()
