"""Artwork details of the topic tree browsers: the strip-shift hotspots at the
viewport's edges are arrows, pointing left to reveal deeper columns and
right to go back. A browser with a style of its own (Tfrm410) derives from
this one to keep them."""

from .styles import Style, style_for, widget


@style_for(["Tfrm14", "Tfrm64", "Tfrm7", "Tfrm43", "Tfrm63"])
class TopicTreeBrowser(Style):
    overrides = {
        "m2": widget("arrow", direction="left"),
        "m3": widget("arrow", direction="right"),
    }
