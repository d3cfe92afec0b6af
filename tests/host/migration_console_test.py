#!/usr/bin/env python3
"""appmgr-host answering the migration console: the export folder set and read (the password in its stored form),
the source databases, the merge media mapping, and the configuration tree saved into a file of the export folder and
loaded back, paths outside it refused."""
import os
import sqlite3
import stat
import sys
import tempfile
import xml.etree.ElementTree as ET

from host_test import Host, check, connect


def answer(host, db, handler, request, returncode=0):
    run = host("xml", handler, "--db", db, stdin=request)
    check(run.returncode == returncode, "%s answers with %d: %s %s" % (handler, returncode, run.stdout, run.stderr))
    return run.stdout.strip()


def element(text):
    return ET.fromstring(text.split("?>", 1)[-1])


def console(host, tmp, exports):
    db = os.path.join(tmp, "migration.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1);
            INSERT OR REPLACE INTO APP_Halvorn (id, number, aliasName) VALUES (2, 4242, 'Central');
            INSERT OR REPLACE INTO APP_Client (id, name, net_hostname) VALUES (2, 'central', 'central.lan');""")

    # The export folder with its credentials: a set answers what was stored before, a read the stored form.
    folders = ('<TMMsg_HJMDefaultImportExportPathReq requestType="%d"><location folder="/exports">'
               '<credentials userName="backup" password="Share-Secret" password_enc="1" /></location>'
               '</TMMsg_HJMDefaultImportExportPathReq>')
    first = element(answer(host, db, "onMsgDefaultImportExportPath", folders % 1))
    check(first.get("requestType") == "1" and first.find("location").get("folder") == "",
          "the first set answers the empty values: %s" % ET.tostring(first))
    read_text = answer(host, db, "onMsgDefaultImportExportPath", folders % 2)
    read = element(read_text).find("location")
    check(read.get("folder") == "/exports" and read.find("credentials").get("userName") == "backup",
          "a read answers the stored folder and user: %s" % read_text)
    check("Share-Secret" not in read_text and read.find("credentials").get("password"),
          "... and the password in its stored form only: %s" % read_text)
    unknown = element(answer(host, db, "onMsgDefaultImportExportPath", folders % 5))
    check(unknown.get("requestType") in (None, "0") and unknown.find("location") is None,
          "type 5 answers type 0 alone: %s" % ET.tostring(unknown))

    # The source databases of the folder the global parameter names; a linked server cannot be made here.
    halvorns = os.path.join(tmp, "halvorns")
    os.makedirs(halvorns)
    with sqlite3.connect(os.path.join(halvorns, "branch.db")) as branch:
        branch.executescript("""
            CREATE TABLE APP_Halvorn (id INTEGER, number INTEGER, aliasName TEXT);
            CREATE TABLE APP_Client (id INTEGER, releaseId INTEGER);
            CREATE TABLE MMHost (ClientId INTEGER);
            INSERT OR REPLACE INTO APP_Halvorn VALUES (2, 77, 'Branch'); INSERT INTO APP_Client VALUES (2, 16);""")
    with connect(db) as seed:
        seed.execute("INSERT INTO QZGlobalParam (name, value) VALUES ('Halvorn Database Folder', ?)", (halvorns,))
    listing = '<TMMsg_GetOstrandDBListReq useLinkedServer="%d"><linkedServer sqlServer="sql.lan"><credentials ' \
              'userName="sa" password="Linked-Secret" password_enc="1" /></linkedServer></TMMsg_GetOstrandDBListReq>'
    local = element(answer(host, db, "onMsgGetOstrandDBList", listing % 0))
    rows = [(d.get("halvornNumber"), d.get("halvornName"), d.get("databaseName")) for d in local.iter("databases")]
    check(rows == [("77", "Branch", "branch")], "the local database server's databases: %r" % rows)
    linked = element(answer(host, db, "onMsgGetOstrandDBList", listing % 1))
    check(not linked.findall("databases"), "no linked server here: an empty list: %s" % ET.tostring(linked))
    with open(os.path.join(tmp, "log")) as log:
        check("Linked-Secret" not in log.read(), "the linked server's password is in no log line")

    # The merge media mapping, stored and listed.
    check(answer(host, db, "onMsgSetHJMMergeMedia",
                 '<HJMMergeMedia><MediaType source="LTO4" target="LTO6" /></HJMMergeMedia>') == "",
          "the mapping is stored")
    media = answer(host, db, "onMsgGetHJMMergeMediaList", "")
    check(media.endswith('<HJMMergeMediaList><MediaType source="LTO4" target="LTO6"/></HJMMergeMediaList>'),
          "the mapping lists: %s" % media)

    # The configuration tree into a file of the export folder and back; a missing folder answers 1.
    answer(host, db, "onMsgDefaultImportExportPath", folders.replace("/exports", exports) % 1)
    tree_file = os.path.join(exports, "central.xml")
    saving = ('<App_SaveHalvornConfigurationToFileReq treeRequest="export"><file path="%s" />'
              '</App_SaveHalvornConfigurationToFileReq>')
    missing = element(answer(host, db, "onMsgSaveConfigurationFile", saving % os.path.join(exports, "no", "x.xml"), 1))
    check(missing.get("errorCode") == "1", "a missing folder answers 1: %s" % ET.tostring(missing))
    saved = element(answer(host, db, "onMsgSaveConfigurationFile", saving % tree_file))
    check(saved.get("errorCode") == "0", "the tree is saved: %s" % ET.tostring(saved))
    check(stat.S_IMODE(os.stat(tree_file).st_mode) == 0o600, "the saved file has mode 0600")
    with open(tree_file) as f:
        tree = f.read()
    check(tree.startswith('<HJMHalvornTree number="4242" name="Central" text="export">'), "the tree: %s" % tree)
    loading = '<App_LoadHalvornConfigurationFileReq><file path="%s" /></App_LoadHalvornConfigurationFileReq>'
    loaded = element(answer(host, db, "onMsgLoadConfigurationFile", loading % tree_file))
    check(loaded.get("resultCode") == "0" and loaded.get("content") == tree, "the file loads back")
    gone = element(answer(host, db, "onMsgLoadConfigurationFile", loading % os.path.join(exports, "gone.xml"), 1))
    check(gone.get("resultCode") == "1" and gone.get("content") is None, "a missing file answers 1, a failure")

    # Outside the export and import folders nothing is read or written: the password key through "..", the database.
    key = os.path.join(exports, "..", os.path.basename(tmp), "keys", "password.key")
    check(os.path.exists(key), "the password key is there to be asked for")
    stolen = element(answer(host, db, "onMsgLoadConfigurationFile", loading % key, 1))
    check(stolen.get("resultCode") == "1" and stolen.get("content") is None,
          "the key is not read: %s" % ET.tostring(stolen))
    overwritten = element(answer(host, db, "onMsgSaveConfigurationFile", saving % db, 1))
    check(overwritten.get("errorCode") == "1", "the database is not written: %s" % ET.tostring(overwritten))
    with open(os.path.join(tmp, "log")) as log:
        text = log.read()
    check("Invalid config file path [%s], error Code [1]" % key in text, "the refused load logs its line")
    check("Failed to create configuration file [%s]" % db in text, "the refused save logs its line")
    again = element(answer(host, db, "onMsgLoadConfigurationFile", loading % tree_file))
    check(again.get("content") == tree, "the database still answers")


def main():
    # The export folder lies apart from the database's folder, which is never inside.
    with tempfile.TemporaryDirectory() as tmp, tempfile.TemporaryDirectory() as exports:
        os.environ["KZ_KEY_DIR"] = os.path.join(tmp, "keys")
        console(Host(sys.argv[1], tmp), tmp, exports)
    print("migration console: passed")


if __name__ == "__main__":
    main()
