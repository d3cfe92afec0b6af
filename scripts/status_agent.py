#!/usr/bin/env python3
"""A scripted database agent (Oracle, Db2, MySQL discovery, SQL Server accounts) of a client machine, for the demo.

    status_agent.py SETTINGS_FILE HOST_NAME CODE [DATABASE SQL]

listens on 127.0.0.1 (a free port), writes "[ClientMachines] HOST_NAME =
127.0.0.1:PORT" to SETTINGS_FILE, then answers the status commands of one
connection, and its SQL Server account checks, with the return code CODE and exits; it gives up after 60 s
without one. With DATABASE and SQL it first runs SQL on the server database
DATABASE for each command, as a browse program stores what it found. The
frames are those of scripts/serve_client.py.
"""
import os
import sqlite3
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browse_agent import frames, next_session, published_listener  # noqa: E402
from serve_client import frame  # noqa: E402

SESSION_REPLY = 0x0900070B
REMOTE_EXECUTE = 0x09000025  # every reply is its request's type + 1
# The account checks of the database engine and of Analysis Services.
VERIFY_USER = {0x0900E001: "database engine account", 0x0900E003: "Analysis Services account"}


def refill(refills):
    if refills:
        with sqlite3.connect(refills[0], timeout=30) as db:
            db.executescript(refills[1])


def serve(sock, code, refills):
    for message_type, payload in frames(sock):
        if message_type == REMOTE_EXECUTE:
            at = max(payload.find(b"DBSTATUS"), payload.find(b"INSTSTATUS"), payload.find(b"-autodiscover"),
                     payload.find(b"BROWSE"))
            command = payload[at:payload.find(b'"', at)].decode(errors="replace") if at >= 0 else "?"
            refill(refills)
        elif message_type in VERIFY_USER:
            command = "%s of %s" % (VERIFY_USER[message_type], payload.split(b"\0")[0].decode(errors="replace"))
        else:
            continue
        print("status agent: %s answered %d" % (command, code))
        body = struct.pack(">i", code)
        message = struct.pack(">II", message_type + 1, len(body)) + body
        sock.sendall(frame(1, SESSION_REPLY, 0, message_type + 1, message))


def main(argv):
    settings, host, code = argv[1], argv[2], int(argv[3])
    sock = next_session(published_listener(settings, host))
    if sock is None:
        return 1
    with sock:
        serve(sock, code, argv[4:6])
    sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
