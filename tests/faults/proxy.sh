# Sourced by the journeys of this folder, after ../play/server.sh: a fault proxy stands between the players and the
# server, and `play` goes through it.
#   aim [PLAN]              from now on the proxy spoils by PLAN, such as "drop-answers=1"; alone, it lets all pass
#   aim_at SHOT [PLAN]      in the background: aims once the script has taken the picture SHOT
#   seed=N plan=PLAN        before sourcing: the proxy's own seed and plan
control=$work/plan
proxy_pid=

start_proxy() {
    rm -f "$work/proxy-said"
    mkfifo "$work/proxy-said"
    "$bin/fault-proxy" --to "127.0.0.1:$port" --seed "${seed:-1}" --plan "${plan:-}" --control "$control" \
        >"$work/proxy-said" &
    proxy_pid=$!
    exec {proxy_said}<"$work/proxy-said"
    read -r _ _ url <&"$proxy_said"
}

# Prints what the proxy counted.
stop_proxy() {
    [[ -n $proxy_pid ]] || return 0
    kill "$proxy_pid"
    cat <&"$proxy_said" || true
    wait "$proxy_pid" || true
    proxy_pid=
}

aim() {
    # A name of its own: an aim in the background may write at the same moment.
    if [[ $# -eq 0 ]]; then rm -f "$control"; else echo "$*" >"$control.$BASHPID" && mv "$control.$BASHPID" "$control"; fi
}

aim_at() {
    rm -f "$shots/$1.png"
    (
        until [[ -e $shots/$1.png ]]; do sleep 0.05; done
        aim "${@:2}"
    ) &
}

trap 'stop_proxy >/dev/null; stop_server; rm -rf "$work"' EXIT
start_proxy
