#!/usr/bin/env python3
"""Has the test player play levels, and prints a table of how each went.

Life is what is left on each difficulty, or the wave that the game was lost in. "Idle" and "two" (two towers, not
upgraded) are played on recruit. Slack is how many times tougher the creeps could be before the player loses, or on
legend before it loses its third star.
"""

import argparse
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PROJECT = Path(__file__).resolve().parent.parent
PLAYER = PROJECT / "build/release/bin/kestrix-playtest"
DIFFICULTIES = ["recruit", "soldier", "legend", "insane"]
THREE_STARS = 0.92


def campaign():
    """The levels of the catalogue, in order."""
    source = (PROJECT / "src/level/navigation/LevelNameMapping.cpp").read_text()
    return re.findall(r'^ +\{"(\w+)", "', source, re.MULTILINE)


def play(level, *flags):
    run = subprocess.run([PLAYER, level, *flags], capture_output=True, text=True)
    for problem in sorted(set(run.stderr.splitlines())):
        print(f"{level} {' '.join(flags)}: {problem}", file=sys.stderr)
    return json.loads(run.stdout.splitlines()[-1]) if run.stdout else None


def slack(level, difficulty, flags):
    """Found by halving, to about 4%."""
    low, high = 0.4, 6.4
    for _ in range(6):
        middle = (low * high) ** 0.5
        game = play(level, "--difficulty", difficulty, "--toughness", str(round(middle * 100)), *flags)
        if game and game["won"] and (difficulty != "legend" or game["life"] >= THREE_STARS * game["lifeCap"]):
            low = middle
        else:
            high = middle
    return low


def outcome(game):
    if not game:
        return "failed"
    return f"{game['life']}/{game['lifeCap']}" if game["won"] else f"lost w{game['waves']}"


def row(level, games, slacks):
    recruit = games[0] or {"waves": 0, "seconds": 0, "spending": {}}
    spending = sorted(recruit["spending"].items(), key=lambda entry: -entry[1])
    return [level, recruit["waves"], f"{recruit['seconds'] / 60:.1f}", *map(outcome, games),
            *(f"{factor:.2f}" for factor in slacks), ", ".join(f"{name} {coins}" for name, coins in spending)]


def print_row(cells):
    print(f"| {cells[0]:<14} | " + " | ".join(f"{cell:<8}" for cell in cells[1:]) + " |", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, epilog="Other options, such as --seed=2, go to the player.")
    parser.add_argument("levels", nargs="*", help="otherwise the whole campaign")
    parser.add_argument("--slack", nargs="?", const="recruit", default="", metavar="DIFFICULTY,...",
                        help="also measure the slack, at six games each")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options, others = parser.parse_known_args()
    flags = [word for other in others for word in other.split("=")]
    levels = options.levels or [level for level in campaign() if (PROJECT / f"content/levels/{level}.yaml").exists()]
    measured = [difficulty for difficulty in options.slack.split(",") if difficulty]
    # ./check builds in a folder of its own, so the players' one may be behind.
    subprocess.run(["bash", "-c", "source tools/prepare.sh && build release kestrix-playtest"], cwd=PROJECT, check=True)
    ways = [["--difficulty", difficulty] for difficulty in DIFFICULTIES] + [["--idle"], ["--most-towers", "2"]]

    header = ["level", "waves", "minutes", *DIFFICULTIES, "idle", "two",
              *(f"slack {difficulty[0]}" for difficulty in measured), "coins spent on recruit"]
    print_row(header)
    print_row(["---"] * len(header))
    with ThreadPoolExecutor(options.jobs) as pool:
        pending = [(level, [pool.submit(play, level, *way, *flags) for way in ways],
                    [pool.submit(slack, level, difficulty, flags) for difficulty in measured]) for level in levels]
        for level, games, slacks in pending:
            print_row(row(level, [game.result() for game in games], [factor.result() for factor in slacks]))


if __name__ == "__main__":
    main()
