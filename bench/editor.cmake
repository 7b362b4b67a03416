# Editor: "Create all cards" through the real main window, against the JPEG encoding alone.
vh_add_bench(bench_editor editor/CreateAllWindowBench.cpp support/BenchSupport.h LIBS vh_editor Qt6::Widgets)
target_include_directories(bench_editor PRIVATE ${PROJECT_SOURCE_DIR})

# Set statistics of a large set against one counting pass.
vh_add_bench(bench_editor_statistics editor/StatisticsBench.cpp support/BenchSupport.h LIBS vh_editor)
target_include_directories(bench_editor_statistics PRIVATE ${PROJECT_SOURCE_DIR})
