#!/usr/bin/env python3
"""appmgr-host serve: who may come in, what it refuses, and that it cannot be starved."""
import os
import re
import shutil
import signal
import socket
import sqlite3
import stat
import struct
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
CLIENT = os.path.join(sys.path[0], "serve_client.py")
from serve_client import (END, HEADER, HELLO, MAGIC, STATUS, connect, frame, frames, hello,  # noqa: E402
                          read_token, request)

REQUEST_VALUE = (3 << 48) | 42
SCALE = 0.1                      # KZ_NET_TIMEOUT_SCALE: waits of 10 s become 1 s, 60 s become 6 s
INTERVAL = 10 * SCALE            # refusals are logged once per interval
STRANGERS = 256                  # kServeStrangers
MAX_REQUEST = 4 << 20            # kMaxServeRequest
XML = b'<EVGui_GetSpareGroupListReq><library libraryId="4" /></EVGui_GetSpareGroupListReq>'


def check(condition, text):
    if not condition:
        raise AssertionError(text)


def ask(sock, kind, method, body, user=1):
    sock.sendall(request(kind, method, body, user=user, request_value=REQUEST_VALUE))
    return list(frames(sock))


def closed_by_host(sock, within):
    """True when the host closes `sock` within `within` seconds."""
    sock.settimeout(within)
    try:
        while sock.recv(4096):
            pass
        return True
    except ConnectionResetError:
        return True
    except socket.timeout:
        return False


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        return next(int(line.split()[1]) for line in f if line.startswith("VmRSS:"))


def refused_options(host, env, tmp):
    for listen, reason in (("10.1.2.3:0", "loopback"), ("", "ADDRESS:PORT"), ("127.0.0.1:", "ADDRESS:PORT"),
                           ("127.0.0.1:x1", "ADDRESS:PORT"), ("127.0.0.1:70000", "ADDRESS:PORT"),
                           ("localhost:5", "ADDRESS:PORT")):
        run = subprocess.run([host, "serve", "--listen", listen, "--db", os.path.join(tmp, "db")],
                             env=env, capture_output=True, text=True, timeout=30)
        check(run.returncode == 2 and reason in run.stderr, "--listen %r is refused: %s" % (listen, run.stderr))


def front_door(port, token):
    # A request without the token first: refused, and the connection closed.
    with socket.create_connection(("127.0.0.1", port), timeout=20) as sock:
        answer = ask(sock, 1, "onMsgGetSpareGroupList", XML)
        check(answer[0][0] == STATUS and b"present the host's token" in answer[0][4], "no token, no request")
        check(answer[-1][3] == 1 and closed_by_host(sock, 5), "refused and closed")
    for wrong in ("", "0" * 64, token[:-1], token + "0"):
        try:
            connect(port, wrong).close()
            check(False, "a wrong token is refused: %r" % wrong)
        except ConnectionRefusedError as refusal:
            check("token" in str(refusal), str(refusal))

    with connect(port, token) as sock:
        answer = ask(sock, 1, "onMsgGetSpareGroupList", XML)
        check(len(answer) == 2 and answer[0][0] == STATUS, "an XML answer is one status frame, then the end")
        check(answer[0][2] == REQUEST_VALUE, "the answer carries the request value")
        check(struct.unpack("<I", answer[0][4][:4])[0] == 0, "the handler answered 0")
        check(b"<EVGui_GetSpareGroupListResp" in answer[0][4], "the response text comes back")
        check(answer[1][3] == 0, "the end frame says the handler ran")

        answer = ask(sock, 2, "onMsgGetVolumesMountpoints", struct.pack("<II", 8, 85))
        check([(f[0], f[1]) for f in answer] == [(END, 15501), (END, 0)],
              "a legacy handler's own frames come first, then the host's end")

        for kind, method, user, reason in ((1, "onMsgNoSuchRequest", 1, b"no XML request handler"),
                                           (2, "onMsgGetSpareGroupList", 1, b"no legacy request handler"),
                                           (7, "onMsgGetSpareGroupList", 1, b"unknown request kind"),
                                           (1, "onMsgGetSpareGroupList", 3, b"user 3 does not exist"),
                                           (1, "onMsgGetSpareGroupList", 2, b"user 2 is disabled")):
            answer = ask(sock, kind, method, b"", user=user)
            check(answer[0][0] == STATUS and reason in answer[0][4], "refused: %r" % reason)
            check(answer[-1][3] == 1, "the end frame says the request was refused")

        sock.sendall(frame(1, 16, 1, 1, b"no terminator"))
        answer = list(frames(sock))
        check(b"malformed request payload" in answer[0][4], "a malformed payload is refused")
        check(ask(sock, 1, "onMsgGetSpareGroupList", XML)[0][0] == STATUS, "the connection goes on")


def announce(port, token, length):
    """An authenticated connection that has sent the header of a request of `length` bytes and 100 of them."""
    sock = connect(port, token)
    sock.sendall(struct.pack(HEADER, MAGIC, 1, 1, 16, 1, 1, 0, length) + b"x" * 100)
    return sock


