#!/usr/bin/env python3
"""appmgr-host answering the firewall lists and network throttling on a seeded Halvorn, and a group read."""
import os
import sys
import tempfile
import xml.etree.ElementTree as ET

from host_test import Host, check, connect


def answer(host, db, handler, request, *options):
    run = host("xml", handler, "--db", db, *options, stdin=request)
    check(run.returncode == 0, "%s answers: %s %s" % (handler, run.stdout, run.stderr))
    return ET.fromstring(run.stdout.strip().split("?>", 1)[-1])


def lists(host, tmp):
    db = os.path.join(tmp, "firewall.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1);
            INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (1, 1, 0);
            INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'halvorn', 'halvorn.lan'),
                (3, 'web01', 'web01.lan'), (4, 'web02', 'web02.lan'), (5, 'db01', 'db01.lan');
            INSERT INTO APP_Platform (clientId, platformType) VALUES (2, 1), (4, 2);
            INSERT INTO APP_ClientGroup (id, name) VALUES (20, 'Web servers'), (21, 'Branch'), (22, 'Others');
            INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (20, 3), (20, 4);
            INSERT INTO APP_FWPortRange (clientGroupId, startPort, endPort) VALUES (20, 8400, 8410);
            INSERT INTO App_FWTrivialConfig (clientGroupId, isTrivialConfig, networkWithOQ) VALUES (21, 1, 2);
            INSERT INTO APP_Firewall (clientGroupId, forClientId, flag) VALUES (22, 5, 4);
            INSERT INTO App_FirewallOptions (clientId, isDMZ, extendedProperties) VALUES (2, 0, ''), (5, 1, '');
            INSERT INTO App_FirewallOptions (clientGroupId, isDMZ, extendedProperties) VALUES (20, 1, '');
            INSERT INTO simInstalledPackages (ClientId, simPackageID) VALUES (3, 726), (5, 1135);
            INSERT INTO APP_FirewallTopology (topologyId, topologyName, topologyType, flag) VALUES (7, 'central', 0, 1);
            INSERT INTO APP_FirewallTopologyAssoc (topologyId, groupId, fwGroupType) VALUES (7, -1, 1), (7, 20, 2);""")

    groups = answer(host, db, "onMsgGetFireWalledClientGroupList", "<Request />")
    names = [g.get("clientGroupName") for g in groups.iter("clientGroups")]
    check(names == ["Web servers", "Branch"], "the firewalled groups, not the one of flag-4 rows: %r" % names)

    quendal = answer(host, db, "onMsgGetFireWalledClientGroupListForFirewalledOQ", "<Request />")
    check(quendal.get("quendalFirewalled") == "1" and len(list(quendal.iter("clientGroups"))) == 2,
          "the central server is firewalled, with the same groups: %s" % ET.tostring(quendal))

    proxies = answer(host, db, "onMsgGetFWProxyClients", "<Request />")
    ids = [e.get("clientId") for e in proxies.iter("proxyClients")]
    check(ids == ["3", "4", "5"], "the DMZ proxies and the members of DMZ groups: %r" % ids)

    tppm = answer(host, db, "onMsgGetFWProxyClientsForTppm", "<App_GetFirewallProxyClientsForTppmReq />")
    ids = [e.get("clientId") for e in tppm.iter("proxyClients")]
    check(ids == ["5", "3", "4"], "both kinds, each client once: %r" % ids)

    summary = answer(host, db, "onMsgGetFirewallConfigSummary",
                     '<EVGui_GetFirewallConfigSummaryReq><client clientId="3" /></EVGui_GetFirewallConfigSummaryReq>')
    check(summary.get("summary") == "[group 20]\nports 8400-8410\noptions dmz=1 tunnelPort=0 keepAlive=0 "
          "tunnelInit=0 forceSSL=0 lockDown=0 bindOpenPortsOnly=0\n",
          "web01's configuration comes from its group: %r" % summary.get("summary"))

    mnemonic = answer(host, db, "onMsgGetClientsForMnemonic", '<Api_GetClientsForMnemonicReq topologyId="7" />')
    check([e.text for e in mnemonic.iter("clientIds")] == ["2"], "the central server's special group: %s"
          % ET.tostring(mnemonic))

    props = answer(host, db, "onMsgGetTopologyRelevantPropsForAllClientGroups", "<Request />")
    check([e.get("clientGroupId") for e in props.iter("clientGroups")] == ["20", "21", "22"],
          "every group's topology properties: %s" % ET.tostring(props))
    outside = answer(host, db, "onMsgGetNonTopologyFWConfiguredCGList", "<Request />")
    check(outside.find("response") is not None, "the groups outside topologies answer their generic response")

    # Throttling of a client and of a group, set and read back.
    for owner in ('<client clientId="5" />', '<client clientId="0" /><clientGroup clientGroupId="21" />'):
        set_run = answer(host, db, "onMsgSetNetworkThrottle",
                         '<EVGui_SetNetworkThrottleReq enabled="0">%s<clients clientId="3" />'
                         '<clientGroups clientGroupId="20" /></EVGui_SetNetworkThrottleReq>' % owner)
        check(set_run.tag == "KZGui_GenericResp", "the set answers a generic response: %s" % ET.tostring(set_run))
        got = answer(host, db, "onMsgGetNetworkThrottle",
                     "<EVGui_GetNetworkThrottleReq>%s</EVGui_GetNetworkThrottleReq>" % owner)
        check(got.get("enabled") == "0" and [c.get("clientName") for c in got.iter("clients")] == ["web01"]
              and [g.get("clientGroupName") for g in got.iter("clientGroups")] == ["Web servers"],
              "throttling reads back for %s: %s" % (owner, ET.tostring(got)))

    group = answer(host, db, "manageClientGroup",
                   '<App_PerformClientGroupReq operationType="0"><clientGroupInfo><clientGroup clientGroupId="21" />'
                   '</clientGroupInfo></App_PerformClientGroupReq>', "--session", "1")
    throttle = group.find("clientGroupInfo/networkThrottle")
    check(throttle is not None and throttle.get("enabled") == "0", "the group read carries its throttling: %s"
          % ET.tostring(group))


def main():
    with tempfile.TemporaryDirectory() as tmp:
        lists(Host(sys.argv[1], tmp), tmp)
    print("firewall lists: passed")


if __name__ == "__main__":
    main()
