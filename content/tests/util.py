"""Shared test helpers: the fonts built once per test run into a temporary
folder."""

import atexit
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from tulmagen import fontbuild  # noqa: E402

_FONT_DIR = None


def font_dir():
    global _FONT_DIR
    if _FONT_DIR is None:
        _FONT_DIR = tempfile.mkdtemp(prefix="tulma-fonts-")
        atexit.register(shutil.rmtree, _FONT_DIR, True)
        fontbuild.build_all(_FONT_DIR)
    return _FONT_DIR


def temp_dir(test):
    d = tempfile.mkdtemp(prefix="tulma-test-")
    test.addCleanup(shutil.rmtree, d, True)
    return d


SAMPLE_FORMS = os.path.join(HERE, "forms")
