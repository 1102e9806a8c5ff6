# Sourced by journeys, which are given the folder of the programs and one for pictures. It leaves a server running
# on a free port until the journey ends.
#   $work         a temporary folder; the server's is $work/server
#   $url, $cert   how to reach it
#   operate ...   an operator's command
#   play NAME [OPTION...] <<END   the lines, on NAME's own data folder; `include` looks in tests/play
#   log_in NAME   prints the lines that take a new player from the first start to the main menu, logged in as NAME
#   bundles=DIR before sourcing serves those instead of the build's
#   listen=ADDRESS before sourcing listens there instead of on 127.0.0.1
set -euo pipefail
bin=$1 shots=$2
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=${work:-$(mktemp -d)}
cert=$work/server/cert.pem
server_pid=
trap 'stop_server; rm -rf "$work"' EXIT

start_server() {
    rm -f "$work/said"
    mkfifo "$work/said"
    "$bin/ruziruza-server" serve --dir "$work/server" --listen "${listen:-127.0.0.1}:${port:-0}" ${bundles:+--bundles "$bundles"} \
        >"$work/said" &
    server_pid=$!
    exec {said}<"$work/said"
    read -r _ _ url <&"$said"
    port=${url##*:} port=${port%/}
}

stop_server() {
    [[ -n $server_pid ]] || return 0
    kill "$server_pid"
    wait "$server_pid" || true
    server_pid=
}

operate() {
    "$bin/ruziruza-server" "$1" --dir "$work/server" ${bundles:+--bundles "$bundles"} "${@:2}"
}

play() {
    local script=$work/$1.play
    sed "s|^include |include $scripts/|" >"$script"
    "$bin/playtest" "$script" --data-dir "$work/$1" --out "$shots" --server "$url" --trust "$cert" "${@:2}"
}

log_in() {
    cat <<END
include start.steps
tap MainMenuDialog.OpenSettings
tap SettingsDialog.FacebookLogin
type LogInDialog._name "$1"
include log-in.steps
key Escape
until open MainMenuDialog
wait 0.6
END
}

start_server
