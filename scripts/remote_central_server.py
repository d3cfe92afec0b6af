#!/usr/bin/env python3
"""A scripted remote central server (cs2, Halvorn GUID GUID) for the demo.

    remote_central_server.py SETTINGS_FILE HOST_NAME GUID [SESSIONS]

listens on 127.0.0.1 (a free port), writes "[ClientMachines] HOST_NAME =
127.0.0.1:PORT" to SETTINGS_FILE, then serves SESSIONS sessions (default 3:
the probe, the remote-information request, the certificate exchange) and
exits; it gives up after 60 s without one. It answers the session-port
attach with protocol 0x1003 and service pack 30, the attach of its remote
handler, the remote-information request with the capture of its own
client, and the certificate exchange (operation 25) with "iRet" 1: it
already holds a certificate of the caller. The frames are those of
scripts/serve_client.py.
"""
import os
import struct
import sys
from xml.sax.saxutils import quoteattr

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browse_agent import frames, reply, serve_sessions, xdr_message  # noqa: E402

ATTACH_LIBRARY, ATTACH_LIBRARY_REPLY = 0x09000029, 0x0900002A
XML_MESSAGE = 0x0900002B
ATTACH_PORT, ATTACH_PORT_REPLY = 0x09000035, 0x09000036


def remote_information(guid):
    capture = ('<OstrandClientData><APP_Client><row name="cs2" net_hostname="cs2.demo" GUID="C-CS2"/></APP_Client>'
               '<APP_Halvorn><row number="7" aliasName="Remote Halvorn" oqGUID="%s"/></APP_Halvorn>'
               '</OstrandClientData>' % guid)
    return ('<Farvik2_Fk2GetRemoteHJInfoResp errorCode="0"><clientInfo clientCaptureXml=%s guid=%s '
            'sqlInstance="cs2host/INSTANCE2" registrationType="3" /></Farvik2_Fk2GetRemoteHJInfoResp>'
            % (quoteattr(capture), quoteattr(guid)))


def certificate_answer():
    generic = ('<Farvik2_IHJFGenericMessage operation="25"><keyIntValuePairs key="iRet" value="1" />'
               '</Farvik2_IHJFGenericMessage>')
    return '<Farvik2_IHJFGenericPreInstallMessage message=%s />' % quoteattr(generic)


def serve(guid):
    def serve_one(sock):
        for message_type, payload in frames(sock):
            if message_type == ATTACH_PORT:
                print("remote central server: attached by %s" % payload.split(b"\0", 1)[0].decode())
                reply(sock, ATTACH_PORT_REPLY, xdr_message(ATTACH_PORT_REPLY, struct.pack(">III", 0, 0x1003, 30)))
            elif message_type == ATTACH_LIBRARY:
                reply(sock, ATTACH_LIBRARY_REPLY, xdr_message(ATTACH_LIBRARY_REPLY, struct.pack(">I", 0)))
            elif message_type == XML_MESSAGE:
                asked = payload.decode(errors="replace")
                if "Fk2GetRemoteHJInfoReq" in asked:
                    print("remote central server: remote information asked, its capture given")
                    answer = remote_information(guid)
                else:
                    print("remote central server: certificate exchange, a certificate of the caller held")
                    answer = certificate_answer()
                body = answer.encode()
                reply(sock, XML_MESSAGE, xdr_message(XML_MESSAGE, body))
    return serve_one


if __name__ == "__main__":
    settings, host, guid = sys.argv[1:4]
    sessions = sys.argv[4:5] or ["3"]
    sys.exit(serve_sessions([sys.argv[0], settings, host] + sessions, serve(guid)))
