#!/usr/bin/env python3
"""Load on `appmgr-host serve` over loopback, for a fixed time per client count.

    serve_load.py HOST [--seconds S] [--clients 1,8,32,64] [--db PATH]

creates a server database (or uses --db, seeded the same way), starts one
`HOST serve` on 127.0.0.1 and, for each client count N, runs N client
processes for S seconds (default 20), each on a connection of its own, looping
about 80 % reads and 20 % writes: the spare groups of a library and the global
filters read; each writer adds an entry of its own to the Windows global
filters, then deletes it, and sets the job-error rules of a client of its own.
Per N it prints the requests per second, p50 and p99 of all requests and of
the reads, the largest write-ahead log seen and its size at the end, and the
writes answered as stored that the list does not show (lost). At the end the
host gets SIGTERM; the size of the log after its stop is printed.
"""
import argparse
import multiprocessing
import os
import random
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serve_client import XML, answered_ok, connect, frames, read_token, request  # noqa: E402

SPARE_GROUPS = b'<EVGui_GetSpareGroupListReq><library libraryId="4" /></EVGui_GetSpareGroupListReq>'
GET_FILTERS = b'<Api_GetGlobalFiltersReq />'
SET_FILTER = '<Api_SetGlobalFiltersReq><windowsChange operation="%d"><entries>%s</entries></windowsChange>' \
             '</Api_SetGlobalFiltersReq>'
ADD, DELETE = 2, 3
JOB_ERRORS = '<App_SetJobErrorDecision><entity entityType="3" clientId="%d" clientName="load%d" />' \
             '<rules f1_1="%d" /></App_SetJobErrorDecision>'
FIRST_CLIENT = 1000


def seed(db, clients):
    with sqlite3.connect(db) as c:
        c.execute("INSERT OR IGNORE INTO UMUsers (id, name, login, password, enabled) "
                  "VALUES (1, 'Administrator', 'admin', '', 1)")
        c.execute("INSERT OR IGNORE INTO MMLibrary (LibraryId, AliasName) VALUES (4, 'Tape library A')")
        c.executemany("INSERT OR IGNORE INTO MMSpareGroup (SpareGroupId, SpareGroupName, LibraryId) VALUES (?, ?, 4)",
                      [(10 + i, "group %d" % i) for i in range(8)])
        c.executemany("INSERT OR IGNORE INTO APP_Client (id, name, net_hostname) VALUES (?, ?, ?)",
                      [(FIRST_CLIENT + i, "load%d" % i, "load%d.lan" % i) for i in range(clients)])


def client(port, token, writer, run, seconds, out):
    rnd = random.Random(writer * 7919 + run)
    reads, writes, last = [], [], None  # last: (entry, operation) of the last stored filter change
    pending_delete, sequence = None, 0
    with connect(port, token, timeout=120) as sock:
        until = time.perf_counter() + seconds
        while time.perf_counter() < until:
            write = rnd.random() < 0.2
            filter_change = write and rnd.random() < 0.5
            if not write:
                message = request(XML, *rnd.choice((("onMsgGetSpareGroupList", SPARE_GROUPS),
                                                    ("onMsgGetSpecificGlobalFilters", GET_FILTERS))))
            elif filter_change:
                entry, operation = (pending_delete, DELETE) if pending_delete else (
                    "load-%d-%d-%d" % (run, writer, sequence), ADD)
                sequence += 1
                message = request(XML, "onMsgSetSpecificGlobalFilters", (SET_FILTER % (operation, entry)).encode())
            else:
                sequence += 1
                message = request(XML, "onMsgSetJobErrorDecision",
                                  (JOB_ERRORS % (FIRST_CLIENT + writer, writer, sequence % 64)).encode())
            began = time.perf_counter()
            sock.sendall(message)
            answer = list(frames(sock))
            (writes if write else reads).append(time.perf_counter() - began)
            if filter_change and answered_ok(answer):
                last = (entry, operation)
                pending_delete = entry if operation == ADD else None
    out.put((writer, reads, writes, last))


def percentile(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(len(values) * p))] * 1000 if values else 0.0


def stored_filters(db):
    with sqlite3.connect(db, timeout=60) as c:
        return {row[0] for row in c.execute(
            "SELECT value FROM APP_HalvornSetting WHERE halvornId = 2 AND name = 'WindowsFSExcludeFilters' "
            "AND modified = 0")}


def run_clients(port, token, db, n, run, seconds):
    wal = os.path.realpath(db) + "-wal"  # beside the file's real name, as SQLite keeps it
    largest, stop = [0], threading.Event()

    def watch():
        while not stop.wait(0.1):
            try:
                largest[0] = max(largest[0], os.path.getsize(wal))
            except OSError:
                pass

    watcher = threading.Thread(target=watch)
    watcher.start()
    out = multiprocessing.Queue()
    procs = [multiprocessing.Process(target=client, args=(port, token, w, run, seconds, out)) for w in range(n)]
    began = time.perf_counter()
    for p in procs:
        p.start()
    results = [out.get(timeout=seconds + 300) for _ in procs]
    for p in procs:
        p.join()
    elapsed = time.perf_counter() - began
    stop.set()
    watcher.join()
    reads = [t for r in results for t in r[1]]
    everything = reads + [t for r in results for t in r[2]]
    stored = stored_filters(db)
    # A writer's entries in the list are exactly the one its last stored change added, if it added one.
    lost = sum(1 for writer, _, _, last in results
               if {e for e in stored if e.startswith("load-%d-%d-" % (run, writer))} !=
               ({last[0]} if last and last[1] == ADD else set()))
    writers = sum(1 for r in results if r[3])
    print("N=%-3d %8.0f req/s  p50 %7.2f ms  p99 %7.2f ms  reads p50 %7.2f ms  p99 %7.2f ms  "
          "WAL max %8.1f MB  end %8.1f MB  lost %d of %d writers" %
          (n, len(everything) / elapsed, percentile(everything, 0.5), percentile(everything, 0.99),
           percentile(reads, 0.5), percentile(reads, 0.99), largest[0] / 1e6,
           os.path.getsize(wal) / 1e6 if os.path.exists(wal) else 0.0, lost, writers), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("host")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--clients", default="1,8,32,64")
    parser.add_argument("--db")
    args = parser.parse_args()
    counts = [int(n) for n in args.clients.split(",")]
    with tempfile.TemporaryDirectory() as tmp:
        db = args.db or os.path.join(tmp, "load.db")
        env = dict(os.environ)
        env.setdefault("KZ_LOG_PATH", os.path.join(tmp, "serve.log"))
        subprocess.run([args.host, "init", "--db", db], env=env, check=True, stdout=subprocess.DEVNULL)
        seed(db, max(counts))
        server = subprocess.Popen([args.host, "serve", "--listen", "127.0.0.1:0", "--db", db], env=env,
                                  stdout=subprocess.PIPE, text=True)
        try:
            port = int(server.stdout.readline().rsplit(":", 1)[1])
            token = read_token(db)
            for run, n in enumerate(counts):
                run_clients(port, token, db, n, run, args.seconds)
            server.send_signal(signal.SIGTERM)
            code = server.wait(timeout=120)
            wal = os.path.realpath(db) + "-wal"
            print("after SIGTERM: exit %d, WAL %s" % (code, "%.1f MB" % (os.path.getsize(wal) / 1e6)
                                                       if os.path.exists(wal) else "removed"))
        finally:
            if server.poll() is None:
                server.kill()
                server.wait()


if __name__ == "__main__":
    main()
