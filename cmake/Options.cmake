option(SCURRABEL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(SCURRABEL_WERROR "Treat warnings as errors" ON)
option(SCURRABEL_FUZZ "Build the fuzz targets for libFuzzer; needs clang and SCURRABEL_SANITIZE" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
    add_link_options(-fuse-ld=mold)
endif()

add_library(scurrabel_options INTERFACE)
target_include_directories(scurrabel_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# Contraction is off so that a recorded run replays to the same pixel on every processor. The last two warnings
# are off because tables leave members to their defaults, and GCC 12 sees overlaps in std::string that are not there.
target_compile_options(scurrabel_options INTERFACE
    -ffp-contract=off -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual $<$<BOOL:${SCURRABEL_WERROR}>:-Werror>
    -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(SCURRABEL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(scurrabel_options INTERFACE ${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    target_link_options(scurrabel_options INTERFACE ${sanitizers})
endif()
if(SCURRABEL_FUZZ)
    target_compile_options(scurrabel_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
