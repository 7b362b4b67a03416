vh_add_bench(bench_render render/FacesBench.cpp LIBS vh_render)
# Metafiles: hostile files against a plain walk of their records.
vh_add_bench(bench_wmf render/WmfBench.cpp LIBS vh_render)
target_include_directories(bench_wmf PRIVATE ${PROJECT_SOURCE_DIR}/tests/render)
