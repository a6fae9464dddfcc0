# SPDX-License-Identifier: MIT
# Hardening, as Debian builds its packages (dpkg-buildflags, hardening=+all)
# and as hardening-check asks: position-independent executables, a stack
# protector on every function with an array or an address taken, probes
# against stack clash, control-flow protection where the processor has it,
# full RELRO with immediate binding, and the C library's checked string and
# memory functions in the optimised builds (_FORTIFY_SOURCE needs the
# optimiser, so Debug is left without it).
# The sanitizer build keeps its own instrumentation and none of this.
if(QUORVANE_SANITIZE)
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
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
