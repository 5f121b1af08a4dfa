"""Generator of the demonstration content of tulma: display fonts, glyph-code
texts, the stored artwork of every screen, and the data files."""
