# SPDX-License-Identifier: MIT
# One step of the window's date (the six field writes with their nested
# redraws, then the whole cycle) beside one lone cycle, into the Qt surface.
add_executable(form_bench ${CMAKE_CURRENT_LIST_DIR}/form_bench.cpp)
target_link_libraries(form_bench PRIVATE quorvane_testing benchmark::benchmark)
