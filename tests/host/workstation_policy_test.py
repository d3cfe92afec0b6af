#!/usr/bin/env python3
"""appmgr-host creating a replication set from a workstation policy and associating another policy with it."""
import os
import xml.etree.ElementTree as ET

from host_test import check, run_scenario, seeded


def workstation_policies(host, tmp):
    db = os.path.join(tmp, "policies.db")
    rows = seeded(host, db, "INSERT INTO APP_Client (id, name, net_hostname) VALUES (11, 'laptop', 'laptop.lan');")

    def answer(handler, request):
        run = host("xml", handler, "--db", db, stdin=request)
        check(run.returncode == 0, "%s answers: %s %s" % (handler, run.stdout, run.stderr))
        return ET.fromstring(run.stdout.strip().split("?>", 1)[-1])

    def policy_of(set_id):
        return rows("SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = ? AND attrName = 'Workstation "
                    "Backup Policy' AND modified = 0", set_id)

    created = answer("onMsgCreateRepsetFromWBP", '<EVGui_CreateRepsetFromWorkstationPolicyReq policyId="5" '
                     'clientId="11" appTypeId="1090" repSetName="laptops" />')
    set_id = int(created.get("repSetId", "0"))
    named = rows("SELECT id FROM APP_BackupSetName WHERE name = 'laptops'")
    check(created.tag == "EVGui_CreateRepsetFromWorkstationPolicyResp" and named == [(set_id,)],
          "the created set's id is answered: %s %r" % (ET.tostring(created), named))
    check(policy_of(set_id) == [("5",)], "the set is tied to its policy: %r" % policy_of(set_id))

    associated = answer("onMsgCreateRepsetFromWBAPolicy", '<EVGui_SyncWorkstationWithRepset policyId="6" '
                        'repSetId="%d" clientId="11" appTypeId="1090" />' % set_id)
    check(associated.tag == "EVGui_GenericResp" and associated.get("errorCode") == "0",
          "the procedure's document is the answer: %s" % ET.tostring(associated))
    check(policy_of(set_id) == [("6",)], "the set follows the associated policy: %r" % policy_of(set_id))


if __name__ == "__main__":
    run_scenario(workstation_policies, "workstation policies")
