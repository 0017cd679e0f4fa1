#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
bash scripts/build.sh "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${AMPORA_BUILD_DIR:-build}" --output-on-failure -j "${AMPORA_JOBS:-$(nproc)}"
