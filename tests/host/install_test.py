#!/usr/bin/env python3
"""The README's install sequence, read from README.md: a fresh configuration builds only the README's targets,
`cmake --install` puts them under a temporary prefix, and the installed host creates a database and answers one
request of each kind (a user, a browser session, an XML, a legacy and a lookup request, an exported function) with
the source tree's SQL out of reach; the installed headers are all that a host's sources need.

    install_test.py CMAKE SOURCE_DIR BUILD_DIR CXX BUILD_PRESET

The README's preset is configured afresh in BUILD_DIR-readme (without the benchmarks), and every file that its
`cmake --install` copies out of the build is one that the README's targets build (in ninja's graph of them). The
sequence then runs with BUILD_PRESET in BUILD_DIR, configured afresh each run: with CI's preset the compiler cache
holds every object, so the test costs a configuration and the links. CMAKE_BUILD_PARALLEL_LEVEL (default 2) sets
the build's jobs.
"""
import glob
import os
import re
import shutil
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


def run_step(command, text, **kwargs):
    run = subprocess.run(command, capture_output=True, text=True, **kwargs)
    check(run.returncode == 0, "%s: %s%s" % (text, run.stdout[-3000:], run.stderr[-3000:]))
    return run


class Sequence:
    """The three commands of README.md's "Installing" block: configure, build, install."""

    def __init__(self, source):
        with open(os.path.join(source, "README.md"), encoding="utf-8") as readme:
            section = readme.read().split("\n## Installing\n", 1)[1].split("\n## ", 1)[0]
        lines = [line.split() for line in section.split("\n") if line.startswith("    cmake ")]
        check(len(lines) == 3 and [line[1] for line in lines] == ["-S", "--build", "--install"],
              "README's install is a configuration, a build and an install: %s" % lines)
        self.configure, self.build, self.install = lines
        self.preset = self.after(self.configure, "-C")
        self.targets = self.build[self.build.index("--target") + 1:]
        check(self.targets, "the build names its targets: %s" % self.build)

    @staticmethod
    def after(words, option):
        check(option in words, "%s in %s" % (option, words))
        return words[words.index(option) + 1]

    def words(self, line, cmake, source, build, preset=None, prefix=None):
        """`line` as written, with this run's cmake, source, build folder, preset and prefix."""
        named = {self.after(self.configure, "-S"): source, self.after(self.configure, "-B"): build,
                 self.preset: os.path.join(source, preset or self.preset)}
        if prefix:
            named[self.after(self.install, "--prefix")] = prefix
        return [cmake] + [named.get(word, word) for word in line[1:]]


def installed_files(build):
    """The files below `build` that its `cmake --install` copies."""
    found = set()
    for script in glob.glob(os.path.join(build, "**", "cmake_install.cmake"), recursive=True):
        with open(script, encoding="utf-8") as text:
            for files in re.findall(r'file\(INSTALL [^)]*?FILES ((?:"[^"]*"\s*)+)', text.read()):
                found |= {path for path in re.findall(r'"([^"]*)"', files) if path.startswith(build + os.sep)}
    return found


def readme_preset_installs_what_it_builds(sequence, cmake, source, build, env):
    shutil.rmtree(build, ignore_errors=True)
    # Without the benchmarks, which install nothing: CI's machines need not have their library.
    run_step(sequence.words(sequence.configure, cmake, source, build) + ["-DAPPMGR_BENCH=OFF"],
             "a fresh configuration of README's preset", env=env)
    # Every file of the targets' build graph: their inputs and what each step writes.
    graph = run_step(["ninja", "-C", build, "-t", "graph"] + sequence.targets, "ninja's graph of the targets").stdout
    built = {os.path.normpath(os.path.join(build, path)) for path in re.findall(r'\[label="([^"]*)"\]', graph)}
    installed = installed_files(build)
    check(installed, "the install copies files of the build: %s" % build)
    check(installed <= built, "installed but not built by %s: %s" % (" ".join(sequence.targets),
                                                                     sorted(installed - built)))
    shutil.rmtree(build, ignore_errors=True)


def installed_host_answers(prefix, source, tmp):
    host = os.path.join(prefix, "bin", "appmgr-host")
    check(os.access(host, os.X_OK) and glob.glob(os.path.join(prefix, "lib*", "libEvAppMgr.so")),
          "the host and the library are installed: %s" % os.listdir(prefix))
    db = os.path.join(tmp, "var", "halvorn.db")
    os.environ["KZ_LOG_PATH"] = os.path.join(tmp, "log")
    os.environ["KZ_KEY_DIR"] = os.path.join(tmp, "keys")
    os.environ.pop("KZ_SERVERDB_DIR", None)
    serverdb = os.path.join(source, "platform", "serverdb")
    requests = [
        (["init", "--db", db], "is ready"),
        (["user", "add", "ann", "--db", db], "2"),
        (["session", "open", "--db", db], "1"),
        (["xml", "onMsgGetWebServerList", "--db", db], "<EVGui_GetWebServerListResp"),
        (["legacy", "onMsgDoIlmClassesExist", "--first-word", "3", "--db", db], "end 0"),
        (["legacy", "lookupHalvorns", "--session", "1", "--record", "0,0,0", "--db", db], "reply 1012"),
        (["call", "hjmDisableClientActivityAfterNameChange", "5", "moved", "cs.new", "--db", db], "result 1"),
    ]
    for arguments, answer in requests:
        run, opened = hidden(serverdb, [host] + arguments)
        check(run.returncode == 0 and answer in run.stdout and not opened,
              "the installed host answers %s: %s %s %s" % (arguments[:2], run.stdout, run.stderr, opened))


def main():
    cmake, source, build, cxx, preset = sys.argv[1:6]
    sequence = Sequence(source)
    env = dict(os.environ)
    env.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", "2")
    # The compiler cache's settings of run.sh, so that a run of this test alone finds its objects too.
    env.setdefault("CCACHE_BASEDIR", source)
    env.setdefault("CCACHE_NOHASHDIR", "1")
    env.setdefault("CCACHE_SLOPPINESS", "pch_defines,time_macros")
    readme_preset_installs_what_it_builds(sequence, cmake, source, build + "-readme", env)

    shutil.rmtree(build, ignore_errors=True)
    run_step(sequence.words(sequence.configure, cmake, source, build, preset), "a fresh configuration", env=env)
    run_step(sequence.words(sequence.build, cmake, source, build), "the README's targets build", env=env)
    with tempfile.TemporaryDirectory() as tmp:
        prefix = os.path.join(tmp, "prefix")
        run_step(sequence.words(sequence.install, cmake, source, build, prefix=prefix),
                 "cmake --install after building " + " ".join(sequence.targets))

        # A host's sources compile against the installed headers alone.
        copy = os.path.join(tmp, "hostsrc", "host")
        shutil.copytree(os.path.join(source, "host"), copy, ignore=shutil.ignore_patterns("CMakeLists.txt"))
        for unit in sorted(glob.glob(os.path.join(copy, "*.cpp"))):
            run = subprocess.run([cxx, "-std=c++17", "-fsyntax-only", "-I", os.path.dirname(copy), "-I",
                                  os.path.join(prefix, "include", "EvAppMgr"), unit], capture_output=True, text=True)
            check(run.returncode == 0, "%s compiles against the installed headers: %s" % (unit, run.stderr[-2000:]))

        installed_host_answers(prefix, source, tmp)
    print("install: passed")


if __name__ == "__main__":
    main()
