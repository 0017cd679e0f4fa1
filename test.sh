#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: each suite in a shuffled order (the
# seed is printed; AMPORA_TEST_SEED=<seed> repeats that order), then the whole suite again under a Dutch
# and a German locale on the same build, since numbers in files must not follow the locale.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
bash scripts/build.sh "$@"
export QT_QPA_PLATFORM=offscreen
seed=${AMPORA_TEST_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}
export GTEST_RANDOM_SEED=$seed
echo "Test order: shuffled with seed $seed (AMPORA_TEST_SEED=$seed ./test.sh repeats it)"
for taal in "" nl_NL.UTF-8 de_DE.UTF-8; do
  [ -n "$taal" ] && echo "Again under LC_ALL=$taal"
  env ${taal:+LC_ALL=$taal} ctest --test-dir "${AMPORA_BUILD_DIR:-build}" --output-on-failure \
    -j "${AMPORA_JOBS:-$(nproc)}"
done
