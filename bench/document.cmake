vh_add_bench(bench_document document/DocumentBench.cpp LIBS vh_document)
# The first open of a document in a fresh process, against a plain line-by-line read.
vh_add_bench(bench_document_open document/OpenFreshBench.cpp support/BenchSupport.h support/MixedSet.h LIBS vh_document)
target_include_directories(bench_document_open PRIVATE ${PROJECT_SOURCE_DIR})
# Saving, against the same bytes written by a plain loop with one flush to disk.
vh_add_bench(bench_document_save document/SaveBench.cpp support/BenchSupport.h support/MixedSet.h LIBS vh_document)
target_include_directories(bench_document_save PRIVATE ${PROJECT_SOURCE_DIR})
