#!/usr/bin/env python3
"""A scripted head proxy of block-level replication, for the demo.

    blr_head_proxy.py SETTINGS_FILE HOST_NAME PAIRS

listens on 127.0.0.1 (a free port), writes "[ClientMachines] HOST_NAME =
127.0.0.1:PORT" to SETTINGS_FILE, and serves the server's sessions: the
remote library's attach and every XML request (a disk request) answered with
one disk per VM it names, and each pair operation of the replication service
answered done. It exits after PAIRS pair operations, or after 60 s without a
session. The frames are those of scripts/serve_client.py.
"""
import os
import re
import socket
import struct
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serve_client import frame, machine_requests, published_listener  # noqa: E402

SESSION_REPLY = 0x0900070B
ATTACH_LIBRARY, ATTACH_LIBRARY_REPLY = 0x09000029, 0x0900002A
ATTACH, ATTACH_REPLY = 0x0900002D, 0x0900002E
XML_MESSAGE = 0x0900002B
PAIR_OPERATION, PAIR_OPERATION_REPLY = 0x0900E001, 0x0900E002
OPERATIONS = {1: "resynchronised", 2: "fully resynchronised", 3: "paused", 4: "resumed", 5: "stopped", 6: "started"}

done = threading.Event()
lock = threading.Lock()
operations_left = 0


def reply(sock, response_type, body):
    message = struct.pack(">II", response_type, len(body)) + body
    sock.sendall(frame(1, SESSION_REPLY, 0, response_type, message))


def disk_list(request):
    """One disk per VM the disk request names."""
    hosts = ""
    for name in re.findall(r'vmName="([^"]*)"', request):
        hosts += ('<hosts><disks guid="bbbbbbbb-0000-0000-0000-000000000001" name="%s.vmdk"/></hosts>' % name)
        print("head proxy: disks of %s listed" % name)
    return ("<EVGui_VirtualGuestHostList>%s</EVGui_VirtualGuestHostList>" % hosts).encode()


def serve(sock):
    global operations_left
    with sock:
        for message_type, payload in machine_requests(sock):
            if message_type == ATTACH_LIBRARY:
                reply(sock, ATTACH_LIBRARY_REPLY, struct.pack(">I", 0))
            elif message_type == ATTACH:
                reply(sock, ATTACH_REPLY, struct.pack(">I", 0))
            elif message_type == XML_MESSAGE:
                reply(sock, XML_MESSAGE, disk_list(payload.decode(errors="replace")))
            elif message_type == PAIR_OPERATION:
                pair, operation = struct.unpack(">II", payload[:8])
                print("head proxy: pair %d %s" % (pair, OPERATIONS.get(operation, "operation %d" % operation)))
                reply(sock, PAIR_OPERATION_REPLY, struct.pack(">I", 0) + b"\0")
                with lock:
                    operations_left -= 1
                    if operations_left <= 0:
                        done.set()
            sys.stdout.flush()


def main(argv):
    global operations_left
    settings, host, operations_left = argv[1], argv[2], int(argv[3])
    listener = published_listener(settings, host)
    listener.settimeout(0.5)
    idle = 0.0
    while not done.is_set() and idle < 60:
        try:
            sock, _ = listener.accept()
        except socket.timeout:
            idle += 0.5
            continue
        idle = 0.0
        sock.settimeout(60)
        threading.Thread(target=serve, args=(sock,), daemon=True).start()
    return 0 if done.is_set() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
