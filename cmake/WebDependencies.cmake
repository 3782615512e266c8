# The libraries of Dependencies.cmake for the browser, compiled from what tools/fetch-web-sources has unpacked. Their
# sources are listed here because SDL's own CMake files take minutes to probe a toolchain that it already knows.
set(SCURRABEL_WEB_SOURCES ${PROJECT_SOURCE_DIR}/build/web-sources)
if(NOT EXISTS ${SCURRABEL_WEB_SOURCES})
    message(FATAL_ERROR "The libraries' sources are missing: run tools/setup web")
endif()

add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fexceptions>)
add_link_options(-fexceptions)
if(CCACHE)
    # The compiler is slow to start, and in this mode the cache starts it once for a file instead of twice.
    set(CMAKE_C_COMPILER_LAUNCHER env CCACHE_DEPEND=1 ${CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()
# Debian's Emscripten looks for its own Node modules where only Debian's Node does.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# web_library(<name> <package> HEADERS <folder> SOURCES <patterns>... [DEFINE <macros>...] [LINK <libraries>...])
function(web_library name package)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" HEADERS "SOURCES;DEFINE;LINK")
    set(root ${SCURRABEL_WEB_SOURCES}/${package})
    list(TRANSFORM arg_SOURCES PREPEND ${root}/)
    file(GLOB sources ${arg_SOURCES})
    add_library(${name} STATIC ${sources})
    # Emscripten's own headers of the same names belong to ports that we do not use, so these must come first.
    target_compile_options(${name} PUBLIC "SHELL:-isystem '${root}/${arg_HEADERS}'" PRIVATE -w)
    target_compile_definitions(${name} PRIVATE ${arg_DEFINE})
    target_link_libraries(${name} PUBLIC ${arg_LINK})
endfunction()

set(sdlFolders . atomic audio audio/disk audio/dummy audio/emscripten cpuinfo events file filesystem/emscripten haptic
    hidapi joystick joystick/emscripten libm loadso/dlopen locale locale/emscripten misc misc/emscripten power
    power/emscripten render render/opengles2 render/software sensor sensor/dummy stdlib thread thread/generic timer
    timer/unix video video/emscripten video/yuv2rgb)
list(TRANSFORM sdlFolders REPLACE ".+" "src/\\0/*.c")
web_library(sdl2 libsdl2 HEADERS include SOURCES ${sdlFolders})

web_library(freetype freetype HEADERS include
    SOURCES src/base/ftbase.c src/base/ftbbox.c src/base/ftbitmap.c src/base/ftdebug.c src/base/ftglyph.c
        src/base/ftinit.c src/base/ftmm.c src/base/ftstroke.c src/base/ftsystem.c src/autofit/autofit.c
        src/gzip/ftgzip.c src/psnames/psnames.c src/sfnt/sfnt.c src/smooth/smooth.c src/truetype/truetype.c
    DEFINE FT2_BUILD_LIBRARY FT_CONFIG_MODULES_H="${CMAKE_BINARY_DIR}/freetype_modules.h")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/freetype_modules.h CONTENT [[
FT_USE_MODULE(FT_Module_Class, autofit_module_class)
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, psnames_module_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
]])

set(webpRoutines alpha_processing cpu dec dec_clip_tables filters lossless rescaler upsampling yuv)
list(TRANSFORM webpRoutines REPLACE ".+" "src/dsp/\\0.c")
web_library(webp libwebp HEADERS src SOURCES src/dec/*.c src/utils/*.c ${webpRoutines})
target_include_directories(webp PRIVATE ${SCURRABEL_WEB_SOURCES}/libwebp)

web_library(sdl2_ttf libsdl2-ttf HEADERS . SOURCES SDL_ttf.c LINK sdl2 freetype)
web_library(sdl2_image libsdl2-image HEADERS . SOURCES IMG*.c LINK sdl2 webp
    DEFINE USE_STBIMAGE LOAD_PNG LOAD_JPG LOAD_SVG LOAD_WEBP SDL_IMAGE_SAVE_JPG=0)
web_library(sdl2_mixer libsdl2-mixer HEADERS include LINK sdl2
    SOURCES src/*.c src/codecs/load_*.c src/codecs/mp3utils.c src/codecs/music_ogg_stb.c src/codecs/music_wav.c
    DEFINE MUSIC_WAV MUSIC_OGG OGG_USE_STB)
target_include_directories(sdl2_mixer PRIVATE
    ${SCURRABEL_WEB_SOURCES}/libsdl2-mixer/src ${SCURRABEL_WEB_SOURCES}/libsdl2-mixer/src/codecs)
add_library(PkgConfig::SDL INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL INTERFACE sdl2_image sdl2_ttf sdl2_mixer)

web_library(pugixml pugixml HEADERS src SOURCES src/pugixml.cpp)
add_library(pugixml::pugixml ALIAS pugixml)

# A copy, since the system's include folder would hide the toolchain's C library.
file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${CMAKE_BINARY_DIR}/include)

add_library(Threads::Threads INTERFACE IMPORTED)
