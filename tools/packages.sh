# Sourced by ./play, ./test and .ci/run: the Debian packages they need, and how to get them.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev libharfbuzz-dev
    libgles-dev libegl1 libgl1-mesa-dri libglm-dev libunibreak-dev libimgui-dev libstb-dev
    nlohmann-json3-dev libyaml-cpp-dev libtsl-ordered-map-dev libhowardhinnant-date-dev libfmt-dev
    libsqlitecpp-dev libsqlite3-dev libssl-dev zlib1g-dev libcurl4-openssl-dev libcpp-httplib-dev
    libcli11-dev libgtest-dev libgmock-dev fonts-mplus fonts-motoya-l-maruberi xdg-utils
)
TEST_PACKAGES=("${PLAY_PACKAGES[@]}" xvfb xauth xdotool)

# Installs those of the named packages that are missing.
need_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Quillmere needs your system's versions of: $*"
        return
    fi

    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "Quillmere needs packages that are not installed: ${missing[*]}" >&2
        echo "There is no sudo to install them with; this does it as root, then run $0 again:" >&2
        echo "  su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'" >&2
        return 1
    fi

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
