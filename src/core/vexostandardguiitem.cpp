#include "vexostandardguiitem.h"
#include "vexowidgets_debug.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>

VexoGuiItem VexoStandardGuiItem::ok()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&OK"), QStringLiteral("dialog-ok"));
}

VexoGuiItem VexoStandardGuiItem::cancel()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Cancel"), QStringLiteral("dialog-cancel"));
}

VexoGuiItem VexoStandardGuiItem::discard()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Discard"),
                       QStringLiteral("edit-delete"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Discard changes"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Pressing this button will discard all recent changes made in this dialog."));
}

VexoGuiItem VexoStandardGuiItem::save()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Save"),
                       QStringLiteral("document-save"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Save data"));
}

VexoGuiItem VexoStandardGuiItem::dontSave()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Do Not Save"),
                       QString(),
                       QCoreApplication::translate("VexoStandardGuiItem", "Do not save data"));
}

VexoGuiItem VexoStandardGuiItem::saveAs()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Save &As…"),
                       QStringLiteral("document-save-as"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Save file with another name"));
}

VexoGuiItem VexoStandardGuiItem::apply()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Apply"),
                       QStringLiteral("dialog-ok-apply"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Apply changes"),
                       QCoreApplication::translate("VexoStandardGuiItem", "When you click <b>Apply</b>, the settings will be handed over to the program, but the dialog will not be closed.\nUse this to try different settings."));
}

VexoGuiItem VexoStandardGuiItem::clear()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "C&lear"),
                       QStringLiteral("edit-clear"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Clear input"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Clear the input in the edit field"));
}

VexoGuiItem VexoStandardGuiItem::help()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Help", "show help"),
                       QStringLiteral("help-contents"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Show help"));
}

VexoGuiItem VexoStandardGuiItem::defaults()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Defaults"),
                       QStringLiteral("document-revert"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Reset all items to their default values"));
}

VexoGuiItem VexoStandardGuiItem::close()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Close"),
                       QStringLiteral("window-close"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Close the current window or document"));
}

VexoGuiItem VexoStandardGuiItem::print()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Print…"),
                       QStringLiteral("document-print"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Opens the print dialog to print the current document"));
}

VexoGuiItem VexoStandardGuiItem::cont()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "C&ontinue"),
                       QStringLiteral("arrow-right"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Continue operation"));
}

VexoGuiItem VexoStandardGuiItem::open()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Open…"),
                       QStringLiteral("document-open"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Open file"));
}

VexoGuiItem VexoStandardGuiItem::quit()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Quit"),
                       QStringLiteral("application-exit"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Quit application"));
}

VexoGuiItem VexoStandardGuiItem::adminMode()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Administrator &Mode…"),
                       QString(),
                       QCoreApplication::translate("VexoStandardGuiItem", "Enter Administrator Mode"),
                       QCoreApplication::translate("VexoStandardGuiItem", "When you click <b>Administrator Mode</b> you will be prompted for the administrator (root) password in order to make changes which require root privileges."));
}

VexoGuiItem VexoStandardGuiItem::reset()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Reset"),
                       QStringLiteral("edit-undo"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Reset configuration"));
}

VexoGuiItem VexoStandardGuiItem::del()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Delete"),
                       QStringLiteral("edit-delete"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Delete item(s)"));
}

VexoGuiItem VexoStandardGuiItem::insert()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Insert", "Verb"), QString());
}

VexoGuiItem VexoStandardGuiItem::configure()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Confi&gure…"), QStringLiteral("configure"));
}

VexoGuiItem VexoStandardGuiItem::find()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Find"), QStringLiteral("edit-find"));
}

VexoGuiItem VexoStandardGuiItem::stop()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Stop"), QStringLiteral("process-stop"));
}

VexoGuiItem VexoStandardGuiItem::add()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Add"), QStringLiteral("list-add"));
}

VexoGuiItem VexoStandardGuiItem::remove()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Remove"), QStringLiteral("list-remove"));
}

VexoGuiItem VexoStandardGuiItem::test()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Test"), QString());
}

VexoGuiItem VexoStandardGuiItem::properties()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "Properties"), QStringLiteral("document-properties"));
}

VexoGuiItem VexoStandardGuiItem::overwrite()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Overwrite"), QStringLiteral("document-replace"));
}

VexoGuiItem VexoStandardGuiItem::closeWindow()
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Close Window"),
                       QStringLiteral("window-close"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Close the current window."));
}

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

VexoGuiItem VexoStandardGuiItem::forward(BidiMode mode)
{
    return VexoGuiItem(QCoreApplication::translate("VexoStandardGuiItem", "&Forward", "go forward"),
                       swapsArrows(mode) ? QStringLiteral("go-previous") : QStringLiteral("go-next"),
                       QCoreApplication::translate("VexoStandardGuiItem", "Go forward one step"));
}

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
