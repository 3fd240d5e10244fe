#!/usr/bin/env bash
# Installs what the build needs on Debian 12 and builds the client, its tests and benchmarks into build/.
# Under CI (CI=true) compiler warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev libgl-dev
  libsdl2-mixer-dev
  libsimdjson-dev
  fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev lld
  xvfb xauth
  python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
# A folder configured before keeps its generator.
[ -f build/CMakeCache.txt ] || args+=(-G Ninja)
[ "${CI:-}" != true ] || args+=(-DZCLIENT_WERROR=ON)
cmake -S . -B build "${args[@]}"
cmake --build build -j"$(nproc)"
