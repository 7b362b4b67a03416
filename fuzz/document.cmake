vh_add_fuzzer(fuzz_kbx_reader document/KbxReaderFuzz.cpp LIBS vh_document)
set_target_properties(fuzz_kbx_reader PROPERTIES AUTOMOC OFF)
# The same reader from a file on disk, read in small pieces, against the read from memory.
vh_add_fuzzer(fuzz_kbx_file_reader document/KbxFileReaderFuzz.cpp LIBS vh_document)
set_target_properties(fuzz_kbx_file_reader PROPERTIES AUTOMOC OFF)
