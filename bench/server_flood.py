#!/usr/bin/env python3
"""Floods of hostile clients against quillmere-server, over loopback only, and what they cost it.

For each flood and each program given, on a server started afresh: the peak of its resident memory, how long
an honest GET of vget.php takes meanwhile, and its resident memory a while after the flood has ended. The
floods are

  lines       chunked uploads whose chunk-size line never ends: "1" and then "0"s without end
  extensions  chunked uploads whose chunk extension never ends: "1;" and then bytes without end
  bodies      3 MiB bodies to backup_put.php, each sent evenly over 4 seconds

sent over many connections from several loopback addresses (127.0.0.2 onwards), each opened anew whenever the
server closes it, for a fixed time. The honest client calls from 127.0.0.1. Every connection goes to
127.0.0.1, the count of them and the time are bounded, and a flood is cut short if the server's memory passes
a cap, so that the machine is not taken down with it.

With "-f bursts" it measures instead how the server copes with bursts of connections one after another (300
at once by default, each a GET of vget.php): the honest GET's median and worst time, and, in a second run with
the server under strace (which must be installed), how many threads it starts.

  bench/server_flood.py [-c CONNECTIONS] [-a ADDRESSES] [-d SECONDS] [-s SETTLE] [-m CAP_MB] [-f FLOOD]...
                        PROGRAM...
"""

import argparse
import asyncio
import multiprocessing
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time

MIB = 1024 * 1024
FILLER = 64 * 1024
BODY_BYTES = 3 * MIB
BODY_SECONDS = 4.0
PIECES = 48
REQUEST_SECONDS = 10

HEADS = {
    "lines": b"POST /backup_put.php HTTP/1.1\r\nHost: flood\r\nTransfer-Encoding: chunked\r\n\r\n1",
    "extensions": b"POST /backup_put.php HTTP/1.1\r\nHost: flood\r\nTransfer-Encoding: chunked\r\n\r\n1;",
}
FILLERS = {"lines": b"0" * FILLER, "extensions": b"a" * FILLER}


def body_request():
    # The data is longer than a backup may be, so that the script refuses it once it has been read whole,
    # and nothing is written to the disk.
    start = b"backupid=B0000000000&pid=FLOOD&version=26&data="
    body = start + b"A" * (BODY_BYTES - len(start))
    head = (
        "POST /backup_put.php HTTP/1.1\r\nHost: flood\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n"
        f"Content-Length: {len(body)}\r\n\r\n"
    ).encode()
    return head, body


async def open_from(address, port):
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setblocking(False)
    # A reset on close, so that a long flood does not use up the ports.
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
    sock.bind((address, 0))
    try:
        await asyncio.wait_for(asyncio.get_running_loop().sock_connect(sock, ("127.0.0.1", port)), 10)
    except BaseException:
        sock.close()
        raise
    return sock


async def keep_sending(address, port, until, counts, send):
    """Opens a connection anew whenever the last one ends, and sends on it, until the flood is over."""
    while time.monotonic() < until:
        try:
            sock = await open_from(address, port)
        except (OSError, asyncio.TimeoutError):
            counts["refused"] += 1
            await asyncio.sleep(0.05)
            continue
        counts["opened"] += 1
        try:
            await send(asyncio.get_running_loop(), sock)
        except (OSError, asyncio.TimeoutError):
            pass
        finally:
            sock.close()


async def endless(kind, address, port, until, counts):
    filler = FILLERS[kind]

    async def send(loop, sock):
        await loop.sock_sendall(sock, HEADS[kind])
        while time.monotonic() < until:
            await loop.sock_sendall(sock, filler)
            counts["bytes"] += len(filler)

    await keep_sending(address, port, until, counts, send)


async def bodies(address, port, until, counts, request):
    head, body = request
    piece = len(body) // PIECES + 1

    async def send(loop, sock):
        await loop.sock_sendall(sock, head)
        start = time.monotonic()
        for i in range(PIECES):
            if time.monotonic() >= until:
                return
            await loop.sock_sendall(sock, body[i * piece : (i + 1) * piece])
            counts["bytes"] += min(piece, len(body) - i * piece)
            await asyncio.sleep(max(0.0, start + (i + 1) * BODY_SECONDS / PIECES - time.monotonic()))
        reply = await asyncio.wait_for(loop.sock_recv(sock, 64), REQUEST_SECONDS)
        counts["answered"] += 1 if reply else 0

    await keep_sending(address, port, until, counts, send)


