"""Artwork details of the topic tree browsers: the strip-shift hotspots at the
viewport's edges are arrows, pointing left to reveal deeper columns and
right to go back. A browser with a style of its own (Tfrm410, Tfrm43)
derives from this one to keep them."""

from . import widgets as W
from .scene import Widget
from .styles import Style, style_for, widget


@style_for(["Tfrm14", "Tfrm64", "Tfrm7", "Tfrm43", "Tfrm63"])
class TopicTreeBrowser(Style):
    overrides = {
        "m2": widget("arrow", direction="left"),
        "m3": widget("arrow", direction="right"),
    }


@style_for("Tfrm43")
class QuestionBrowser(TopicTreeBrowser):
    """The hotspot beside the question list that moves column 1 down stands
    partly past the screen's right edge: its arrow fills the part of it that
    is seen, clear of the list's frame."""

    def adjust(self, scene):
        if not scene.full or "ldntrs" not in self.form.by_name:
            return
        x, y, w, h = self.form.by_name["ldntrs"].abs_rect
        frame = next(wd for wd in scene.widgets if wd.kind == "frame" and "ls2" in wd.controls)
        fx, _fy, fw, _fh = frame.rect
        left = max(x, fx + fw + frame.params.get("pad", W.FRAME_PAD))
        right = min(x + w, scene.rect[0] + scene.rect[2])
        scene.widgets = [wd for wd in scene.widgets if "ldntrs" not in wd.controls]
        scene.widgets.append(Widget("arrow", (left, y, right - left, h), ["ldntrs"], direction="down"))
