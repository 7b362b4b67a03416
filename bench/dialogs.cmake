# Dialogs: the card list and the picture folders dialog on 30,000 cards, against plain passes.
vh_add_bench(bench_dialogs dialogs/DialogsBench.cpp support/BenchSupport.h LIBS vh_editor vh_dialogs Qt6::Widgets)
target_include_directories(bench_dialogs PRIVATE ${PROJECT_SOURCE_DIR})