async def burst(address, port, counts):
    loop = asyncio.get_running_loop()
    try:
        sock = await open_from(address, port)
    except (OSError, asyncio.TimeoutError):
        counts["refused"] += 1
        return
    counts["opened"] += 1
    try:
        await loop.sock_sendall(sock, b"GET /vget.php HTTP/1.1\r\nHost: burst\r\n\r\n")
        while await asyncio.wait_for(loop.sock_recv(sock, 4096), REQUEST_SECONDS):
            pass
        counts["answered"] += 1
    except (OSError, asyncio.TimeoutError):
        pass
    finally:
        sock.close()


async def bursts(addresses, port, connections, until, counts):
    while time.monotonic() < until:
        await asyncio.gather(*(burst(addresses[i % len(addresses)], port, counts) for i in range(connections)))


def flood_worker(kind, port, addresses, connections, seconds, results):
    """One process's share of the connections."""

    async def run():
        counts = {"opened": 0, "refused": 0, "bytes": 0, "answered": 0}
        until = time.monotonic() + seconds
        request = body_request() if kind == "bodies" else None
        if kind == "bursts":
            await bursts(addresses, port, connections, until, counts)
            return counts
        tasks = []
        for i in range(connections):
            address = addresses[i % len(addresses)]
            if kind == "bodies":
                tasks.append(asyncio.create_task(bodies(address, port, until, counts, request)))
            else:
                tasks.append(asyncio.create_task(endless(kind, address, port, until, counts)))
            # Connections open over the first half second, as a flood's would.
            if i % 50 == 49:
                await asyncio.sleep(0.025)
        done, pending = await asyncio.wait(tasks, timeout=seconds + REQUEST_SECONDS + 5)
        for task in pending:
            task.cancel()
        return counts

    results.put(asyncio.run(run()))


def probe(port, until, interval, results):
    """Honest GETs of vget.php, one an interval, from the usual address."""
    times = []
    failed = 0
    while time.monotonic() < until:
        start = time.monotonic()
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=REQUEST_SECONDS) as sock:
                sock.sendall(b"GET /vget.php HTTP/1.1\r\nHost: honest\r\n\r\n")
                reply = b""
                while chunk := sock.recv(4096):
                    reply += chunk
            if b"#SUCCESS#" in reply:
                times.append(time.monotonic() - start)
            else:
                failed += 1
        except OSError:
            failed += 1
        time.sleep(max(0.0, start + interval - time.monotonic()))
    results.put((times, failed))


def status(pid):
    fields = {}
    with open(f"/proc/{pid}/status") as lines:
        for line in lines:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "VmHWM", "Threads"):
                fields[name] = int(value.split()[0])
    return fields


def megabytes(kibibytes):
    return kibibytes * 1024 / 1e6


