#!/usr/bin/env python3
"""appmgr-host creating a replication set from a workstation policy and associating another policy with it."""
import os
import xml.etree.ElementTree as ET

from host_test import check, connect, run_scenario


def answer(host, db, handler, request):
    run = host("xml", handler, "--db", db, stdin=request)
    check(run.returncode == 0, "%s answers: %s %s" % (handler, run.stdout, run.stderr))
    return ET.fromstring(run.stdout.strip().split("?>", 1)[-1])


def policy_of(db, set_id):
    with connect(db) as stored:
        return [row[0] for row in stored.execute(
            "SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = ? AND attrName = 'Workstation Backup Policy' "
            "AND modified = 0", (set_id,))]


def workstation_policies(host, tmp):
    db = os.path.join(tmp, "policies.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1);
            INSERT INTO APP_Client (id, name, net_hostname) VALUES (11, 'laptop', 'laptop.lan');""")

    created = answer(host, db, "onMsgCreateRepsetFromWBP",
                     '<EVGui_CreateRepsetFromWorkstationPolicyReq policyId="5" clientId="11" appTypeId="1090" '
                     'repSetName="laptops" />')
    set_id = int(created.get("repSetId", "0"))
    with connect(db) as stored:
        named = stored.execute("SELECT id FROM APP_BackupSetName WHERE name = 'laptops'").fetchall()
    check(created.tag == "EVGui_CreateRepsetFromWorkstationPolicyResp" and [(set_id,)] == named,
          "the created set's id is answered: %s %r" % (ET.tostring(created), named))
    check(policy_of(db, set_id) == ["5"], "the set is tied to its policy: %r" % policy_of(db, set_id))

    associated = answer(host, db, "onMsgCreateRepsetFromWBAPolicy",
                        '<EVGui_SyncWorkstationWithRepset policyId="6" repSetId="%d" clientId="11" appTypeId="1090" />'
                        % set_id)
    check(associated.tag == "EVGui_GenericResp" and associated.get("errorCode", "0") == "0",
          "the procedure's document is the answer: %s" % ET.tostring(associated))
    check(policy_of(db, set_id) == ["6"], "the set follows the associated policy: %r" % policy_of(db, set_id))


if __name__ == "__main__":
    run_scenario(workstation_policies, "workstation policies")
