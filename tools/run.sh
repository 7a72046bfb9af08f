#!/usr/bin/env bash
# Runs the built app against the development server, and hands its arguments on to the app.
# What both remember is kept in build/run/: delete that folder to start afresh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/server.sh
source "$root/tools/server.sh"

start_server "$root/build/mirea-server" "$root/build/run/server.db"
echo "Development server: $MIREA_BASE_URL"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "There is no display, so the app runs offscreen."
    cmake --build "$root/build" --target mirea-tour
    MIREA_SCREENSHOTS=$root/build/screenshots "$root/build/mirea-tour"
    echo "Pictures of what it showed are in build/screenshots/."
    exit
fi
MIREA_DATA_DIR=${MIREA_DATA_DIR:-$root/build/run/data} "$root/build/mirea" "$@"
