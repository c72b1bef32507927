#!/bin/sh
# Runs a command in a fresh network namespace with only its own loopback interface up, so servers
# that a test starts on 127.0.0.1 see that test's clients alone. Where namespaces aren't allowed the
# command runs as it is.
if unshare -rn true 2>/dev/null; then
    exec unshare -rn sh -c 'ip link set lo up && exec "$@"' sh "$@"
fi
exec "$@"
