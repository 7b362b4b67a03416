# Start-up: the first painted main window against an empty widget, each in a fresh process.
vh_add_bench(bench_app app/StartUpBench.cpp support/BenchSupport.h LIBS vh_editor vh_platform_gui Qt6::Widgets)
target_include_directories(bench_app PRIVATE ${PROJECT_SOURCE_DIR})
