#!/usr/bin/env python3
"""appmgr-host retiring update agents, listing install packages and the firewall proxy, and serving the console's
own updates: the patch check, the streamed download and self-patching from a seeded cache folder."""
import os
import subprocess
import sys
import tempfile

from host_test import Host, check, connect


def console_updates(host, tmp, cache):
    db = os.path.join(tmp, "updates.db")
    check(host("init", "--db", db).returncode == 0, "init")
    patches = os.path.join(cache, "patches")
    files = {"ConsoleUpdates/9/console.jar": b"j" * 102401,
             "ConsoleUpdates/9/CU3/BinaryPayload/a.jar": b"a",
             "ConsolePackage/11_2040/9/a.dll": b"A",
             "ConsolePackage/11_2040/9/new.dll": b"N",
             "KzPackages/11.0/Windows/setup.exe": b"s"}
    for name, data in files.items():
        os.makedirs(os.path.dirname(os.path.join(patches, name)), exist_ok=True)
        with open(os.path.join(patches, name), "wb") as f:
            f.write(data)
    with open(os.path.join(patches, "ConsolePackage/11_2040/9/BinaryInfo.xml"), "w") as f:
        f.write('<UpdatePatches_BinaryInfo><files checksum="c1" fileName="a.dll" />'
                '<files checksum="c3" fileName="new.dll" /></UpdatePatches_BinaryInfo>')
    locks = os.path.join(tmp, "locks")
    os.mkdir(locks)
    settings = os.path.join(tmp, "platform.ini")
    with open(settings, "w") as f:
        f.write("[UpdateFlags]\nsCacheLockDirectory = %s\n[]\nsProductVersion = 11.0.0\n[UpdateBinTran]\n"
                "SP_Transaction = 11_2040\n[~/UpdateBinTran]\nUP_Transaction = 3_5\n" % locks)
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1);
            INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (2, 'server', 'server.lan', 30),
                (5, 'alpha', 'alpha.lan', 30), (7, 'gamma', 'gamma.lan', 30);
            INSERT INTO simAllOmbrelRel (id, release) VALUES (30, '11');
            INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (2, 1, 1);
            INSERT INTO PatchUpdateAgentInfo (id, clientId, cachePath, isDeleted) VALUES (1, 5, '/c', 0);
            INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified)
                VALUES (7, 'UPDATE CACHE AGENT ID', 7, '1', 1, 0);
            INSERT INTO simInstallPackages (id, name, platform) VALUES (5, 'base', 0), (1001, 'unix', 1);
            INSERT INTO PatchConsoleUpdates (id, name, release, osType) VALUES ('p1', 'one', 30, 9), ('p2', NULL, 30, 9);
            INSERT INTO QZGlobalParam (name, value) VALUES ('bEnableGUISelfPatching', 'true'),
                ('installviaProxyhostname', 'proxy.lan'), ('installviaProxyportnumber', '8403');""")
        seed.execute("INSERT INTO QZGlobalParam (name, value) VALUES ('RarazizePatchDirectory', ?)", (patches,))
    env = dict(host.env, KZ_PLATFORM_INFO=settings)

    def xml(method, request):
        return subprocess.run([host.binary, "xml", method, "--db", db], input=request, env=env, capture_output=True,
                              text=True, timeout=60)

    done = xml("onMsgConfirmUADeleteReq", '<EVGui_DeleteSoftwareCacheConfirmReq><client clientName="alpha" />'
                                          '</EVGui_DeleteSoftwareCacheConfirmReq>')
    check(done.returncode == 0 and "<EVGui_GenericResp" in done.stdout and os.listdir(locks) == [],
          "an idle cache may be deleted and no lock stays: %s %s" % (done.stdout, done.stderr))
    done = xml("onMsgSetDeletedUA", '<EVGui_SetDeletedUAsReq><agents id="5" name="alpha" /></EVGui_SetDeletedUAsReq>')
    with connect(db) as read:
        deleted = read.execute("SELECT isDeleted FROM PatchUpdateAgentInfo WHERE clientId = 5").fetchone()[0]
        served = read.execute("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 7 AND modified = 0").fetchone()
    check(done.returncode == 0 and deleted == 1 and served == ("0",),
          "an agent retired and its client cleared: %s %r" % (done.stdout, served))

    for request, expected in (('<TMMsg_InstallPackageListReq platform="0" />', 'present="1"'),
                              ('<TMMsg_InstallPackageListReq platform="1" />', 'present="0"'),
                              ('<TMMsg_InstallPackageListReq platform="0" subFolders="1" />', 'Packages/Windows'),
                              ('<TMMsg_InstallPackageListReq platform="0" addPackages="1" />', 'present="1"')):
        done = xml("onMsgGetPackageInfoReq", request)
        check(done.returncode == 0 and expected in done.stdout, "packages %s: %s %s" % (request, done.stdout,
                                                                                      done.stderr))
    done = xml("onMsgGetFireWallConfigReq", "")
    check(done.returncode == 0 and 'proxyHostName="proxy.lan"' in done.stdout and 'proxyPort="8403"' in done.stdout,
          "the firewall proxy: %s" % done.stdout)

    done = xml("onCheckGUIUpdates", '<EVGui_CheckForGuiPatches osName="Linux"><installedPatches>p2'
                                    '</installedPatches></EVGui_CheckForGuiPatches>')
    check(done.returncode == 0 and 'id="p1"' in done.stdout and 'id="p2"' not in done.stdout,
          "the patches not yet installed: %s %s" % (done.stdout, done.stderr))
    done = xml("downloadGuiPatches", '<EVGui_GUIPatchDownloadReq osName="Linux" />')
    lines = done.stdout.splitlines()
    pieces = [line for line in lines if line.startswith("message <") and "EVGui_PatchFile" in line]
    check(done.returncode == 0 and lines[0].startswith("message ") and "GUIUpdateInstaller" in lines[0] and
          len(pieces) == 3 and "end" in lines, "the download streams its pieces: %s %s" % (lines[:1], done.stderr))

    done = xml("onGUIPatchingRequest", '<EVGui_GUIPatchingReq><versionInfo version="11.0.2" transaction="1990" '
                                       'osType="9" /><files><files checksum="old" fileName="a.dll" /></files>'
                                       '</EVGui_GUIPatchingReq>')
    check(done.returncode == 0 and "<fetchList>a.dll</fetchList>" in done.stdout and
          "<fetchList>new.dll</fetchList>" in done.stdout and "LooseUpdates/CU3/BinaryPayload/a.jar" in done.stdout,
          "self-patching compares with the cache: %s %s" % (done.stdout, done.stderr))
    done = xml("onDowloadGUIPatchesRequest", '<EVGui_GPDownloadReq><files>new.dll</files><versionInfo osType="9" />'
                                             '</EVGui_GPDownloadReq>')
    check(done.returncode == 0 and sum("EVGui_PatchFile" in line for line in done.stdout.splitlines()) == 1,
          "the requested file streams: %s %s" % (done.stdout, done.stderr))


def main():
    # The patch directory lies apart from the database's folder, which no download reads.
    with tempfile.TemporaryDirectory() as tmp, tempfile.TemporaryDirectory() as cache:
        console_updates(Host(sys.argv[1], tmp), tmp, cache)
    print("console updates: passed")


if __name__ == "__main__":
    main()
