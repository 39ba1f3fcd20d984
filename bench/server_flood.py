#!/usr/bin/env python3
"""Floods of hostile clients against quillmere-server, over loopback only, and what they cost it.

For each flood and each program given, on a server started afresh: the peak of its resident memory, how long
an honest GET of vget.php takes meanwhile, and its resident memory a while after the flood has ended. The
floods are

  lines       chunked uploads whose chunk-size line never ends: "1" and then "0"s without end
  extensions  chunked uploads whose chunk extension never ends: "1;" and then bytes without end
  bodies      3 MiB bodies to backup_put.php, each sent evenly over 4 seconds

sent over many connections (-c, 1,000 by default) from several loopback addresses (127.0.0.2 onwards), each
opened anew whenever the server closes it, for a fixed time. The honest client calls from 127.0.0.1. Every
connection goes to 127.0.0.1, the count of them and the time are bounded, and a flood is cut short if the
server's memory passes a cap, so that the machine is not taken down with it. Two floods tell, besides,
what honest players get done meanwhile:

  hog         from 127.0.0.2 alone, -c connections (128 by default) for 20 seconds, each an upload that
              announces 3 MiB and sends a few KB every 0.3 s, so that the server gives up on it first; meanwhile
              one restore a second of a 2 MiB backup (each under a code of its own, stored before the flood)
              and one 2 MiB upload a second, each from an address of its own: how many of each succeeded
  mixed       lines, extensions and bodies at once, -c connections each (250 by default) from the addresses,
              beside -p honest players (100 by default), each from an address of its own (127.0.1.1 onwards)
              uploading a 32 KB backup under its own code again and again, its body sent over 2 seconds, and
              waiting a second after a refusal: how many uploads were stored, and how many players stored one

With "-f bursts" it measures instead how the server copes with bursts of connections one after another (300
at once by default, each a GET of vget.php): the honest GET's median and worst time, and, in a second run with
the server under strace (which must be installed), how many threads it starts.

Every server it starts is stopped when it ends, by an error or Ctrl-C too, and ends too if it is killed.

  bench/server_flood.py [-c CONNECTIONS] [-a ADDRESSES] [-p PLAYERS] [-d SECONDS] [-s SETTLE] [-m CAP_MB]
                        [-f FLOOD]... PROGRAM...
"""

import argparse
import asyncio
import collections
import ctypes
import multiprocessing
import os
import select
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
# An honest call gets this long in all: 5 s to send, 10 s to take the reply, and time to spare.
CALL_SECONDS = 30
DATA_VERSION = 26

HOG_PIECE = 4096
HOG_INTERVAL = 0.3
# A backup near the most that the server keeps, and one of the size the game uploads.
LARGE_DATA = 2 * MIB - 4096
PLAYER_DATA = 32000
PLAYER_SECONDS = 2.0
PLAYER_PIECES = 20

HEADS = {
    "lines": b"POST /backup_put.php HTTP/1.1\r\nHost: flood\r\nTransfer-Encoding: chunked\r\n\r\n1",
    "extensions": b"POST /backup_put.php HTTP/1.1\r\nHost: flood\r\nTransfer-Encoding: chunked\r\n\r\n1;",
}
FILLERS = {"lines": b"0" * FILLER, "extensions": b"a" * FILLER}

# The servers that are running and the processes that flood them, so that none outlives the bench.
SERVERS = []
CHILDREN = []
BENCH = os.getpid()
ENDING = {signal.SIGINT, signal.SIGTERM, signal.SIGHUP}
PR_SET_PDEATHSIG = 1
# Run by the server's own process before it becomes the server: it asks for SIGTERM once its parent is gone.
STAY_BOUND = (f"import ctypes, os, signal, sys; ctypes.CDLL(None).prctl({PR_SET_PDEATHSIG}, signal.SIGTERM); "
              "os.getppid() != 1 or sys.exit(1); os.execv(sys.argv[1], sys.argv[1:])")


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


def form_head(script, length, host="honest"):
    return (
        f"POST /{script} HTTP/1.1\r\nHost: {host}\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n"
        f"Content-Length: {length}\r\n\r\n"
    ).encode()


def backup_form(code, player, size):
    # Base64 of the gzip header and then zeros: what the server takes as any other save.
    data = b"H4sI" + b"A" * (size - 4)
    return f"backupid={code}&pid={player}&version={DATA_VERSION}&data=".encode() + data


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


