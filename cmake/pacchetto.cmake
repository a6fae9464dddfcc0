# SPDX-License-Identifier: MIT
# The Debian package: "cpack -G DEB" in the build folder makes
# quorvane_<version>-<release>_<arch>.deb from the install rules of dist/.
# Build it from a release build (hardened, see indurimento.cmake) configured
# with the prefix /usr, as the release preset is.

# Who answers for the package: the packager's QUORVANE_MANTENITORE. Debian
# requires a Maintainer with an address; a local build, which nobody
# maintains, gets one under the top-level domain that RFC 2606 reserves for
# names that cannot exist, so that it reaches no one and claims no domain.
if(QUORVANE_MANTENITORE)
  set(QUORVANE_MANTENITORE_PACCHETTO "${QUORVANE_MANTENITORE}")
else()
  set(QUORVANE_MANTENITORE_PACCHETTO "Local build of Quorvane <nobody@quorvane.invalid>")
endif()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The Quorvane authors")
set(CPACK_PACKAGE_CONTACT "${QUORVANE_MANTENITORE_PACCHETTO}")
# The Homepage field only when the packager named one.
if(QUORVANE_SITO)
  set(CPACK_PACKAGE_HOMEPAGE_URL "${QUORVANE_SITO}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "where Polaris stands on a polar-scope reticle")
set(CPACK_PACKAGE_DESCRIPTION
"Quorvane shows where Polaris stands around the true north celestial pole at
a chosen instant, on a reticle like the one in an equatorial mount's polar
scope: turn the mount until Polaris sits on the plotted spot. It reads the
local date and clock time, the longitude, the time zone and the time base,
and gives the right ascension, declination and distance from the pole of
Polaris of date. Night vision shows the whole window in dim red.

The command quorvane-calc computes one instant, or a series, exactly as the
window does, for scripts and for machines without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
# Everything a plain install holds, and the Debian-only documents.
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps. Four needs it cannot see: the fonts
# that stand in for the window's "Times New Roman" and "MS Sans Serif", Qt's
# platform plugins (xcb, offscreen) and the GeoNames list's library, both
# loaded at run time, and the time-zone rules that the zone of the clock is
# read from.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins, libgeonames0, tzdata")
# The completion of both programs is read by bash-completion's loader.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion")

include(CPack)
