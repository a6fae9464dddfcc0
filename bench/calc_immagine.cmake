# SPDX-License-Identifier: MIT
# quorvane-calc's picture, linked in against run by a program of its own: the
# program as it would be with the picture linked in, and a program that only
# loads Qt's core and GUI libraries; run by bench/calc_immagine.sh beside
# quorvane-calc and pavimento_qtcore.
add_executable(quorvane-calc-diretto ${PROJECT_SOURCE_DIR}/app/calc/main.cpp ${CMAKE_CURRENT_LIST_DIR}/disegno_diretto.cpp)
target_link_libraries(quorvane-calc-diretto PRIVATE quorvane_calc_immagine quorvane_gpsd)
add_executable(pavimento_qtgui ${CMAKE_CURRENT_LIST_DIR}/pavimento_qtgui.cpp)
target_link_libraries(pavimento_qtgui PRIVATE Qt6::Gui)
