# A hostile caller on 127.0.0.2 and above, against a server that also listens on 127.0.0.1, where the players are.
#   hostile.py uploads PID PORT CERT ID TOKEN    sixteen parallel 23 MB saves of one account
#   hostile.py sockets PID PORT CERT             600 connections that never start TLS, from one address
#   hostile.py spread PID PORT CERT              the same from twenty addresses, each within its limit
#   hostile.py slow PID PORT CERT                a silent connection, a dribbled head and a trickled body
#   hostile.py readers PID PORT CERT BUNDLE      32 downloads of a large file that are never read
# Prints what it measured as `name value` lines, and exits with an error when the server gave way.
import http.client
import json
import os
import socket
import ssl
import sys
import threading
import time

ATTACKER, PLAYER = "127.0.0.2", "127.0.0.1"
# What the players must still get, of the requests that they make during an attack.
SERVED = 0.9
PATH = "/ruziruza_test/{}.php"


def memory_mib(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    raise RuntimeError(field)


def context(cert):
    tls = ssl.create_default_context(cafile=cert)
    tls.check_hostname = False
    return tls


def ask(port, cert, source, action, body, headers=None, timeout=10):
    """The status, or None when no answer came."""
    connection = http.client.HTTPSConnection(PLAYER, port, timeout=timeout, context=context(cert),
                                             source_address=(source, 0))
    try:
        connection.request("POST", PATH.format(action), body=body, headers=headers or {})
        reply = connection.getresponse()
        reply.read()
        return reply.status, reply.getheader("Retry-After")
    except (OSError, http.client.HTTPException):
        return None, None
    finally:
        connection.close()


def uploads(pid, port, cert, player, token):
    headers = {"X-FB-ID": player, "X-USER-TOKEN-KEY": token, "Content-Type": "application/json"}
    body = json.dumps({"GOLD": "1", "FILLER": "x" * (23 << 20)}).encode()
    before = memory_mib(pid, "VmRSS")
    statuses = []

    def upload():
        statuses.append(ask(port, cert, ATTACKER, "UploadUserData", body, headers, timeout=60))

    threads = [threading.Thread(target=upload) for _ in range(16)]
    for thread in threads:
        thread.start()
    # The players go on while it lasts.
    answered = sum(ask(port, cert, PLAYER, "GetBan", b'{"DeviceID":"phone"}')[0] == 200 for _ in range(10))
    for thread in threads:
        thread.join()
    time.sleep(1)
    peak, after = memory_mib(pid, "VmHWM"), memory_mib(pid, "VmRSS")
    print("rss-before", round(before), "MiB")
    print("peak", round(peak), "MiB")
    print("rss-after", round(after), "MiB")
    print("players-answered", answered, "of 10")
    print("uploads", " ".join(sorted(f"{status}:{retry}" for status, retry in statuses)))
    if not os.environ.get("SANITIZED"):
        check(peak < 512, "the uploads took more than 512 MiB")
        check(after < before + 64, "the memory of the uploads was not given back")
    check(answered == 10, "the players went unanswered")
    check((200, None) in statuses, "no upload went through")
    check(all(status == 200 or (status == 503 and retry) for status, retry in statuses),
          "an upload was refused without a time to come back")


def check(holds, failure):
    if not holds:
        sys.exit(failure)


def hold_idle(port, cert, addresses):
    held = []
    stop = threading.Event()

    def connect(i):
        sock = socket.socket()
        sock.bind((addresses[i % len(addresses)], 0))
        sock.setblocking(False)
        sock.connect_ex((PLAYER, port))
        return sock

    def hold():
        # What the server closes is opened again, for as long as the players ask.
        while not stop.is_set():
            for i, sock in enumerate(held):
                try:
                    if sock.recv(1, socket.MSG_PEEK) == b"":
                        raise ConnectionResetError
                except BlockingIOError:
                    continue
                except OSError:
                    sock.close()
                    held[i] = connect(i)
            time.sleep(0.2)

    held.extend(connect(i) for i in range(600))
    time.sleep(1)
    holder = threading.Thread(target=hold)
    holder.start()
    answered = 0
    for _ in range(30):
        answered += ask(port, cert, PLAYER, "GetBan", b'{"DeviceID":"phone"}', timeout=5)[0] == 200
    stop.set()
    holder.join()
    for sock in held:
        sock.close()
    print("players-answered", answered, "of 30")
    check(answered >= SERVED * 30, "the idle connections kept the players out")


def sockets(pid, port, cert):
    hold_idle(port, cert, [ATTACKER])


def spread(pid, port, cert):
    hold_idle(port, cert, [f"127.0.0.{10 + i}" for i in range(20)])


def slow(pid, port, cert):
    """Each of them is cut within a few seconds."""
    def silent(sock):
        pass

    def dribbled_head(sock):
        tls = context(cert).wrap_socket(sock)
        for byte in b"POST /ruziruza_test/GetBan.php HTTP/1.1\r\nX: " + b"x" * 60:
            tls.send(bytes([byte]))
            time.sleep(0.5)

    def trickled_body(sock):
        tls = context(cert).wrap_socket(sock)
        tls.send(b"POST /ruziruza_test/GetBan.php HTTP/1.1\r\nContent-Length: 16000\r\n\r\n")
        for _ in range(60):
            tls.send(b"{")
            time.sleep(0.5)

    lasted = {}

    def attack(name, how):
        sock = socket.create_connection((PLAYER, port), source_address=(ATTACKER, 0))
        start = time.monotonic()
        try:
            how(sock)
            sock.settimeout(30)
            while sock.recv(1 << 16):
                pass
        except OSError:
            pass
        lasted[name] = time.monotonic() - start
        sock.close()

    attacks = {"silent": silent, "dribbled-head": dribbled_head, "trickled-body": trickled_body}
    threads = [threading.Thread(target=attack, args=item) for item in attacks.items()]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for name in attacks:
        print(name, round(lasted[name], 1), "s")
        check(lasted[name] < 8, f"the {name} connection was held too long")


def alive(sock):
    try:
        return sock.recv(1, socket.MSG_PEEK | socket.MSG_DONTWAIT) != b""
    except BlockingIOError:
        return True
    except OSError:
        return False


def readers(pid, port, cert, bundle):
    held = []
    done = threading.Event()

    def download():
        # What the server cuts is asked for again, for as long as the players ask.
        while not done.is_set():
            sock = socket.socket()
            sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
            sock.bind((ATTACKER, 0))
            # A copy of the descriptor, to end a handshake that waits and to see the server close.
            copy = socket.fromfd(sock.fileno(), socket.AF_INET, socket.SOCK_STREAM)
            held.append(copy)
            try:
                sock.connect((PLAYER, port))
                tls = context(cert).wrap_socket(sock)
                tls.send(f"GET /bundles/{bundle} HTTP/1.1\r\nHost: localhost\r\n\r\n".encode())
                while not done.wait(0.5) and alive(copy):
                    pass
                tls.close()
            except OSError:
                sock.close()

    # The address's later connections wait for its first ones, which never read.
    threads = [threading.Thread(target=download) for _ in range(32)]
    for thread in threads:
        thread.start()
    time.sleep(1)
    # A request of the players takes some milliseconds.
    answered = sum(ask(port, cert, PLAYER, "GetBan", b'{"DeviceID":"phone"}', timeout=2)[0] == 200 for _ in range(30))
    done.set()
    for sock in held:
        try:
            sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        sock.close()
    for thread in threads:
        thread.join()
    print("players-answered", answered, "of 30")
    check(answered >= SERVED * 30, "the slow readers kept the players out")


if __name__ == "__main__":
    pid, port, cert, *rest = sys.argv[2:]
    {"uploads": uploads, "sockets": sockets, "spread": spread, "slow": slow, "readers": readers}[sys.argv[1]](pid, int(port), cert, *rest)
