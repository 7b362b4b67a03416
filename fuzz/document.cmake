vh_add_fuzzer(fuzz_kbx_reader document/KbxReaderFuzz.cpp LIBS vh_document)
