/*
 * Builds a palette from a few dark greys and light text, for tests that need to see how widgets
 * choose their colours on a dark background.
 */
#ifndef DARKPALETTE_H
#define DARKPALETTE_H

#include <QPalette>

// A dark Fusion-like palette, as desktops with a dark colour scheme hand to applications.
inline QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2a, 0x2a, 0x2a);
    const QColor text(0xee, 0xee, 0xee);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    // Slightly lighter than Base (0x35 against 0x2a), so alternating rows stay distinguishable.
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x6a, 0xb0, 0xf0));
    palette.setColor(QPalette::LinkVisited, QColor(0xc0, 0x90, 0xf0));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    // The calls above name no colour group and so set all of them, Disabled included. These three
    // must come last, or the light text colour would overwrite the grey.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return palette;
}

#endif
