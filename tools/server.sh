# shellcheck shell=bash
# For scripts that run the app against the development server. Source it, then:
#
#   start_server PROGRAM DATABASE   starts the server on a free port and exports the app's settings for it
#   stop_server                     stops it; runs on exit, unless the script sets an EXIT trap of its own afterwards

start_server() {
    local output
    mkdir -p "$(dirname "$2")"
    trap stop_server EXIT
    exec {output}< <(exec "$1" --port 0 --db "$2")
    server_pid=$!
    if ! read -r -u "$output" MIREA_BASE_URL; then
        echo "The development server did not start." >&2
        return 1
    fi
    exec {output}<&-

    export MIREA_BASE_URL
    export MIREA_PLATFORM=${MIREA_PLATFORM:-AND}
    # ソマル station of the sample region, with two estates within 500 m.
    export MIREA_POSITION=${MIREA_POSITION:-35.0,137.0}
}

stop_server() {
    [ -n "${server_pid:-}" ] || return 0
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=
}
