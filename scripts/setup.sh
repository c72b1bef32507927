#!/usr/bin/env bash
# Installs every Debian package that the build, the tests, the tools and the benchmarks need.
# Idempotent and non-interactive: safe to run on a fresh machine or again on a set-up one.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  clang libclang-rt-14-dev llvm
  juce-modules-source fst-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3 iproute2 patch valgrind
  fonts-noto-cjk fonts-dejavu-core
  # JUCE loads GTK and WebKitGTK for the news page's browser by the names only these packages give.
  libgtk-3-dev libwebkit2gtk-4.0-dev
  # The plug-in opens web pages through xdg-open; the tests put a fake of their own ahead of it.
  xdg-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q </dev/null
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi
