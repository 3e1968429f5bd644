# Sourced by the other scripts: the Debian 12 packages that they need, and how to get them.

# Each entry is "package: what it is for".
PLAY_PACKAGES=(
    "g++: the compiler"
    "cmake: configures the build"
    "ninja-build: runs the build"
    "libsdl2-dev: window, input and drawing"
    "libsdl2-image-dev: the SVG art"
    "libsdl2-ttf-dev: text"
    "libsdl2-mixer-dev: sound"
    "libgl1-mesa-dri: OpenGL, with or without a display"
    "fonts-quicksand: the typeface"
    "libsqlite3-dev: saved games"
    "libfmt-dev: text formatting"
    "zlib1g-dev: compressed level files"
    "libsimpleini-dev: INI level files"
)
TEST_PACKAGES=(
    "libgtest-dev: the tests"
    "libgmock-dev: the tests' matchers"
    "libbenchmark-dev: the benchmarks"
    "clang-format: the format check"
    "clang-tidy: the lint check"
    "xvfb: a display for trying the real program"
    "xdotool: clicks on that display"
    "libx11-dev: watches that display for the benchmarks"
    "desktop-file-utils: checks the desktop entry"
)

# install_missing ENTRY...
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system, so the build will look for these by itself:" >&2
        printf '  %s\n' "$@" >&2
        return
    fi

    local entry missing=()
    for entry in "$@"; do
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "${entry%%:*}" 2>/dev/null) != installed* ]]; then
            missing+=("$entry")
        fi
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the packages that are missing:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That needs root, and there is no sudo. Install them as root, then try again." >&2
            return 1
        fi
        echo "That needs root, so sudo may ask for your password." >&2
        as_root=(sudo)
    fi
    # One unreachable source need not keep the packages from being found in the others.
    "${as_root[@]}" apt-get update >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]%%:*}" >&2
}
