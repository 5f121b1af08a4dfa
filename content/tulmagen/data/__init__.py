"""The demonstration data files, one module per data group. Every module in
this package is imported, so a new group only has to declare its files with
`framework.datafile` (see shell.py for the pattern)."""

import importlib
import pkgutil

from .framework import REGISTRY, build  # noqa: F401

for _m in pkgutil.iter_modules(__path__):
    if _m.name != "framework":
        importlib.import_module(f"{__name__}.{_m.name}")
