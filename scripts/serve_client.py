#!/usr/bin/env python3
"""A client of `appmgr-host serve` (the frames are described in host/Serve.h
and host/ServeRequest.h).

    serve_client.py [OPTIONS] PORT xml METHOD                       request XML on stdin
    serve_client.py [OPTIONS] PORT legacy METHOD [FIRST_WORD ITEM_COUNT]

presents the token the host wrote beside the database file (PATH.token,
symbolic links of PATH resolved; PATH is --db, else $KZ_DB_PATH, else
var/halvorn.db), sends the request and prints
every frame of the answer as it arrives. The options are those of the host's
`xml` and `legacy` commands (appmgr-host --help): --db PATH, --user ID
(default 1), --user-name NAME, --locale N, --operation N, --type-id N,
--session N, --type N (default 16: no browser session), --requester-type N,
--first-word N, --item ID=TEXT, --item-u32 ID=N, --item-words ID=N[,N...],
--item-u32-text ID=N,TEXT, --item-hex ID=HEX, --record N[,N...],
--children, --properties, --storage-policies, --point-in-time. A legacy
request's body is FIRST_WORD and ITEM_COUNT as given, else the first word,
the item count and the items, else the record. Numbers are decimal digits
only, read in base 10 (010 is 10), and must fit their field.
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
    with open(os.path.realpath(db) + ".token") as f:
        return f.read().strip()


LOOKUP_OPTIONS = {"--children": 0, "--properties": 1, "--storage-policies": 2, "--point-in-time": 4}


def request(kind, method, body, user=1, user_name="", request_value=7, session=0, message_type=16,
            requester_type=0, lookup_options=0, numbers=()):
    """A request frame; one of version 2 when it carries a requester type, lookup options or numbers."""
    payload = method.encode() + b"\0" + struct.pack("<I", user) + user_name.encode() + b"\0" + struct.pack("<I", session)
    version = 1
    if requester_type or lookup_options or numbers:
        version = 2
        payload += struct.pack("<III", requester_type, lookup_options, len(numbers))
        payload += b"".join(struct.pack("<Q", n) for n in numbers)
    return struct.pack(HEADER, MAGIC, 1, version, message_type, request_value, kind, 0, len(payload + body)) + \
        payload + body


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
    sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    sock.sendall(hello(token))
    answer = list(frames(sock))
    if answer[-1][3] != 0:
        sock.close()
        raise ConnectionRefusedError(answer[0][4][4:].decode(errors="replace"))
    return sock


def answered_ok(answer):
    """The frames of an XML answer say the handler ran and answered 0, and its generic answer, if it has one,
    carries code 0."""
    if len(answer) < 2 or answer[0][0] != STATUS or answer[0][4][:4] != b"\0\0\0\0" or answer[-1][3] != 0:
        return False
    code = re.search(rb'errorCode="(-?\d+)"', answer[0][4])
    return not code or int(code.group(1)) == 0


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


def usage():
    print(__doc__, file=sys.stderr)
    sys.exit(2)


def fail(text):
    print("serve_client.py: " + text, file=sys.stderr)
    sys.exit(2)


U32 = 0xFFFFFFFF


def words(name, text):
    return [number(name, word, U32) for word in text.split(",")]


def item(name, text):
    """(id, value text) of an ID=VALUE option."""
    if "=" not in text:
        fail(name + " needs ID=VALUE")
    ident, value = text.split("=", 1)
    return number(name, ident, U32), value


def item_bytes(name, value):
    """The bytes of an item option's value, as the host makes them."""
    if name == "--item":
        return value.encode() + b"\0"
    if name == "--item-u32":
        return struct.pack("<I", number(name, value, U32))
    if name == "--item-words":
        return b"".join(struct.pack("<I", n) for n in words(name, value))
    if name == "--item-u32-text":
        if "," not in value:
            fail("--item-u32-text needs ID=N,TEXT")
        n, text = value.split(",", 1)
        return struct.pack("<I", number(name, n, U32)) + text.encode() + b"\0"
    if len(value) % 2 or not re.fullmatch(r"[0-9A-Fa-f]*", value):
        fail("--item-hex needs pairs of hex digits")
    return bytes.fromhex(value)


ITEM_OPTIONS = ("--item", "--item-u32", "--item-words", "--item-u32-text", "--item-hex")


def parse(argv):
    """The options and the positional arguments, as the host reads them."""
    o = {"db": os.environ.get("KZ_DB_PATH") or "var/halvorn.db", "user": 1, "user_name": "", "locale": 0,
         "numbers": [], "session": 0, "type": 16, "requester_type": 0, "first_word": 0, "items": [],
         "record": None, "lookup_options": 0}
    numbers = {"--user": ("user", U32), "--locale": ("locale", 0xFFFF), "--session": ("session", U32),
               "--type": ("type", U32), "--requester-type": ("requester_type", U32),
               "--first-word": ("first_word", U32)}
    rest, at = [], 0
    while at < len(argv):
        a = argv[at]
        takes_value = a in numbers or a in ITEM_OPTIONS or a in ("--db", "--user-name", "--operation", "--type-id",
                                                                 "--record")
        if takes_value and at + 1 >= len(argv):
            fail(a + " needs a value")
        value = argv[at + 1] if takes_value else None
        if a in numbers:
            o[numbers[a][0]] = number(a, value, numbers[a][1])
        elif a == "--db":
            o["db"] = value
        elif a == "--user-name":
            o["user_name"] = value
        elif a in ("--operation", "--type-id"):
            o["numbers"] = [number(a, value, U32)]
        elif a == "--record":
            o["record"] = words(a, value)
        elif a in ITEM_OPTIONS:
            ident, text = item(a, value)
            o["items"].append((ident, item_bytes(a, text)))
        elif a in LOOKUP_OPTIONS:
            o["lookup_options"] |= 1 << LOOKUP_OPTIONS[a]
        elif a.startswith("--"):
            fail("unknown option " + a)
        else:
            rest.append(a)
        at += 2 if takes_value else 1
    return o, rest


def legacy_body(o, positional):
    if positional:
        return struct.pack("<II", *[number(name, text, U32) for name, text in zip(("FIRST_WORD", "ITEM_COUNT"),
                                                                                   positional)])
    if o["record"] is not None:
        if o["items"]:
            fail("--record and --item do not go together")
        return b"".join(struct.pack("<I", n) for n in o["record"])
    items = b"".join(struct.pack("<II", ident, len(data)) + data for ident, data in o["items"])
    return struct.pack("<II", o["first_word"], len(o["items"])) + items


def main(argv):
    o, rest = parse(argv)
    if len(rest) < 3 or rest[1] not in ("xml", "legacy") or len(rest) not in ((3,) if rest[1] == "xml" else (3, 5)):
        usage()
    port = number("PORT", rest[0], 65535)
    kind, body = (XML, sys.stdin.buffer.read()) if rest[1] == "xml" else (LEGACY, legacy_body(o, rest[3:]))
    message = request(kind, rest[2], body, user=o["user"], user_name=o["user_name"],
                      request_value=(o["locale"] << 48) | 7, session=o["session"], message_type=o["type"],
                      requester_type=o["requester_type"], lookup_options=o["lookup_options"], numbers=o["numbers"])
    with connect(port, read_token(o["db"])) as sock:
        sock.sendall(message)
        refused = False
        for kind, mtype, _, flush, payload in frames(sock):
            print("  " + describe(kind, mtype, flush, payload))
            refused = kind == END and mtype == 0 and flush != 0
    sys.exit(1 if refused else 0)


if __name__ == "__main__":
    main(sys.argv[1:])
