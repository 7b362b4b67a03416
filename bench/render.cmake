vh_add_bench(bench_render render/FacesBench.cpp LIBS vh_render)
