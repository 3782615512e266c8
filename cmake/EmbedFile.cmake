# Writes OUTPUT, a source file in which the function SYMBOL gives the text of INPUT.
file(READ ${INPUT} text)
file(WRITE ${OUTPUT} "#include <string_view>\nusing namespace std::literals;\n"
    "std::string_view ${SYMBOL}() { return R\"embedded(${text})embedded\"sv; }\n")
