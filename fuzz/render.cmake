# The metafile reader: every picture file a user picks may be one.
vh_add_fuzzer(fuzz_wmf ${CMAKE_CURRENT_LIST_DIR}/render/FuzzWmf.cpp LIBS vh_render)
