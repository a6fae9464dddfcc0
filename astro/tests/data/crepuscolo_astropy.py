#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The civil twilights that crepuscolo_test.cpp checks, from astropy (Debian's
# python3-astropy, which tools/dipendenze.sh --bench installs): the Sun's
# centre from get_sun through AltAz with no refraction, its crossings of -6
# degrees found on a one-minute grid and narrowed on a one-second one.
# Prints one row per place: name, latitude, longitude, the instant asked
# (UT, seconds from 1970), and the first two crossings after it.
import numpy as np
import warnings
from astropy import units as u
from astropy.coordinates import AltAz, EarthLocation, get_sun
from astropy.time import Time
from astropy.utils import iers

iers.conf.auto_download = False
warnings.simplefilter("ignore")

LUOGHI = [
    ("Rome, June", 41.9, 12.5, "2025-06-15T12:00:00"),
    ("Rome, December", 41.9, 12.5, "2025-12-15T12:00:00"),
    ("Sydney, June", -33.87, 151.21, "2025-06-15T04:00:00"),
    ("Quito, March", -0.22, -78.51, "2025-03-20T18:00:00"),
    ("New York, the night clocks go forward", 40.71, -74.01, "2025-03-08T18:00:00"),
    ("Ushuaia, December", -54.8, -68.3, "2025-12-21T18:00:00"),
    ("Helsinki, midsummer", 60.17, 24.94, "2025-06-21T12:00:00"),
]


def altezze(luogo, tempi):
    return get_sun(tempi).transform_to(AltAz(obstime=tempi, location=luogo)).alt.deg + 6


for nome, lat, lon, quando in LUOGHI:
    luogo = EarthLocation(lat=lat * u.deg, lon=lon * u.deg, height=0 * u.m)
    t0 = Time(quando, scale="utc")
    minuti = t0 + np.arange(0, 36 * 60 + 1) * u.min
    a = altezze(luogo, minuti)
    passaggi = []
    for i in np.nonzero(np.sign(a[:-1]) != np.sign(a[1:]))[0][:2]:
        secondi = minuti[i] + np.arange(0, 61) * u.s
        b = altezze(luogo, secondi)
        j = np.nonzero(np.sign(b[:-1]) != np.sign(b[1:]))[0][0]
        # The second nearer the crossing.
        k = j if abs(b[j]) < abs(b[j + 1]) else j + 1
        passaggi.append(round((secondi[k].unix)))
    print(f'{{"{nome}", {lat}, {lon}, {round(t0.unix)}, {passaggi[0]}, {passaggi[1]}}},')
