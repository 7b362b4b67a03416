# Editor: "Create all cards" through the real main window, against the JPEG encoding alone.
vh_add_bench(bench_editor editor/CreateAllWindowBench.cpp support/BenchSupport.h LIBS vh_editor Qt6::Widgets)
target_include_directories(bench_editor PRIVATE ${PROJECT_SOURCE_DIR})
