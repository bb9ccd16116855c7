# Turns a binary file into a C++ source defining `const unsigned char NAME[]` and `NAME_size`,
# so the font ships inside the binary and nothing is read from disk at run time.
function(tripile_embed_file INPUT SYMBOL OUTPUT)
  add_custom_command(
    OUTPUT ${OUTPUT}
    COMMAND sh -c "{ printf 'extern const unsigned char ${SYMBOL}[]; extern const unsigned long ${SYMBOL}_size;\\nconst unsigned char ${SYMBOL}[] = {\\n'; xxd -i < '${INPUT}'; printf '};\\nconst unsigned long ${SYMBOL}_size = sizeof(${SYMBOL});\\n'; } > '${OUTPUT}'"
    DEPENDS ${INPUT}
    VERBATIM)
endfunction()
