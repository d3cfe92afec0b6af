#!/usr/bin/env python3
"""A scripted web server running the print configuration utility, for the demo.

    print_utility.py SETTINGS_FILE HOST_NAME SESSIONS [RESULT_TYPE]

listens on 127.0.0.1 (a free port), writes "[ClientMachines] HOST_NAME =
127.0.0.1:PORT" to SETTINGS_FILE, then answers each run of the utility of
SESSIONS sessions as a run that ended with the utility's result type
RESULT_TYPE (default 0, success). It prints the operation of each run, never
its password.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browse_agent import frames, reply, serve_sessions, xdr_message  # noqa: E402

EXECUTE_TOOL = 0x09000027
EXECUTE_TOOL_REPLY = 0x09000028


def serve_with(result_type):
    def serve(sock):
        for message_type, payload in frames(sock):
            if message_type != EXECUTE_TOOL:
                continue
            at = payload.find(b'arguments="')
            operation = payload[at + 11:at + 12].decode(errors="replace") if at >= 0 else "?"
            print("print utility: operation %s answered result type %d" % (operation, result_type))
            result = ('<App_ExecuteToolResp resultType="%d" />' % result_type).encode()
            reply(sock, EXECUTE_TOOL_REPLY, xdr_message(EXECUTE_TOOL_REPLY, struct.pack(">I", 0) + result))
            return
    return serve


if __name__ == "__main__":
    sys.exit(serve_sessions(sys.argv[:4], serve_with(int(sys.argv[4]) if len(sys.argv) > 4 else 0)))
