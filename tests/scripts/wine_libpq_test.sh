#!/usr/bin/env bash
# The libpq of the Windows build (scripts/deps-windows-libpq) against a real
# PostgreSQL server over TCP on loopback, as a Windows station reaches its
# line's server: libpq_probe.exe under Wine. The server is a private one made
# for this run (initdb in a temporary folder, listening on 127.0.0.1 at a free
# port and on a Unix socket in that folder, run as the postgres user when the
# test runs as root) and stopped at the end; the machine's own cluster is
# never touched. A station's role signs in with a password (SCRAM); a wrong
# password and a port nobody listens on are refused with libpq's reason.
# Then tessaro-cli.exe as a Windows station of that line: the store's tables
# made, a chip programmed on a simulated board with its serial number reserved
# in the store and closed by its result, and the number found again.
#   wine_libpq_test.sh PROBE_EXE EMULATOR [BIN_DIR]
set -uo pipefail
probe="$1"
wine="$2"
bin="${3:-}"

bindir="$(pg_config --bindir 2>/dev/null)"
if [ ! -x "$bindir/initdb" ]; then
    bindir="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
fi
if [ ! -x "$bindir/initdb" ]; then
    echo "FAILED: no PostgreSQL server here (scripts/deps postgresql installs one)"
    exit 1
fi

work="$(mktemp -d)"
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
    # The server refuses to run as root.
    chown postgres: "$work"
    as_owner=(runuser -u postgres --)
fi
data="$work/data"
# Only the test's own shell cleans up, never a subshell of it that a signal ends.
cleanup() {
    [ "$BASHPID" = "$$" ] || return 0
    if [ -f "$data/postmaster.pid" ]; then
        "${as_owner[@]}" "$bindir/pg_ctl" -D "$data" -m immediate stop >/dev/null 2>&1
    fi
    rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() {
    echo "FAILED: $1"
    failed=1
}

free_port() {
    /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Local connections (the Unix socket, for setting up) are trusted; over TCP
# a password is asked for, as on a line's server.
"${as_owner[@]}" "$bindir/initdb" -D "$data" -U postgres --auth-local=trust \
    --auth-host=scram-sha-256 --no-sync >"$work/initdb.log" 2>&1 || {
    cat "$work/initdb.log"
    exit 1
}
# A port that was free a moment ago may be taken by the time the server
# starts: another is tried.
started=0
for _ in 1 2 3; do
    port="$(free_port)"
    if "${as_owner[@]}" "$bindir/pg_ctl" -D "$data" -l "$work/server.log" -w -t 60 \
        -o "-c listen_addresses=127.0.0.1 -p $port -c unix_socket_directories=$work -c fsync=off" \
        start >/dev/null 2>&1; then
        started=1
        break
    fi
done
if [ $started = 0 ]; then
    echo "FAILED: the test's server did not start"
    cat "$work/server.log"
    exit 1
fi
"${as_owner[@]}" "$bindir/psql" -h "$work" -p "$port" -U postgres -d postgres -q -v ON_ERROR_STOP=1 \
    -c "CREATE ROLE station LOGIN PASSWORD 'line-secret'" >/dev/null || exit 1

probe() {
    "$wine" "$probe" "$1" 2>"$work/probe.err" | tr -d '\r'
    return "${PIPESTATUS[0]}"
}
tcp="host=127.0.0.1 port=$port dbname=postgres user=station connect_timeout=20"

out="$(probe "$tcp password=line-secret")"
code=$?
[ $code -eq 0 ] || fail "connecting as the station exits $code: $out $(cat "$work/probe.err")"
[ "$out" = "ok 127.0.0.1 42" ] ||
    fail "the station's query over TCP on loopback answers \"$out\", not \"ok 127.0.0.1 42\""

# The same as a URI, as --serial-store takes it too.
out="$(probe "postgresql://station:line-secret@127.0.0.1:$port/postgres")"
[ "$out" = "ok 127.0.0.1 42" ] || fail "a connection URI answers \"$out\""

out="$(probe "$tcp password=wrong")"
code=$?
[ $code -eq 2 ] || fail "a wrong password exits $code, not 2"
echo "$out" | grep -q 'password authentication failed for user "station"' ||
    fail "a wrong password is refused without the server's reason: $out"

# tessaro-cli.exe as a station: the line's database is the station's own here.
if [ -n "$bin" ]; then
    "${as_owner[@]}" "$bindir/psql" -h "$work" -p "$port" -U postgres -d postgres -q \
        -v ON_ERROR_STOP=1 -c "CREATE DATABASE line OWNER station" >/dev/null || exit 1
    store="host=127.0.0.1 port=$port dbname=line user=station password=line-secret"
    cli() {
        (cd "$work" && "$wine" "$bin/tessaro-cli.exe" "$@" 2>>"$work/cli.err" | tr -d '\r')
    }
    cli serials init --serial-store "$store" >/dev/null ||
        fail "serials init: $(cat "$work/cli.err")"
    printf ':0400000005280000CF\n:00000001FF\n' >"$work/blink.hex"
    mkfifo "$work/board.in"
    "$wine" "$bin/tessaro-boardsim.exe" --chip 16F628A --listen 127.0.0.1:0 \
        <"$work/board.in" >"$work/board.out" 2>&1 &
    board=$!
    exec {held}>"$work/board.in" # the board reads its console until it is closed
    board_port=""
    deadline=$((SECONDS + 60))
    while [ -z "$board_port" ] && [ "$SECONDS" -lt "$deadline" ]; do
        board_port="$(grep -o 'rfc2217://127.0.0.1:[0-9]*' "$work/board.out" | cut -d: -f3)"
        [ -n "$board_port" ] || sleep 0.1
    done
    [ -n "$board_port" ] || fail "the simulated board did not start: $(cat "$work/board.out")"
    cli --port "rfc2217://127.0.0.1:$board_port" --chip 16F628A --quiet --serial 500 \
        --serial-at eeprom:0x10 --serial-store "$store" --station win-1 \
        --log "$work/line.jsonl" program "$work/blink.hex" >/dev/null ||
        fail "programming with the line's store: $(cat "$work/cli.err")"
    found="$(cli serials find 500 --serial-store "$store" --json)"
    for field in '"station":"win-1"' '"result":"done"' '"chip":"16F628A"'; do
        grep -qF "$field" <<<"$found" || fail "serials find 500 lacks $field: $found"
    done
    exec {held}>&-
    kill "$board" 2>/dev/null
    wait "$board" 2>/dev/null
fi

"${as_owner[@]}" "$bindir/pg_ctl" -D "$data" -m fast -w stop >/dev/null 2>&1
out="$(probe "$tcp password=line-secret")"
code=$?
[ $code -eq 2 ] || fail "a stopped server: exits $code, not 2"
echo "$out" | grep -q "127.0.0.1.*port $port failed" ||
    fail "a stopped server: the reason names no address and port: $out"

exit $failed
