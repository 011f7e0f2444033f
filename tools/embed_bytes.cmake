# Writes a file's bytes as a C++ array: cmake -DINPUT=<file> -DOUTPUT=<cpp> -DNAME=<function>
# -DHEADER=<header that declares it> -P embed_bytes.cmake. The function, in namespace plat,
# returns the bytes as std::span<const uint8_t>.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
get_filename_component(source ${INPUT} NAME)
file(WRITE ${OUTPUT} "// Generated from ${source} at build time.\n#include \"${HEADER}\"\n\nnamespace plat {\n\nnamespace {\nconstexpr uint8_t BYTES[] = {\n${bytes}};\n}  // namespace\n\nstd::span<const uint8_t> ${NAME}() { return BYTES; }\n\n}  // namespace plat\n")
