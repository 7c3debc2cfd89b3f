#include "vexostandardguiitem.h"
#include "vexowidgets_debug.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>

/*!
    \enum VexoStandardGuiItem::StandardItem
    Names a standard item, for guiItem(), standardItem() and assign().
    \value None No item; guiItem() gives an empty one.
    \value Ok See ok().
    \value Cancel See cancel().
    \value Discard See discard().
    \value Save See save().
    \value DontSave See dontSave().
    \value SaveAs See saveAs().
    \value Apply See apply().
    \value Clear See clear().
    \value Help See help().
    \value Defaults See defaults().
    \value Close See close().
    \value Back See back(), ignoring the layout direction.
    \value Forward See forward(), ignoring the layout direction.
    \value Print See print().
    \value Continue See cont().
    \value Open See open().
    \value Quit See quit().
    \value AdminMode See adminMode().
    \value Reset See reset().
    \value Delete See del().
    \value Insert See insert().
    \value Configure See configure().
    \value Find See find().
    \value Stop See stop().
    \value Add See add().
    \value Remove See remove().
    \value Test See test().
    \value Properties See properties().
    \value Overwrite See overwrite().
    \value CloseWindow See closeWindow().
    \value CloseDocument See closeDocument().
*/

/*!
    \enum VexoStandardGuiItem::BidiMode
    Whether back() and forward() mirror their arrow icons in a right-to-left application.
    \value FollowLayoutDirection The arrows point the way the application's layout direction reads:
           in a right-to-left application Back points right and Forward left.
    \value IgnoreLayoutDirection Back always points left and Forward right.
*/

/*!
    The OK item: "&OK" with the "dialog-ok" icon, for accepting a dialog.
*/
VexoGuiItem VexoStandardGuiItem::ok()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&OK"), QStringLiteral("dialog-ok"));
}

/*!
    The Cancel item: "&Cancel" with the "dialog-cancel" icon, for leaving a dialog without
    applying anything.
*/
VexoGuiItem VexoStandardGuiItem::cancel()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Cancel"), QStringLiteral("dialog-cancel"));
}

/*!
    The Discard item: "&Discard" with the "edit-delete" icon, a tool tip and a What's This text,
    for throwing away unsaved changes.
*/
VexoGuiItem VexoStandardGuiItem::discard()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Discard"),
                       QStringLiteral("edit-delete"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Discard changes"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Pressing this button will discard all recent changes made in this dialog."));
}

/*!
    The Save item: "&Save" with the "document-save" icon and a tool tip.
*/
VexoGuiItem VexoStandardGuiItem::save()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Save"),
                       QStringLiteral("document-save"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Save data"));
}

/*!
    The Do Not Save item: "&Do Not Save" without an icon, with a tool tip; the counterpart of save()
    when closing unsaved work.
*/
VexoGuiItem VexoStandardGuiItem::dontSave()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Do Not Save"),
                       QString(),
                       QCoreApplication::translate("VexoStandardGuiItem", "Do not save data"));
}

/*!
    The Save As item: "Save &As…" with the "document-save-as" icon and a tool tip. The ellipsis says
    that a file dialog follows.
*/
VexoGuiItem VexoStandardGuiItem::saveAs()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Save &As…"),
                       QStringLiteral("document-save-as"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Save file with another name"));
}

/*!
    The Apply item: "&Apply" with the "dialog-ok-apply" icon, a tool tip and a What's This text,
    for handing settings over without closing the dialog.
*/
VexoGuiItem VexoStandardGuiItem::apply()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Apply"),
                       QStringLiteral("dialog-ok-apply"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Apply changes"),
                       QCoreApplication::translate("VexoStandardGuiItem", "When you click <b>Apply</b>, the settings will be handed over to the program, but the dialog will not be closed.\nUse this to try different settings."));
}

/*!
    The Clear item: "C&lear" with the "edit-clear" icon, a tool tip and a What's This text, for
    emptying an input field.
*/
VexoGuiItem VexoStandardGuiItem::clear()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "C&lear"),
                       QStringLiteral("edit-clear"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Clear input"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Clear the input in the edit field"));
}

/*!
    The Help item: "&Help" with the "help-contents" icon and a tool tip.
*/
VexoGuiItem VexoStandardGuiItem::help()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Help", "show help"),
                       QStringLiteral("help-contents"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Show help"));
}

/*!
    The Defaults item: "&Defaults" with the "document-revert" icon and a tool tip, for resetting all
    settings of a dialog to their default values.
*/
VexoGuiItem VexoStandardGuiItem::defaults()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Defaults"),
                       QStringLiteral("document-revert"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Reset all items to their default values"));
}

/*!
    The Close item: "&Close" with the "window-close" icon and a tool tip. See closeWindow() and
    closeDocument() where the difference matters.
*/
VexoGuiItem VexoStandardGuiItem::close()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Close"),
                       QStringLiteral("window-close"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Close the current window or document"));
}

