#!/usr/bin/env bash
# The load-test figures: CLIENTS KCP match clients against the test frame server, then
# CLIENTS TCP ping clients against the test lobby, SECONDS each. The servers run in the
# tool's process on threads of their own, whose CPU the tool reports apart from the
# clients'.
#
#   bench/loadtest/run-loadtest.sh [build folder, default build/release] [clients 50] [seconds 30]
#
# Not part of `make test` or `make bench`: it takes a minute and its figures depend on
# the machine.
set -euo pipefail
build=${1:-build/release}
clients=${2:-50}
seconds=${3:-30}
tool=$build/tools/corvane_loadtest

# The games end a few seconds before the bound, after the 1 s login and the start.
"$tool" kcp --clients "$clients" --seconds "$seconds" --game-seconds "$((seconds > 5 ? seconds - 4 : 1))"
"$tool" tcp --clients "$clients" --seconds "$seconds"
