#!/usr/bin/env bash
# Runs a command in a network namespace of its own with only the loopback up, so that tests which
# bind the stand-in's fixed ports can run side by side. Needs the right to create one (root).
exec unshare -n sh -c 'ip link set lo up && exec "$@"' own_network "$@"
