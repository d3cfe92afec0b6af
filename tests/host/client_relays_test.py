#!/usr/bin/env python3
"""appmgr-host relaying to a client's event manager: the operating-system query and the symbolic-link discovery,
each through the client's session and through a direct connection to a scripted client machine, and failing
cleanly without one."""
import os
import re
import socket
import struct
import subprocess
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from host_test import check, run_scenario, seeded  # noqa: E402
from serve_client import LEGACY, XML, connect, frames, read_exactly, read_token, request  # noqa: E402

QUESTION, ANSWER, DISCOVER, LINKS = 15927, 15928, 300, 9002
SCALE = "0.01"  # KZ_NET_TIMEOUT_SCALE: the 120 s wait becomes 1.2 s
LINKS_XML = b'<EVGui_DiscoverSymbolicLinkResp><links path="/data" target="/mnt/data" /></EVGui_DiscoverSymbolicLinkResp>'
OS_ITEMS = ((15929, b"Linux 6.1\0"), (15930, b"SP2"), (15926, b"KB100"))


def session_reply(response_type, body):
    """A client machine's reply frame: the message (type, size, body; numbers big-endian) after the frame header."""
    message = struct.pack(">II", response_type, len(body)) + body
    return struct.pack("<IHHIQIII", 0x4B5A4652, 1, 1, 0x0900070B, 0, response_type, 0, len(message)) + message


def os_chunk():
    """Answer 15928 as a data reply on a session."""
    body = struct.pack(">QII", 0, ANSWER, len(OS_ITEMS))
    for item, data in OS_ITEMS:
        body += struct.pack(">II", item, len(data)) + data
    return session_reply(9, body)


class ClientMachine:
    """One scripted client machine on 127.0.0.1: each connection brings one message, which `answer(type, payload)`
    answers (None: nothing); then the machine closes the connection."""

    def __init__(self, answer):
        self.answer, self.received = answer, []
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            try:
                sock, _ = self.listener.accept()
            except OSError:
                return
            with sock:
                try:
                    _, _, _, message_type, _, _, _, length = struct.unpack("<IHHIQIII", read_exactly(sock, 32))
                    payload = read_exactly(sock, length)
                except (ConnectionError, OSError):
                    continue
                self.received.append((message_type, payload))
                reply = self.answer(message_type, payload)
                if reply:
                    sock.sendall(reply)


def client_relays(host, tmp):
    db = os.path.join(tmp, "relays.db")
    rows = seeded(host, db, """
        INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (11, 'alpha', 'alpha.lan', 16),
            (12, 'beta', 'beta.lan', 10), (14, 'delta', 'delta.lan', 16), (15, 'epsilon', 'epsilon.lan', 10);""")
    check(rows("SELECT COUNT(*) FROM APP_Client")[0][0] == 4, "seeded")
    settings = os.path.join(tmp, "platform.ini")
    env = dict(host.env, KZ_PLATFORM_INFO=settings, KZ_NET_TIMEOUT_SCALE=SCALE)
    serve = subprocess.Popen([host.binary, "serve", "--db", db], env=env, stdout=subprocess.PIPE, text=True)
    try:
        port = int(re.search(r"listening on 127\.0\.0\.1:(\d+)", serve.stdout.readline()).group(1))
        token = read_token(db)

        def on_session(message_type, payload):
            """Alpha answers on its session."""
            return session_reply(LINKS, LINKS_XML + b"\0") if message_type == DISCOVER else os_chunk()

        def on_direct(message_type, payload):
            """Beta sends its OS answer to the host as a message of its own, numbered by the host's serve frame."""
            if message_type == DISCOVER:
                return session_reply(LINKS, LINKS_XML + b"\0")
            items = b"".join(struct.pack("<II", item, len(data)) + data for item, data in OS_ITEMS)
            with connect(port, token) as sock:
                sock.sendall(request(LEGACY, "OnMsgRetClientOSandSPinfoFromClient",
                                     struct.pack("<II", ANSWER, len(OS_ITEMS)) + items))
                list(frames(sock))
            return None

        alpha, beta = ClientMachine(on_session), ClientMachine(on_direct)
        with open(settings, "w") as f:
            f.write("[ClientMachines]\nalpha.lan = 127.0.0.1:%d\nbeta.lan = 127.0.0.1:%d\n" % (alpha.port, beta.port))

        def ask(method, text):
            with connect(port, token) as sock:
                sock.sendall(request(XML, method, text.encode()))
                return b"".join(payload for kind, _, _, _, payload in frames(sock) if kind != 4).decode()

        for client, path in (("11", "session"), ("12", "direct connection")):
            answer = ask("getClientOSandSPinfo", '<EVGui_ClientOSandSPinfoReq clientId="%s" />' % client)
            check('osInfo="Linux 6.1"' in answer and 'spInfo="SP2"' in answer and 'kbInfo="KB100"' in answer,
                  "the OS query over a %s: %s" % (path, answer))
            links = ask("onMsgDiscoverSymbolicLink",
                        '<EVGui_DiscoverSymbolicLinkReq><client clientId="%s" /></EVGui_DiscoverSymbolicLinkReq>' % client)
            check(LINKS_XML.decode() in links, "the symbolic links over a %s: %s" % (path, links))
        for machine in (alpha, beta):
            check([t for t, _ in machine.received] == [QUESTION, DISCOVER],
                  "one question each: %r" % [t for t, _ in machine.received])
            check(all(struct.unpack("<Q", p[:8])[0] == 0 for t, p in machine.received if t == QUESTION),
                  "the OS question's request value is 0")
            check(all(len(p) == 10240 for t, p in machine.received if t == DISCOVER),
                  "the discovery block is 10,240 bytes")

        for client in ("14", "15"):
            answer = ask("getClientOSandSPinfo", '<EVGui_ClientOSandSPinfoReq clientId="%s" />' % client)
            check('errorCode="1"' in answer and ("lan]" in answer), "no machine for client %s: %s" % (client, answer))
            links = ask("onMsgDiscoverSymbolicLink",
                        '<EVGui_DiscoverSymbolicLinkReq><client clientId="%s" /></EVGui_DiscoverSymbolicLinkReq>' % client)
            check('errorCode="1"' in links and "SymbolicLinkDiscovery" in links,
                  "no machine for client %s: %s" % (client, links))
    finally:
        serve.terminate()
        serve.wait(timeout=30)


if __name__ == "__main__":
    run_scenario(client_relays, "client relays")
