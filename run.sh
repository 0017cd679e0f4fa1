#!/usr/bin/env bash
# Installs what is missing, builds and starts Ampora, optionally on a project file.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
bash scripts/deps.sh
bash scripts/build.sh
args=()
for a in "$@"; do
  # A relative project path is meant from where the user stands, not from the repository.
  if [ -e "$OLDPWD/$a" ] && [[ "$a" != /* ]]; then args+=("$OLDPWD/$a"); else args+=("$a"); fi
done
exec "${AMPORA_BUILD_DIR:-build}/bin/ampora" "${args[@]}"
