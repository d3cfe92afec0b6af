#!/usr/bin/env python3
"""appmgr-host answering the internet gateway settings: a change to the metrics server as gateway with an HTTP
proxy, its stores and audit records, the password in its stored form only, and the read of what was stored."""
import os
import xml.etree.ElementTree as ET

from host_test import check, run_scenario, seeded

CHANGE = ('<EVGui_SetProxyClientReq><configuration gatewayMode="3" useHttpProxy="1" httpProxyLocation="proxy.lan" '
          'httpProxyPort="3128" httpProxyAuthentication="1" downloadProtocol="7" passiveFtp="1">'
          '<gatewayClient clientId="0" /><httpProxyAccount userName="bob" password="Proxy-Secret" password_enc="1" />'
          '</configuration></EVGui_SetProxyClientReq>')


def answer(host, db, request):
    run = host("xml", "handleProxyInfoRequest", "--db", db, stdin=request)
    check(run.returncode == 0, "the request answers: %s %s" % (run.stdout, run.stderr))
    return run.stdout.strip(), ET.fromstring(run.stdout.strip().split("?>", 1)[-1])


def gateway(host, tmp):
    db = os.path.join(tmp, "gateway.db")
    rows = seeded(host, db, "INSERT INTO QZGlobalParam (name, value) VALUES ('SendLogsHttpProxyPort', '8080');")

    change, answered = answer(host, db, CHANGE)
    check(answered.get("errorCode") in (None, "0") and answered.get("errorMessage") == "Success",
          "the change answers success: %s" % change)
    stored = dict(rows("SELECT name, value FROM QZGlobalParam"))
    audits = [row[0] for row in rows(
        "SELECT p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p ON p.auditKey = a.recordKey ORDER BY a.id")]
    check(stored.get("OstrandSurveyUseMetricsAsProxy") == "1" and stored.get("OstrandSurveyProxyClientEnabled") == "0"
          and stored.get("DownloadInternetGatewayEnabled") == "0", "the metrics server is the gateway: %r" % stored)
    check(stored.get("RarazizePatchDownloadProtocol") == "FTP", "protocol 7 is stored as FTP: %r" % stored)
    check(stored.get("SendLogsHttpProxyPort") == "3128" and stored.get("OstrandSurveyChanged") == "1",
          "the port and the changed mark: %r" % stored)
    password = stored.get("SendLogsHttpProxyPassword", "")
    check(password and "Proxy-Secret" not in password, "the password in its stored form only: %r" % password)
    check("HTTP Server Port is changed from [8080] to [3128]" in audits
          and "Internet Gateway is set to Use Metrics Server" in audits, "the audit records: %r" % audits)

    read, configuration = answer(host, db, "<EVGui_GetProxyClientReq />")
    configuration = configuration.find("configuration")
    check(configuration is not None and configuration.get("gatewayMode") == "3"
          and configuration.get("downloadProtocol") == "1" and configuration.get("httpProxyPort") == "3128",
          "the read answers what was stored: %s" % read)
    check("Proxy-Secret" not in read and password not in read, "the read answers no password")
    with open(os.path.join(tmp, "log")) as log:
        lines = log.read()
    check("proxyUser = [bob]" in lines and "Proxy-Secret" not in lines and password not in lines,
          "the password is in no log line, at every level")


if __name__ == "__main__":
    os.environ["KZ_LOG_LEVEL"] = "10"
    run_scenario(gateway, "internet gateway")
