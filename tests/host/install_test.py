#!/usr/bin/env python3
"""The README's install sequence, read from README.md: a fresh configuration builds only the README's targets,
`cmake --install` puts them under a temporary prefix, and the installed host creates a database and answers one
request of each kind (a user, a browser session, an XML, a legacy and a lookup request, an exported function) with
the source tree's SQL out of reach; the installed headers are all that a host's sources need. The installed library
carries its versioned soname and exports its interface alone, every program and library is installed stripped as the
README's preset has it, the installed host prints the library's version, every run-time module loads against the
library, and a program of its own, built once through find_package(EvAppMgr) and once through pkg-config (which finds
the library at run time only through LD_LIBRARY_PATH), answers a request.

    install_test.py CMAKE SOURCE_DIR BUILD_DIR CXX BUILD_PRESET [CONSUMER_FLAGS]

The README's preset is configured afresh in BUILD_DIR-readme, and every file that its `cmake --install` copies out
of the build is one that the README's targets build (in ninja's graph of them) or the configuration wrote. The
sequence then runs with BUILD_PRESET and the README preset's choices of exports and stripping in BUILD_DIR,
configured afresh each run: with CI's preset the compiler cache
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


# The README preset's choices of what is built and installed, which the sequence's run with another preset takes.
PRESET_CHOICES = ("APPMGR_EXPORT_INTERNALS", "APPMGR_INSTALL_STRIP")


def readme_preset_installs_what_it_builds(sequence, cmake, source, build, env):
    """Checks that the README preset installs only what its targets build; answers its choices (PRESET_CHOICES) as
    -D options."""
    shutil.rmtree(build, ignore_errors=True)
    # Without the benchmarks, which install nothing: CI's machines need not have their library.
    run_step(sequence.words(sequence.configure, cmake, source, build) + ["-DAPPMGR_BENCH=OFF"],
             "a fresh configuration of README's preset", env=env)
    # Every file of the targets' build graph: their inputs and what each step writes.
    graph = run_step(["ninja", "-C", build, "-t", "graph"] + sequence.targets, "ninja's graph of the targets").stdout
    built = {os.path.normpath(os.path.join(build, path)) for path in re.findall(r'\[label="([^"]*)"\]', graph)}
    installed = installed_files(build)
    check(installed, "the install copies files of the build: %s" % build)
    # The package files are written by the configuration itself, before anything is built.
    configured = {path for path in installed if os.path.isfile(path)}
    check(installed <= built | configured, "installed but not built by %s: %s" % (
        " ".join(sequence.targets), sorted(installed - built - configured)))
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        text = cache.read()
    choices = []
    for name in PRESET_CHOICES:
        value = re.search(r"^%s:BOOL=(\w+)$" % name, text, re.M)
        check(value, "the README preset sets %s" % name)
        choices.append("-D%s=%s" % (name, value.group(1)))
    shutil.rmtree(build, ignore_errors=True)
    return choices


def installed_library(prefix, nm):
    """The installed library: its versioned soname, an interface without the internals, the modules' symbols."""
    library = os.path.join(prefix, "lib", "libEvAppMgr.so")
    check(os.path.islink(library) and os.path.realpath(library).endswith("libEvAppMgr.so.1.0.0"),
          "the linker's link names the full version: %s" % os.listdir(os.path.dirname(library)))
    dynamic = run_step(["readelf", "-d", library], "readelf -d").stdout
    check("Library soname: [libEvAppMgr.so.1]" in dynamic, "the soname is versioned: %s" % dynamic)
    exported = run_step([nm, "-D", "--defined-only", library], "nm -D").stdout.splitlines()
    mangled = "\n".join(line.split()[-1].split("@")[0] for line in exported)
    names = run_step(["c++filt"], "c++filt", input=mangled).stdout.splitlines()
    check(any(name.startswith("callXmlHandler(") for name in names), "the handler table is exported")
    check(not any(name.startswith(("EvAppMgr::", "TopologyHandlers::", "KZApplicationType::")) for name in names),
          "the library's internals are not exported")
    print("exported symbols: %d" % len(names))


