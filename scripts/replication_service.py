#!/usr/bin/env python3
"""A scripted replication service of a head client (pair operations), for the demo.

    replication_service.py SETTINGS_FILE HOST_NAME [SESSIONS]

listens on 127.0.0.1 (a free port), writes "[ClientMachines] HOST_NAME =
127.0.0.1:PORT" to SETTINGS_FILE, then answers the pair operations of
SESSIONS connections (default 1) with status 0 and exits; it gives up after
60 s without one. The frames are those of scripts/serve_client.py.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browse_agent import frames, serve_sessions  # noqa: E402
from serve_client import frame  # noqa: E402

SESSION_REPLY = 0x0900070B
PAIR_OPERATION = 0x0900E001  # pair id and operation, big-endian; the answer is its type + 1
OPERATIONS = {1: "resync", 2: "full resync", 3: "pause", 4: "resume", 5: "stop", 6: "start"}


def serve(sock):
    for message_type, payload in frames(sock):
        if message_type != PAIR_OPERATION or len(payload) < 8:
            continue
        pair, operation = struct.unpack(">II", payload[:8])
        print("replication service: pair %d %s" % (pair, OPERATIONS.get(operation, str(operation))))
        body = struct.pack(">i", 0) + b"\0"
        message = struct.pack(">II", message_type + 1, len(body)) + body
        sock.sendall(frame(1, SESSION_REPLY, 0, message_type + 1, message))


if __name__ == "__main__":
    sys.exit(serve_sessions(sys.argv, serve))
