#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing,
# then checks that CMake finds every package the build asks for.
set -euo pipefail
cd "$(dirname "$0")/.."
# libqt6opengl6-dev and libqt6openglwidgets6 are what Qt Charts' CMake package needs; qt6-charts-dev
# does not pull them in with --no-install-recommends. clang and libclang-rt-dev (libFuzzer and the
# sanitizer runtimes) build the fuzz targets of scripts/fuzz.sh. python3-ezdxf reads the exported DXF back.
PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev libqt6openglwidgets6
          libfontconfig-dev libgl-dev libxkbcommon-dev libvulkan-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation poppler-utils python3-ezdxf ccache locales clang libclang-rt-dev)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The test suite also runs under a Dutch and a German locale.
for loc in nl_NL de_DE; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc}\.utf-\?8$"; then
    $SUDO sed -i "s/^# *\(${loc}.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${loc}.UTF-8 UTF-8" /etc/locale.gen || echo "${loc}.UTF-8 UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    need_locale_gen=1
  fi
done
if [ -n "${need_locale_gen:-}" ]; then $SUDO locale-gen >/dev/null; fi

# Self-check: a configure of a small probe project names the package that is still missing.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
cat > "$probe/CMakeLists.txt" <<'CMK'
cmake_minimum_required(VERSION 3.25)
project(probe CXX)
foreach(c Core Gui Widgets PrintSupport Network Charts Test)
  find_package(Qt6 QUIET COMPONENTS ${c})
  if(NOT Qt6${c}_FOUND)
    message(SEND_ERROR "missing Qt component ${c}")
  endif()
endforeach()
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  message(SEND_ERROR "missing GoogleTest (libgtest-dev, libgmock-dev)")
endif()
find_package(benchmark QUIET)
if(NOT benchmark_FOUND)
  message(SEND_ERROR "missing Google Benchmark (libbenchmark-dev)")
endif()
find_package(Fontconfig QUIET)
if(NOT Fontconfig_FOUND)
  message(SEND_ERROR "missing Fontconfig (libfontconfig-dev)")
endif()
CMK
if ! out=$(cmake -S "$probe" -B "$probe/b" -G Ninja 2>&1); then
  echo "scripts/deps.sh: the build's packages are not all usable:" >&2
  echo "$out" | grep -o 'missing [^"]*' | sort -u | sed 's/^/  /' >&2
  echo "  (Qt components come from qt6-base-dev, qt6-charts-dev, libqt6opengl6-dev)" >&2
  exit 1
fi
