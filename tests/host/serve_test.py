#!/usr/bin/env python3
"""appmgr-host serve answers framed requests on loopback, refuses what it cannot run."""
import os
import socket
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from serve_client import END, STATUS, frame, frames, request  # noqa: E402


REQUEST_VALUE = (3 << 48) | 42


def ask(sock, kind, method, body):
    sock.sendall(request(kind, method, body, request_value=REQUEST_VALUE))
    return list(frames(sock))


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
                answer = ask(sock, 1, "onMsgGetSpareGroupList", xml)
                check(len(answer) == 2 and answer[0][0] == STATUS, "an XML answer is one status frame, then the end")
                check(answer[0][2] == REQUEST_VALUE, "the answer carries the request value")
                check(struct.unpack("<I", answer[0][4][:4])[0] == 0, "the handler answered 0")
                check(b"<EVGui_GetSpareGroupListResp" in answer[0][4], "the response text comes back")
                check(answer[1][3] == 0, "the end frame says the handler ran")

                answer = ask(sock, 2, "onMsgGetVolumesMountpoints", struct.pack("<II", 8, 85))
                check([(f[0], f[1]) for f in answer] == [(END, 15501), (END, 0)],
                      "a legacy handler's own frames come first, then the host's end")

                for kind, method, reason in ((1, "onMsgNoSuchRequest", b"no XML request handler"),
                                             (2, "onMsgGetSpareGroupList", b"no legacy request handler"),
                                             (7, "onMsgGetSpareGroupList", b"unknown request kind")):
                    answer = ask(sock, kind, method, b"")
                    check(answer[0][0] == STATUS and reason in answer[0][4], "refused: %r" % reason)
                    check(answer[-1][3] == 1, "the end frame says the request was refused")

                sock.sendall(frame(1, 16, 1, 1, b"no terminator"))
                answer = list(frames(sock))
                check(b"malformed request payload" in answer[0][4], "a malformed payload is refused")

                # Still serving on the same connection after the refusals.
                check(ask(sock, 1, "onMsgGetSpareGroupList", xml)[0][0] == STATUS, "the connection goes on")
        finally:
            server.kill()
            server.wait()
    print("serve: 1 passed, 0 failed")


if __name__ == "__main__":
    main()
