#!/usr/bin/env python3
"""appmgr-host changing the software-update download settings over XML and over the older dialog, each read back by
both gets: the passwords in stored form only, sealed in the legacy get, never in the XML one."""
import os
import struct
import subprocess

from host_test import ScriptedMachine, check, reply_frame, run_scenario, seeded

ATTACH, ATTACHED, XML = 0x09000033, 0x09000034, 0x0900002B

SEED = """
    INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'server', 'server.lan'), (5, 'alpha', 'alpha.lan');
    INSERT INTO APP_Platform (clientId, platformType) VALUES (2, 1);
"""

SET = ('<EVGui_SetRarazizeSoftwareCacheDetailsReq><details ftpSite="ftp.updates.example" ftpFlags="25" '
       'httpProxyHost="proxy.lan" httpProxyPort="3128" cacheDirectory="%s" httpUseToken="1">'
       '<ftpAccount userName="updates" password="xml-secret" /><cacheDirectoryAccount userName="cacheuser" '
       'password="cache-secret" /></details></EVGui_SetRarazizeSoftwareCacheDetailsReq>')


def update_service():
    """The central server's update service: attaches and shares whatever it is asked."""
    answer = b'<UpdatePatches_GenericResponse errorCode="0" />'
    return ScriptedMachine(lambda message_type, _: reply_frame(ATTACHED, struct.pack(">I", 0))
                           if message_type == ATTACH else reply_frame(XML, answer))


def download_settings(host, tmp):
    db = os.path.join(tmp, "settings.db")
    rows = seeded(host, db, SEED)
    cache = os.path.join(tmp, "cache")
    os.makedirs(cache)
    with open(os.path.join(cache, "update.bin"), "w") as f:
        f.write("x" * 100)
    machine = update_service()
    settings = os.path.join(tmp, "platform.ini")
    with open(settings, "w") as f:
        f.write("[Base]\nsHostName = server.lan\n[ClientMachines]\nserver.lan = 127.0.0.1:%d\n" % machine.port)
    env = dict(host.env, KZ_PLATFORM_INFO=settings, KZ_NET_TIMEOUT_SCALE="0.05")

    def run(*args, stdin=""):
        return subprocess.run([host.binary] + list(args) + ["--db", db, "--user", "1", "--user-name", "admin"],
                              input=stdin, env=env, capture_output=True, text=True, timeout=60)

    def setting(name):
        found = rows("SELECT value FROM QZGlobalParam WHERE name = ?", name)
        return found[0][0] if found else None

    done = run("xml", "onMsgXMLSetAutoPatchUpdateInfo", stdin=SET % cache)
    check(done.returncode == 0 and 'errorMessage="Successful"' in done.stdout, "the XML set: %s %s" % (done.stdout,
                                                                                                        done.stderr))
    check(setting("RarazizeFTPSite") == "ftp.updates.example" and setting("RarazizePatchFTPOperationType") == "1"
          and setting("RarazizePatchHTTPProxyServer.Port") == "3128", "... stores the carried settings")
    for name in ("RarazizeFTPSitePassword", "RarazizePatchDirectoryPassword"):
        check(setting(name) not in (None, "xml-secret", "cache-secret"), "... %s in its stored form" % name)
    with open(settings) as f:
        mirror = f.read()
    check("dHOME = %s" % cache in mirror and "sUser = cacheuser" in mirror and "cache-secret" not in mirror,
          "... mirrors the patch location, its password stored: %s" % mirror)
    check(rows("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 2 AND attrName = "
               "'Software Cache Current Space' AND modified = 0") == [("100",)], "... and measures the new cache")

    done = run("xml", "onMsgXMLGetAutoPatchUpdateInfo", stdin="<EVGui_GetRarazizeSoftwareCacheDetailsReq />")
    check(done.returncode == 0 and 'ftpSite="ftp.updates.example"' in done.stdout and 'ftpFlags="25"' in done.stdout
          and 'currentSpace="100"' in done.stdout, "the XML get reads it back: %s" % done.stdout)
    check("secret" not in done.stdout and "password" not in done.stdout, "... without a password: " + done.stdout)

    done = run("legacy", "onMsgGetAutoPatchUpdateInfo", "--session", "1")
    check(done.returncode == 0 and '"ftp.updates.example"' in done.stdout and "item 9271 [4] 25" in done.stdout
          and "item 7163 [" in done.stdout and "secret" not in done.stdout,
          "the legacy get: the same settings, the FTP password sealed: %s" % done.stdout)
    check("item 7166" not in done.stdout, "... and no other password")

    done = run("legacy", "onMsgSetAutoPatchUpdateInfo", "--session", "1", "--item", "7965=https://updates.lan",
               "--item-u32", "9271=13", "--item-u32-text", "9116=8080,proxy.lan", "--item", "7164=" + cache,
               "--item", "11902=Cache$", "--item", "9758=false")
    check(done.returncode == 0 and 'status 1 ""' in done.stdout, "the legacy set: %s %s" % (done.stdout, done.stderr))
    check(setting("RarazizeHTTPSite") == "https://updates.lan" and setting("RarazizePatchFTPOperationType") == "5"
          and setting("RarazizePatchShouldUsePassiveFTPProxy") == "0" and setting("RarazizeHTTPUseToken") == "0"
          and setting("SoftwareShare") == "Cache$", "... stores what differs and the share")
    check(any(b"Cache$" in payload for payload in machine.of(XML)), "... after the share request: %r" % machine.received)
    check(len(rows("SELECT c.commentMessageId FROM EvAlerts a JOIN EvAlertComments c ON c.alertKey = a.recordKey "
                   "WHERE a.alertId = 1020 AND a.condition = 7 AND c.argumentType = 14")) == 6,
          "... in one alert of its six changes: %r" % rows("SELECT * FROM EvAlertComments"))

    done = run("xml", "onMsgXMLGetAutoPatchUpdateInfo", stdin="<EVGui_GetRarazizeSoftwareCacheDetailsReq />")
    check('httpSite="https://updates.lan"' in done.stdout and 'ftpFlags="13"' in done.stdout
          and 'httpProxyPort="8080"' in done.stdout, "the XML get reads the legacy set back: %s" % done.stdout)
    machine.close()


if __name__ == "__main__":
    run_scenario(download_settings, "download settings")
