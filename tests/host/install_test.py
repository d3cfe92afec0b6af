#!/usr/bin/env python3
"""The README's install, word for word: a fresh configuration of the release preset builds only the library and the
host, `cmake --install` puts them under a temporary prefix, and the installed host creates a database and answers an
XML, a legacy and a direct request with the source tree's SQL out of reach; the installed headers are all that a host's
sources need.

    install_test.py CMAKE SOURCE_DIR BUILD_DIR CXX

BUILD_DIR is configured afresh each run; objects come from the compiler cache when it holds them.
CMAKE_BUILD_PARALLEL_LEVEL (default 2) sets the build's jobs.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

XML = "<EVGui_GetWebServerListReq />"
# The targets and the preset of the README's install.
TARGETS = ["EvAppMgr", "appmgr-host"]
PRESET = "cmake/release.cmake"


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


def run_step(command, text, **kwargs):
    run = subprocess.run(command, capture_output=True, text=True, **kwargs)
    check(run.returncode == 0, "%s: %s%s" % (text, run.stdout[-3000:], run.stderr[-3000:]))
    return run


def main():
    cmake, source, build, cxx = sys.argv[1:5]
    shutil.rmtree(build, ignore_errors=True)
    env = dict(os.environ)
    env.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", "2")
    run_step([cmake, "-S", source, "-B", build, "-G", "Ninja", "-C", os.path.join(source, PRESET)],
             "a fresh configuration", env=env)
    run_step([cmake, "--build", build, "--target"] + TARGETS, "the README's targets build", env=env)
    with tempfile.TemporaryDirectory() as tmp:
        prefix = os.path.join(tmp, "prefix")
        run_step([cmake, "--install", build, "--prefix", prefix], "cmake --install after building " + " ".join(TARGETS))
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
        os.environ["KZ_KEY_DIR"] = os.path.join(tmp, "keys")
        os.environ.pop("KZ_SERVERDB_DIR", None)
        serverdb = os.path.join(source, "platform", "serverdb")
        requests = [
            (["init", "--db", db], "is ready"),
            (["xml", "onMsgGetWebServerList", "--db", db], "<EVGui_GetWebServerListResp"),
            (["legacy", "onMsgDoIlmClassesExist", "--first-word", "3", "--db", db], "end 0"),
            (["call", "hjmDisableClientActivityAfterNameChange", "5", "moved", "cs.new", "--db", db], "result 1"),
        ]
        for arguments, answer in requests:
            run, opened = hidden(serverdb, [host] + arguments)
            check(run.returncode == 0 and answer in run.stdout and not opened,
                  "the installed host answers %s: %s %s %s" % (arguments[:2], run.stdout, run.stderr, opened))
    print("install: passed")


if __name__ == "__main__":
    main()
