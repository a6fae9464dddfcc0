# SPDX-License-Identifier: MIT
# The window on a real display; run under Xvfb (see bench/avvio.sh, which also
# measures the program's start-up and memory).
# The step cycle's round trip to the X server goes through Qt's own xcb
# connection (libxcb, package libxcb1-dev).
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(app_bench ${CMAKE_CURRENT_LIST_DIR}/app_bench.cpp)
target_link_libraries(app_bench PRIVATE quorvane_app_qt quorvane_testing benchmark::benchmark PkgConfig::XCB)
# The floor of the window's start and resize: a bare black Qt widget (see
# bench/avvio_confronto.sh).
add_executable(pavimento_finestra ${CMAKE_CURRENT_LIST_DIR}/pavimento_finestra.cpp)
target_link_libraries(pavimento_finestra PRIVATE Qt6::Widgets)
# The floor of the window's start with its controls: the same controls as plain
# Qt widgets (see bench/avvio_confronto.sh). Linked with only the libraries it
# calls, so that its start loads no more than a plain Qt program does.
add_executable(controlli_semplici ${CMAKE_CURRENT_LIST_DIR}/controlli_semplici.cpp)
target_link_libraries(controlli_semplici PRIVATE quorvane_app_qt Qt6::Widgets)
target_link_options(controlli_semplici PRIVATE LINKER:--as-needed)
