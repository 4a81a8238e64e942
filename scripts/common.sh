# What the scripts share. Sourcing it moves to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the Debian packages that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Sets up build/release or build/sanitize.
configure() {
  local options=(-DCMAKE_BUILD_TYPE=Release)
  [ "$1" = release ] || options=(-DCMAKE_BUILD_TYPE=Debug -DDATACOPY_SANITIZE=ON)
  install_packages g++ cmake ninja-build libsqlite3-dev libpugixml-dev unixodbc-dev libgtest-dev libgmock-dev
  cmake -S . -B "build/$1" -G Ninja "${options[@]}" --log-level=WARNING >/dev/null
}

# Builds a target in build/release or build/sanitize.
build() {
  configure "$1"
  echo "Building $2 in build/$1"
  cmake --build "build/$1" --target "$2" -- --quiet
}
