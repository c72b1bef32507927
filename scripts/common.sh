# Shared by the scripts: one build folder, configured the same way every time.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${SORVANE_BUILD_DIR:-$root/build}"
artefacts="$build_dir/plugin/Sorvane_artefacts/Release"

# Builds made here never talk to the maker's real server: the update check and the news feed of
# these modules go to a loopback address, where the tests start their own servers.
server="${SORVANE_TEST_SERVER:-http://127.0.0.1:47801}"

configure_and_build()
{
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORVANE_SERVER="$server" >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)"
}