async def hog(address, port, until, counts):
    """An upload that announces 3 MiB and trickles it, until the server closes the connection."""
    head = form_head("backup_put.php", BODY_BYTES, "hog")
    first = b"backupid=H0000000000&pid=HOG&version=26&data="
    filler = b"A" * HOG_PIECE

    async def send(loop, sock):
        opened = time.monotonic()
        closed = asyncio.ensure_future(loop.sock_recv(sock, 4096))
        try:
            await loop.sock_sendall(sock, head + first)
            counts["bytes"] += len(head) + len(first)
            while time.monotonic() < until and not closed.done():
                await asyncio.wait({closed}, timeout=HOG_INTERVAL)
                if closed.done() or time.monotonic() >= until:
                    break
                await loop.sock_sendall(sock, filler)
                counts["bytes"] += len(filler)
            if closed.done() and not closed.cancelled() and closed.exception() is None and closed.result():
                counts["answered"] += 1
                reply = closed.result().split(b" ", 2)
                counts[reply[1].decode(errors="replace") if len(reply) > 1 else "garbled"] += 1
        finally:
            let_go(closed)
        # A connection closed at once, as one over the address's share is, is not opened again at once.
        if time.monotonic() - opened < 0.1:
            await asyncio.sleep(0.1)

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


def let_go(future):
    """Cancels a read that is still under way, or takes the error that ended it, which no one then needs."""
    if not future.done():
        future.cancel()
    elif not future.cancelled():
        future.exception()


async def read_reply(loop, sock):
    """Everything the server sends until it closes; a reset ends it too, with what came before."""
    parts = []
    try:
        while part := await loop.sock_recv(sock, 256 * 1024):
            parts.append(part)
    except ConnectionResetError:
        if not parts:
            raise
    return b"".join(parts)


async def call(address, port, head, body, seconds=0.0, pieces=1):
    """One honest call on a connection of its own, its body sent evenly over the seconds given, and the reply
    read meanwhile, so that a refusal before the body is seen. Returns the status as text ("503"), or what
    became of the connection ("closed", "reset", "timeout", "unconnected"), and the reply's body."""
    loop = asyncio.get_running_loop()
    try:
        sock = await open_from(address, port)
    except (OSError, asyncio.TimeoutError):
        return "unconnected", b""
    reader = asyncio.ensure_future(read_reply(loop, sock))

    async def send():
        await loop.sock_sendall(sock, head)
        piece = len(body) // pieces + 1
        start = time.monotonic()
        for i in range(pieces):
            if reader.done():
                return
            await loop.sock_sendall(sock, body[i * piece : (i + 1) * piece])
            wait = start + (i + 1) * seconds / pieces - time.monotonic()
            if wait > 0 and i + 1 < pieces:
                await asyncio.wait({reader}, timeout=wait)

    try:
        try:
            await asyncio.wait_for(send(), CALL_SECONDS)
        except (OSError, asyncio.TimeoutError):
            pass  # The server may have answered and closed: the reply tells.
        reply = await asyncio.wait_for(reader, CALL_SECONDS)
    except asyncio.TimeoutError:
        return "timeout", b""
    except ConnectionResetError:
        return "reset", b""
    except OSError:
        return "closed", b""
    finally:
        let_go(reader)
        sock.close()
    if not reply:
        return "closed", b""
    head, _, content = reply.partition(b"\r\n\r\n")
    fields = head.split(b" ", 2)
    if not head.startswith(b"HTTP/1.") or len(fields) < 2:
        return "garbled", b""
    return fields[1].decode(errors="replace"), content


def tally(outcomes):
    """"503 x19, closed x1": the outcomes, the most common first."""
    return ", ".join(f"{outcome} x{count}" for outcome, count in collections.Counter(outcomes).most_common())


def told(name, outcomes):
    """"restores 0 of 20 good (503 x20)"."""
    rest = tally(outcome for outcome in outcomes if outcome != "good")
    return f"{name} {outcomes.count('good')} of {len(outcomes)} good" + (f" ({rest})" if rest else "")


