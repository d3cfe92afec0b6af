#!/usr/bin/env python3
"""A scripted PostgreSQL browse agent of a client machine, for the demo.

    browse_agent.py SETTINGS_FILE HOST_NAME [SESSIONS]

listens on 127.0.0.1 (a free port), writes "[ClientMachines] HOST_NAME =
127.0.0.1:PORT" to SETTINGS_FILE, then serves SESSIONS sessions (default 1)
and exits; it gives up after 60 s without one. Each session: the start of
the agent program (answered "started"), then every init record of the
PostgreSQL browse agent is answered "completed" with the server version
15.4. The frames are those of scripts/serve_client.py.
"""
import os
import socket
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serve_client import HEADER, MAGIC, frame, published_listener, read_exactly  # noqa: E402

SESSION_REPLY = 0x0900070B
ATTACH, ATTACH_REPLY = 0x0900002D, 0x0900002E
INIT, COMPLETED_WITH_VERSION = 0x5E000001, 0x5E00000B


def xdr_text(text):
    data = text.encode()
    return struct.pack(">I", len(data)) + data + b"\0" * ((4 - len(data) % 4) % 4)


def xdr_message(message_type, body):
    return struct.pack(">II", message_type, len(body)) + body


def reply(sock, response_type, message):
    sock.sendall(frame(1, SESSION_REPLY, 0, response_type, message))


def frames(sock):
    """The (message type, payload) of each frame the server sends, until it
    closes the session or sends something else than a frame."""
    while True:
        try:
            header = read_exactly(sock, 32)
        except ConnectionError:
            return
        magic, _, _, message_type, _, _, _, length = struct.unpack(HEADER, header)
        if magic != MAGIC:
            return
        yield message_type, read_exactly(sock, length)


def serve(sock):
    for message_type, payload in frames(sock):
        if message_type == ATTACH:
            program = payload.split(b"\0", 1)[1].decode(errors="replace")
            print("browse agent: started for %s" % ("a new instance" if "-new" in program else "a change"))
            reply(sock, ATTACH_REPLY, xdr_message(ATTACH_REPLY, struct.pack(">I", 0)))
        elif message_type == INIT:
            print("browse agent: init record of %d bytes checked" % len(payload))
            body = xdr_text("") + xdr_text("checked") + xdr_text("15.4")
            reply(sock, COMPLETED_WITH_VERSION, xdr_message(COMPLETED_WITH_VERSION, body))


def next_session(listener):
    """The next session, whose reads wait 60 s; None when none comes within 60 s."""
    try:
        sock, _ = listener.accept()
    except socket.timeout:
        return None
    sock.settimeout(60)
    return sock


def wait_closed(sock):
    """Waits until the server closes the session."""
    try:
        read_exactly(sock, 1)
    except ConnectionError:
        pass


def serve_sessions(argv, serve_one):
    """SETTINGS_FILE HOST_NAME [SESSIONS] of a scripted agent: serves that many
    sessions (default 1) with `serve_one`; 1 when one does not come."""
    settings, host = argv[1], argv[2]
    sessions = int(argv[3]) if len(argv) > 3 else 1
    listener = published_listener(settings, host)
    sys.stdout.flush()
    for _ in range(sessions):
        sock = next_session(listener)
        if sock is None:
            return 1
        with sock:
            serve_one(sock)
        sys.stdout.flush()
    return 0


def main(argv):
    return serve_sessions(argv, serve)


if __name__ == "__main__":
    sys.exit(serve_sessions(sys.argv, serve))
