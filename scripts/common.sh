# Shared by the scripts: one build folder, configured the same way every time.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${SORVANE_BUILD_DIR:-$root/build}"
artefacts="$build_dir/plugin/Sorvane_artefacts/Release"
# The sanitizer build: its own tree, made by clang, with only what its tests and fuzz targets need.
sanitizer_build_dir="$build_dir/sanitizers"
# The thread sanitizer build: another tree made by clang, with the tests of code on several threads.
tsan_build_dir="$build_dir/tsan"

# Builds made here never talk to the maker's real server: the update check and the news feed of
# these modules go to a loopback address, where the tests start their own servers.
server="${SORVANE_TEST_SERVER:-http://127.0.0.1:47801}"

configure_and_build()
{
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORVANE_SERVER="$server" >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)"
}

# A tree of clang-built tests with one sanitizer option on: configure_clang_tree <folder> <option>.
configure_clang_tree()
{
    cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSORVANE_SERVER="$server" -D"$2"=ON \
        -DSORVANE_BUILD_BENCHMARKS=OFF -DSORVANE_BUILD_ARTWORK=OFF -DSORVANE_BUILD_EDITOR_TESTS=ON \
        -DSORVANE_BUILD_UPDATE_TESTS=ON -DSORVANE_BUILD_JUCE_HOST_TESTS=OFF >/dev/null
}

configure_and_build_sanitizers()
{
    configure_clang_tree "$sanitizer_build_dir" SORVANE_SANITIZERS
    cmake --build "$sanitizer_build_dir" --parallel "$(nproc)"
}

configure_and_build_tsan()
{
    configure_clang_tree "$tsan_build_dir" SORVANE_THREAD_SANITIZER
    cmake --build "$tsan_build_dir" --parallel "$(nproc)" --target SorvaneEditorTests SorvaneUpdateCheckTests
}
