# Lays out SITE anew from the PAGE's files, the PROGRAM, the BAKED files, the ATLASES and the licences of the LIBRARIES.
file(GLOB old ${SITE}/*)
file(REMOVE_RECURSE ${old} ${SITE}/files.json)
file(COPY ${PAGE}/ ${PROGRAM}/scurrabel.js ${PROGRAM}/scurrabel.wasm ${BAKED}/icon.png ${ATLASES}/ DESTINATION ${SITE})
file(COPY ${BAKED}/dep ${BAKED}/fonts DESTINATION ${SITE} PATTERN *.png EXCLUDE)

# What the page downloads before the game starts, with the sizes that its progress is measured by.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*.wasm ${SITE}/dep/* ${SITE}/fonts/*)
set(sizes {})
foreach(file ${files})
    file(SIZE ${SITE}/${file} size)
    string(JSON sizes SET ${sizes} ${file} ${size})
endforeach()
file(WRITE ${SITE}/files.json ${sizes})

file(MAKE_DIRECTORY ${SITE}/licences)
file(GLOB libraries RELATIVE ${LIBRARIES} ${LIBRARIES}/*)
foreach(package ${libraries})
    file(COPY_FILE ${LIBRARIES}/${package}/debian/copyright ${SITE}/licences/${package}.txt)
endforeach()
foreach(package emscripten fonts-comfortaa fluidr3mono-gm-soundfont nlohmann-json3-dev)
    file(COPY_FILE /usr/share/doc/${package}/copyright ${SITE}/licences/${package}.txt)
endforeach()
