#!/usr/bin/env python3
"""A scripted access node of a virtualization instance, for the demo.

    vs_access_node.py SETTINGS_FILE HOST_NAME [SESSIONS]

listens on 127.0.0.1 (a free port), writes "[ClientMachines] HOST_NAME =
127.0.0.1:PORT" to SETTINGS_FILE, then serves SESSIONS sessions (default 1)
and exits; it gives up after 60 s without one. It answers the attach of its
remote library, an inventory browse (two VMs on two ESX hosts) and a template refresh
block (15623, answered by reply 15624 with one XML item). The frames are
those of scripts/serve_client.py.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browse_agent import frames, reply, serve_sessions, xdr_message  # noqa: E402

ATTACH, ATTACH_REPLY, XML = 0x09000029, 0x0900002A, 0x0900002B
REFRESH, REFRESH_REPLY, XML_ITEM = 15623, 15624, 9002
INVENTORY = (b'<EVGui_ManualDiscoverResp><records vmName="web01" hostName="esx01.lan" />'
             b'<records vmName="db01" hostName="esx02.lan" /></EVGui_ManualDiscoverResp>')
REFRESHED = b'<EVGui_RefreshTemplateInformationResp templates="2" datacenters="1" />'


def serve(sock):
    for message_type, payload in frames(sock):
        if message_type == ATTACH:
            reply(sock, ATTACH_REPLY, xdr_message(ATTACH_REPLY, struct.pack(">I", 0)))
        elif message_type == XML and b"GetBrowseInventoryReq" in payload:
            print("access node: inventory browse of %s" % payload.split(b'browseText="', 1)[-1].split(b'"')[0].decode())
            reply(sock, XML, xdr_message(XML, INVENTORY))
        elif message_type == REFRESH:
            client, instance, flags = struct.unpack("<III", payload[8:20])
            print("access node: template refresh of instance %d (client %d, flags 0x%x)" % (instance, client, flags))
            item = struct.pack(">II", XML_ITEM, len(REFRESHED)) + REFRESHED
            body = b"\0" * 8 + struct.pack(">II", 0, 1) + item
            reply(sock, REFRESH_REPLY, xdr_message(REFRESH_REPLY, body))


if __name__ == "__main__":
    sys.exit(serve_sessions(sys.argv, serve))