/*!
    The Print item: "&Print…" with the "document-print" icon and a tool tip; the ellipsis says that
    the print dialog follows.
*/
VexoGuiItem VexoStandardGuiItem::print()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Print…"),
                       QStringLiteral("document-print"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Opens the print dialog to print the current document"));
}

/*!
    The Continue item: "C&ontinue" with the "arrow-right" icon and a tool tip. Named cont() because
    \c continue is a C++ keyword.
*/
VexoGuiItem VexoStandardGuiItem::cont()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "C&ontinue"),
                       QStringLiteral("arrow-right"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Continue operation"));
}

/*!
    The Open item: "&Open…" with the "document-open" icon and a tool tip; the ellipsis says that a
    file dialog follows.
*/
VexoGuiItem VexoStandardGuiItem::open()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Open…"),
                       QStringLiteral("document-open"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Open file"));
}

/*!
    The Quit item: "&Quit" with the "application-exit" icon and a tool tip, for leaving the
    application.
*/
VexoGuiItem VexoStandardGuiItem::quit()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Quit"),
                       QStringLiteral("application-exit"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Quit application"));
}

/*!
    The Administrator Mode item: "Administrator &Mode…" without an icon, with a tool tip and a What's
    This text saying that a password prompt follows.
*/
VexoGuiItem VexoStandardGuiItem::adminMode()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Administrator &Mode…"),
                       QString(),
                       QCoreApplication::translate("VexoStandardGuiItem", "Enter Administrator Mode"),
                       QCoreApplication::translate("VexoStandardGuiItem", "When you click <b>Administrator Mode</b> you will be prompted for the administrator (root) password in order to make changes which require root privileges."));
}

/*!
    The Reset item: "&Reset" with the "edit-undo" icon and a tool tip, for resetting a configuration.
*/
VexoGuiItem VexoStandardGuiItem::reset()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Reset"),
                       QStringLiteral("edit-undo"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Reset configuration"));
}

/*!
    The Delete item: "&Delete" with the "edit-delete" icon and a tool tip. Named del() because
    \c delete is a C++ keyword.
*/
VexoGuiItem VexoStandardGuiItem::del()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Delete"),
                       QStringLiteral("edit-delete"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Delete item(s)"));
}

/*!
    The Insert item: "&Insert" (the verb) without an icon.
*/
VexoGuiItem VexoStandardGuiItem::insert()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Insert", "Verb"), QString());
}

/*!
    The Configure item: "Confi&gure…" with the "configure" icon.
*/
VexoGuiItem VexoStandardGuiItem::configure()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Confi&gure…"), QStringLiteral("configure"));
}

/*!
    The Find item: "&Find" with the "edit-find" icon.
*/
VexoGuiItem VexoStandardGuiItem::find()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Find"), QStringLiteral("edit-find"));
}

/*!
    The Stop item: "Stop" with the "process-stop" icon, for ending a running operation. Its text has
    no accelerator mark.
*/
VexoGuiItem VexoStandardGuiItem::stop()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Stop"), QStringLiteral("process-stop"));
}

/*!
    The Add item: "Add" with the "list-add" icon. Its text has no accelerator mark.
*/
VexoGuiItem VexoStandardGuiItem::add()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Add"), QStringLiteral("list-add"));
}

/*!
    The Remove item: "Remove" with the "list-remove" icon. Its text has no accelerator mark.
*/
VexoGuiItem VexoStandardGuiItem::remove()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Remove"), QStringLiteral("list-remove"));
}

/*!
    The Test item: "Test" without an icon. Its text has no accelerator mark.
*/
VexoGuiItem VexoStandardGuiItem::test()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Test"), QString());
}

/*!
    The Properties item: "Properties" with the "document-properties" icon. Its text has no
    accelerator mark.
*/
VexoGuiItem VexoStandardGuiItem::properties()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Properties"), QStringLiteral("document-properties"));
}

/*!
    The Overwrite item: "&Overwrite" with the "document-replace" icon, for replacing an existing
    file.
*/
VexoGuiItem VexoStandardGuiItem::overwrite()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Overwrite"), QStringLiteral("document-replace"));
}

/*!
    The Close Window item: "&Close Window" with the "window-close" icon and a tool tip.
*/
VexoGuiItem VexoStandardGuiItem::closeWindow()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Close Window"),
                       QStringLiteral("window-close"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Close the current window."));
}

/*!
    The Close Document item: "&Close Document" with the "document-close" icon and a tool tip.
*/
VexoGuiItem VexoStandardGuiItem::closeDocument()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Close Document"),
                       QStringLiteral("document-close"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Close the current document."));
}

namespace
{
bool swapsArrows(VexoStandardGuiItem::BidiMode mode)
{
    return mode == VexoStandardGuiItem::FollowLayoutDirection && QGuiApplication::layoutDirection() == Qt::RightToLeft;
}
}

