#!/usr/bin/env python3
"""A scripted Salesforce access node of a client machine, for the demo.

    salesforce_access_node.py SETTINGS_FILE HOST_NAME

listens on 127.0.0.1 (a free port), writes "[ClientMachines] HOST_NAME =
127.0.0.1:PORT" to SETTINGS_FILE, serves one session and exits; it gives up
after 60 s without one. The session: one connection check (16214), whose
secrets' encryption types it prints (never their values), answered by a
generic response (16215) that the connection succeeded.
"""
import os
import re
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browse_agent import next_session, published_listener, reply, wait_closed, xdr_message  # noqa: E402
from serve_client import HEADER, MAGIC, read_exactly  # noqa: E402

CHECK, CHECK_REPLY = 16214, 16215
ANSWER = b'<App_GenericResp errorCode="0" errorMessage="Connection to Salesforce succeeded" />\0'


def main(argv):
    settings, host = argv[1], argv[2]
    sock = next_session(published_listener(settings, host))
    if sock is None:
        return 1
    with sock:
        magic, _, _, message_type, _, _, _, length = struct.unpack(HEADER, read_exactly(sock, 32))
        payload = read_exactly(sock, length).decode()
        if magic != MAGIC or message_type != CHECK:
            return 1
        kinds = ", ".join("%s type %s" % pair for pair in re.findall(r'(\w+)_enc="(\d+)"', payload))
        print("access node: connection check received with %s" % (kinds or "no secret"))
        reply(sock, CHECK_REPLY, xdr_message(CHECK_REPLY, ANSWER))
        wait_closed(sock)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