def starvation(port, token, pid, log):
    with connect(port, token) as sock:
        ask(sock, 1, "onMsgGetSpareGroupList", XML)
    before = rss_kib(pid)

    # One that announces more than a request may hold is cut off at once.
    too_large = announce(port, token, 16 << 20)
    check(closed_by_host(too_large, 3), "a request larger than the host accepts closes the connection")
    too_large.close()

    # 32 that announce the largest request and drip a byte now and then, one that stops.
    drips = [announce(port, token, MAX_REQUEST) for _ in range(32)]
    announced = time.time()
    cut = {}

    def drip():
        while len(cut) < len(drips) and time.time() - announced < 20:
            for sock in drips:
                if sock in cut:
                    continue
                try:
                    sock.sendall(b"y")
                except (BrokenPipeError, ConnectionResetError):
                    cut[sock] = time.time() - announced
            time.sleep(0.3)

    dripper = threading.Thread(target=drip)
    dripper.start()
    stalled = announce(port, token, MAX_REQUEST)
    time.sleep(0.3)
    grown = rss_kib(pid) - before
    check(grown < 16 * 1024, "32 announced requests of 4 MiB keep the host's memory (grew %d KiB)" % grown)
    print("memory with 32 stalled requests: +%d KiB" % grown)
    with connect(port, token, timeout=5) as sock:
        check(ask(sock, 1, "onMsgGetSpareGroupList", XML)[0][0] == STATUS, "a real request is answered meanwhile")
    check(closed_by_host(stalled, 4), "a connection that stops half-way through a frame is closed")
    dripper.join()
    check(len(cut) == len(drips) and all(60 * SCALE - 0.5 < t < 60 * SCALE + 6 for t in cut.values()),
          "a slow drip is cut off at the whole-frame limit: %s" % sorted(cut.values()))
    for sock in drips:
        sock.close()

    # 64 idle token holders fill the slots; a new client takes the slot of the one longest without a request.
    idle = [connect(port, token) for _ in range(64)]
    with connect(port, token, timeout=5) as sock:
        check(ask(sock, 1, "onMsgGetSpareGroupList", XML)[0][0] == STATUS, "a new client is answered")
    for sock in idle:
        sock.close()

    with open(log) as f:
        text = f.read()
    for line in ("a frame larger than the host accepts", "a frame not finished in time",
                 "must first present the host's token", "its slot went to a new connection"):
        check(line in text, "the log says: " + line)


def strangers(port, token):
    # More connections than the strangers' pool holds, none presenting the token, do not keep a client out.
    idle = [socket.create_connection(("127.0.0.1", port), timeout=5) for _ in range(STRANGERS + 64)]
    with connect(port, token, timeout=5) as sock:
        check(ask(sock, 1, "onMsgGetSpareGroupList", XML)[0][0] == STATUS, "a client is answered among strangers")
    told = 0
    for sock in idle:
        try:
            told += b"too many connections are waiting" in list(frames(sock))[0][4]
        except (ConnectionError, socket.timeout):
            pass
        sock.close()
    check(told > 0, "strangers turned away are told why")

    # A stranger that reconnects whenever it can leaves real clients answered.
    stop, held = threading.Event(), []

    def reconnect():
        while not stop.is_set():
            try:
                held.append(socket.create_connection(("127.0.0.1", port), timeout=5))
            except OSError:
                pass
            if len(held) > STRANGERS // 2:
                held.pop(0).close()

    flood = [threading.Thread(target=reconnect) for _ in range(2)]
    for thread in flood:
        thread.start()
    try:
        for _ in range(20):
            with connect(port, token, timeout=5) as sock:
                check(ask(sock, 1, "onMsgGetSpareGroupList", XML)[0][0] == STATUS, "answered during the flood")
    finally:
        stop.set()
        for thread in flood:
            thread.join()
        for sock in held:
            sock.close()


FLOOD = """
import socket, sys
held = [socket.create_connection(("127.0.0.1", int(sys.argv[1]))) for _ in range(int(sys.argv[2]))]
print("ready", flush=True)
sys.stdin.read()
"""


