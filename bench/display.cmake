# SPDX-License-Identifier: MIT
# The display's speed bars: one cycle into the Qt image surface against the
# floor of filling the picture and drawing the same lines in one call, and a
# date step (seven bare redraws, then a cycle) against a lone cycle.
add_executable(display_bench ${CMAKE_CURRENT_LIST_DIR}/display_bench.cpp)
target_link_libraries(display_bench PRIVATE quorvane_testing benchmark::benchmark)