def installed_stripped(prefix):
    """Every program and library installed carries neither debug information nor a symbol table."""
    def elf(path):
        with open(path, "rb") as file:
            return file.read(4) == b"\x7fELF"
    programs = [path for path in glob.glob(os.path.join(prefix, "**", "*"), recursive=True)
                if os.path.isfile(path) and not os.path.islink(path) and elf(path)]
    check(len(programs) >= 7, "the programs and libraries are installed: %s" % programs)
    for path in programs:
        sections = re.findall(r"\]\s+(\S+)", run_step(["readelf", "-S", "-W", path], "readelf -S").stdout)
        kept = [name for name in sections if name.startswith(".debug") or name == ".symtab"]
        check(not kept, "%s is installed stripped: %s" % (path, kept))
    library = os.path.realpath(os.path.join(prefix, "lib", "libEvAppMgr.so"))
    print("installed library: %.1f MB" % (os.path.getsize(library) / 1e6))


def host_version(prefix):
    """The installed host prints the version of the library it runs: the one its file's name carries."""
    library = os.path.realpath(os.path.join(prefix, "lib", "libEvAppMgr.so"))
    version = os.path.basename(library).split(".so.", 1)[1]
    run = subprocess.run([os.path.join(prefix, "bin", "appmgr-host"), "--version"], capture_output=True, text=True,
                         timeout=60)
    check((run.returncode, run.stdout, run.stderr) == (0, "libEvAppMgr %s\n" % version, ""),
          "appmgr-host --version prints the library's version %s: %s" % (version, run))


def consumers_answer(cmake, cxx, prefix, source, tmp, flags, env):
    """The consumer program of tests/host/consumer built through find_package and through pkg-config, each run; the
    first also loads every run-time module against the installed library (each symbol it needs exported)."""
    consumer = os.path.join(source, "tests", "host", "consumer")
    built = os.path.join(tmp, "consumer-cmake")
    run_step([cmake, "-S", consumer, "-B", built, "-DCMAKE_CXX_COMPILER=" + cxx, "-DCMAKE_PREFIX_PATH=" + prefix,
              "-DCMAKE_CXX_FLAGS=" + " ".join(flags), "-DCMAKE_EXE_LINKER_FLAGS=" + " ".join(flags)],
             "the consumer configures through find_package(EvAppMgr)", env=env)
    run_step([cmake, "--build", built], "the consumer builds through find_package(EvAppMgr)", env=env)
    pc_env = dict(env, PKG_CONFIG_PATH=os.path.join(prefix, "lib", "pkgconfig"))
    package = run_step(["pkg-config", "--cflags", "--libs", "evappmgr"], "pkg-config evappmgr", env=pc_env).stdout
    included = [os.path.normpath(flag[2:]) for flag in package.split() if flag.startswith("-I")]
    check(included == [os.path.join(prefix, "include")], "the flags name the prefix's include/ alone: " + package)
    by_pc = os.path.join(tmp, "consumer-pc")
    run_step([cxx, "-std=c++17", os.path.join(consumer, "consumer.cpp"), "-o", by_pc] + flags + package.split(),
             "the consumer builds through pkg-config", env=env)
    modules = [os.path.join(prefix, "lib", module)
               for module in ("libKZBZConfigAPI.so", "libKzCurlWrapper.so", "libEvExternal.so", "libVoVizULib.so")]
    # The pkg-config line gives no run path: the program finds the library only through LD_LIBRARY_PATH (or an
    # rpath of its own), as README says.
    unfound = subprocess.run([by_pc, by_pc + ".db"], capture_output=True, text=True, timeout=60,
                             env={k: v for k, v in env.items() if k != "LD_LIBRARY_PATH"})
    check(unfound.returncode != 0 and "libEvAppMgr.so.1: cannot open shared object file" in unfound.stderr,
          "without LD_LIBRARY_PATH the pkg-config program does not find the library: %s" % unfound)
    for program, loaded, run_env in ((os.path.join(built, "consumer"), modules, env),
                                     (by_pc, [], dict(env, LD_LIBRARY_PATH=os.path.join(prefix, "lib")))):
        run = subprocess.run([program, program + ".db"] + loaded, capture_output=True, text=True, env=run_env,
                             timeout=60)
        check(run.returncode == 0 and "<EVGui_GetWebServerListResp" in run.stdout,
              "%s answers: %s %s" % (program, run.stdout[-2000:], run.stderr[-2000:]))


