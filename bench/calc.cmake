# SPDX-License-Identifier: MIT
# quorvane-calc's series against the bare recompute of the same instants; run
# with its whole-process measures by bench/calc.sh.
add_executable(calc_bench ${CMAKE_CURRENT_LIST_DIR}/calc_bench.cpp)
target_link_libraries(calc_bench PRIVATE quorvane_calc_lib quorvane_testing benchmark::benchmark_main)
add_executable(pavimento_qtcore ${CMAKE_CURRENT_LIST_DIR}/pavimento_qtcore.cpp)
target_link_libraries(pavimento_qtcore PRIVATE Qt6::Core)
