# Output: "Create all cards" against the JPEG encoding alone.
vh_add_bench(bench_output output/CreateAllBench.cpp LIBS vh_output Qt6::Widgets)
target_include_directories(bench_output PRIVATE ${PROJECT_SOURCE_DIR}/tests/output)
