#!/usr/bin/env python3
"""appmgr-host changing the metrics-reporting settings: a change stored, audited and its workers started; a refused
store that leaves nothing; a request that does not decode; the switch notice posted to a scripted metrics server."""
import http.server
import os
import threading

from host_test import check, connect, run_scenario, seeded

CHANGE = ('<EVGui_SetRarazizeSurveyConfigurationReq privateSide="0"><configuration enabled="1" '
          'dataCollectionTime="%d" uploadFrequency="3" runNow="1"><cloudConfiguration><services enabled="1" '
          'flags="160"><service id="6" /></services></cloudConfiguration><clientGroups clientGroupId="-1" />'
          '</configuration></EVGui_SetRarazizeSurveyConfigurationReq>')
AUDITS = ("SELECT printf('%X ', a.operation) || p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p "
          "ON p.auditKey = a.recordKey ORDER BY a.id, p.position")
SETTINGS = "SELECT name, value FROM QZGlobalParam WHERE name LIKE 'OstrandSurvey%' ORDER BY name"


class MetricsServer(http.server.BaseHTTPRequestHandler):
    """Answers every request 200, or 500 on /refused, and keeps what it was sent."""
    received = []

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode()
        MetricsServer.received.append((self.path, body))
        self.send_response(500 if self.path == "/refused" else 200)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


def metrics_settings(host, tmp):
    db = os.path.join(tmp, "metrics.db")
    rows = seeded(host, db, """
        INSERT INTO CloudMonitoringService (id, name, displayName, flags, isEnabled) VALUES
            (5, 'health', 'Health', 0, 0), (6, 'chargeback', 'Chargeback', 0, 0);""")
    log = os.path.join(tmp, "log")
    settings = os.path.join(tmp, "platform.ini")
    host.env.update(KZ_PLATFORM_INFO=settings, KZ_LOG_LEVEL="6")

    def change(request):
        open(log, "w").close()
        return host("xml", "handleSurveyConfigurationInfoRequest", "--db", db, stdin=request)

    # Switched on with run now and the chargeback service's daily and monthly times.
    run = change(CHANGE % 7200)
    check(run.returncode == 0 and 'errorCode="0" errorMessage="Success"' in run.stdout, "the change: %s" % run.stdout)
    stored = dict(rows(SETTINGS))
    check(stored["OstrandSurveyEnabled"] == "1" and stored["OstrandSurveyUploadFreqDays"] == "3"
          and stored["OstrandSurveyScheduleIntervalOption"] == "1" and stored["OstrandSurveyLastCollectionTime"] == "0",
          "the settings: %r" % stored)
    check(rows("SELECT flags, isEnabled FROM CloudMonitoringService WHERE id = 6") == [(160, 1)], "the service")
    audits = [row[0] for row in rows(AUDITS)]
    check(audits[0] == "54000198 Metrics reporting enabled" and audits[-1] == "5400019C Metrics collection started now"
          and "54000199 Metrics cloud service [Chargeback (Daily,Monthly)] enabled" in audits, "audits: %r" % audits)
    with open(log) as f:
        text = f.read()
    for started in ("for sending disable survey message", "for run Now", "to call kzd for kzMetricsService."):
        check("Successfully started the thread " + started in text, "the worker started %s: %s" % (started, text))

    # A store the database refuses fails the request with its code; nothing of it stays, nothing is audited.
    with_refusal = rows(SETTINGS)
    with connect(db) as write:
        write.executescript("""
            DELETE FROM EvGuiAuditParams; DELETE FROM EvGuiAudits;
            CREATE TRIGGER refuse_time BEFORE UPDATE ON QZGlobalParam WHEN NEW.name = 'OstrandSurveyDataCollectionTime'
            BEGIN SELECT RAISE(ABORT, 'refused'); END;""")
    refused = change(CHANGE % 46800)
    check(refused.returncode == 1 and "Error returned while updating Metrics Reporting data collection time"
          in refused.stdout, "a refused store fails the request: %s" % refused.stdout)
    check(rows(SETTINGS) == with_refusal and rows(AUDITS) == [], "... and leaves nothing")
    with open(log) as f:
        check("Successfully started" not in f.read(), "... and starts no worker")

    # A request that does not decode.
    broken = change('<EVGui_SetRarazizeSurveyConfigurationReq><configuration enabled="1"')
    check(broken.returncode == 1 and 'errorCode="720898"' in broken.stdout, "not decoded: %s" % broken.stdout)

    # The switch notice of the public side against a scripted metrics server; a refused upload is logged.
    server = http.server.HTTPServer(("127.0.0.1", 0), MetricsServer)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    with open(settings, "w") as f:
        f.write("[Reports]\nnDisableMetricsRetryCount = 3\n")
    for path, line in (("/upload", "Rarazize Survey process completed successfully"),
                       ("/refused", "Rarazize Survey process failed in EvOstrandSurvey::upload()")):
        with connect(db) as write:
            write.execute("DELETE FROM QZGlobalParam WHERE name = 'OstrandSurveyUploadSite'")
            write.execute("INSERT INTO QZGlobalParam (name, value) VALUES ('OstrandSurveyUploadSite', ?)",
                          ("http://127.0.0.1:%d%s" % (server.server_port, path),))
            write.execute("UPDATE QZGlobalParam SET value = '1' WHERE name = 'OstrandSurveyRunning'")
        open(log, "w").close()
        check(host("call", "pushSurveyDisableAsync", "0", "--db", db).returncode == 0, "the notice runs")
        check(MetricsServer.received[-1] == (path, '<MetricsOQDisable privateSide="0" enabled="1" />'),
              "the notice: %r" % MetricsServer.received)
        check(rows("SELECT value FROM QZGlobalParam WHERE name = 'OstrandSurveyRunning'") == [("",)],
              "the running mark is emptied")
        with open(log) as f:
            check(line in f.read(), "the outcome is logged: " + line)
    with open(settings) as f:
        check("nDisableMetricsRetryCount" not in f.read(), "the retry count is deleted")
    server.shutdown()


if __name__ == "__main__":
    run_scenario(metrics_settings, "metrics settings")
