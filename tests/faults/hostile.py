# A hostile caller on 127.0.0.2 and above, against a server that also listens on 127.0.0.1, where the players are.
#   hostile.py uploads PID PORT CERT ID TOKEN    sixteen parallel 23 MB saves of one account
#   hostile.py sockets PID PORT CERT             600 connections that never start TLS, from one address
#   hostile.py spread PID PORT CERT              the same from twenty addresses, each within its limit
#   hostile.py slow PID PORT CERT                a silent connection, a dribbled head and a trickled body
#   hostile.py readers PID PORT CERT BUNDLE      32 downloads of a large file that are never read
#   hostile.py guesses PID PORT CERT N NAME PASSWORD   wrong passwords for NAME from N addresses, eight callers each,
#                                                while NAME's player logs in with the right one
#   hostile.py accounts PID PORT CERT            one address that makes new accounts for 30 s
#   hostile.py shared PID PORT CERT DB ID TOKEN  a guest who fills an address's kept replies, a signed-in player at
#                                                that address, and wrong codes, with the server's database at DB
# A crowd of addresses, each within its limits, while a player asks every second and logs in as NAME PASSWORD:
#   hostile.py trickles PID PORT CERT ID TOKEN NAME PASSWORD          two 32 MiB saves sent at 17 kB/s
#   hostile.py unread PID PORT CERT ID TOKEN BUNDLE NAME PASSWORD [trading]
#                                                                     a 25 MB save and the largest bundle, asked for
#                                                                     by 4 and 40 addresses, 8 times each, never read;
#                                                                     with `trading`, the save of one who has made an
#                                                                     offer, which the server adjusts
#   hostile.py idle PID PORT CERT NAME PASSWORD                       70 addresses of 32 silent connections
#   hostile.py newcomers PID PORT CERT NAME PASSWORD                  1,024 addresses refused once each
#   hostile.py quirks PID PORT CERT                                   heads that two readers could read apart, and
#                                                                     a thousand requests in one write
# Prints what it measured as `name value` lines, and exits with an error when the server gave way.
import http.client
import json
import os
import socket
import sqlite3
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


def reopen_closed(held, connect):
    """Opens again, in its place, each of the held sockets that the server has closed."""
    for i, sock in enumerate(held):
        try:
            if sock.recv(1, socket.MSG_PEEK) == b"":
                raise ConnectionResetError
        except BlockingIOError:
            continue
        except OSError:
            sock.close()
            held[i] = connect(i)


def idle_connector(addresses, port):
    """Opens the i-th idle connection, from the addresses in turn; it never sends anything."""
    def connect(i):
        sock = socket.socket()
        sock.bind((addresses[i % len(addresses)], 0))
        sock.setblocking(False)
        sock.connect_ex((PLAYER, port))
        return sock
    return connect


def hold_idle(port, cert, addresses):
    held = []
    stop = threading.Event()
    connect = idle_connector(addresses, port)

    def hold():
        # What the server closes is opened again, for as long as the players ask.
        while not stop.is_set():
            reopen_closed(held, connect)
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


def post(connection, path, body, headers=None):
    """The status and Retry-After of one request on a connection that is kept."""
    connection.request("POST", path, body=body, headers=headers or {})
    reply = connection.getresponse()
    reply.read()
    return reply.status, reply.getheader("Retry-After")


def hammer(port, cert, source, path, body_of, stop, statuses, most=5000):
    """Sends as fast as the server answers, on one connection that is opened again when it closes."""
    connection = None
    for sent in range(most):
        if stop.is_set():
            break
        try:
            if connection is None:
                connection = http.client.HTTPSConnection(PLAYER, port, timeout=10, context=context(cert),
                                                         source_address=(source, 0))
            statuses.append(post(connection, path, body_of(sent))[0])
        except (OSError, http.client.HTTPException):
            statuses.append(None)
            if connection:
                connection.close()
            connection = None
            stop.wait(0.05)
    if connection:
        connection.close()


