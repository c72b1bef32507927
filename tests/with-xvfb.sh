#!/bin/sh
# Runs a command against an X server of its own: a fresh Xvfb, stopped when the command ends. Tests
# that put windows on the screen run through this.
#
# Where namespaces are allowed, the server and the command get a private /tmp and a private keymap
# folder (a mount namespace of their own). Servers in different network namespaces don't see each
# other's abstract sockets and all take display :0, and would then share its lock file, its socket
# file and the keymap that a server running as root compiles into /var/lib/xkb. A checkout, a command
# or a working folder inside /tmp stays reachable: its top folder in the machine's /tmp is bound into
# the private one (the shell's working folder still names the machine's /tmp once the private one
# covers it, and mount is told not to resolve the path, which would find the private one instead).
if [ -z "$WITH_XVFB_PRIVATE_TMP" ] && unshare -rm true 2>/dev/null; then
    export WITH_XVFB_PRIVATE_TMP=1 WITH_XVFB_WORKING_FOLDER="$PWD"
    exec unshare -rm sh -c '
        cd /tmp && mount -t tmpfs -o mode=1777 tmpfs /tmp && mkdir -m 1777 /tmp/.X11-unix &&
        for needed in "$WITH_XVFB_WORKING_FOLDER" "$0" "$1"; do
            case "$needed" in /tmp/?*) ;; *) continue ;; esac
            top=${needed#/tmp/}
            top=${top%%/*}
            [ ! -e "/tmp/$top" ] || continue
            if [ -d "./$top" ]; then mkdir "/tmp/$top"; else touch "/tmp/$top"; fi &&
                mount --no-canonicalize --rbind "./$top" "/tmp/$top" || exit 1
        done &&
        cd "$WITH_XVFB_WORKING_FOLDER" &&
        { [ ! -d /var/lib/xkb ] || mount -t tmpfs tmpfs /var/lib/xkb; } &&
        exec "$0" "$@"' "$0" "$@"
fi

start_server()
{
    fifo=$(mktemp -u) || return 1
    mkfifo "$fifo" || return 1
    # -noreset: a server rebuilds its keymap when its last client leaves, which a test may do mid-way.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
    server=$!
    read -r display <"$fifo"
    rm -f "$fifo"
    [ -n "$display" ]
}

# Without a private /tmp, many servers starting at once may still trip over each other: try again.
attempt=1
until start_server; do
    wait "$server" 2>/dev/null
    if [ "$attempt" -ge 5 ]; then
        echo "with-xvfb.sh: Xvfb did not start" >&2
        exit 1
    fi
    attempt=$((attempt + 1))
    sleep 0.2
done

DISPLAY=":$display" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
