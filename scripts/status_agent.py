#!/usr/bin/env python3
"""A scripted database agent (Oracle, Db2, MySQL discovery) of a client machine, for the demo.

    status_agent.py SETTINGS_FILE HOST_NAME CODE [DATABASE SQL]

listens on 127.0.0.1 (a free port), writes "[ClientMachines] HOST_NAME =
127.0.0.1:PORT" to SETTINGS_FILE, then answers the status commands of one
connection with the return code CODE and exits; it gives up after 60 s
without one. With DATABASE and SQL it first runs SQL on the server database
DATABASE for each command, as a browse program stores what it found. The
frames are those of scripts/serve_client.py.
"""
import os
import socket
import sqlite3
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serve_client import HEADER, MAGIC, frame, read_exactly  # noqa: E402

SESSION_REPLY = 0x0900070B
REMOTE_EXECUTE, REMOTE_EXECUTE_REPLY = 0x09000025, 0x09000026


def refill(refills):
    if refills:
        with sqlite3.connect(refills[0], timeout=30) as db:
            db.executescript(refills[1])


def serve(sock, code, refills):
    while True:
        try:
            header = read_exactly(sock, 32)
        except ConnectionError:
            return
        magic, _, _, message_type, _, _, _, length = struct.unpack(HEADER, header)
        if magic != MAGIC:
            return
        payload = read_exactly(sock, length)
        if message_type == REMOTE_EXECUTE:
            at = max(payload.find(b"DBSTATUS"), payload.find(b"INSTSTATUS"), payload.find(b"-autodiscover"),
                     payload.find(b"BROWSE"))
            command = payload[at:payload.find(b'"', at)].decode(errors="replace") if at >= 0 else "?"
            refill(refills)
            print("status agent: %s answered %d" % (command, code))
            body = struct.pack(">i", code)
            message = struct.pack(">II", REMOTE_EXECUTE_REPLY, len(body)) + body
            sock.sendall(frame(1, SESSION_REPLY, 0, REMOTE_EXECUTE_REPLY, message))


def main(argv):
    settings, host, code = argv[1], argv[2], int(argv[3])
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(4)
    listener.settimeout(60)
    with open(settings, "a") as f:
        f.write("[ClientMachines]\n%s = 127.0.0.1:%d\n" % (host, listener.getsockname()[1]))
    try:
        sock, _ = listener.accept()
    except socket.timeout:
        return 1
    sock.settimeout(60)
    with sock:
        serve(sock, code, argv[4:6])
    sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