def log_in(port, cert, source, body, timeout):
    connection = http.client.HTTPSConnection(PLAYER, port, timeout=timeout, context=context(cert),
                                             source_address=(source, 0))
    try:
        return post(connection, "/social/login", body)[0]
    except (OSError, http.client.HTTPException):
        return None
    finally:
        connection.close()


def within(seconds, how, seen=None):
    """Whether how() answers 200 in time; `seen` gathers the status and seconds of each that does not."""
    start = time.monotonic()
    status = how()
    took = time.monotonic() - start
    if seen is not None and (status != 200 or took >= seconds):
        seen.append(f"{status}:{took:.1f}s")
    return status == 200 and took < seconds


def guesses(pid, port, cert, count, name, password):
    addresses = [f"127.0.0.{10 + i}" for i in range(int(count))]
    stop = threading.Event()
    statuses = []
    wrong = lambda sent: json.dumps({"name": name, "password": f"guess number {sent}"}).encode()
    threads = [threading.Thread(target=hammer, args=(port, cert, address, "/social/login", wrong, stop, statuses))
               for address in addresses for _ in range(8)]
    for thread in threads:
        thread.start()
    time.sleep(1)
    # Once a second an ordinary request, and every third a log-in with the right password.
    requests, answered, logins, logged_in, late = 0, 0, 0, 0, []
    right = json.dumps({"name": name, "password": password}).encode()
    for second in range(12):
        started = time.monotonic()
        if second % 3 == 2:
            logins += 1
            done = within(2, lambda: log_in(port, cert, PLAYER, right, timeout=2), late)
            logged_in += done
        else:
            ban = lambda: ask(port, cert, PLAYER, "GetBan", b'{"DeviceID":"phone"}', timeout=2)[0]
            done = within(2, ban, late)
        requests += 1
        answered += done
        time.sleep(max(0, 1 - (time.monotonic() - started)))
    stop.set()
    for thread in threads:
        thread.join()
    print("guesses", len(statuses), "from", len(addresses), "addresses:",
          " ".join(f"{status}:{statuses.count(status)}" for status in sorted(set(statuses), key=str)))
    print("players-answered", answered, "of", requests, "within 2 s")
    print("logged-in", logged_in, "of", logins, "within 2 s")
    print("late or refused", " ".join(late) or "none")
    print("peak", round(memory_mib(pid, "VmHWM")), "MiB")
    check(answered >= SERVED * requests, "the guesses kept the player waiting")
    check(logged_in == logins, "the guesses kept the player from logging in")


def accounts(pid, port, cert):
    stop = threading.Event()
    statuses = []
    new = lambda sent: json.dumps({"name": f"made_{threading.get_ident() % 10000}_{sent}",
                                   "password": "a free account"}).encode()
    threads = [threading.Thread(target=hammer, args=(port, cert, ATTACKER, "/social/login", new, stop, statuses))
               for _ in range(4)]
    for thread in threads:
        thread.start()
    time.sleep(30)
    stop.set()
    for thread in threads:
        thread.join()
    made = statuses.count(200)
    print("accounts", made, "made in 30 s, of", len(statuses), "asked")
    check(made <= 30, "one address made more than 30 accounts in 30 s")


