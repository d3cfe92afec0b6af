#!/usr/bin/env python3
"""A scripted Db2 partition discovery tool of a client machine, for the demo.

    db2_discovery_tool.py SETTINGS_FILE HOST_NAME NODE:CLIENT...

listens on 127.0.0.1 (a free port), writes "[ClientMachines] HOST_NAME =
127.0.0.1:PORT" to SETTINGS_FILE, serves one session and exits; it gives up
after 60 s without one. The session: the start of the tool (answered
"started"), then the node list of the arguments (client -1: unknown).
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browse_agent import (  # noqa: E402
    ATTACH, ATTACH_REPLY, next_session, published_listener, reply, wait_closed, xdr_message)
from serve_client import HEADER, MAGIC, read_exactly  # noqa: E402

NODES = 0x3B000021


def main(argv):
    settings, host = argv[1], argv[2]
    nodes = [tuple(int(n) for n in pair.split(":")) for pair in argv[3:]]
    sock = next_session(published_listener(settings, host))
    if sock is None:
        return 1
    with sock:
        magic, _, _, message_type, _, _, _, length = struct.unpack(HEADER, read_exactly(sock, 32))
        payload = read_exactly(sock, length)
        if magic != MAGIC or message_type != ATTACH:
            return 1
        print("discovery tool: started with %s" % payload.split(b"arguments=\"", 1)[-1].split(b"\"")[0].decode())
        reply(sock, ATTACH_REPLY, xdr_message(ATTACH_REPLY, struct.pack(">I", 0)))
        body = struct.pack(">I", len(nodes)) + b"".join(struct.pack(">ii", n, c) for n, c in nodes)
        reply(sock, NODES, xdr_message(NODES, body))
        wait_closed(sock)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
