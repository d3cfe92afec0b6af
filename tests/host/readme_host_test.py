#!/usr/bin/env python3
"""The commands of README.md's "The host" section, run in the order written on a fresh `init`, each exit as its
comment says (0 unless it says "exits N") and print the id it names ("prints its id, N"), so the README cannot go
stale.

    readme_host_test.py HOST

A folder of the test's own stands for the source tree: build/host/appmgr-host is HOST, scripts/ the tree's, and
the example requests the commands read are the tree's (examples/requests/). A `serve ... &` line starts the host in the background on a
free port, which the later lines' PORT names.
"""
import os
import re
import subprocess
import sys
import tempfile

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COMMAND_STARTS = ("build/host/appmgr-host", "echo ", "python3 ")
# The example requests that README's commands read (examples/requests/).
EXAMPLES = os.path.join(SOURCE, "examples", "requests")
REQUESTS = sorted(os.listdir(EXAMPLES))


def check(condition, text):
    if not condition:
        raise AssertionError(text)


def host_section(readme):
    """The commands of the section: its indented lines that start a command, continuation lines joined."""
    section = readme.split("\n## The host\n", 1)[1].split("\n## ", 1)[0]
    commands, pending = [], None
    for line in section.split("\n"):
        if not line.startswith("    "):
            continue
        text = line[4:]
        if pending is not None:
            pending += "\n" + text
        elif text.startswith(COMMAND_STARTS):
            pending = text
        if pending is not None and not pending.endswith("\\"):
            commands.append(pending)
            pending = None
    return commands


def expected_exit(command):
    said = re.search(r"#.*\bexits (\d+)\b", command)
    return int(said.group(1)) if said else 0


def expected_id(command):
    """The id a command's comment says it prints ("prints its id, N"), if any."""
    said = re.search(r"#.*\bprints its id, (\d+)\b", command)
    return said.group(1) if said else None


def serve(command, cwd, env):
    """The background host of a `serve ... &` line (its optional [--listen ...] on a free port) and its port."""
    line = re.sub(r"\s*\[[^]]*\]", "", command.split("#")[0]).rstrip().rstrip("&").rstrip()
    words = line.split() + ["--listen", "127.0.0.1:0"]
    server = subprocess.Popen(words, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    first = server.stdout.readline()
    listening = re.search(r"listening on 127\.0\.0\.1:(\d+)", first)
    check(listening, "%s: %r %s" % (line, first, server.stderr.read() if server.poll() is not None else ""))
    return server, listening.group(1)


def main():
    with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as readme:
        commands = host_section(readme.read())
    check(len(commands) >= 15 and commands[0].startswith("build/host/appmgr-host init"),
          "the host section starts with init and holds its commands: %s" % commands)
    with tempfile.TemporaryDirectory() as tmp:
        os.makedirs(os.path.join(tmp, "build", "host"))
        os.symlink(os.path.abspath(sys.argv[1]), os.path.join(tmp, "build", "host", "appmgr-host"))
        os.symlink(os.path.join(SOURCE, "scripts"), os.path.join(tmp, "scripts"))
        os.symlink(os.path.join(SOURCE, "examples"), os.path.join(tmp, "examples"))
        env = {k: v for k, v in os.environ.items() if not k.startswith("KZ_")}
        env.update(KZ_LOG_PATH=os.path.join(tmp, "log", "EvAppMgr.log"), KZ_KEY_DIR=os.path.join(tmp, "keys"))
        servers, port = [], None
        read = set()
        try:
            for command in commands:
                read |= {name for name in REQUESTS if re.search(r"<\s*examples/requests/" + re.escape(name), command)}
                if " serve " in command and command.split("#")[0].rstrip().endswith("&"):
                    server, port = serve(command, tmp, env)
                    servers.append(server)
                    continue
                check(port is not None or "PORT" not in command, "a PORT before any serve: " + command)
                line = command.replace("PORT", port) if port else command
                run = subprocess.run(["bash", "-o", "pipefail", "-c", line], cwd=tmp, env=env, capture_output=True,
                                     text=True, timeout=120)
                check(run.returncode == expected_exit(command),
                      "%s\nexits %d, the README says %d:\n%s%s" % (command, run.returncode, expected_exit(command),
                                                                 run.stdout[-2000:], run.stderr[-2000:]))
                check(expected_id(command) in (None, run.stdout.strip()),
                      "%s\nprints %r, the README says %s" % (command, run.stdout, expected_id(command)))
        finally:
            for server in servers:
                server.terminate()
                server.wait(timeout=30)
        check(read == set(REQUESTS), "every example request is read by a command: %s" % sorted(read))
    print("readme host: passed")


if __name__ == "__main__":
    main()
