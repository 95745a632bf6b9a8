# shellcheck shell=bash
# What ./run, ./run-tests and ./run-benchmarks share. They set $root to the top of the repository first.
# Progress goes to standard error, which leaves standard output to the program that they start.

: "${root:?}"

say() {
    printf '==> %s\n' "$*" >&2
}

fail() {
    printf '%s\n' "$*" >&2
    exit 1
}

has_command() {
    command -v "$1" >/dev/null
}

# is_installed PACKAGE [PROBE]
is_installed() {
    if has_command dpkg-query; then
        [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$1" 2>/dev/null) =~ (^| )installed ]]
        return
    fi
    case $2 in
        command:*) has_command "${2#*:}" ;;
        module:*) pkg-config --exists "${2#*:}" 2>/dev/null ;;
        font:*) [[ $(fc-list : family 2>/dev/null) == *"${2#*:}"* ]] ;;
    esac
}

install_packages() {
    local package probe missing=() as_root=()
    while read -r package probe; do
        if [[ -n $package && $package != \#* ]] && ! is_installed "$package" "$probe"; then
            missing+=("$package")
        fi
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    has_command apt-get || fail "Please install your system's form of these Debian packages: ${missing[*]}"
    if ((EUID != 0)); then
        has_command sudo || fail "Please run this as root first: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    # One unreachable source fails the update, yet the packages may well come from another.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TARGET...
build() (
    preset=$1
    shift
    cd "$root" || exit
    if [[ ! -f build/$preset/build.ninja ]]; then
        say "Configuring the $preset build; building for the first time takes a few minutes"
        cmake --preset "$preset" --log-level=WARNING >/dev/null
    fi
    say "Building $* ($preset)"
    cmake --build --preset "$preset" --target "$@" >&2
)
