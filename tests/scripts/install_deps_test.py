"""scripts/install-deps decides what to install against a fake dpkg, locale, id and apt-get."""
import os
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCE = Path(sys.argv[1])
SCRIPT = SOURCE / "scripts/install-deps"

# What only the tests, benchmarks and sanitizer builds use: `make run` must never ask for them.
TEST_ONLY = {"clang", "libclang-rt-dev", "libgtest-dev", "libgmock-dev", "libbenchmark-dev", "xvfb",
             "openbox", "qt6-gtk-platformtheme", "libxcb1-dev", "locales", "fonts-dejavu-core", "fonts-noto-core",
             "fonts-cantarell", "fonts-liberation2"}

FAKES = {
    "dpkg-query": 'grep -qx "${@: -1}" "$FAKE/installed" && echo "install ok installed"; exit 0',
    "locale": 'cat "$FAKE/locales"',
    "id": 'echo "$FAKE_UID"',
    "apt-get": 'echo "apt-get $*" >>"$FAKE/calls"',
    "locale-gen": 'echo locale-gen >>"$FAKE/calls"',
}


class System:
    def __init__(self, tmp):
        self.dir = Path(tmp)
        bin_dir = self.dir / "bin"
        bin_dir.mkdir()
        for name, body in FAKES.items():
            (bin_dir / name).write_text("#!/bin/bash\n" + body + "\n")
            (bin_dir / name).chmod(0o755)
        self.env = dict(os.environ, FAKE=str(self.dir), PATH=f"{bin_dir}:{os.environ['PATH']}")
        self.set(installed=[], locales=["C", "C.utf8", "POSIX"])

    def set(self, installed=None, locales=None):
        if installed is not None:
            (self.dir / "installed").write_text("".join(p + "\n" for p in installed))
        if locales is not None:
            (self.dir / "locales").write_text("".join(l + "\n" for l in locales))

    def run(self, what, uid):
        (self.dir / "calls").write_text("")
        done = subprocess.run(["bash", str(SCRIPT), what], env=dict(self.env, FAKE_UID=str(uid)),
                              capture_output=True, text=True, timeout=30)
        return done, (self.dir / "calls").read_text().splitlines()


def missing_packages(stderr):
    for line in stderr.splitlines():
        if line.startswith("install-deps: missing packages: "):
            return set(line.split(": ", 2)[2].split())
    return set()


def installed_by(calls):
    return {p for c in calls if c.startswith("apt-get install") for p in c.split() if not p.startswith("-")} - {
        "apt-get", "install"}


def main():
    with tempfile.TemporaryDirectory() as tmp:
        system = System(tmp)

        # A fresh machine, a user who is not root: `run` names the program's packages alone.
        done, calls = system.run("run", uid=1000)
        assert done.returncode == 1 and not calls, (done, calls)
        program = missing_packages(done.stderr)
        assert {"g++", "cmake", "qt6-base-dev", "qt6-charts-dev"} <= program, program
        assert not program & TEST_ONLY, program & TEST_ONLY
        assert "missing locale" not in done.stderr, done.stderr

        # That user with every package the program needs builds and runs it.
        system.set(installed=sorted(program))
        done, calls = system.run("run", uid=1000)
        assert done.returncode == 0 and not calls, (done, calls)

        # ... while `test` asks for the rest, and the test locales.
        done, calls = system.run("test", uid=1000)
        assert done.returncode == 1 and not calls, (done, calls)
        assert missing_packages(done.stderr) == TEST_ONLY | {"python3"}, missing_packages(done.stderr)
        assert "install-deps: missing locale: de_DE.UTF-8" in done.stderr, done.stderr

        # As root on a fresh machine, `run` installs the program's packages and no locale.
        system.set(installed=[])
        done, calls = system.run("run", uid=0)
        assert done.returncode == 0, done
        assert installed_by(calls) == program, installed_by(calls)
        assert "locale-gen" not in calls, calls

        # As root with the program's packages and the locales there, `test` installs the rest.
        system.set(installed=sorted(program), locales=["de_DE.utf8", "en_GB.utf8", "en_US.utf8", "de_CH.utf8",
                                                       "fr_FR.utf8", "es_ES.utf8", "it_IT.utf8", "nl_NL.utf8",
                                                       "ar_EG.utf8", "ja_JP.utf8", "hi_IN.utf8"])
        done, calls = system.run("test", uid=0)
        assert done.returncode == 0, done
        assert installed_by(calls) == TEST_ONLY | {"python3"}, installed_by(calls)
        assert "locale-gen" not in calls, calls

    # Which make targets ask for which: `make run` the program's alone; what CI runs, everything.
    for target, wanted in (("run", "install-deps run"), ("install", "install-deps run"),
                           ("test", "install-deps test"), ("sanitize", "install-deps test"),
                           ("fuzz", "install-deps test")):
        plan = subprocess.run(["make", "-n", "-C", str(SOURCE), target], capture_output=True, text=True,
                              check=True).stdout
        asked = [line.split("scripts/", 1)[1] for line in plan.splitlines() if "scripts/install-deps" in line]
        assert asked == [wanted], (target, asked)


main()
