# SPDX-License-Identifier: MIT
# Who the program comes from and where its users reach them. The copyright and
# the licence are read from LICENSE, their one home. The addresses are a
# packager's to give: the project owns no domain, so none is assumed, and an
# address left empty is left out of --help, the software-centre entry and the
# Debian files wherever their formats allow it (README, "Packaging").

file(READ ${PROJECT_SOURCE_DIR}/LICENSE QUORVANE_LICENZA_TESTO)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
# "MIT License" on the first line; "Copyright (c) YEAR HOLDER".
string(REGEX MATCH "^([^ \n]+) License\n" _ "${QUORVANE_LICENZA_TESTO}")
set(QUORVANE_LICENZA "${CMAKE_MATCH_1}")
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${QUORVANE_LICENZA_TESTO}")
set(QUORVANE_COPYRIGHT "${CMAKE_MATCH_1}")
if(NOT QUORVANE_LICENZA OR NOT QUORVANE_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no \"... License\" title or no \"Copyright (c) ...\" line")
endif()

set(QUORVANE_SITO "" CACHE STRING
  "The program's home page (https://...), which the packager answers for; empty: none is named")
set(QUORVANE_SEGNALAZIONI "" CACHE STRING
  "Where users report bugs: an e-mail address or an https:// URL; empty: --help names no place")
set(QUORVANE_SCHERMATE "" CACHE STRING
  "The URL of a folder that serves docs/quorvane.png and docs/quorvane-notte.png, for the software centre; empty: no screenshots")
set(QUORVANE_MANTENITORE "" CACHE STRING
  "The Debian package's maintainer, \"Name <address>\"; empty: a local build's, which has no address")
foreach(indirizzo QUORVANE_SITO QUORVANE_SCHERMATE)
  if(${indirizzo} AND NOT ${indirizzo} MATCHES "^https?://[^/]+")
    message(FATAL_ERROR "${indirizzo} is not an http(s) URL: ${${indirizzo}}")
  endif()
endforeach()
if(QUORVANE_SEGNALAZIONI AND NOT QUORVANE_SEGNALAZIONI MATCHES "^(https?://[^/ ]+[^ ]*|[^<>@ ]+@[^<>@ ]+)$")
  message(FATAL_ERROR "QUORVANE_SEGNALAZIONI is neither an e-mail address nor an http(s) URL: ${QUORVANE_SEGNALAZIONI}")
endif()
foreach(testo QUORVANE_SITO QUORVANE_SCHERMATE QUORVANE_SEGNALAZIONI QUORVANE_MANTENITORE)
  if(${testo} MATCHES "[\"\\\\\n]")
    message(FATAL_ERROR "${testo} holds a quote, a backslash or a line break")
  endif()
endforeach()
if(QUORVANE_MANTENITORE AND NOT QUORVANE_MANTENITORE MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "QUORVANE_MANTENITORE is not \"Name <address>\": ${QUORVANE_MANTENITORE}")
endif()
