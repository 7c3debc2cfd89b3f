/*
 * Offers ready-made button descriptions, returned by value as VexoGuiItem. Code that knows its
 * button calls the function for it, while code that picks one at run time passes a StandardItem to
 * guiItem(). Both enums are registered with Qt's meta-object system, so their value names can be
 * looked up at run time.
 */
#ifndef VEXOSTANDARDGUIITEM_H
#define VEXOSTANDARDGUIITEM_H

#include "vexoguiitem.h"
#include "vexowidgets_export.h"

#include <QObject>

#include <utility>

class QPushButton;

/*!
    The library's standard button items, each with a translated text, a theme icon name and, for some,
    a tool tip and a What's This text.
*/
namespace VexoStandardGuiItem
{
// Q_ENUM_NS needs this macro in the same namespace; the export argument lets other libraries link
// to the resulting meta-object.
Q_NAMESPACE_EXPORT(VEXOWIDGETS_EXPORT)

// A fixed underlying type keeps values outside the list (guiItem(32)) well-defined.
enum StandardItem : int {
    // Numbering runs on from here without gaps: Ok is 1 and CloseDocument 31, so 32 is the first
    // value past the end. An enumerator inserted before the last renumbers those after it, and
    // callers compiled earlier would then pass the wrong number.
    None = 0,
    Ok,
    Cancel,
    Discard,
    Save,
    DontSave,
    SaveAs,
    Apply,
    Clear,
    Help,
    Defaults,
    Close,
    Back,
    Forward,
    Print,
    Continue,
    Open,
    Quit,
    AdminMode,
    Reset,
    Delete,
    Insert,
    Configure,
    Find,
    Stop,
    Add,
    Remove,
    Test,
    Properties,
    Overwrite,
    CloseWindow,
    CloseDocument,
};
Q_ENUM_NS(StandardItem)

enum BidiMode {
    FollowLayoutDirection,
    IgnoreLayoutDirection,
};
Q_ENUM_NS(BidiMode)

VEXOWIDGETS_EXPORT VexoGuiItem ok();
VEXOWIDGETS_EXPORT VexoGuiItem cancel();
VEXOWIDGETS_EXPORT VexoGuiItem discard();
VEXOWIDGETS_EXPORT VexoGuiItem save();
VEXOWIDGETS_EXPORT VexoGuiItem dontSave();
VEXOWIDGETS_EXPORT VexoGuiItem saveAs();
VEXOWIDGETS_EXPORT VexoGuiItem apply();
VEXOWIDGETS_EXPORT VexoGuiItem clear();
VEXOWIDGETS_EXPORT VexoGuiItem help();
VEXOWIDGETS_EXPORT VexoGuiItem defaults();
VEXOWIDGETS_EXPORT VexoGuiItem close();
VEXOWIDGETS_EXPORT VexoGuiItem closeWindow();
VEXOWIDGETS_EXPORT VexoGuiItem closeDocument();
VEXOWIDGETS_EXPORT VexoGuiItem print();
// Like delete for del(), continue is a C++ keyword and cannot name a function.
VEXOWIDGETS_EXPORT VexoGuiItem cont();
VEXOWIDGETS_EXPORT VexoGuiItem open();
VEXOWIDGETS_EXPORT VexoGuiItem quit();
VEXOWIDGETS_EXPORT VexoGuiItem adminMode();
VEXOWIDGETS_EXPORT VexoGuiItem reset();
VEXOWIDGETS_EXPORT VexoGuiItem del();
VEXOWIDGETS_EXPORT VexoGuiItem insert();
VEXOWIDGETS_EXPORT VexoGuiItem configure();
VEXOWIDGETS_EXPORT VexoGuiItem find();
VEXOWIDGETS_EXPORT VexoGuiItem stop();
VEXOWIDGETS_EXPORT VexoGuiItem add();
VEXOWIDGETS_EXPORT VexoGuiItem remove();
VEXOWIDGETS_EXPORT VexoGuiItem test();
VEXOWIDGETS_EXPORT VexoGuiItem properties();
VEXOWIDGETS_EXPORT VexoGuiItem overwrite();

// The default argument is compiled into the caller, so changing it reaches only code that is
// rebuilt.
VEXOWIDGETS_EXPORT VexoGuiItem back(BidiMode mode = IgnoreLayoutDirection);
VEXOWIDGETS_EXPORT VexoGuiItem forward(BidiMode mode = IgnoreLayoutDirection);
VEXOWIDGETS_EXPORT std::pair<VexoGuiItem, VexoGuiItem> backAndForward();

VEXOWIDGETS_EXPORT VexoGuiItem guiItem(StandardItem item);
VEXOWIDGETS_EXPORT QString standardItem(StandardItem item);
VEXOWIDGETS_EXPORT void assign(QPushButton *button, StandardItem item);
}

#endif
