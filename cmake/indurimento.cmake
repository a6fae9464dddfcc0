# SPDX-License-Identifier: MIT
# Hardening, as Debian builds its packages (dpkg-buildflags, hardening=+all)
# and as hardening-check asks: position-independent executables, a stack
# protector on every function with an array or an address taken, probes
# against stack clash, control-flow protection where the processor has it,
# full RELRO with immediate binding, and the C library's checked string and
# memory functions in the optimised builds (_FORTIFY_SOURCE needs the
# optimiser, so Debug is left without it).
# QUORVANE_HARDENING=OFF leaves all of it to the flags the build is given.
# The sanitizer build keeps its own instrumentation and none of this.
if(QUORVANE_SANITIZE OR NOT QUORVANE_HARDENING)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

include(CheckCXXCompilerFlag)
add_compile_options(-fstack-protector-strong)
foreach(opzione -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "QUORVANE_HA${opzione}" variabile)
  check_cxx_compiler_flag(${opzione} ${variabile})
  if(${variabile})
    add_compile_options(${opzione})
  endif()
endforeach()
add_link_options(LINKER:-z,relro LINKER:-z,now)

# _FORTIFY_SOURCE is defined here only where nothing else sets it: a second
# definition with another level, or after a -U, is a redefinition warning in
# every file. It may come from the compiler itself (some distributions' GCC
# defines it whenever it optimises), from the flags CMake passes on
# (CMAKE_CXX_FLAGS, filled from the environment's CXXFLAGS, and the build
# type's own flags), or from CPPFLAGS, where dpkg-buildflags puts it. CMake
# never reads CPPFLAGS (debhelper appends them to CXXFLAGS for it), so when
# they set it and nothing else does, their level is the one taken, and a -U
# there leaves it out.
function(quorvane_fortify)
  include(CheckCXXSourceCompiles)
  set(flag_progetto "${CMAKE_CXX_FLAGS}")
  # The compiler alone, without the project's flags (looked at below).
  set(CMAKE_CXX_FLAGS "")
  set(CMAKE_REQUIRED_FLAGS -O2)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("#ifdef _FORTIFY_SOURCE\n#error predefined\n#endif\nint main() { return 0; }"
    QUORVANE_FORTIFY_ASSENTE_NEL_COMPILATORE)
  if(NOT QUORVANE_FORTIFY_ASSENTE_NEL_COMPILATORE)
    message(STATUS "_FORTIFY_SOURCE: the compiler defines it")
    return()
  endif()

  set(livello 2)
  string(REGEX MATCHALL "-[DU] *_FORTIFY_SOURCE(=[0-9]*)?" da_cppflags "$ENV{CPPFLAGS}")
  if(da_cppflags)
    list(GET da_cppflags -1 ultima)
    if(ultima MATCHES "^-U")
      message(STATUS "_FORTIFY_SOURCE: CPPFLAGS leave it out")
      return()
    elseif(ultima MATCHES "=([0-9]+)$")
      set(livello ${CMAKE_MATCH_1})
    else()
      set(livello 1)
    endif()
  endif()

  set(configurazioni)
  foreach(configurazione Release RelWithDebInfo MinSizeRel)
    string(TOUPPER ${configurazione} maiuscola)
    if(NOT "${flag_progetto} ${CMAKE_CXX_FLAGS_${maiuscola}}" MATCHES "_FORTIFY_SOURCE")
      list(APPEND configurazioni ${configurazione})
    endif()
  endforeach()
  if(NOT configurazioni)
    message(STATUS "_FORTIFY_SOURCE: the flags set it")
    return()
  endif()
  string(JOIN "," elenco ${configurazioni})
  message(STATUS "_FORTIFY_SOURCE: ${livello} in ${elenco}")
  add_compile_definitions($<$<CONFIG:${elenco}>:_FORTIFY_SOURCE=${livello}>)
endfunction()
quorvane_fortify()
