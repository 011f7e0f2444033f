#!/usr/bin/python3
"""Reference rise, set and twilight crossings for the astronomy tests, from python3-ephem.

Run with Debian's interpreter:
    /usr/bin/python3 tools/make_ephemeris_fixture.py > tests/astro/ephemeris_2023.csv

One row per place and date. Each crossing field lists, separated by blanks, every crossing
of that kind from -1 h to 27 h of the place's zone time (a little more than the 0 h to 26 h
the clock searches, so that a crossing just outside still matches), in hours from zone
midnight with three decimals. The crossings are found here, by sampling ephem's altitudes
every few minutes and bisecting, rather than with ephem's rising and setting routines,
which give up on grazing days.

Thresholds: the Sun's centre at -0.85 deg and at the three twilight depths, without
refraction (pressure 0), as the clock models them. The Moon: its upper limb on the horizon
seen from the place, with 34' of standard refraction as a lowered horizon. That is the
physical moonrise which the clock's geocentric threshold for the Moon's centre, -3' to +14'
over the anomalistic month, stands for (the upper limb at -34' puts the geocentric centre at
parallax - semidiameter - 34', +5' to +11').
"""
import argparse
import datetime as dt
import math

import ephem

# name, longitude (deg, west positive), latitude (deg), zone (hours east of UT)
PLACES = [
    ("S35", -149.1, -35.0, 10),
    ("Buenos Aires", 58.38, -34.60, -3),
    ("Singapur", -103.82, 1.35, 8),
    ("Tokio", -139.69, 35.68, 9),
    ("Denver", 104.99, 39.74, -7),
    ("Köln", -7.0, 50.93, 1),
    ("N60", -25.0, 60.0, 2),
    ("N70", -19.0, 70.0, 1),
]
SUN_THRESHOLDS = (-0.85, -6.5, -12.0, -18.0)   # degrees, the Sun's centre
MOON_UPPER_LIMB_DEG = -34.0 / 60.0
SPAN = (-1.0, 27.0)        # hours of zone time
STEP_HOURS = 0.1           # sampling step before bisection
BISECTIONS = 14            # 0.1 h / 2^14: about 0.02 s


def crossings(f, start, threshold):
    """Rises and sets of f (degrees) above threshold over SPAN, hours from start."""
    rises, sets = [], []
    n = int(round((SPAN[1] - SPAN[0]) / STEP_HOURS))
    t_prev = SPAN[0]
    y_prev = f(start + t_prev / 24.0) - threshold
    for i in range(1, n + 1):
        t = SPAN[0] + i * STEP_HOURS
        y = f(start + t / 24.0) - threshold
        if (y_prev < 0.0) != (y < 0.0):
            lo, hi, ylo = t_prev, t, y_prev
            for _ in range(BISECTIONS):
                mid = 0.5 * (lo + hi)
                ym = f(start + mid / 24.0) - threshold
                if (ym < 0.0) == (ylo < 0.0):
                    lo, ylo = mid, ym
                else:
                    hi = mid
            (rises if y_prev < 0.0 else sets).append(0.5 * (lo + hi))
        t_prev, y_prev = t, y
    return rises, sets


def altitude_functions(lon_west, lat):
    observer = ephem.Observer()
    observer.lon = str(-lon_west)
    observer.lat = str(lat)
    observer.elevation = 0
    observer.pressure = 0
    sun, moon = ephem.Sun(), ephem.Moon()

    def sun_centre(d):
        observer.date = d
        sun.compute(observer)
        return math.degrees(sun.alt)

    def moon_upper_limb(d):
        observer.date = d
        moon.compute(observer)
        return math.degrees(moon.alt + moon.radius)

    return sun_centre, moon_upper_limb


def field(times):
    return " ".join("%.3f" % t for t in times)


def rows(year, step):
    funcs = {p[0]: altitude_functions(p[1], p[2]) for p in PLACES}
    day = dt.date(year, 1, 1)
    while day.year == year:
        for name, lon_west, lat, zone in PLACES:
            sun_centre, moon_upper_limb = funcs[name]
            midnight = ephem.Date(dt.datetime(day.year, day.month, day.day)) - zone / 24.0
            out = [name, day.isoformat(), str(zone), str(lon_west), str(lat)]
            for h in SUN_THRESHOLDS:
                out += [field(x) for x in crossings(sun_centre, midnight, h)]
            out += [field(x) for x in crossings(moon_upper_limb, midnight, MOON_UPPER_LIMB_DEG)]
            yield out
        day += dt.timedelta(days=step)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--year", type=int, default=2023)
    parser.add_argument("--step", type=int, default=4, help="days between rows")
    args = parser.parse_args()
    print("# place,date,zone,longitude_west,latitude,sunRise,sunSet,"
          "twilight6.5Begin,twilight6.5End,twilight12Begin,twilight12End,"
          "twilight18Begin,twilight18End,moonRise,moonSet")
    print("# tools/make_ephemeris_fixture.py --year %d --step %d, ephem %s"
          % (args.year, args.step, ephem.__version__))
    for r in rows(args.year, args.step):
        print(",".join(r))


if __name__ == "__main__":
    main()
