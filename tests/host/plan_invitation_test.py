#!/usr/bin/env python3
"""appmgr-host inviting a plan's users: a user and a local group's member mailed through a scripted SMTP server,
the procedure's answer in text and in binary form with its "exitval", and a caller without user management refused
before anyone is invited; an e-mail invitation of two addresses."""
import os
import socket
import threading

from host_test import check, run_scenario, seeded

SEED = """
    UPDATE UMUsers SET email = 'admin@example.com' WHERE id = 1;
    INSERT INTO UMUsers (id, name, login, email, enabled) VALUES (10, 'Alice', 'alice', 'alice@example.com', 1),
        (12, 'Carol', 'carol', 'carol@example.com', 1);
    INSERT INTO UMGroups (id, name) VALUES (5, 'operators');
    INSERT INTO UMUserGroupMembers (userId, groupId) VALUES (12, 5);
    INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'server', 'cs.example.com');
    INSERT INTO QZGlobalParam (name, value) VALUES ('WebConsoleURL', 'https://cs.example.com/webconsole/x');
"""
PLAN = ('<Api_UpdatePlanUsers><users inviteFlag="1"><user id="10" /></users>'
        '<users inviteFlag="1"><userGroup userGroupName="operators" /></users></Api_UpdatePlanUsers>')
INVITED = "SELECT email FROM InvitedUsers ORDER BY email"


class SmtpServer:
    """Takes every mail and keeps its recipients."""

    def __init__(self):
        self.listener = socket.socket()
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(8)
        self.port = self.listener.getsockname()[1]
        self.recipients = []
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            connection, _ = self.listener.accept()
            with connection, connection.makefile("rwb") as stream:
                def say(text):
                    stream.write(text.encode() + b"\r\n")
                    stream.flush()
                say("220 peer ESMTP")
                in_data = False
                for raw in stream:
                    line = raw.decode().rstrip("\r\n")
                    if in_data:
                        if line == ".":
                            in_data = False
                            say("250 queued")
                        continue
                    if line.startswith("RCPT TO:"):
                        self.recipients.append(line[8:])
                    if line.startswith("DATA"):
                        in_data = True
                        say("354 go on")
                    elif line.startswith("QUIT"):
                        say("221 bye")
                        break
                    else:
                        say("250 ok")


def plan_invitation(host, tmp):
    db = os.path.join(tmp, "plan.db")
    server = SmtpServer()
    rows = seeded(host, db, SEED + """
        INSERT INTO APP_HalvornSetting (halvornId, name, value, modified) VALUES (2, 'SMTPServer', '127.0.0.1', 0),
            (2, 'SMTPPort', '%d', 0);""" % server.port)

    run = host("call", "InviteUserAndUserGroup", PLAN, "3", "", "--db", db)
    check(run.returncode == 0 and run.stdout.startswith("<Api_UpdatePlanUsers>"), "the text answer: " + run.stdout)
    check('<user id="10" />' in run.stdout and 'userGroupId="5"' in run.stdout, "the entries kept: " + run.stdout)
    check(sorted(server.recipients) == ["<alice@example.com>", "<carol@example.com>"],
          "the mails: %r" % server.recipients)
    check(rows(INVITED) == [("alice@example.com",), ("carol@example.com",)], "the invited addresses")

    run = host("call", "InviteUserAndUserGroup", "", "3", PLAN, "--db", db)
    check(run.returncode == 0 and 'name="exitval" value="0"' in run.stdout, "the binary answer: " + run.stdout)

    refused = host("call", "InviteUserAndUserGroup", PLAN, "3", "", "--db", db, "--user", "10")
    check('errorCode="720901"' in refused.stdout and 'value="720901"' in refused.stdout,
          "the refusal: " + refused.stdout)
    check(len(server.recipients) == 4, "nothing mailed for the refused caller: %r" % server.recipients)

    invitation = ("<App_InviteUsers><emails>alice@example.com</emails><emails>new@example.com</emails>"
                  "</App_InviteUsers>")
    run = host("call", "handle_InviteUserRequest", invitation, "3", "--db", db)
    check(run.returncode == 0 and 'errorCode="0" errorMessage="Success"' in run.stdout, "the e-mail invitation: "
          + run.stdout)
    check(sorted(server.recipients[4:]) == ["<alice@example.com>", "<new@example.com>"],
          "the invitation's mails: %r" % server.recipients)
    check(rows(INVITED)[-1] == ("new@example.com",), "the new address is recorded")


if __name__ == "__main__":
    run_scenario(plan_invitation, "plan invitation")
