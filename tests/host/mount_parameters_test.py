#!/usr/bin/env python3
"""appmgr-host calling the two mount-parameter exports on a seeded virtual-server subclient."""
import os
import sys
import tempfile
import xml.etree.ElementTree as ET

from host_test import Host, check, connect

MEMBERS = ('<App_MemberServers><servers><entity clientId="6"/></servers><servers><entity clientId="8"/></servers>'
           '</App_MemberServers>')


def call(host, db, *args):
    """The export's result and its XML (None when it wrote none)."""
    run = host("call", "--db", db, *args)
    check(run.returncode == 0, "%s runs: %s %s" % (args[0], run.stdout, run.stderr))
    lines = run.stdout.strip().splitlines()
    result = int(lines[-1].split()[-1])
    text = "\n".join(lines[:-1]).strip()
    return result, (ET.fromstring(text.split("?>", 1)[-1]) if text else None)


def mounts(host, tmp):
    db = os.path.join(tmp, "mount.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO APP_Halvorn (id, aliasName, oqGUID) VALUES (2, 'Halvorn One', 'guid');
            INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId) VALUES
                (2, 'server', 'server.lan', 3), (5, 'alpha', 'alpha.lan', 50), (6, 'beta', 'beta.lan', 60),
                (8, 'gamma', 'gamma.lan', 80), (9, 'delta', 'delta.lan', 90);
            INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (2, 713, 1);
            INSERT INTO APP_jOVType (type, name, displayName) VALUES (106, 'Virtual Server', 'Virtual Server');
            INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (5, 106);
            INSERT INTO APP_InstanceName (id, name) VALUES (31, 'vcenter');
            INSERT INTO APP_BackupSetName (id, name, status) VALUES (41, 'defaultBackupSet', 8);
            INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES
                (100, 5, 106, 31, 41, 'default');
            INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES
                (100, 'ESXHostName', 1, 'esx1.lan', 0, 0);
            INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES
                (9, 'FBR Brankel', 7, '1', 0, 0);""")
        seed.execute("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, created, modified) "
                     "VALUES (31, 'Virtual Server Instance Type', 7, '1', 0, 0), "
                     "(31, 'Virtual Server Host', 1, 'vc.lan', 0, 0), (31, 'Virtual Server User', 1, 'vcuser', 0, 0), "
                     "(31, 'VS Member Servers', 1, ?, 0, 0)", (MEMBERS,))
    settings = os.path.join(tmp, "platform.ini")
    with open(settings, "w") as f:
        f.write("[VirtualServer]\nbEnableOQForVSALiveBrowse = 1\n")
    host.env["KZ_PLATFORM_INFO"] = settings

    result, info = call(host, db, "EvAppMgr_GetVSASnapMountXMLParams", "2", "100", "77", "1", "delta")
    check(result == 0 and info is not None, "the snapshot mount answers")
    expected = {"halvornId": "2", "subclientId": "100", "appTypeId": "106", "clientId": "5", "snapEngineId": "0",
                "mountId": "77", "isMountId": "1", "brankelPath": "/Brankel/", "fbrBrankelName": "delta",
                "credentials": "{vcname:vc.lan,esxname:esx1.lan,username:vcuser,password:}"}
    for field, value in expected.items():
        check(info.get(field) == value, "field %s is %r: %r" % (field, value, info.get(field)))
    check(info.get("otherMountId") is None, "field 7 stays unset")
    proxies = [(p.get("hostName").split("*")[0], p.get("osId"), p.get("isFbrBrankel"))
               for p in info.iter("liveBrowseProxies")]
    check([(host_, os_) for host_, os_, _ in proxies] ==
          [("beta.lan", "60"), ("gamma.lan", "80"), ("delta.lan", "90"), ("server.lan", "3")],
          "the member servers, the FBR Brankel and the central server: %r" % proxies)
    check([fbr for _, _, fbr in proxies] == ["0", "0", "1", None], "only the FBR Brankel is flagged: %r" % proxies)

    # A user name that would break the credential text is refused, and the log names the field only.
    with connect(db) as change:
        change.execute("UPDATE APP_InstanceProp SET attrVal = 'vc,user' WHERE attrName = 'Virtual Server User'")
    result, info = call(host, db, "EvAppMgr_GetVSASnapMountXMLParams", "2", "100", "77", "0", "")
    check(result != 0 and info is None, "a user name with a comma is refused: %r" % result)
    with open(host.env["KZ_LOG_PATH"]) as log:
        refusals = [line for line in log if "of the mount credentials" in line]
    check(len(refusals) == 1 and "username" in refusals[0] and "vc,user" not in refusals[0],
          "the refusal names the field, not the value: %r" % refusals)

    result, info = call(host, db, "EvAppMgr_GetBlockLevelMountXMLParams", "2", "100", "77", "0", "106",
                        "30", "31", "-43", "0")
    check(result == 0 and info is not None, "the block-level mount answers")
    expected = {"halvornId": "2", "subclientId": "100", "appTypeId": "106", "clientId": "5", "otherMountId": "77",
                "isMountId": "0", "brankelPath": "/Brankel/", "value30": "30", "value31": "31", "backupSetId": "41",
                "value43": "-43"}
    for field, value in expected.items():
        check(info.get(field) == value, "block-level field %s is %r: %r" % (field, value, info.get(field)))
    check(info.get("mountId") is None, "field 6 stays unset")


def main():
    with tempfile.TemporaryDirectory(prefix="mountxml-host-") as tmp:
        mounts(Host(sys.argv[1], tmp), tmp)
    print("ok")


if __name__ == "__main__":
    main()
