# Output: "Create all cards" against the JPEG encoding alone.
vh_add_bench(bench_output output/CreateAllBench.cpp LIBS vh_output Qt6::Widgets)
target_include_directories(bench_output PRIVATE ${PROJECT_SOURCE_DIR}/tests/output)
# Card sheets against the JPEG encoding of the same sheets; HTML pages.
vh_add_bench(bench_sheets output/SheetsBench.cpp LIBS vh_output Qt6::Widgets)
target_include_directories(bench_sheets PRIVATE ${PROJECT_SOURCE_DIR}/tests/output)
vh_add_bench(bench_html output/HtmlBench.cpp LIBS vh_output Qt6::Widgets)
target_include_directories(bench_html PRIVATE ${PROJECT_SOURCE_DIR}/tests/output)
