"""`cmake --install` into a program folder, twice, with the user's files changed in between."""
import configparser
import os
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

CMAKE, BUILD, DATA = sys.argv[1], sys.argv[2], Path(sys.argv[3])


def install(prefix, env):
    subprocess.run([CMAKE, "--install", BUILD, "--prefix", str(prefix)], env=env, check=True,
                   stdout=subprocess.DEVNULL)


def desktop_entries(data_home):
    """The Desktop Entry group of each desktop file in the data folder, by file name."""
    entries = {}
    for path in sorted((data_home / "applications").glob("*.desktop")):
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(path)
        entries[path.name] = dict(parser["Desktop Entry"])
    return entries


def assert_starts(entry, prefix, data_home):
    """The entry starts the program of that folder, with the program's icon beside it."""
    assert entry["Type"] == "Application", entry
    assert shlex.split(entry["Exec"]) == [str(prefix / "pitchlog")], entry["Exec"]
    assert entry["TryExec"] == str(prefix / "pitchlog"), entry
    assert entry["Icon"] == "pitchlog", entry
    assert (data_home / "icons/hicolor/scalable/apps/pitchlog.svg").is_file()


def main():
    with tempfile.TemporaryDirectory() as tmp:
        prefix = Path(tmp) / "program folder"
        registry = Path(tmp) / "registry"
        data_home = Path(tmp) / "xdg data"
        env = dict(os.environ, KELVANE_REGISTRY=str(registry), HOME=tmp, XDG_DATA_HOME=str(data_home))
        install(prefix, env)
        for name in ("libkelvane.so", "kelvane-call", "Data/members.xml", "Results/Results.xml", "Help/index.html"):
            assert (prefix / name).is_file(), name
        assert registry.read_text() == f"Kelvane.Pitchlog\t{prefix / 'libkelvane.so'}\n", registry.read_text()

        members = prefix / "Data/members.xml"
        members.write_text(members.read_text() + "<!-- the user's -->\n")
        mine = members.read_text()
        saved = prefix / "Results/My Pool.xml"
        saved.write_text("the user's result set")
        (prefix / "Data/stadia.xml").unlink()
        (prefix / "Help/index.html").write_text("an older guide")

        install(prefix, env)
        assert members.read_text() == mine, "the user's members were overwritten"
        assert saved.read_text() == "the user's result set"
        assert (prefix / "Data/stadia.xml").read_bytes() == (DATA / "Data/stadia.xml").read_bytes()
        assert (prefix / "Help/index.html").read_bytes() == (DATA / "Help/index.html").read_bytes()

        # The engine it put there serves the folder.
        out = subprocess.run([str(prefix / "kelvane-call"), "--app-path", str(prefix)], input='["LoadAll"]\n',
                             env=env, capture_output=True, text=True, check=True).stdout
        assert out == "true\n", out

        # The desktop's menu: one entry per program folder, however often each is installed; the
        # user's data folder is ~/.local/share when XDG_DATA_HOME is not set.
        (entry,) = desktop_entries(data_home).values()
        assert_starts(entry, prefix, data_home)
        other = Path(tmp) / "another folder"
        home_env = {k: v for k, v in env.items() if k != "XDG_DATA_HOME"}
        install(other, home_env)
        install(other, home_env)
        (entry,) = desktop_entries(Path(tmp) / ".local/share").values()
        assert_starts(entry, other, Path(tmp) / ".local/share")
        install(other, env)
        entries = desktop_entries(data_home)
        assert len(entries) == 2, entries
        assert sorted(e["TryExec"] for e in entries.values()) == sorted(
            [str(prefix / "pitchlog"), str(other / "pitchlog")]), entries
        assert len({e["Name"] for e in entries.values()}) == 2, entries


def staged():
    """A packager's install into a stage: everything lands below it, with one menu entry there that
    starts the program where the package puts it; nothing is registered and nothing of the user's
    is touched."""
    with tempfile.TemporaryDirectory() as tmp:
        prefix = Path(tmp) / "usr"
        stage = Path(tmp) / "stage"
        registry = Path(tmp) / "registry"
        data_home = Path(tmp) / "xdg data"
        env = dict(os.environ, KELVANE_REGISTRY=str(registry), HOME=tmp, XDG_DATA_HOME=str(data_home),
                   DESTDIR=str(stage))
        install(prefix, env)
        staged_folder = Path(str(stage) + str(prefix))
        for name in ("pitchlog", "libkelvane.so", "kelvane-call", "Data/members.xml", "Results/Results.xml",
                     "Help/index.html"):
            assert (staged_folder / name).is_file(), name
        assert not prefix.exists(), "the install wrote outside the stage"
        assert not registry.exists(), registry.read_text()
        assert not data_home.exists() and not (Path(tmp) / ".local").exists(), "the install wrote the user's menu"
        (entry,) = desktop_entries(staged_folder / "share").values()
        assert entry["Name"] == "Pitchlog", entry
        assert_starts(entry, prefix, staged_folder / "share")


main()
staged()
