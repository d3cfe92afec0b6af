#!/usr/bin/env python3
"""Writes the seeds of the handlers fuzz target (fuzz/corpus/handlers/) from
the requests the handler tests send.

Runs the test programs of CI's build (build-ci/, ./run.sh test builds it) with
the harness writing every request it sends (APPMGR_REQUEST_CORPUS, inputs of
fuzz/HandlerInput.h), keeps up to three requests of each handler (the
shortest, the longest and one between them), and gives each handler that no
test calls an empty request. Prints how many handlers the tests reach.
"""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, 'build-ci')
SEEDS = os.path.join(ROOT, 'fuzz', 'corpus', 'handlers')
PER_HANDLER = 3
LEGACY = 8  # the flag of a legacy form (fuzz/HandlerInput.h)


def handlers():
    """(name, legacy) of every entry `appmgr-host methods` lists."""
    listing = subprocess.run([os.path.join(BUILD, 'host', 'appmgr-host'), 'methods'], check=True,
                             capture_output=True, text=True).stdout
    found = set()
    for line in listing.splitlines():
        if line.startswith('direct'):
            continue
        found.add((line.split()[-1], not line.startswith('xml')))
    return found


def recorded(folder):
    """{(name, legacy): [input bytes, ...]} of the requests the tests sent."""
    inputs = {}
    for file in os.listdir(folder):
        with open(os.path.join(folder, file), 'rb') as fh:
            data = fh.read()
        name, _, rest = data.partition(b'\0')
        if rest:
            inputs.setdefault((name.decode(), bool(rest[0] & LEGACY)), []).append(data)
    return inputs


def chosen(inputs):
    ordered = sorted(set(inputs), key=lambda data: (len(data), data))
    if len(ordered) <= PER_HANDLER:
        return ordered
    return [ordered[0], ordered[len(ordered) // 2], ordered[-1]]


def main():
    if not os.access(os.path.join(BUILD, 'host', 'appmgr-host'), os.X_OK):
        sys.exit('handler_seeds: build CI\'s configuration first (./run.sh test)')
    table = handlers()
    with tempfile.TemporaryDirectory() as folder:
        jobs = os.environ.get('JOBS', str(os.cpu_count() or 2))
        # A failing test still sent its requests (the seed check itself fails
        # until the seeds of a new handler are written).
        run = subprocess.run(['ctest', '-R', '^test_', '-j', jobs], cwd=BUILD, capture_output=True, text=True,
                             env=dict(os.environ, APPMGR_REQUEST_CORPUS=folder))
        if run.returncode:
            print('handler_seeds: some tests failed:\n' + run.stdout[run.stdout.rfind('tests passed'):].strip())
        inputs = recorded(folder)
    shutil.rmtree(SEEDS, ignore_errors=True)
    os.makedirs(SEEDS)
    reached = 0
    for name, legacy in sorted(table):
        kind = 'legacy' if legacy else 'xml'
        seeds = chosen(inputs.get((name, legacy), []))
        reached += bool(seeds)
        for n, data in enumerate(seeds or [name.encode() + b'\0' + bytes([LEGACY if legacy else 0])]):
            with open(os.path.join(SEEDS, f'{name}.{kind}.{n}'), 'wb') as fh:
                fh.write(data)
    print(f'{reached} of {len(table)} handler forms have requests from the tests; '
          f'{len(os.listdir(SEEDS))} seeds in {os.path.relpath(SEEDS, ROOT)}')


if __name__ == '__main__':
    main()
