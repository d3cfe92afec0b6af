#!/usr/bin/env python3
"""The older SQL Server agent of a client machine, scripted, for the demo and the host tests.

    sql_agent.py SETTINGS_FILE HOST_NAME [STATUS] [TYPE=STATUS ...]

listens on 127.0.0.1 (a free port), writes "[ClientMachines] HOST_NAME =
127.0.0.1:PORT" to SETTINGS_FILE and answers the sessions that come, one
request each: the server state (1, running), a database's step-restore
state (1, none), the machine's time zone (UTC+1), the setters' debug level
and VDI time-out, the account checks and the data source of an instance
setter, and the unconfigured databases of a server (Sales, Orders and
Stock), every one with status STATUS (default 0; any other status alone),
or with the status a TYPE=STATUS argument gives that request type (such as
0x0900E081=0x1E000032). It prints each request it answered and exits once
no session came for 3 s after the first (60 s before it).
"""
import os
import socket
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browse_agent import published_listener  # noqa: E402
from serve_client import HEADER, MAGIC, frame, read_exactly  # noqa: E402

SESSION_REPLY = 0x0900070B
ZONE = struct.pack(">iii", -60, 0, -60) + b"CET\0CEST\0"
DATABASES = [b"Sales", b"Orders", b"Stock"]
UNCONFIGURED = struct.pack(">I", len(DATABASES)) + b"".join(
    struct.pack(">I", len(name)) + name + struct.pack(">I", 0) for name in DATABASES)
# request type: (what it asks, the answer after a status of 0); every reply is its request's type + 1
ANSWERS = {
    0x0900E0C1: ("server state", struct.pack(">I", 1)),
    0x0900E061: ("step-restore state", struct.pack(">I", 1)),
    0x0900E063: ("time zone", ZONE),
    0x0900E041: ("debug level", b""),
    0x0900E043: ("VDI time-out", b""),
    0x0900E001: ("login check", b""),
    0x0900E0D1: ("Windows account check", b""),
    0x0900E085: ("data source", b""),
    0x0900E081: ("unconfigured databases", UNCONFIGURED),
}


def answer(sock, statuses):
    magic, _, _, message_type, _, _, _, length = struct.unpack(HEADER, read_exactly(sock, 32))
    if magic != MAGIC:
        return
    read_exactly(sock, length)
    what, body = ANSWERS.get(message_type, ("request 0x%08X" % message_type, b""))
    status = statuses.get(message_type, statuses[None])
    body = struct.pack(">I", status) + (body if status == 0 else b"")
    message = struct.pack(">II", message_type + 1, len(body)) + body
    sock.sendall(frame(1, SESSION_REPLY, 0, message_type + 1, message))
    print("sql agent: %s answered %d" % (what, status), flush=True)
    sock.recv(1)  # the server closes the session once it read the answer


def main(argv):
    settings, host = argv[1], argv[2]
    statuses = {None: 0}
    for arg in argv[3:]:
        kind, _, value = arg.rpartition("=")
        statuses[int(kind, 0) if kind else None] = int(value, 0)
    listener = published_listener(settings, host)
    while True:
        try:
            sock, _ = listener.accept()
        except socket.timeout:
            return 0
        listener.settimeout(3)
        with sock:
            sock.settimeout(10)
            try:
                answer(sock, statuses)
            except (ConnectionError, socket.timeout):
                pass


if __name__ == "__main__":
    sys.exit(main(sys.argv))
