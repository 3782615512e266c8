# Where the baked files lie: the application directory of every program of this build.
set(SCURRABEL_APP_DIR ${CMAKE_BINARY_DIR}/share/scurrabel)

# scurrabel_library(<name> <folder> <libraries>...): the library scurrabel_<name> of every source below the folder.
function(scurrabel_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(scurrabel_${name} STATIC ${sources})
    target_link_libraries(scurrabel_${name} PUBLIC scurrabel_options ${ARGN})
endfunction()

# scurrabel_program(<name> <folder> <libraries>...): a program of every source below the folder.
function(scurrabel_program name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE scurrabel_options ${ARGN})
endfunction()

# scurrabel_embed(<text files>...): the library scurrabel_data, whose embeddedFiles() gives each file by its name.
function(scurrabel_embed)
    # The browser build embeds what the native build has listed here.
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/embedded.list CONTENT "${ARGN}")
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/embedded)
    set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake)
    foreach(file ${ARGN})
        cmake_path(GET file FILENAME name)
        string(MAKE_C_IDENTIFIER embedded_${name} symbol)
        add_custom_command(OUTPUT ${folder}/${symbol}.cpp DEPENDS ${file} ${script} COMMENT "Embedding ${name}"
            COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DSYMBOL=${symbol} -DOUTPUT=${folder}/${symbol}.cpp -P ${script})
        list(APPEND sources ${folder}/${symbol}.cpp)
        string(APPEND declarations "std::string_view ${symbol}();\n")
        string(APPEND entries "{\"${name}\", ${symbol}()}, ")
    endforeach()
    file(CONFIGURE OUTPUT ${folder}/index.cpp CONTENT "#include \"host/embedded_files.h\"\n${declarations}
scurrabel::EmbeddedFiles scurrabel::embeddedFiles() { return {${entries}}; }\n")
    add_library(scurrabel_data STATIC ${folder}/index.cpp ${sources})
    target_link_libraries(scurrabel_data PUBLIC scurrabel_options)
endfunction()