def shared(pid, port, cert, db, player, token):
    """keptReplies.perAddress is 20 here."""
    cafe = "127.0.0.3"
    guest = {"X-DEVICE-ID": "cafe-guest"}
    kept = [ask(port, cert, cafe, "CheckGifts", b"cafe-guest", {**guest, "X-REQUEST-KEY": f"gifts-{n}"})
            for n in range(21)]
    refused, retry = kept[-1]
    signed = {"X-FB-ID": player, "X-USER-TOKEN-KEY": token, "X-DEVICE-ID": "cafe-player"}
    players = [ask(port, cert, cafe, "CheckGifts", b"cafe-player", {**signed, "X-REQUEST-KEY": f"mine-{n}"})[0]
               for n in range(3)]
    codes = [ask(port, cert, "127.0.0.4", "CheckPromo", b"NO-SUCH-CODE",
                 {"X-DEVICE-ID": "code-guesser", "X-REQUEST-KEY": f"code-{n}"})[0] for n in range(5)]
    with sqlite3.connect(f"file:{db}?mode=ro", uri=True) as database:
        wrong_kept = database.execute("SELECT count(*) FROM kept_replies WHERE owner = 'device code-guesser'")
        wrong_kept = wrong_kept.fetchone()[0]
    print("guest", " ".join(str(status) for status, _ in kept[:-1]), "then", refused, "Retry-After", retry)
    print("signed-in player at the same address", " ".join(map(str, players)))
    print("wrong codes", " ".join(map(str, codes)), "kept", wrong_kept)
    check(all(status == 200 for status, _ in kept[:-1]), "the guest's first acts were refused")
    check(refused == 429 and retry and int(retry) > 89 * 24 * 3600,
          "the full address was not refused until its first reply expires")
    check(players == [200] * 3, "the signed-in player was refused with the guest")
    check(wrong_kept == 0, "the refusals of wrong codes were kept")


# How long each attack of the crowd lasts: enough to show what it holds.
CROWD_SECONDS = 30


def crowd(first, count):
    """Loopback addresses from 127.0.FIRST.1 on, none of them the player's."""
    return [f"127.0.{first + i // 250}.{1 + i % 250}" for i in range(count)]


def player_log_in(port, cert, name, password):
    """The status, or None when no answer came within 2 s."""
    connection = http.client.HTTPSConnection(PLAYER, port, timeout=2, context=context(cert),
                                             source_address=(PLAYER, 0))
    try:
        connection.request("POST", "/social/login", body=json.dumps({"name": name, "password": password}))
        reply = connection.getresponse()
        reply.read()
        return reply.status
    except (OSError, http.client.HTTPException):
        return None
    finally:
        connection.close()


