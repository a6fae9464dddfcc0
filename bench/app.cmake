# SPDX-License-Identifier: MIT
# The window on a real display; run under Xvfb (see bench/avvio.sh, which also
# measures the program's start-up and memory).
add_executable(app_bench ${CMAKE_CURRENT_LIST_DIR}/app_bench.cpp)
target_link_libraries(app_bench PRIVATE quorvane_app_qt quorvane_testing benchmark::benchmark)
