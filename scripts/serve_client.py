#!/usr/bin/env python3
"""A client of `appmgr-host serve` (the frames are described in host/Serve.h).

    serve_client.py [--db PATH] [--user ID] PORT xml METHOD            request XML on stdin
    serve_client.py [--db PATH] [--user ID] PORT legacy METHOD FIRST_WORD ITEM_COUNT

presents the token the host wrote beside the database (PATH.token; PATH is
--db, else $KZ_DB_PATH, else var/halvorn.db), sends the request as user ID
(default 1) and prints every frame of the answer as it arrives. Numbers are
decimal digits only, read in base 10 (010 is 10), and must fit their field.
"""
import os
import re
import socket
import struct
import sys

HEADER = "<IHHIQIII"
MAGIC = 0x4B5A4652
XML, LEGACY, HELLO = 1, 2, 3
STATUS, ITEMS, END = 2, 3, 4


def frame(kind, message_type, request_value, flush, payload):
    return struct.pack(HEADER, MAGIC, kind, 1, message_type, request_value, flush, 0, len(payload)) + payload


def hello(token):
    return frame(1, 0, 0, HELLO, token.encode())


def read_token(db):
    with open(db + ".token") as f:
        return f.read().strip()


def request(kind, method, body, user=1, user_name="", request_value=7):
    payload = method.encode() + b"\0" + struct.pack("<I", user) + user_name.encode() + b"\0" + struct.pack("<I", 0)
    return frame(1, 16, request_value, kind, payload + body)


def read_exactly(sock, n):
    data = b""
    while len(data) < n:
        chunk = sock.recv(n - len(data))
        if not chunk:
            raise ConnectionError("connection closed")
        data += chunk
    return data


def frames(sock):
    """Yields (kind, message type, request value, flush code, payload) up to the host's end frame."""
    while True:
        magic, kind, _, mtype, value, flush, _, length = struct.unpack(HEADER, read_exactly(sock, 32))
        if magic != MAGIC:
            raise ValueError("not a frame")
        yield kind, mtype, value, flush, read_exactly(sock, length)
        if kind == END and mtype == 0:
            return


def published_listener(settings, host):
    """A listener on a free port of 127.0.0.1, written to SETTINGS as HOST's
    entry of the client directory."""
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(4)
    listener.settimeout(60)
    with open(settings, "a") as f:
        f.write("[ClientMachines]\n%s = 127.0.0.1:%d\n" % (host, listener.getsockname()[1]))
    return listener


def machine_requests(sock):
    """Yields (message type, payload) of each frame the server sends a client
    machine's session, until the session closes or a frame is not one."""
    while True:
        try:
            header = read_exactly(sock, 32)
        except (ConnectionError, OSError):
            return
        magic, _, _, message_type, _, _, _, length = struct.unpack(HEADER, header)
        if magic != MAGIC:
            return
        yield message_type, read_exactly(sock, length)


def connect(port, token, timeout=30):
    """A connection that has presented `token`; ConnectionRefusedError with the host's reason if refused."""
    sock = socket.create_connection(("127.0.0.1", port), timeout=timeout)
    sock.sendall(hello(token))
    answer = list(frames(sock))
    if answer[-1][3] != 0:
        sock.close()
        raise ConnectionRefusedError(answer[0][4][4:].decode(errors="replace"))
    return sock


def describe(kind, mtype, flush, payload):
    if kind == STATUS:
        return "status %d: %s" % (struct.unpack("<I", payload[:4])[0], payload[4:].decode(errors="replace"))
    if kind == ITEMS:
        lines, at = ["items of reply %d (flush %d):" % (mtype, flush)], 0
        while at + 8 <= len(payload):
            item, size = struct.unpack("<II", payload[at:at + 8])
            data = payload[at + 8:at + 8 + size]
            shown = str(struct.unpack("<I", data)[0]) if size == 4 else data.decode(errors="replace")
            lines.append("    item %d: %s" % (item, shown))
            at += 8 + size
        return "\n".join(lines)
    if mtype:
        return "end of reply %d" % mtype
    return "end of the answer (%s)" % ("handled" if flush == 0 else "refused")


def number(name, text, largest):
    """`text` as a number of at most `largest`: ASCII decimal digits only, else the usage error (exit 2)."""
    if not re.fullmatch(r"[0-9]+", text, re.ASCII) or int(text) > largest:
        print("serve_client.py: %s needs a number from 0 to %d, not %r" % (name, largest, text), file=sys.stderr)
        sys.exit(2)
    return int(text)


def main(argv):
    db, user = os.environ.get("KZ_DB_PATH") or "var/halvorn.db", 1
    while argv and argv[0] in ("--db", "--user") and len(argv) > 1:
        if argv[0] == "--db":
            db = argv[1]
        else:
            user = number("--user", argv[1], 0xFFFFFFFF)
        argv = argv[2:]
    if len(argv) < 3 or argv[1] not in ("xml", "legacy") or (argv[1] == "legacy" and len(argv) != 5):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    port = number("PORT", argv[0], 65535)
    if argv[1] == "xml":
        message = request(XML, argv[2], sys.stdin.buffer.read(), user=user)
    else:
        words = [number(name, text, 0xFFFFFFFF) for name, text in zip(("FIRST_WORD", "ITEM_COUNT"), argv[3:5])]
        message = request(LEGACY, argv[2], struct.pack("<II", *words), user=user)
    with connect(port, read_token(db)) as sock:
        sock.sendall(message)
        refused = False
        for kind, mtype, _, flush, payload in frames(sock):
            print("  " + describe(kind, mtype, flush, payload))
            refused = kind == END and mtype == 0 and flush != 0
    sys.exit(1 if refused else 0)


if __name__ == "__main__":
    main(sys.argv[1:])
