vh_add_bench(bench_document document/DocumentBench.cpp LIBS vh_document)
