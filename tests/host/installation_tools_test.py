#!/usr/bin/env python3
"""appmgr-host updating a custom package and converting a page to PDF with the installation's stand-in tools in a home
folder of the test's own, and failing cleanly without them."""
import base64
import os
import re
import subprocess

from host_test import check, connect, run_scenario

PACKAGE = ('<App_UpdateCustomePackageReq fwPort="8403"><oqClient clientId="2" clientName="cs" />'
           '<proxyClient clientId="7" clientName="proxy" /></App_UpdateCustomePackageReq>')
HTML = b"<html><body>Quarterly report</body></html>"
PAGE = ('<App_ConvertHtmlToPDFReq sessionId="7" orientation="portrait"><files fileName="css/site.css" content="%s" />'
        '<files fileName="pages/report.html" htmlFile="1" content="%s" /></App_ConvertHtmlToPDFReq>'
        % (base64.b64encode(b"body{}").decode(), base64.b64encode(HTML).decode()))


def tools(host, tmp):
    db = os.path.join(tmp, "tools.db")
    check(host("init", "--db", db).returncode == 0, "init")
    with connect(db) as seed:
        seed.executescript("""
            INSERT OR REPLACE INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), (9, 'Nina', 'nina', 1);
            INSERT INTO APP_Client (id, name, net_hostname) VALUES (2, 'cs', 'cs.lan'), (7, 'proxy', 'proxy.lan');""")
    home, temp = os.path.join(tmp, "home"), os.path.join(tmp, "temp")
    os.makedirs(home)
    os.makedirs(temp)
    settings = os.path.join(tmp, "platform.ini")
    with open(settings, "w") as out:
        out.write("[Base]\ndBASEHOME = %s\nsTempDirectory = %s\n" % (home, temp))
    env = dict(host.env, KZ_PLATFORM_INFO=settings)
    stand_ins = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(host.binary))), "home")

    def run(name, request, user=1):
        return subprocess.run([host.binary, "xml", name, "--db", db, "--user", str(user)], input=request, env=env,
                              capture_output=True, text=True, timeout=120)

    def ready():
        with connect(db) as read:
            row = read.execute("SELECT value FROM QZGlobalParam WHERE name = 'TOVRAPackageIsReady'").fetchone()
        return row[0] if row else None

    # Without the tools: the process library's text, nothing marked, nothing left in the temporary directory.
    done = run("onMsgUpdateCustomePackage", PACKAGE)
    check(done.returncode != 0 and "cannot start %s/UpdateCustomPackage.exe" % home in done.stdout and ready() is None,
          "no custom-package tool: %s %s" % (done.stdout, done.stderr))
    done = run("onMsgConvertHtmlToPDF", PAGE)
    check(done.returncode != 0 and "cannot start %s/ExportToPDF.exe" % home in done.stdout and os.listdir(temp) == [],
          "no export tool: %s %s" % (done.stdout, done.stderr))

    for tool in ("UpdateCustomPackage.exe", "ExportToPDF.exe"):
        os.symlink(os.path.join(stand_ins, tool), os.path.join(home, tool))

    # A caller who may not manage the Halvorn starts nothing.
    done = run("onMsgUpdateCustomePackage", PACKAGE, user=9)
    check(done.returncode != 0 and not os.path.exists(os.path.join(home, "UpdateCustomPackage.exe.args")),
          "refused caller: %s" % done.stdout)

    done = run("onMsgUpdateCustomePackage", PACKAGE)
    with open(os.path.join(home, "UpdateCustomPackage.exe.args"), "rb") as record:
        arguments = record.read().rstrip(b"\n").split(b"\0")
    check(done.returncode == 0 and ready() == "1" and arguments == [
        b"--packageFile=..\\Packages\\WinX64_Install.exe", b"--oqClientName=cs", b"--oqClientHostName=cs.lan",
        b"--proxyClientName=proxy", b"--proxyClientHostName=proxy.lan", b"--fwPortNumber=8403"],
        "custom package: %s %s %r" % (done.stdout, done.stderr, arguments))

    # The PDF comes through the stream; the handler returns -1 once it has, which the host counts as answered.
    done = run("onMsgConvertHtmlToPDF", PAGE)
    lines = done.stdout.splitlines()
    content = re.search(r'content="([^"]*)"', lines[0]) if lines else None
    pdf = base64.b64decode(content.group(1)) if content else b""
    check(len(lines) >= 2 and lines[1] == "end" and lines[0].startswith("message ") and "<App_ConvertHtmlToPDFResp>" in lines[0] and
          pdf == b"%PDF-1.4\n% converted from report.html\n" + HTML + b"\n%%EOF\n" and done.returncode == 0 and
          os.listdir(temp) == [], "pdf: %s %s" % (done.stdout, done.stderr))
    with open(os.path.join(home, "ExportToPDF.exe.args"), "rb") as record:
        arguments = record.read().rstrip(b"\n").split(b"\0")
    work = temp + "/HtmlToPdf_"
    check(arguments[:6] == [b"sessionid=7", b"orientation=portrait", b"leftMargin=0", b"rightMargin=0",
                            b"topMargin=0", b"bottomMargin=0"] and arguments[6].startswith(("file=" + work).encode()) and
          arguments[6].endswith(b"/report.html") and arguments[8] == b"outfilename=report.pdf",
          "export arguments: %r" % arguments)


if __name__ == "__main__":
    run_scenario(tools, "installation tools")
