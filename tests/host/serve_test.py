#!/usr/bin/env python3
"""appmgr-host serve answers framed requests on loopback, refuses what it cannot run."""
import os
import socket
import struct
import subprocess
import sys
import tempfile

HEADER = "<IHHIQIII"
MAGIC = 0x4B5A4652


def frame(kind, message_type, request_value, flush, payload):
    return struct.pack(HEADER, MAGIC, kind, 1, message_type, request_value, flush, 0, len(payload)) + payload


def request(kind, method, body, user=1):
    payload = method.encode() + b"\0" + struct.pack("<I", user) + b"admin\0" + struct.pack("<I", 0) + body
    return frame(1, 16, (3 << 48) | 42, kind, payload)


def read_exactly(sock, n):
    data = b""
    while len(data) < n:
        chunk = sock.recv(n - len(data))
        if not chunk:
            raise AssertionError("connection closed")
        data += chunk
    return data


def answer(sock):
    """The frames of one answer, up to the host's end frame."""
    frames = []
    while True:
        magic, kind, _, mtype, value, flush, count, length = struct.unpack(HEADER, read_exactly(sock, 32))
        assert magic == MAGIC
        payload = read_exactly(sock, length)
        frames.append((kind, mtype, value, flush, payload))
        if kind == 4 and mtype == 0:
            return frames


def check(condition, text):
    if not condition:
        raise AssertionError(text)


def main():
    host = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, KZ_LOG_PATH=os.path.join(tmp, "log"))
        refused = subprocess.run([host, "serve", "--listen", "10.1.2.3:0", "--db", os.path.join(tmp, "db")],
                                 env=env, capture_output=True, text=True, timeout=30)
        check(refused.returncode == 2 and "loopback" in refused.stderr, "a non-loopback address is refused")

        server = subprocess.Popen([host, "serve", "--listen", "127.0.0.1:0", "--db", os.path.join(tmp, "db")],
                                  env=env, stdout=subprocess.PIPE, text=True)
        try:
            line = server.stdout.readline()
            check(line.startswith("listening on 127.0.0.1:"), "the host tells its port: " + line)
            port = int(line.rsplit(":", 1)[1])
            with socket.create_connection(("127.0.0.1", port), timeout=20) as sock:
                xml = b'<EVGui_GetSpareGroupListReq><library libraryId="4" /></EVGui_GetSpareGroupListReq>'
                sock.sendall(request(1, "onMsgGetSpareGroupList", xml))
                frames = answer(sock)
                check(len(frames) == 2 and frames[0][0] == 2, "an XML answer is one status frame, then the end")
                check(frames[0][2] == (3 << 48) | 42, "the answer carries the request value")
                check(struct.unpack("<I", frames[0][4][:4])[0] == 0, "the handler answered 0")
                check(b"<EVGui_GetSpareGroupListResp" in frames[0][4], "the response text comes back")
                check(frames[1][3] == 0, "the end frame says the handler ran")

                for kind, method, reason in ((1, "onMsgNoSuchRequest", b"no XML request handler"),
                                             (2, "onMsgGetSpareGroupList", b"no legacy request handler"),
                                             (7, "onMsgGetSpareGroupList", b"unknown request kind")):
                    sock.sendall(request(kind, method, b""))
                    frames = answer(sock)
                    check(frames[0][0] == 2 and reason in frames[0][4], "refused: %r" % reason)
                    check(frames[-1][3] == 1, "the end frame says the request was refused")

                sock.sendall(frame(1, 16, 1, 1, b"no terminator"))
                frames = answer(sock)
                check(b"malformed request payload" in frames[0][4], "a malformed payload is refused")

                # Still serving on the same connection after the refusals.
                sock.sendall(request(1, "onMsgGetSpareGroupList", xml))
                check(answer(sock)[0][0] == 2, "the connection goes on")
        finally:
            server.kill()
            server.wait()
    print("serve: 1 passed, 0 failed")


if __name__ == "__main__":
    main()
