target_sources(tresslo_benchmarks PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PrintBenchmark.cpp)