/*!
    The Back item. With FollowLayoutDirection its arrow points to the right in a right-to-left
    application, where going back means going right.
*/
VexoGuiItem VexoStandardGuiItem::back(BidiMode mode)
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Back", "go back"),
                       swapsArrows(mode) ? QStringLiteral("go-next") : QStringLiteral("go-previous"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Go back one step"));
}

/*!
    The Forward item: "&Forward" with a tool tip. With FollowLayoutDirection (\a mode) its arrow points
    to the left in a right-to-left application; the default IgnoreLayoutDirection always gives
    "go-next".
*/
VexoGuiItem VexoStandardGuiItem::forward(BidiMode mode)
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Forward", "go forward"),
                       swapsArrows(mode) ? QStringLiteral("go-previous") : QStringLiteral("go-next"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Go forward one step"));
}

/*!
    The Back and the Forward item as a pair, both following the application's layout direction at
    the time of the call.
*/
std::pair<VexoGuiItem, VexoGuiItem> VexoStandardGuiItem::backAndForward()
{
    return {back(FollowLayoutDirection), forward(FollowLayoutDirection)};
}

/*!
    The item of \a item; Back and Forward ignore the layout direction. None and values outside the
    enumeration give a default-constructed item.
*/
VexoGuiItem VexoStandardGuiItem::guiItem(StandardItem item)
{
    switch (item) {
    case Ok:
        return ok();
    case Cancel:
        return cancel();
    case Discard:
        return discard();
    case Save:
        return save();
    case DontSave:
        return dontSave();
    case SaveAs:
        return saveAs();
    case Apply:
        return apply();
    case Clear:
        return clear();
    case Help:
        return help();
    case Defaults:
        return defaults();
    case Close:
        return close();
    case Back:
        return back(IgnoreLayoutDirection);
    case Forward:
        return forward(IgnoreLayoutDirection);
    case Print:
        return print();
    case Continue:
        return cont();
    case Open:
        return open();
    case Quit:
        return quit();
    case AdminMode:
        return adminMode();
    case Reset:
        return reset();
    case Delete:
        return del();
    case Insert:
        return insert();
    case Configure:
        return configure();
    case Find:
        return find();
    case Stop:
        return stop();
    case Add:
        return add();
    case Remove:
        return remove();
    case Test:
        return test();
    case Properties:
        return properties();
    case Overwrite:
        return overwrite();
    case CloseWindow:
        return closeWindow();
    case CloseDocument:
        return closeDocument();
    case None:
        break;
    }
    return VexoGuiItem();
}

/*!
    A fixed, untranslated name of \a item, for configuration keys and the like; empty for None, Clear,
    Reset and values outside the enumeration.
*/
QString VexoStandardGuiItem::standardItem(StandardItem item)
{
    switch (item) {
    case Ok:
        return QStringLiteral("ok");
    case Cancel:
        return QStringLiteral("cancel");
    case Discard:
        return QStringLiteral("discard");
    case Save:
        return QStringLiteral("save");
    case DontSave:
        return QStringLiteral("dontSave");
    case SaveAs:
        return QStringLiteral("saveAs");
    case Apply:
        return QStringLiteral("apply");
    case Help:
        return QStringLiteral("help");
    case Defaults:
        return QStringLiteral("defaults");
    case Close:
        return QStringLiteral("close");
    case Back:
        return QStringLiteral("back");
    case Forward:
        return QStringLiteral("forward");
    case Print:
        return QStringLiteral("print");
    case Continue:
        return QStringLiteral("continue");
    case Open:
        return QStringLiteral("open");
    case Quit:
        return QStringLiteral("quit");
    case AdminMode:
        return QStringLiteral("adminMode");
    case Delete:
        return QStringLiteral("delete");
    case Insert:
        return QStringLiteral("insert");
    case Configure:
        return QStringLiteral("configure");
    case Find:
        return QStringLiteral("find");
    case Stop:
        return QStringLiteral("stop");
    case Add:
        return QStringLiteral("add");
    case Remove:
        return QStringLiteral("remove");
    case Test:
        return QStringLiteral("test");
    case Properties:
        return QStringLiteral("properties");
    case Overwrite:
        return QStringLiteral("overwrite");
    case CloseWindow:
        return QStringLiteral("closeWindow");
    case CloseDocument:
        return QStringLiteral("closeDocument");
    case None:
    case Clear:
    case Reset:
        break;
    }
    return QString();
}

/*!
    Puts the standard \a item on \a button, as VexoGuiItem::assign() does. A null \a button is ignored
    with a warning.
*/
void VexoStandardGuiItem::assign(QPushButton *button, StandardItem item)
{
    if (!button) {
        qCWarning(VEXOWIDGETS_LOG, "VexoStandardGuiItem::assign: no button given, nothing to assign");
        return;
    }
    VexoGuiItem::assign(button, guiItem(item));
}