def as_child():
    """A process of the bench's own is ended by the bench, which stops it when it is stopped itself, or by the
    bench's end. It starts with these signals blocked (see start)."""
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    signal.signal(signal.SIGTERM, signal.SIG_DFL)
    signal.signal(signal.SIGHUP, signal.SIG_DFL)
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)
    if os.getppid() != BENCH:
        os._exit(1)
    signal.pthread_sigmask(signal.SIG_UNBLOCK, ENDING)


def flood_worker(kind, port, addresses, connections, seconds, results):
    """One process's share of the connections."""
    as_child()

    async def run():
        counts = collections.Counter(opened=0, refused=0, bytes=0, answered=0)
        until = time.monotonic() + seconds
        request = body_request() if kind == "bodies" else None
        tasks = []
        stopping = []

        def stop():
            stopping.append(True)
            for task in tasks:
                task.cancel()

        # SIGUSR1 ends the flood early, with its counts so far.
        asyncio.get_running_loop().add_signal_handler(signal.SIGUSR1, stop)
        if kind == "bursts":
            tasks.append(asyncio.create_task(bursts(addresses, port, connections, until, counts)))
        for i in range(connections if kind != "bursts" else 0):
            if stopping:
                break
            address = addresses[i % len(addresses)]
            if kind == "bodies":
                tasks.append(asyncio.create_task(bodies(address, port, until, counts, request)))
            elif kind == "hog":
                tasks.append(asyncio.create_task(hog(address, port, until, counts)))
            else:
                tasks.append(asyncio.create_task(endless(kind, address, port, until, counts)))
            # Connections open over the first half second, as a flood's would.
            if i % 50 == 49:
                await asyncio.sleep(0.025)
        done, pending = await asyncio.wait(tasks, timeout=seconds + REQUEST_SECONDS + 5)
        for task in pending:
            task.cancel()
        return counts

    results.put(dict(asyncio.run(run())))


def probe(port, until, interval, results):
    """Honest GETs of vget.php, one an interval, from the usual address."""
    as_child()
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


def restore_code(i):
    return f"R{i:010d}"


def store_restorable(port, count):
    """The backups that the restores fetch during a hog flood, stored before it from the usual address."""

    async def run():
        for i in range(count):
            body = backup_form(restore_code(i), "RESTORER", LARGE_DATA)
            outcome, reply = await call("127.0.0.1", port, form_head("backup_put.php", len(body)), body)
            if outcome != "200" or not reply.startswith(b"#SUCCESS"):
                raise RuntimeError(f"could not store backup {restore_code(i)}: {outcome} {reply[:40]!r}")

    asyncio.run(run())


def hog_honest(port, seconds, results):
    """One restore a second and one upload a second, each from an address of its own, while the hog floods."""
    as_child()

    async def restore(i, start):
        await asyncio.sleep(max(0.0, start - time.monotonic()))
        body = f"backupid={restore_code(i)}".encode()
        outcome, reply = await call(f"127.0.2.{1 + i}", port, form_head("backup_get.php", len(body)), body)
        return "good" if outcome == "200" and reply.startswith(b"#SUCCESS#") else outcome

    async def upload(i, start):
        await asyncio.sleep(max(0.0, start - time.monotonic()))
        body = backup_form(f"U{i:010d}", f"UPLOADER{i}", LARGE_DATA)
        outcome, reply = await call(f"127.0.3.{1 + i}", port, form_head("backup_put.php", len(body)), body)
        return "good" if outcome == "200" and reply.startswith(b"#SUCCESS") else outcome

    async def run():
        # The first calls come once the flood's connections are open.
        begin = time.monotonic() + 0.5
        count = max(1, int(seconds))
        restores = [asyncio.create_task(restore(i, begin + i)) for i in range(count)]
        uploads = [asyncio.create_task(upload(i, begin + i + 0.25)) for i in range(count)]
        return [await task for task in restores], [await task for task in uploads]

    results.put(asyncio.run(run()))