def installed_host_answers(prefix, source, tmp):
    host = os.path.join(prefix, "bin", "appmgr-host")
    check(os.access(host, os.X_OK) and glob.glob(os.path.join(prefix, "lib*", "libEvAppMgr.so")),
          "the host and the library are installed: %s" % os.listdir(prefix))
    tools = os.path.join(prefix, "libexec", "evappmgr")
    for tool in ("InstallationTool", "UpdateCustomPackage.exe", "ExportToPDF.exe", "ROMSAgent.exe"):
        check(os.access(os.path.join(tools, tool), os.X_OK), "the installation's tool %s is installed" % tool)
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


def nm_of(build):
    """The nm of the build's toolchain."""
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        found = re.search(r"^CMAKE_NM:FILEPATH=(.*)$", cache.read(), re.M)
    return found.group(1) if found else "nm"


def main():
    cmake, source, build, cxx, preset = sys.argv[1:6]
    consumer_flags = sys.argv[6].split() if len(sys.argv) > 6 else []
    sequence = Sequence(source)
    env = dict(os.environ)
    env.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", "2")
    # The compiler cache's settings of run.sh, so that a run of this test alone finds its objects too.
    env.setdefault("CCACHE_BASEDIR", source)
    env.setdefault("CCACHE_NOHASHDIR", "1")
    env.setdefault("CCACHE_SLOPPINESS", "pch_defines,time_macros")
    choices = readme_preset_installs_what_it_builds(sequence, cmake, source, build + "-readme", env)

    shutil.rmtree(build, ignore_errors=True)
    # The README preset's choices of exported symbols and stripping, without the tests that the other preset
    # configures.
    run_step(sequence.words(sequence.configure, cmake, source, build, preset) + choices +
             ["-DAPPMGR_TESTS=OFF", "-DAPPMGR_BENCH=OFF"], "a fresh configuration", env=env)
    run_step(sequence.words(sequence.build, cmake, source, build), "the README's targets build", env=env)
    with tempfile.TemporaryDirectory() as tmp:
        prefix = os.path.join(tmp, "prefix")
        run_step(sequence.words(sequence.install, cmake, source, build, prefix=prefix),
                 "cmake --install after building " + " ".join(sequence.targets))

        # A host's sources compile against the installed headers alone (named from their folder, as the tree's
        # host names them).
        copy = os.path.join(tmp, "hostsrc", "host")
        shutil.copytree(os.path.join(source, "host"), copy, ignore=shutil.ignore_patterns("CMakeLists.txt"))
        for unit in sorted(glob.glob(os.path.join(copy, "*.cpp"))):
            run = subprocess.run([cxx, "-std=c++17", "-fsyntax-only", "-I", os.path.dirname(copy), "-I",
                                  os.path.join(prefix, "include", "EvAppMgr"), "-I", os.path.join(prefix, "include"),
                                  unit], capture_output=True, text=True)
            check(run.returncode == 0, "%s compiles against the installed headers: %s" % (unit, run.stderr[-2000:]))

        installed_host_answers(prefix, source, tmp)
        host_version(prefix)
        installed_library(prefix, nm_of(build))
        installed_stripped(prefix)
        consumers_answer(cmake, cxx, prefix, source, tmp, consumer_flags, env)
    print("install: passed")


if __name__ == "__main__":
    main()
