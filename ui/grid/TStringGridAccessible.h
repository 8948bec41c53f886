// SPDX-License-Identifier: MIT
// A TStringGrid as assistive technology sees it: a table whose children are, in Qt's order, the
// corner, the fixed row's cells, then each row's fixed cell and scrolling cells. Qt's own
// accessible table leaves the corner an unnamed pane and disowns the corner's button, which
// claims the table as its parent, so that a screen reader's every question about it is a
// warning on standard error. Here the corner is cell (0, 0): a column header (it heads the fixed
// column) named by its text, with its place on screen, the first of the table's children.
#pragma once

// Has Qt build the grids' accessible objects from here on; TStringGrid calls it.
void InstallStringGridAccessibility();
