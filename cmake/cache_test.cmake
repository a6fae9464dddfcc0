# SPDX-License-Identifier: MIT
# The tests' caches, in the build tree: the test presets point XDG_CACHE_HOME
# at build/<preset>/cache and FONTCONFIG_FILE at the fontconfig configuration
# made here, so that no test rewrites a cache of the machine's
# (/var/cache/fontconfig, ~/.cache). fc-cache fills the folder once, now, with
# whatever system cache is stale, so that the first test to start does not.
set(QUORVANE_CACHE_TEST "${CMAKE_BINARY_DIR}/cache")
file(MAKE_DIRECTORY "${QUORVANE_CACHE_TEST}/fontconfig")
configure_file("${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in" "${QUORVANE_CACHE_TEST}/fonts.conf" @ONLY)
find_program(QUORVANE_FC_CACHE fc-cache)
if(QUORVANE_FC_CACHE)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "FONTCONFIG_FILE=${QUORVANE_CACHE_TEST}/fonts.conf"
            "XDG_CACHE_HOME=${QUORVANE_CACHE_TEST}" ${QUORVANE_FC_CACHE}
    RESULT_VARIABLE esito_fc_cache)
  if(NOT esito_fc_cache EQUAL 0)
    message(WARNING "fc-cache for the tests' font cache ended with ${esito_fc_cache}")
  endif()
endif()
