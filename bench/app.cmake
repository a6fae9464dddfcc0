# SPDX-License-Identifier: MIT
# The window on a real display; run under Xvfb (see bench/avvio.sh, which also
# measures the program's start-up and memory).
add_executable(app_bench ${CMAKE_CURRENT_LIST_DIR}/app_bench.cpp)
target_link_libraries(app_bench PRIVATE quorvane_app_qt quorvane_testing benchmark::benchmark)
# The floor of the window's start and resize: a bare black Qt widget (see
# bench/avvio_confronto.sh).
add_executable(pavimento_finestra ${CMAKE_CURRENT_LIST_DIR}/pavimento_finestra.cpp)
target_link_libraries(pavimento_finestra PRIVATE Qt6::Widgets)
