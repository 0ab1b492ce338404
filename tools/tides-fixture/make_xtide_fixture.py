#!/usr/bin/env python3
"""Writes the NOAA-convention reference that tests/tides/ compares the engine
with: high and low waters (to the second) and heights on the hour predicted by
XTide from the shipped stations' own constants.

XTide is GPL and is not part of the project: build its command-line program
`tide` from its sources (e.g. github.com/manimaul/mxtide-core) and
xtide_tcd (see its header), then run once and commit the output:

    make_xtide_fixture.py TIDE XTIDE_TCD > ../../tests/tides/xtide_predictions.txt

Format, one record a line, times in Unix seconds UTC, heights in metres
above the station's datum:
    station ID
    window FROM TO
    extreme TIME high|low HEIGHT     (XTide prints these heights to the cm)
    height TIME HEIGHT               (on the hour, to the mm)
"""
import calendar, datetime as dt, os, subprocess, sys, tempfile

STATIONS = [
    "noaa/8518750",  # The Battery, New York: reference station
    "noaa/9414290",  # San Francisco: mixed semidiurnal
    "noaa/9447110",  # Lockheed Shipyard: subordinate, the same offsets at high and low water
    "noaa/8417527",  # Brunswick, Maine: subordinate, unequal time offsets, equal ratios
    "noaa/9450158",  # Elbow Bay, Alaska: subordinate, unequal metres added
    "noaa/8724557",  # Key West, Florida: subordinate, unequal time offsets and ratios
]
WINDOWS = [  # the nodal factors' largest swing is in December
    (dt.datetime(2026, 12, 1), dt.datetime(2026, 12, 4)),
    (dt.datetime(1995, 6, 10), dt.datetime(1995, 6, 13)),
    (dt.datetime(2038, 3, 1), dt.datetime(2038, 3, 4)),
]


def unix(t):
    return calendar.timegm(t.timetuple())


def run_tide(tide, tcd, home, sid, begin, end, mode):
    cmd = [tide, "-l", sid, "-b", begin.strftime("%Y-%m-%d %H:%M"), "-e",
           end.strftime("%Y-%m-%d %H:%M"), "-z", "-fc", "-um", "-df", "%Y-%m-%d",
           "-tf", "%H:%M:%S"] + mode
    env = dict(os.environ, HFILE_PATH=tcd, HOME=home)
    out = subprocess.run(cmd, capture_output=True, text=True, env=env, check=True).stdout
    for line in out.splitlines():
        f = line.split(",")
        if len(f) >= 4 and f[0] == sid:
            yield dt.datetime.strptime(f[1] + " " + f[2], "%Y-%m-%d %H:%M:%S"), f


def main():
    tide, xtide_tcd = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as home:
        # XTide shows a disclaimer unless this file is in its home folder.
        open(os.path.join(home, ".disableXTidedisclaimer"), "w").close()
        tcd = os.path.join(home, "stations.tcd")
        subprocess.run([xtide_tcd, tcd] + STATIONS, check=True, stderr=subprocess.DEVNULL)
        for sid in STATIONS:
            print(f"station {sid}")
            for begin, end in WINDOWS:
                print(f"window {unix(begin)} {unix(end)}")
                for t, f in run_tide(tide, tcd, home, sid, begin, end, ["-em", "pSsMm"]):
                    if f[4] in ("High Tide", "Low Tide") and begin <= t < end:
                        kind = "high" if f[4] == "High Tide" else "low"
                        print(f"extreme {unix(t)} {kind} {float(f[3].split()[0]):.2f}")
                for t, f in run_tide(tide, tcd, home, sid, begin, end, ["-mm", "-s", "01:00"]):
                    if begin <= t < end:
                        print(f"height {unix(t)} {float(f[3]):.3f}")


main()
