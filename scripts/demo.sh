#!/usr/bin/env bash
# The demo: the host answering requests on the embedded server database.
set -euo pipefail
HOST=$1
cd "$(dirname "$0")/.."
export KZ_LOG_PATH=${KZ_LOG_PATH:-$PWD/log/EvAppMgr.log}

step() { printf '\n== %s\n' "$*"; }

step "appmgr-host --help"
"$HOST" --help
step "request handlers"
"$HOST" methods