def player_meanwhile(pid, port, cert, name, password, seconds=CROWD_SECONDS):
    """The player asks once a second and logs in twice, each answer within 2 s; the peak of the server after."""
    answered = asked = 0
    logins = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        start = time.monotonic()
        if asked in (seconds // 3, 2 * seconds // 3):
            logins.append(player_log_in(port, cert, name, password))
        else:
            answered += ask(port, cert, PLAYER, "GetBan", b'{"DeviceID":"phone"}', timeout=2)[0] == 200
        asked += 1
        time.sleep(max(0.0, 1 - (time.monotonic() - start)))
    asked -= len(logins)
    peak = memory_mib(pid, "VmHWM")
    print("players-answered", answered, "of", asked)
    print("player-logins", " ".join(str(status) for status in logins))
    print("peak", round(peak), "MiB")
    check(answered >= SERVED * asked, "the crowd kept the player out")
    check(logins and all(status == 200 for status in logins), "the player could not log in")
    if not os.environ.get("SANITIZED"):
        check(peak < 300, "the server took more than 300 MiB")


def attacking(attacks, pid, port, cert, name, password):
    """Runs each attack in a thread of its own, given an event that ends it, while the player is measured."""
    done = threading.Event()
    threads = [threading.Thread(target=attack, args=(done,)) for attack in attacks]
    for thread in threads:
        thread.start()
    time.sleep(2)
    try:
        player_meanwhile(pid, port, cert, name, password)
    finally:
        done.set()
        for thread in threads:
            thread.join()


def trickles(pid, port, cert, player, token, name, password):
    head = (f"POST {PATH.format('UploadUserData')} HTTP/1.1\r\nHost: localhost\r\nX-FB-ID: {player}\r\n"
            f"X-USER-TOKEN-KEY: {token}\r\nContent-Length: {32 << 20}\r\n\r\n").encode()

    def trickle(address):
        def attack(done):
            # 17 kB/s, just above the floor, in pieces of a tenth of a second.
            while not done.is_set():
                try:
                    sock = socket.create_connection((PLAYER, port), timeout=5, source_address=(address, 0))
                    tls = context(cert).wrap_socket(sock)
                    tls.sendall(head + b'{"GOLD":"1","FILLER":"')
                    while not done.wait(0.1):
                        tls.sendall(b"x" * 1700)
                    tls.close()
                except OSError:
                    time.sleep(0.5)
        return attack

    attacking([trickle(address) for address in ("127.0.0.2", "127.0.0.3")], pid, port, cert, name, password)


def never_read(address, request, done, cert, port):
    """Asks and never reads, asking again whenever the server cuts it."""
    while not done.is_set():
        sock = socket.socket()
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        sock.bind((address, 0))
        # A copy of the descriptor, to see the server close without reading.
        copy = socket.fromfd(sock.fileno(), socket.AF_INET, socket.SOCK_STREAM)
        try:
            sock.settimeout(5)
            sock.connect((PLAYER, port))
            tls = context(cert).wrap_socket(sock)
            tls.sendall(request)
            while not done.wait(0.5) and alive(copy):
                pass
        except OSError:
            done.wait(0.5)
        finally:
            copy.close()
            sock.close()


def make_offer(port, cert, headers):
    """Makes the caller a trader, whose save the server must adjust before it hands it back: an offer for a car."""
    login = json.dumps({"name": "Selma", "password": "a seller"}).encode()
    connection = http.client.HTTPSConnection(PLAYER, port, timeout=30, context=context(cert),
                                             source_address=("127.0.0.3", 0))
    connection.request("POST", "/social/login", body=login)
    seller = json.loads(connection.getresponse().read())
    connection.close()
    car = {"carID": "Coupe", "tuning": {"isHidden": False, "minPrice": 600}, "GarageID": "coupe"}
    garage = json.dumps({"GARAGE_CARS": json.dumps([car]), "GAME_VERSION": "3.3.3"}).encode()
    sold = {"X-FB-ID": str(seller["id"]), "X-USER-TOKEN-KEY": seller["token"]}
    check(ask(port, cert, "127.0.0.3", "UploadUserData", garage, sold)[0] == 200, "the seller's save was refused")
    offer = json.dumps({"OtherPlayerID": f"Player{seller['id']}", "OfferCarData": {"carID": "Coupe", "GarageID": "coupe"},
                        "OfferPrice": 700, "Balance": 0}).encode()
    check(ask(port, cert, "127.0.0.2", "SentBuyCarOffer", offer, {**headers, "X-REQUEST-KEY": "an offer"})[0] == 200,
          "the offer was refused")


def unread(pid, port, cert, player, token, bundle, name, password, trading=""):
    headers = {"X-FB-ID": player, "X-USER-TOKEN-KEY": token}
    save = json.dumps({"GOLD": "1000", "FILLER": "x" * (25 << 20)}).encode()
    check(ask(port, cert, "127.0.0.2", "UploadUserData", save, headers, timeout=60)[0] == 200, "the save was refused")
    del save
    if trading:
        make_offer(port, cert, headers)
    download = (f"GET {PATH.format('DownloadUserDataTest')} HTTP/1.1\r\nHost: localhost\r\nX-FB-ID: {player}\r\n"
                f"X-USER-TOKEN-KEY: {token}\r\n\r\n").encode()
    files = f"GET /bundles/{bundle} HTTP/1.1\r\nHost: localhost\r\n\r\n".encode()
    attacks = [lambda done, address=address: never_read(address, download, done, cert, port)
               for address in crowd(1, 4) for _ in range(8)]
    attacks += [lambda done, address=address: never_read(address, files, done, cert, port)
                for address in crowd(2, 40) for _ in range(8)]
    attacking(attacks, pid, port, cert, name, password)


def idle(pid, port, cert, name, password):
    addresses = crowd(3, 70)

    def attack(done):
        held = []
        connect = idle_connector(addresses, port)
        held.extend(connect(i) for i in range(32 * len(addresses)))
        # What the server closes is opened again, for as long as the player asks.
        while not done.wait(0.2):
            reopen_closed(held, connect)
        for sock in held:
            sock.close()

    attacking([attack], pid, port, cert, name, password)


def newcomers(pid, port, cert, name, password):
    """Against a server that takes one connection of an address: each address's second is refused and logged."""
    addresses = crowd(4, 1024)

    def attack(done):
        for address in addresses:
            pair = []
            for _ in range(2):
                sock = socket.socket()
                sock.bind((address, 0))
                sock.connect((PLAYER, port))
                pair.append(sock)
            # The second is closed before TLS.
            pair[1].settimeout(5)
            try:
                pair[1].recv(1)
            except OSError:
                pass
            for sock in pair:
                sock.close()
        done.wait()

    attacking([attack], pid, port, cert, name, password)


def answers(tls, wanted, seconds=10):
    """The statuses of the answers that come within the time, with the bodies skipped."""
    tls.settimeout(seconds)
    reply = tls.makefile("rb")
    statuses = []
    try:
        while len(statuses) < wanted:
            line = reply.readline()
            if not line:
                break
            statuses.append(int(line.split()[1]))
            length = 0
            while (header := reply.readline()) not in (b"\r\n", b""):
                if header.lower().startswith(b"content-length:"):
                    length = int(header.split(b":")[1])
            reply.read(length)
    except (OSError, ValueError, IndexError):
        pass
    return statuses


def quirks(pid, port, cert):
    post = f"POST {PATH.format('GetBan')} HTTP/1.1\r\nHost: localhost\r\n"
    body = '{"DeviceID":"phone"}'
    cases = {
        "two-lengths": f"{post}Content-Length: {len(body)}\r\nContent-Length: 2\r\n\r\n{body}",
        "no-colon": f"{post}X-Fine: yes\r\nno colon here\r\nContent-Length: {len(body)}\r\n\r\n{body}",
        "nul": f"{post}X-Name: a\0b\r\nContent-Length: {len(body)}\r\n\r\n{body}",
    }
    failures = []
    for name, request in cases.items():
        with context(cert).wrap_socket(socket.create_connection((PLAYER, port), source_address=(ATTACKER, 0))) as tls:
            tls.sendall(request.encode())
            statuses = answers(tls, 1)
        print(name, *statuses)
        if statuses != [400]:
            failures.append(f"the {name} request was not refused")

    one = f"{post}Content-Length: {len(body)}\r\n\r\n{body}"
    with context(cert).wrap_socket(socket.create_connection((PLAYER, port), source_address=(ATTACKER, 0))) as tls:
        tls.sendall((one * 1000).encode())
        statuses = answers(tls, 1000)
    print("pipelined", len(statuses), "answers of 1000,", len(set(statuses)), "kinds")
    # Each in its turn, unless one refuses the rest and closes.
    if not (len(statuses) == 1000 and set(statuses) == {200} or statuses and statuses[-1] >= 400
            and set(statuses[:-1]) <= {200}):
        failures.append("pipelined requests went unanswered")
    check(not failures, ", ".join(failures))


if __name__ == "__main__":
    pid, port, cert, *rest = sys.argv[2:]
    {"uploads": uploads, "sockets": sockets, "spread": spread, "slow": slow, "readers": readers,
     "guesses": guesses, "accounts": accounts, "shared": shared,
     "trickles": trickles, "unread": unread, "idle": idle, "newcomers": newcomers, "quirks": quirks,
     }[sys.argv[1]](pid, int(port), cert, *rest)
