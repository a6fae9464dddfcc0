# SPDX-License-Identifier: MIT
"""Polaris's apparent place of date and hour angle for a series of instants,
vectorised with astropy: the reference that quorvane-calc --apparent is timed
against.

    python3 apparente_astropy.py START STEP_SECONDS COUNT LONGITUDE_DEG REPEATS

START is a UTC instant, 'YYYY-MM-DD HH:MM:SS'. Prints the best and the median
of REPEATS timings of the whole series, in seconds, and the instants per second
of the median. Like quorvane-calc, UT1 is taken equal to UTC and the place is
geocentric, the star carried by its space motion to each instant; nothing is
downloaded.
"""
import statistics
import sys
import time
import warnings

import numpy as np
from astropy import units as u
from astropy.coordinates import ICRS, TETE, Distance, SkyCoord
from astropy.time import Time
from astropy.utils import iers

iers.conf.auto_download = False
iers.conf.iers_degraded_accuracy = "ignore"
warnings.simplefilter("ignore")

inizio, passo, quanti, longitudine, ripetizioni = sys.argv[1], float(sys.argv[2]), int(sys.argv[3]), float(
    sys.argv[4]), int(sys.argv[5])

# HIP 11767, van Leeuwen 2007 (I/311), at J1991.25; the systemic radial velocity
# of Kamper 1996 (JRASC 90, 140).
polare = SkyCoord(ra=37.94614689 * u.deg, dec=89.26413805 * u.deg, pm_ra_cosdec=44.48 * u.mas / u.yr,
                  pm_dec=-11.85 * u.mas / u.yr, distance=Distance(parallax=7.54 * u.mas),
                  radial_velocity=-16.42 * u.km / u.s, obstime=Time("J1991.25", scale="tt"), frame=ICRS)


def serie():
    t = Time(inizio, scale="utc") + np.arange(quanti) * passo * u.s
    t.delta_ut1_utc = np.zeros(quanti)
    vero = polare.apply_space_motion(new_obstime=t).transform_to(TETE(obstime=t))
    orario = (t.sidereal_time("apparent", longitudine * u.deg) - vero.ra).wrap_at(360 * u.deg)
    return vero.ra.deg, vero.dec.deg, orario.deg


serie()
durate = []
for _ in range(ripetizioni):
    a = time.perf_counter()
    serie()
    durate.append(time.perf_counter() - a)
mediana = statistics.median(durate)
print(f"{min(durate):.6f} {mediana:.6f} {quanti / mediana:.0f}")
