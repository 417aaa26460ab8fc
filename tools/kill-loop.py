#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of a level-complete tally and of a vehicle purchase,
alone and with two copies writing the same store at once, and checks after every kill that the store
holds the state before or after each operation, never a mix and never fewer coins than it should.
Two more loops start a tally on a store that must be replaced at start (one damaged, one refusing
writes), kill the game while it replaces it, and check that the store left holds every coin.

  tools/kill-loop.py [RUNS] [--game PATH] [--seed N] [--only replace|operations]

RUNS (default 200) of each of the five loops; --only runs the two replacing loops or the other three. Prints one line per loop and exits 1 on any mixed state.
The last figures are kept in docs/store-faults.md.
"""
import argparse
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TALLY_TOTAL = 1250  # level score 250 of level 1, plus the remaining-time score 1000
PRICE = 12000  # vehicle 3 in the vehicle selection
START_COINS = 20000
NO_VEHICLES = "100000000000000"
WITH_VEHICLE_3 = "100100000000000"

TALLY_SCRIPT = """ads default interstitial fill
boot
wait 1.5
set LevelSelection.levelToLoad 1
load LevelComplete
wait 6
"""
PURCHASE_SCRIPT = """ads default interstitial no-fill
boot
wait 1.5
set CarSelectionHandler.carIndex 3
load VehicleSelection
frames 2
press CarSelectionHandler.BuyBtnClick
frames 2
"""


def seed(path, level):
    for suffix in ("", "-wal", "-shm", "-journal"):
        if os.path.exists(path + suffix):
            os.remove(path + suffix)
    db = sqlite3.connect(path)
    db.execute("PRAGMA journal_mode=WAL")
    db.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL"
               " CHECK (typeof(value) IN ('integer', 'text'))) WITHOUT ROWID")
    db.executemany("INSERT INTO settings VALUES (?, ?)",
                   [("coins", START_COINS), ("vehicle", NO_VEHICLES), ("latestlevelunlocked", 0),
                    ("CurrentLevel", level), ("TotalLevelsUnlocked", level)])
    db.commit()
    db.close()


def damage_freelist(path):
    """A free-page list that points past the file: the check fails, every value can still be read."""
    with open(path, "r+b") as f:
        f.seek(32)
        f.write((999999).to_bytes(4, "big") + (1).to_bytes(4, "big"))


def refuse_writes(path):
    """A write-version byte no SQLite knows: the file reads, every write is refused."""
    with open(path, "r+b") as f:
        f.seek(18)
        f.write(bytes([3]))


def read(path):
    db = sqlite3.connect(path)
    values = dict(db.execute("SELECT key, value FROM settings"))
    db.close()
    return values


def start(game, store, script):
    return subprocess.Popen([game, "--headless", "--store", store, "--script", script],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def kill_at(process, moment):
    deadline = time.monotonic() + moment
    while time.monotonic() < deadline:
        if process.poll() is not None:
            return False
        time.sleep(0.002)
    if process.poll() is not None:
        return False
    process.send_signal(signal.SIGKILL)
    process.wait()
    return True


def duration(game, store, script):
    seed(store, 1)
    began = time.monotonic()
    code = subprocess.run([game, "--headless", "--store", store, "--script", script],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    if code != 0:
        sys.exit(f"kill-loop: {script} fails on its own (exit {code})")
    return time.monotonic() - began


def judge(values, level):
    """('before'|'after'|'mixed', coins lost) for a store that ran a tally and/or a purchase."""
    coins = values.get("coins")
    paid = values.get("TotalLevelsUnlocked") == level + 1
    bought = values.get("vehicle") == WITH_VEHICLE_3
    bought_whole = bought == (values.get("latestlevelunlocked") == 3)
    unlocked_whole = values.get("TotalLevelsUnlocked") in (level, level + 1)
    expected = START_COINS + TALLY_TOTAL * paid - PRICE * bought
    if not (bought_whole and unlocked_whole and coins == expected and values.get("vehicle") in
            (NO_VEHICLES, WITH_VEHICLE_3)):
        return "mixed", (expected - coins) if isinstance(coins, int) and coins < expected else 0
    return ("after" if paid or bought else "before"), 0


def loop(name, runs, game, folder, scripts, durations, rng):
    counts = {"before": 0, "after": 0, "mixed": 0}
    killed = 0
    lost = 0
    for run in range(runs):
        store = os.path.join(folder, f"{name}.db")
        level = 3 + run
        seed(store, level)
        processes = [start(game, store, script) for script in scripts]
        for process, span in zip(processes, durations):
            killed += kill_at(process, rng.uniform(0, span * 1.1))
        for process in processes:
            process.wait()
        verdict, coins_lost = judge(read(store), level)
        counts[verdict] += 1
        lost += coins_lost
        if verdict == "mixed":
            print(f"  {name} run {run}: mixed state {read(store)}")
    print(f"{name}: {runs} runs, {killed} processes killed mid-run; before {counts['before']}, "
          f"after {counts['after']}, mixed {counts['mixed']}, coins lost {lost}")
    return counts["mixed"] == 0 and lost == 0


def replace_loop(name, runs, game, folder, script, spoil, rng):
    """Kills a tally while the game replaces a spoiled store; the store left must hold every coin."""
    counts = {"before": 0, "after": 0, "mixed": 0}
    killed = 0
    empty = 0
    lost = 0
    for run in range(runs):
        run_folder = os.path.join(folder, f"{name}-{run}")
        os.mkdir(run_folder)
        store = os.path.join(run_folder, "progress.db")
        level = 3 + run
        seed(store, level)
        spoil(store)
        process = start(game, store, script)
        # The store is replaced some 15 to 30 ms into the start (headless, on a desktop): the kills fall
        # around it.
        killed += kill_at(process, rng.uniform(0, 0.04))
        process.wait()
        values = read(store)
        empty += "coins" not in values
        verdict, coins_lost = judge(values, level)
        counts[verdict] += 1
        lost += coins_lost
        if verdict == "mixed":
            print(f"  {name} run {run}: mixed state {values}")
    print(f"{name}: {runs} runs, {killed} processes killed mid-run; before {counts['before']}, "
          f"after {counts['after']}, mixed {counts['mixed']}, empty stores {empty}, coins lost {lost}")
    return counts["mixed"] == 0 and lost == 0 and empty == 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("runs", nargs="?", type=int, default=200)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "checked", "kerbside"))
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--only", choices=("replace", "operations"))
    args = parser.parse_args()
    rng = random.Random(args.seed)
    print(f"kill-loop: seed {args.seed}")
    with tempfile.TemporaryDirectory(prefix="kerbside-kill-") as folder:
        tally = os.path.join(folder, "tally.scn")
        purchase = os.path.join(folder, "purchase.scn")
        with open(tally, "w") as f:
            f.write(TALLY_SCRIPT)
        with open(purchase, "w") as f:
            f.write(PURCHASE_SCRIPT)
        ok = True
        if args.only != "replace":
            store = os.path.join(folder, "timing.db")
            tally_time = duration(args.game, store, tally)
            purchase_time = duration(args.game, store, purchase)
            ok &= loop("tally", args.runs, args.game, folder, [tally], [tally_time], rng)
            ok &= loop("purchase", args.runs, args.game, folder, [purchase], [purchase_time], rng)
            ok &= loop("two copies", args.runs, args.game, folder, [tally, purchase],
                       [tally_time, purchase_time], rng)
        if args.only != "operations":
            ok &= replace_loop("damaged store", args.runs, args.game, folder, tally, damage_freelist, rng)
            ok &= replace_loop("store refusing writes", args.runs, args.game, folder, tally, refuse_writes,
                               rng)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