def other_users_flood(host, env, tmp):
    """Strangers of another local user turn away their own connections, not the waiting one of this user."""
    python = shutil.which("python3", path="/usr/bin:/bin")  # one that another user may run
    if os.geteuid() != 0 or not shutil.which("su") or not python:
        print("another user's flood: skipped (needs root, su and /usr/bin/python3 to run a client as nobody)")
        return
    db = os.path.join(tmp, "flood.db")
    subprocess.run([host, "init", "--db", db], env=env, check=True, capture_output=True)
    server = subprocess.Popen([host, "serve", "--db", db], env=dict(env, KZ_NET_TIMEOUT_SCALE="1"),
                              stdout=subprocess.PIPE, text=True)
    flood = None
    try:
        port = int(server.stdout.readline().rsplit(":", 1)[1])
        waiting = socket.create_connection(("127.0.0.1", port), timeout=10)
        flood = subprocess.Popen(["su", "nobody", "-s", "/bin/sh", "-c", 'exec "$0" -c "$1" "$2" "$3"',
                                  python, FLOOD, str(port), str(STRANGERS + 16)],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        check(flood.stdout.readline().strip() == "ready", "the flood is in")
        time.sleep(0.5)  # the host takes them all in, turning away as the pool fills
        waiting.sendall(hello(read_token(db)))
        answer = list(frames(waiting))
        check(answer[-1][3] == 0, "the waiting client presents its token after another user's flood: %s" % answer)
        waiting.close()
    finally:
        if flood:
            flood.stdin.close()  # the flood ends when its input does
            flood.wait()
        server.kill()
        server.wait()


def trailing_bytes(port, token):
    # Bytes after a whole request: the answer comes, then the refusal of what follows.
    with connect(port, token) as sock:
        sock.sendall(request(1, "onMsgGetSpareGroupList", XML, request_value=REQUEST_VALUE) + b"\xff" * 65536)
        time.sleep(0.5)
        answer = list(frames(sock))
        check(answer[0][0] == STATUS and b"<EVGui_GetSpareGroupListResp" in answer[0][4], "the answer is not lost")
        check(b"not a frame" in list(frames(sock))[0][4], "what follows is refused with a reason")


def counted_refusals(port, log, made):
    """Refusals for the wrong token: counted, at most one line per interval; `made` were refused before."""
    began = time.time()
    for _ in range(40):
        try:
            connect(port, "0" * 64).close()
        except ConnectionRefusedError:
            pass
    time.sleep(2 * INTERVAL + 0.5)
    with open(log) as f:
        lines = [line for line in f if "must first present the host's token" in line]
    counts = [int(re.search(r"Refused (\d+) connections? in the last", line).group(1)) for line in lines]
    check(sum(counts) == made + 40, "every refusal is counted: %s" % counts)
    check(len(lines) <= (time.time() - began) / INTERVAL + 3, "at most one line per interval: %s" % lines)


def terminated(host, env, tmp):
    """SIGTERM logs the refusal counts still pending, then the host exits 0."""
    db, log = os.path.join(tmp, "terminated.db"), os.path.join(tmp, "terminated.log")
    subprocess.run([host, "init", "--db", db], env=env, check=True, capture_output=True)
    # Unscaled: the interval of 10 s keeps every refusal after the first pending.
    server = subprocess.Popen([host, "serve", "--db", db], env=dict(env, KZ_LOG_PATH=log, KZ_NET_TIMEOUT_SCALE="1"),
                              stdout=subprocess.PIPE, text=True)
    try:
        port = int(server.stdout.readline().rsplit(":", 1)[1])
        for _ in range(5):
            try:
                connect(port, "0" * 64).close()
            except ConnectionRefusedError:
                pass
        server.send_signal(signal.SIGTERM)
        check(server.wait(timeout=30) == 0, "the host exits 0 on SIGTERM: %s" % server.returncode)
    finally:
        server.kill()
        server.wait()
    with open(log) as f:
        counts = [int(re.search(r"Refused (\d+) connections? in the last", line).group(1))
                  for line in f if "must first present the host's token" in line]
    check(counts == [1, 4], "the first refusal at once, the four pending ones at SIGTERM: %s" % counts)


def main():
    host = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        db, log = os.path.join(tmp, "db"), os.path.join(tmp, "log")
        env = dict(os.environ, KZ_LOG_PATH=log, KZ_NET_TIMEOUT_SCALE=str(SCALE))
        refused_options(host, env, tmp)
        other_users_flood(host, env, tmp)
        terminated(host, env, tmp)

        subprocess.run([host, "init", "--db", db], env=env, check=True, capture_output=True)
        server = subprocess.Popen([host, "serve", "--db", db], env=env, stdout=subprocess.PIPE, text=True)
        try:
            line = server.stdout.readline()
            check(line.startswith("listening on 127.0.0.1:"), "the host listens on loopback by default: " + line)
            port = int(line.rsplit(":", 1)[1])
            with sqlite3.connect(db) as seed:
                seed.execute("INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1),"
                             " (2, 'Gone', 'gone', 0)")
            token = read_token(db)
            check(len(token) == 64, "the token is 64 hex digits")

            front_door(port, token)
            counted_refusals(port, log, 5)
            trailing_bytes(port, token)
            strangers(port, token)
            starvation(port, token, server.pid, log)
            with sqlite3.connect(db) as seed:
                seed.execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (10, 'Ten', 'ten', 1)")
            run = subprocess.run([sys.executable, CLIENT, "--db", db, "--user", "010", str(port), "xml",
                                  "onMsgGetSpareGroupList"], input=XML, capture_output=True, timeout=30)
            check(run.returncode == 0 and b"GetSpareGroupListResp" in run.stdout, "--user 010 is user 10: %s" % run)
            for path in (db, db + "-wal", db + ".token", log):
                mode = stat.S_IMODE(os.stat(path).st_mode)
                check(mode == 0o600, "%s has mode 0600, not %o" % (os.path.basename(path), mode))
        finally:
            server.kill()
            server.wait()
    print("serve: passed")


if __name__ == "__main__":
    main()
