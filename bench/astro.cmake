# SPDX-License-Identifier: MIT
# One recompute of the astronomy beside ERFA's rigorous IAU 1976/1980 routines
# for the same instants, and the apparent place through ERFA beside both.
add_executable(astro_bench ${CMAKE_CURRENT_LIST_DIR}/astro_bench.cpp)
target_link_libraries(astro_bench PRIVATE quorvane_astro PkgConfig::ERFA benchmark::benchmark_main)
