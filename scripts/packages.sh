# shellcheck shell=bash
# Sourced by the scripts beside it.

# Installs those that are missing of the Debian packages for the build and the ones named.
require_packages() {
    local wanted=(cmake make g++ g++-multilib libpng-dev "$@") missing=() package sudo=()

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. It needs the equivalents of: ${wanted[*]}" >&2
        exit 1
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}
