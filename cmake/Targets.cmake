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
