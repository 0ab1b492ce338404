#!/usr/bin/env python3
"""Writes the reference that tests/tides/ compares the current predictions
with: slack waters, strongest and weakest flood and ebb (to the second) and
speeds on the hour predicted by XTide from the same constants.

XTide is GPL and is not part of the project: build its command-line program
`tide` from its sources (see make_xtide_fixture.py) and xtide_current_tcd
(see its header), then run once and commit the output:

    make_xtide_current_fixture.py TIDE XTIDE_CURRENT_TCD \\
        > ../../tests/tides/xtide_currents.txt

With --year YEAR it writes every event and hourly speed of that whole year
instead, for measuring rather than for committing.

Format, one record a line, times in Unix seconds UTC, speeds in knots,
flood positive:
    station ID                    (xtide:NAME for a station of XTide's file)
    hydraulic 0|1                 (1: the constants are in knots squared)
    mean KNOTS                    the mean flow added to the constants' sum
    constant NAME AMPLITUDE PHASE (knots or knots squared, degrees UTC)
    offsets SLACK_BEFORE_FLOOD MAX_FLOOD SLACK_BEFORE_EBB MAX_EBB FLOOD_RATIO EBB_RATIO
                                  (a subordinate station: minutes, ratios)
    window FROM TO
    event TIME slack|maxflood|maxebb|minflood|minebb KNOTS  (XTide prints 2 decimals)
    speed TIME KNOTS              (on the hour)
"""
import calendar, datetime as dt, os, subprocess, sys, tempfile

STATIONS = [
    "noaa/ACT1616",  # Pollock Rip Channel: reference, semidiurnal
    "noaa/LIS1001",  # The Race, Long Island Sound: reference
    "noaa/SFB1202",  # Golden Gate Bridge: reference, mixed
    "noaa/PUG1701",  # Deception Pass: reference, strong and mixed
    "noaa/SEA0202",  # Sergius Narrows, Alaska: reference
    "noaa/ACT0091",  # Eastport: subordinate, the same offsets and ratios throughout
    "noaa/ACT0591",  # Lower Hell Gate: subordinate, four offsets, two ratios
    "noaa/PCT0281",  # Golden Gate Bridge: subordinate of SFB1202
    # Hydraulic currents in knots squared, from XTide's own file: a reference
    # station and a subordinate one.
    "xtide:Hell Gate (off Mill Rock), New York Current",
    "xtide:Roosevelt Island, west of, off 75th Street, East River, New York Current",
]
WINDOWS = [
    (dt.datetime(2026, 12, 1), dt.datetime(2026, 12, 4)),
    (dt.datetime(2031, 6, 10), dt.datetime(2031, 6, 13)),
]
# XTide writes the commas of its event names as "|".
KINDS = {"Slack| Flood Begins": "slack", "Slack| Ebb Begins": "slack", "Max Flood": "maxflood",
         "Max Ebb": "maxebb", "Min Flood": "minflood", "Min Ebb": "minebb"}


def unix(t):
    return calendar.timegm(t.timetuple())


def run_tide(tide, folder, home, name, begin, end, mode):
    cmd = [tide, "-l", name, "-b", begin.strftime("%Y-%m-%d %H:%M"), "-e",
           end.strftime("%Y-%m-%d %H:%M"), "-z", "-fc", "-df", "%Y-%m-%d", "-tf", "%H:%M:%S"] + mode
    env = dict(os.environ, HFILE_PATH=folder, HOME=home)
    out = subprocess.run(cmd, capture_output=True, text=True, env=env, check=True).stdout
    # XTide writes the name's commas as "|".
    shown = name.replace(",", "|")
    for line in out.splitlines():
        if line.startswith(shown + ","):
            yield line[len(shown) + 1:].split(",")


def main():
    args = sys.argv[1:]
    year = None
    if args and args[0] == "--year":
        year, args = int(args[1]), args[2:]
    tide, current_tcd = args
    windows = [(dt.datetime(year, 1, 1), dt.datetime(year + 1, 1, 1))] if year else WINDOWS
    xtide_file = os.environ.get("XTIDE_TCD", "/usr/share/xtide/harmonics-dwf-20191229-free.tcd")
    with tempfile.TemporaryDirectory() as home:
        # XTide shows a disclaimer unless this file is in its home folder.
        open(os.path.join(home, ".disableXTidedisclaimer"), "w").close()
        folder = os.path.join(home, "harmonics")
        os.mkdir(folder)
        os.symlink(os.path.abspath(xtide_file), os.path.join(folder, "xtide.tcd"))
        constants = subprocess.run([current_tcd, os.path.join(folder, "currents.tcd")] + STATIONS,
                                   capture_output=True, text=True, check=True).stdout
        blocks = {}
        for line in constants.splitlines():
            if line.startswith("station "):
                sid = line[len("station "):]
                blocks[sid] = []
            blocks[sid].append(line)
        for sid in STATIONS:
            name = sid[len("xtide:"):] if sid.startswith("xtide:") else sid
            print("\n".join(blocks[sid]))
            for begin, end in windows:
                print(f"window {unix(begin)} {unix(end)}")
                for f in run_tide(tide, folder, home, name, begin, end, []):
                    if len(f) >= 4 and f[3] in KINDS:
                        t = calendar.timegm(dt.datetime.strptime(f[0] + " " + f[1],
                                                                 "%Y-%m-%d %H:%M:%S").timetuple())
                        print(f"event {t} {KINDS[f[3]]} {f[2].split()[0]}")
                for f in run_tide(tide, folder, home, name, begin, end, ["-m", "r", "-s", "01:00"]):
                    if int(f[0]) < unix(end):
                        print(f"speed {f[0]} {float(f[1]):.4f}")


if __name__ == "__main__":
    main()
