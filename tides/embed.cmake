# Writes OUTPUT, a C++ source defining the bytes of INPUT as
#   const unsigned char tidesData[]; const std::size_t tidesDataSize;
# in namespace tides, so that the data travels inside every binary.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" length)
math(EXPR size "${length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp" "// Generated from ${NAME}; do not edit.\n#include <cstddef>\n\nnamespace tides {\n"
    "extern const unsigned char tidesData[];\nextern const std::size_t tidesDataSize;\n"
    "const unsigned char tidesData[] = {\n${bytes}\n};\nconst std::size_t tidesDataSize = ${size};\n}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
