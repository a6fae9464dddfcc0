# One recompute of the astronomy beside ERFA's rigorous IAU 1976/1980 routines
# for the same instants. ERFA is needed by this benchmark only.
find_path(ERFA_INCLUDE_DIR erfa.h)
find_library(ERFA_LIBRARY erfa)
if(ERFA_INCLUDE_DIR AND ERFA_LIBRARY)
  add_executable(astro_bench ${CMAKE_CURRENT_LIST_DIR}/astro_bench.cpp)
  target_include_directories(astro_bench PRIVATE ${ERFA_INCLUDE_DIR})
  target_link_libraries(astro_bench PRIVATE quorvane_astro ${ERFA_LIBRARY} benchmark::benchmark_main)
else()
  message(STATUS "ERFA not found (Debian: liberfa-dev): astro_bench is left out")
endif()
