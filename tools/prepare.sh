# shellcheck shell=bash
# What ./play and ./check share. They source it from the top of the project.

say() { printf '%s\n' "$*" >&2; }

listed_packages() { grep -vE '^(#|$)' packages.txt; }

missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    listed_packages | grep -vxF "$installed" || true
}

is_debian_12() { grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release; }

install_packages() {
    if ! is_debian_12; then
        say "This is not Debian 12, so nothing is installed for you. The build needs the equivalents of:"
        listed_packages | xargs | fold -s >&2
        return
    fi

    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]} > 0)) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "Some packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}"
            exit 1
        fi
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    # One unreachable source need not be one that these packages come from.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# One job for each core, but no more than the memory holds: a compiler takes up to a gigabyte.
job_count() {
    awk -v cores="$(nproc)" '/^MemTotal:/ { fit = int($2 / 1000000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' \
        /proc/meminfo
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    say "Building. The first time takes some minutes."
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" --target "${@:-all}"
}
