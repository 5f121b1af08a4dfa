"""Artwork details of the content screens: what lies under the hotspots that
the generic inference cannot tell (captions of tabs and category buttons,
page-turning buttons, the letter panel)."""