class Server:
    def __init__(self, program, folder, traced=None):
        command = [program, "--port", "0", "--db", os.path.join(folder, "flood.db")]
        if traced:
            command = ["strace", "-f", "--seccomp-bpf", "-qq", "-e", "trace=clone,clone3", "-e", "signal=none",
                       "-o", traced] + command
        self.process = subprocess.Popen(
            command,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("listening on "):
            raise RuntimeError(f"{program} did not start: {line!r}")
        self.port = int(line.rstrip().rstrip("/").rsplit(":", 1)[1])

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def run_bursts(port, options, probing):
    context = multiprocessing.get_context("fork")
    results = context.Queue()
    probes = context.Queue()
    addresses = [f"127.0.0.{2 + i}" for i in range(options.addresses)]
    worker = context.Process(target=flood_worker,
                             args=("bursts", port, addresses, options.bursts, options.seconds, results))
    start = time.monotonic()
    worker.start()
    prober = context.Process(target=probe, args=(port, start + options.seconds, 0.02, probes))
    if probing:
        prober.start()
    counts = results.get()
    worker.join()
    times, failed = probes.get() if probing else ([], 0)
    if probing:
        prober.join()
    return counts, times, failed


def measure_bursts(program, options):
    folder = tempfile.mkdtemp()
    try:
        server = Server(program, folder)
        try:
            time.sleep(1)
            counts, times, failed = run_bursts(server.port, options, True)
        finally:
            server.stop()
        traced = os.path.join(folder, "clones")
        server = Server(program, folder, traced)
        try:
            time.sleep(1)
            run_bursts(server.port, options, False)
        finally:
            server.stop()
        with open(traced) as calls:
            starts = sum(1 for call in calls if "clone" in call and "= -1" not in call)
        print(
            f"bursts     {program}: bursts of {options.bursts} for {options.seconds:g} s, "
            f"{counts['answered']} of {counts['opened']} answered; honest GET {len(times)} answered, {failed} "
            f"not, median {statistics.median(times) * 1000 if times else float('nan'):.1f} ms, worst "
            f"{max(times) * 1000 if times else float('nan'):.0f} ms; {starts} threads started (a run under strace)",
            flush=True)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def measure(program, kind, options):
    if kind == "bursts":
        measure_bursts(program, options)
        return
    folder = tempfile.mkdtemp()
    server = Server(program, folder)
    pid = server.process.pid
    try:
        time.sleep(1)
        rest = status(pid)["VmRSS"]
        context = multiprocessing.get_context("fork")
        results = context.Queue()
        probes = context.Queue()
        addresses = [f"127.0.0.{2 + i}" for i in range(options.addresses)]
        workers = []
        share = options.workers
        for w in range(share):
            count = options.connections // share + (1 if w < options.connections % share else 0)
            mine = addresses[w::share] or addresses
            workers.append(context.Process(
                target=flood_worker, args=(kind, server.port, mine, count, options.seconds, results)))
        start = time.monotonic()
        for worker in workers:
            worker.start()
        prober = context.Process(target=probe, args=(server.port, start + options.seconds, 0.25, probes))
        time.sleep(0.5)
        prober.start()

        peak_rss = 0
        most_threads = 0
        capped = False
        while any(worker.is_alive() for worker in workers):
            now = status(pid)
            peak_rss = max(peak_rss, now["VmRSS"])
            most_threads = max(most_threads, now["Threads"])
            if megabytes(now["VmRSS"]) > options.cap and not capped:
                capped = True
                for worker in workers:
                    worker.terminate()
            time.sleep(0.01)
        counts = [results.get() for worker in workers if worker.exitcode == 0]
        for worker in workers:
            worker.join()
        ended = time.monotonic()
        hwm = status(pid)["VmHWM"]
        times, failed = probes.get()
        prober.join()

        after = {}
        while time.monotonic() < ended + options.settle:
            now = status(pid)
            peak_rss = max(peak_rss, now["VmRSS"])
            waited = time.monotonic() - ended
            for mark in (1, 5):
                if waited >= mark and mark not in after:
                    after[mark] = now["VmRSS"]
            time.sleep(0.05)
        after[options.settle] = status(pid)["VmRSS"]
        hwm = max(hwm, status(pid)["VmHWM"])

        opened = sum(c["opened"] for c in counts)
        sent = sum(c["bytes"] for c in counts)
        print(
            f"{kind:10} {program}: rest {megabytes(rest):.0f} MB, peak {megabytes(max(hwm, peak_rss)):.0f} MB"
            f"{' (cut short at the cap)' if capped else ''}, threads up to {most_threads}; "
            f"honest GET {len(times)} answered, {failed} not, median "
            f"{statistics.median(times) * 1000 if times else float('nan'):.0f} ms, worst "
            f"{max(times) * 1000 if times else float('nan'):.0f} ms; after "
            + ", ".join(f"{s:g} s {megabytes(v):.0f} MB" for s, v in sorted(after.items()))
            + f"; {opened} connections, {sent / MIB:.0f} MiB sent",
            flush=True)
    finally:
        server.stop()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("-c", "--connections", type=int, default=1000)
    parser.add_argument("-a", "--addresses", type=int, default=20)
    parser.add_argument("-d", "--seconds", type=float, default=10, help="how long each flood lasts")
    parser.add_argument("-s", "--settle", type=float, default=15, help="when memory is read after it")
    parser.add_argument("-m", "--cap", type=float, default=6000, help="MB of the server's at which to stop")
    parser.add_argument("-b", "--bursts", type=int, default=300, help="connections in a burst")
    parser.add_argument("-w", "--workers", type=int, default=4, help="processes that send the flood")
    parser.add_argument("-f", "--flood", dest="floods", action="append",
                        choices=["lines", "extensions", "bodies", "bursts"],
                        help="the flood to send, again for more; by default the first three")
    parser.add_argument("programs", nargs="+")
    options = parser.parse_args()
    if not 1 <= options.connections <= 2000 or not 1 <= options.bursts <= 2000 or not 1 <= options.addresses <= 250:
        sys.exit("at most 2,000 connections from 250 addresses")
    if not 0 < options.seconds <= 60 or not 0 < options.settle <= 120:
        sys.exit("at most 60 seconds of flood and 120 of settling")
    for kind in options.floods or ["lines", "extensions", "bodies"]:
        for program in options.programs:
            measure(program, kind, options)


if __name__ == "__main__":
    main()
