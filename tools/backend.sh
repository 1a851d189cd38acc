# Sourced by ./play.

# start_backend PROGRAMS: runs kestrix-server until this script ends, unless the settings name another host.
start_backend() {
    local settings=$1/settings.yaml
    local data=${XDG_DATA_HOME:-$HOME/.local/share}/Zorvane/Kestrix
    local loopback='^SERVER: *["'\'']?http://(localhost|127\.[0-9.]+|\[::1\])(:([0-9]+))?/'
    [[ $(grep '^SERVER:' "$settings") =~ $loopback ]] || return 0
    local host=${BASH_REMATCH[1]//[\[\]]/} port=${BASH_REMATCH[3]:-80}

    mkdir -p "$data"
    exec {backend_output}< <(exec "$1/kestrix-server" --settings "$settings" --db "$data/backend.db" --host "$host" --port "$port")
    backend=$!
    # The server prints a line once it listens.
    if read -r -u "$backend_output"; then
        trap 'kill "$backend" 2>/dev/null && wait "$backend" || true' EXIT
    else
        say "The backend did not start. The game runs without it, unless another one already listens on port $port."
    fi
}
