# Sourced by the relay's journeys, after tests/play/server.sh.
#   fresh_server            a server of its own for the next attack, so that its peak is that attack's
#   crowd PLAN [OPTION...]  relay-crowd against it, whose figures `holds` then judges
#   holds NAME OP VALUE     what the crowd said of NAME holds; a case that does not is noted, and the rest go on
#   server_stays_small MB   its peak so far stays under that
failed=0

fresh_server() {
    stop_server
    start_server
    relay=127.0.0.1:$(curl -s --cacert "$cert" "${url}rooms/relays" | sed -E 's/.*"Port": *([0-9]+).*/\1/')
}

crowd() {
    "$bin/relay-crowd" --relay "$relay" "$@" | tee "$work/crowd"
}

holds() {
    local value
    value=$(awk -v name="$1" '$1 == name { print $2 }' "$work/crowd")
    awk -v value="$value" -v bound="$3" "BEGIN { exit !(value != \"\" && value != \"never\" && value $2 bound) }" &&
        return
    echo "$1 is ${value:-missing}, not $2 $3" >&2
    failed=1
}

# A sanitizer's own bookkeeping grows with what the server frees, so there the peak is only shown.
sanitized=$(grep -qa AddressSanitizer "$bin/ruziruza-server" && echo 1 || echo 0)

server_stays_small() {
    local peak
    peak=$(awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$server_pid/status")
    echo "server-peak-megabytes $peak"
    ((sanitized || peak < $1)) || { echo "The server grew to $peak MB" >&2; failed=1; }
}
