vh_add_fuzzer(fuzz_kbx_reader document/KbxReaderFuzz.cpp LIBS vh_document)
set_target_properties(fuzz_kbx_reader PROPERTIES AUTOMOC OFF)
