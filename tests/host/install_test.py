#!/usr/bin/env python3
"""cmake --install: the installed host answers with the source tree's SQL out of reach, and the installed
headers are all that a host's sources need.

    install_test.py CMAKE BUILD_DIR SOURCE_DIR CXX
"""
import glob
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

XML = "<EVGui_GetWebServerListReq />"


def check(condition, text):
    if not condition:
        raise AssertionError(text)


def hidden(folder, command):
    """`command` run with an empty folder mounted over `folder` (a private mount namespace), else under strace
    with every file it opens below `folder` listed."""
    if subprocess.run(["unshare", "-rm", "true"], capture_output=True).returncode == 0:
        return subprocess.run(["unshare", "-rm", "sh", "-c", 'mount -t tmpfs none "$0" && exec "$@"', folder] +
                              command, input=XML, capture_output=True, text=True, timeout=60), []
    with tempfile.NamedTemporaryFile("r") as trace:
        run = subprocess.run(["strace", "-f", "-e", "trace=open,openat", "-o", trace.name] + command, input=XML,
                             capture_output=True, text=True, timeout=60)
        return run, [line for line in trace if folder in line]


def main():
    cmake, build, source, cxx = sys.argv[1:5]
    with tempfile.TemporaryDirectory() as tmp:
        prefix = os.path.join(tmp, "prefix")
        run = subprocess.run([cmake, "--install", build, "--prefix", prefix], capture_output=True, text=True)
        check(run.returncode == 0, "cmake --install: " + run.stderr)
        host = os.path.join(prefix, "bin", "appmgr-host")
        check(os.access(host, os.X_OK) and glob.glob(os.path.join(prefix, "lib*", "libEvAppMgr.so")),
              "the host and the library are installed: %s" % os.listdir(prefix))

        # A host's sources compile against the installed headers alone.
        copy = os.path.join(tmp, "hostsrc", "host")
        shutil.copytree(os.path.join(source, "host"), copy, ignore=shutil.ignore_patterns("CMakeLists.txt"))
        for unit in sorted(glob.glob(os.path.join(copy, "*.cpp"))):
            run = subprocess.run([cxx, "-std=c++17", "-fsyntax-only", "-I", os.path.dirname(copy), "-I",
                                  os.path.join(prefix, "include", "EvAppMgr"), unit], capture_output=True, text=True)
            check(run.returncode == 0, "%s compiles against the installed headers: %s" % (unit, run.stderr[-2000:]))

        db = os.path.join(tmp, "var", "halvorn.db")
        os.environ["KZ_LOG_PATH"] = os.path.join(tmp, "log")
        os.environ.pop("KZ_SERVERDB_DIR", None)
        serverdb = os.path.join(source, "platform", "serverdb")
        run, opened = hidden(serverdb, [host, "init", "--db", db])
        check(run.returncode == 0 and not opened, "the installed host creates a database: %s %s" % (run.stderr, opened))
        with sqlite3.connect(db) as seed:
            seed.execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)")
        run, opened = hidden(serverdb, [host, "xml", "onMsgGetWebServerList", "--db", db])
        check(run.returncode == 0 and "<EVGui_GetWebServerListResp" in run.stdout and not opened,
              "the installed host answers: %s %s %s" % (run.stdout, run.stderr, opened))
    print("install: passed")


if __name__ == "__main__":
    main()
