#!/usr/bin/env python3
"""A scripted database agent (Oracle, Db2, MySQL discovery) of a client machine, for the demo.

    status_agent.py SETTINGS_FILE HOST_NAME CODE

listens on 127.0.0.1 (a free port), writes "[ClientMachines] HOST_NAME =
127.0.0.1:PORT" to SETTINGS_FILE, then answers the status commands of one
connection with the return code CODE and exits; it gives up after 60 s
without one. The frames are those of scripts/serve_client.py.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browse_agent import next_session, published_listener  # noqa: E402
from serve_client import HEADER, MAGIC, frame, read_exactly  # noqa: E402

SESSION_REPLY = 0x0900070B
REMOTE_EXECUTE, REMOTE_EXECUTE_REPLY = 0x09000025, 0x09000026


def serve(sock, code):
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
            at = max(payload.find(b"DBSTATUS"), payload.find(b"INSTSTATUS"), payload.find(b"-autodiscover"))
            command = payload[at:payload.find(b'"', at)].decode(errors="replace") if at >= 0 else "?"
            print("status agent: %s answered %d" % (command, code))
            body = struct.pack(">i", code)
            message = struct.pack(">II", REMOTE_EXECUTE_REPLY, len(body)) + body
            sock.sendall(frame(1, SESSION_REPLY, 0, REMOTE_EXECUTE_REPLY, message))


def main(argv):
    settings, host, code = argv[1], argv[2], int(argv[3])
    sock = next_session(published_listener(settings, host))
    if sock is None:
        return 1
    with sock:
        serve(sock, code)
    sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