def players(port, count, seconds, results):
    """Honest players, each from an address of its own, each uploading its backup again and again."""
    as_child()

    async def play(i, until, outcomes):
        address = f"127.0.{1 + i // 250}.{1 + i % 250}"
        body = backup_form(f"P{i:010d}", f"PLAYER{i}", PLAYER_DATA)
        head = form_head("backup_put.php", len(body))
        while time.monotonic() < until:
            outcome, reply = await call(address, port, head, body, PLAYER_SECONDS, PLAYER_PIECES)
            stored = outcome == "200" and reply.startswith(b"#SUCCESS")
            outcomes.append((i, "stored" if stored else outcome, time.monotonic()))
            if not stored:
                # As Retry-After says after a 503; and no faster after any other failure.
                await asyncio.sleep(1)

    async def run():
        until = time.monotonic() + seconds
        outcomes = []
        await asyncio.gather(*(play(i, until, outcomes) for i in range(count)))
        return outcomes

    results.put(asyncio.run(run()))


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
        command = [sys.executable, "-c", STAY_BOUND, program, "--port", "0", "--db",
                   os.path.join(folder, "flood.db")]
        if traced:
            # -I 2: strace, too, ends on SIGTERM (its parent's end), where with -o it would block it.
            command = ([sys.executable, "-c", STAY_BOUND, shutil.which("strace"), "-f", "--seccomp-bpf", "-I", "2",
                        "-qq", "-e", "trace=clone,clone3", "-e", "signal=none", "-o", traced] + command)
        # Out of the bench's process group: a Ctrl-C reaches the bench alone, which then stops the server.
        self.process = subprocess.Popen(
            command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, start_new_session=True)
        self.pid = self.process.pid
        SERVERS.append(self)
        try:
            ready, _, _ = select.select([self.process.stdout], [], [], 20)
            line = self.process.stdout.readline() if ready else ""
            if not line.startswith("listening on "):
                raise RuntimeError(f"{program} did not start: {line!r}")
            self.port = int(line.rstrip().rstrip("/").rsplit(":", 1)[1])
            if traced:
                # The server is strace's child; stopping strace would leave it running.
                with open(f"/proc/{self.process.pid}/task/{self.process.pid}/children") as children:
                    self.pid = int(children.read().split()[0])
        except BaseException:
            self.stop()
            raise

    def stop(self):
        """Stops the server itself, and waits for it (and for strace, which ends with it) to end."""
        if self not in SERVERS:
            return
        if self.process.poll() is None:
            try:
                os.kill(self.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                self.process.wait(20)
            except subprocess.TimeoutExpired:
                for pid in {self.pid, self.process.pid}:
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                self.process.wait()
        self.process.stdout.close()
        SERVERS.remove(self)


def start(context, target, *args):
    process = context.Process(target=target, args=args)
    CHILDREN.append(process)
    # The child takes its own ways with these signals before it may be ended by them.
    blocked = signal.pthread_sigmask(signal.SIG_BLOCK, ENDING)
    try:
        process.start()
    finally:
        signal.pthread_sigmask(signal.SIG_SETMASK, blocked)
    return process


def end_all():
    """Ends the bench's processes and stops its servers, however the bench ends."""
    for process in CHILDREN:
        if process.pid is not None and process.is_alive():
            process.terminate()
    for process in CHILDREN:
        if process.pid is not None:
            process.join(5)
            if process.is_alive():
                process.kill()
                process.join()
    CHILDREN.clear()
    for server in list(SERVERS):
        server.stop()


def run_bursts(port, options, probing):
    context = multiprocessing.get_context("fork")
    results = context.Queue()
    probes = context.Queue()
    addresses = [f"127.0.0.{2 + i}" for i in range(options.addresses)]
    start_time = time.monotonic()
    seconds = lasting("bursts", options)
    worker = start(context, flood_worker, "bursts", port, addresses, options.bursts, seconds, results)
    if probing:
        prober = start(context, probe, port, start_time + seconds, 0.02, probes)
    counts = results.get()
    worker.join()
    times, failed = probes.get() if probing else ([], 0)
    if probing:
        prober.join()
    return counts, times, failed


def measure_bursts(program, options):
    if not shutil.which("strace"):
        sys.exit("the bursts need strace")
    folder = tempfile.mkdtemp()
    try:
        server = Server(program, folder)
        try:
            time.sleep(1)
            counts, times, failed = run_bursts(server.port, options, True)
        finally:
            end_all()
        traced = os.path.join(folder, "clones")
        server = Server(program, folder, traced)
        try:
            time.sleep(1)
            run_bursts(server.port, options, False)
        finally:
            end_all()
        with open(traced) as calls:
            starts = sum(1 for call in calls if "clone" in call and "= -1" not in call)
        print(
            f"bursts     {program}: bursts of {options.bursts} for {lasting('bursts', options):g} s, "
            f"{counts['answered']} of {counts['opened']} answered; honest GET {len(times)} answered, {failed} "
            f"not, median {statistics.median(times) * 1000 if times else float('nan'):.1f} ms, worst "
            f"{max(times) * 1000 if times else float('nan'):.0f} ms; {starts} threads started (a run under strace)",
            flush=True)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def lasting(kind, options):
    return options.seconds or (20 if kind == "hog" else 10)


def flood_workers(context, kind, port, addresses, connections, seconds, results, share):
    workers = []
    for w in range(min(share, connections)):
        count = connections // share + (1 if w < connections % share else 0)
        mine = addresses[w::share] or addresses
        workers.append(start(context, flood_worker, kind, port, mine, count, seconds, results))
    return workers


def measure(program, kind, options):
    if kind == "bursts":
        measure_bursts(program, options)
        return
    connections = options.connections or {"hog": 128, "mixed": 250}.get(kind, 1000)
    seconds = lasting(kind, options)
    folder = tempfile.mkdtemp()
    try:
        server = Server(program, folder)
        pid = server.pid
        if kind == "hog":
            store_restorable(server.port, max(1, int(seconds)))
        time.sleep(1)
        rest = status(pid)["VmRSS"]
        context = multiprocessing.get_context("fork")
        results = context.Queue()
        probes = context.Queue()
        honest = context.Queue()
        addresses = [f"127.0.0.{2 + i}" for i in range(options.addresses)]
        start_time = time.monotonic()
        if kind == "hog":
            workers = flood_workers(context, kind, server.port, addresses[:1], connections, seconds, results, 1)
            callers = start(context, hog_honest, server.port, seconds, honest)
        elif kind == "mixed":
            workers = []
            for each in ("lines", "extensions", "bodies"):
                workers += flood_workers(context, each, server.port, addresses, connections, seconds, results,
                                         options.workers)
            callers = start(context, players, server.port, options.players, seconds, honest)
        else:
            workers = flood_workers(context, kind, server.port, addresses, connections, seconds, results,
                                    options.workers)
            callers = None
        time.sleep(0.5)
        prober = start(context, probe, server.port, start_time + seconds, 0.25, probes)

        peak_rss = 0
        most_threads = 0
        capped = None
        while any(worker.is_alive() for worker in workers):
            now = status(pid)
            peak_rss = max(peak_rss, now["VmRSS"])
            most_threads = max(most_threads, now["Threads"])
            if megabytes(now["VmRSS"]) > options.cap and capped is None:
                capped = time.monotonic()
                for worker in workers:
                    if worker.is_alive():
                        os.kill(worker.pid, signal.SIGUSR1)
            if capped is not None and time.monotonic() > capped + 10:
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

        def sample():
            nonlocal peak_rss
            now = status(pid)
            peak_rss = max(peak_rss, now["VmRSS"])
            waited = time.monotonic() - ended
            for mark in (1, 5):
                if waited >= mark and mark not in after:
                    after[mark] = now["VmRSS"]

        outcomes = None
        if callers:
            # The honest calls under way when the flood ended finish first.
            while callers.is_alive() and honest.empty():
                sample()
                time.sleep(0.05)
            outcomes = honest.get()
            callers.join()
        while time.monotonic() < ended + options.settle:
            sample()
            time.sleep(0.05)
        after[options.settle] = status(pid)["VmRSS"]
        hwm = max(hwm, status(pid)["VmHWM"])

        opened = sum(c["opened"] for c in counts)
        sent = sum(c["bytes"] for c in counts)
        cut = f" (cut short at the cap, {capped - start_time:.1f} s in)" if capped is not None else ""
        memory = (f"rest {megabytes(rest):.0f} MB, peak {megabytes(max(hwm, peak_rss)):.0f} MB{cut}, "
                  f"threads up to {most_threads}")
        honest_get = (f"honest GET {len(times)} answered, {failed} not, median "
                      f"{statistics.median(times) * 1000 if times else float('nan'):.0f} ms, worst "
                      f"{max(times) * 1000 if times else float('nan'):.0f} ms")
        settled = "after " + ", ".join(f"{s:g} s {megabytes(v):.0f} MB" for s, v in sorted(after.items()))
        if kind == "hog":
            restores, uploads = outcomes
            answers = collections.Counter()
            for c in counts:
                answers.update({k: v for k, v in c.items() if k not in ("opened", "refused", "bytes", "answered")})
            answers["unanswered"] = opened - sum(answers.values())
            print(
                f"hog        {program}: {connections} connections from {addresses[0]} for {seconds:g} s, {opened} "
                f"opened ({tally(answers.elements())}), {sent:,} bytes sent; {told('restores', restores)}, "
                f"{told('uploads', uploads)}; {memory}; {settled}",
                flush=True)
        elif kind == "mixed":
            tries = [outcome for _, outcome, _ in outcomes]
            stored = tries.count("stored")
            others = tally(outcome for outcome in tries if outcome != "stored")
            storers = len({player for player, outcome, _ in outcomes if outcome == "stored"})
            early = ""
            if capped is not None:
                # Once the flood was cut short the players had the server to themselves.
                before = [outcome for _, outcome, when in outcomes if when <= capped]
                early = f", {before.count('stored')} of the {len(before)} that ended before the cap"
            print(
                f"mixed      {program}: lines, extensions and bodies, {connections} connections each from "
                f"{len(addresses)} addresses for {seconds:g} s, {opened} opened, {sent / MIB:.0f} MiB sent; "
                f"{options.players} players: {len(tries)} tries, {stored} stored "
                f"({stored / len(tries) * 100 if tries else float('nan'):.1f} %{early})"
                f"{f', {others}' if others else ''}, "
                f"{storers} of {options.players} players stored at least once; {honest_get}; {memory}; {settled}",
                flush=True)
        else:
            print(f"{kind:10} {program}: {memory}; {honest_get}; {settled}; {opened} connections, "
                  f"{sent / MIB:.0f} MiB sent",
                  flush=True)
    finally:
        end_all()
        shutil.rmtree(folder, ignore_errors=True)


def stopped(signum, frame):
    raise SystemExit(128 + signum)


def main():
    parser = argparse.ArgumentParser(description=__doc__.rsplit("\n\n", 1)[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-c", "--connections", type=int,
                        help="of each flood: 1,000 by default, 128 for hog, 250 each for mixed")
    parser.add_argument("-a", "--addresses", type=int, default=20, help="that the floods come from, but hog's")
    parser.add_argument("-p", "--players", type=int, default=100, help="honest players beside the mixed flood")
    parser.add_argument("-d", "--seconds", type=float, help="how long each flood lasts: 10, or 20 for hog")
    parser.add_argument("-s", "--settle", type=float, default=15, help="when memory is read after it")
    parser.add_argument("-m", "--cap", type=float, default=6000, help="MB of the server's at which to stop")
    parser.add_argument("-b", "--bursts", type=int, default=300, help="connections in a burst")
    parser.add_argument("-w", "--workers", type=int, default=4, help="processes that send each flood")
    parser.add_argument("-f", "--flood", dest="floods", action="append",
                        choices=["lines", "extensions", "bodies", "bursts", "hog", "mixed"],
                        help="the flood to send, again for more; by default the first three")
    parser.add_argument("programs", nargs="+")
    options = parser.parse_args()
    floods = options.floods or ["lines", "extensions", "bodies"]
    connections = options.connections
    if connections is not None and not 1 <= connections <= 2000 or not 1 <= options.bursts <= 2000:
        sys.exit("at most 2,000 connections")
    if not 1 <= options.addresses <= 250 or not 0 <= options.players <= 1000:
        sys.exit("at most 250 addresses and 1,000 players")
    if "mixed" in floods and 3 * (connections or 250) + options.players > 2000:
        sys.exit("at most 2,000 connections in all: three floods of them and the players")
    if "hog" in floods and (connections or 128) > 1000:
        sys.exit("at most 1,000 connections from one address")
    if options.seconds is not None and not 0 < options.seconds <= 60 or not 0 < options.settle <= 120:
        sys.exit("at most 60 seconds of flood and 120 of settling")
    signal.signal(signal.SIGTERM, stopped)
    signal.signal(signal.SIGHUP, stopped)
    try:
        for kind in floods:
            for program in options.programs:
                measure(program, kind, options)
    except KeyboardInterrupt:
        sys.exit(130)
    finally:
        end_all()


if __name__ == "__main__":
    main()
