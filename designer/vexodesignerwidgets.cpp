/*
 * Holds the data behind the form editor's widget box and the creation functions that its rows
 * point to. VexoDesignerWidgetCollection walks the table by index up to the count and makes one
 * VexoDesignerWidget for each row; that object keeps a reference to its row, so rows must stay in
 * place for as long as the plug-in's objects live. Texts, size and icon name are read from the row
 * on each request, while createWidget() calls the row's function pointer. Rows that stop after the
 * creation column leave the initial properties null, and domXml() then adds none. Order matters,
 * because the collection hands out its widgets in row order.
 */
#include "vexodesignerplugin.h"

#include <vexoactionselector.h>
#include <vexoanimatedbutton.h>
#include <vexobusyindicatorwidget.h>
#include <vexocapacitybar.h>
#include <vexocharselect.h>
#include <vexocollapsiblegroupbox.h>
#include <vexocolorbutton.h>
#include <vexocolorcombo.h>
#include <vexocontextualhelpbutton.h>
#include <vexodatecombobox.h>
#include <vexodatepicker.h>
#include <vexodatetable.h>
#include <vexodatetimeedit.h>
#include <vexoeditlistwidget.h>
#include <vexofontchooser.h>
#include <vexofontrequester.h>
#include <vexogradientselector.h>
#include <vexoled.h>
#include <vexomessagewidget.h>
#include <vexomimetypechooser.h>
#include <vexomultitabbar.h>
#include <vexonewpasswordwidget.h>
#include <vexopageview.h>
#include <vexopagewidget.h>
#include <vexopasswordlineedit.h>
#include <vexopixmapregionselectorwidget.h>
#include <vexopixmapsequencewidget.h>
#include <vexoratingwidget.h>
#include <vexoruler.h>
#include <vexoselector.h>
#include <vexoseparator.h>
#include <vexosqueezedtextlabel.h>
#include <vexotimecombobox.h>
#include <vexotitlewidget.h>
#include <vexourllabel.h>
#include <vexoxyselector.h>

#include <iterator>

namespace
{
// Makes the creation function for a class whose constructor can be called with the parent widget
// alone. Naming an instance in a row, such as create<VexoLed>, turns it into a plain function
// pointer of the type the row's creation field has, so no function has to be written for each
// class. The template argument and the class name string in the same row are separate: the
// compiler doesn't compare them, and a mismatch would make the editor build one class while
// domXml() names another. A constructor that needs other arguments gets its own function with this
// same signature, as the two below do.
template<typename Widget>
QWidget *create(QWidget *parent)
{
    // Passing the parent to the constructor is what settles ownership: Qt's parent deletes its
    // children, so nothing here keeps or frees the pointer. With a null parent the widget has no
    // owner and the caller must delete it. The return converts the pointer to the QWidget base,
    // which needs the full class definition, hence an include for each class in the table.
    return new Widget(parent);
}

// Stands in for the template where the character picker's parts are to be named one by one. It has
// the signature of the creation field, so its row can name it directly, without template
// arguments.
QWidget *createCharSelect(QWidget *parent)
{
    // The parent comes first in this constructor and the parts follow as flags joined with a
    // bitwise or, so each one named here is switched on independently of the rest. Together they
    // cover what the row's What's This text promises: name search, font and block selection, the
    // character table, details and history. Dropping a flag here means changing that text too.
    return new VexoCharSelect(parent,
                              VexoCharSelect::SearchField | VexoCharSelect::FontFamilyCombo
                                  | VexoCharSelect::FontSizeSpin | VexoCharSelect::BlockSelectors
                                  | VexoCharSelect::CharacterGrid | VexoCharSelect::DetailsView
                                  | VexoCharSelect::HistoryNavigation);
}

// The parent comes last, after the texts and the columns to show; the defaults show them all.
QWidget *createMimeTypeChooser(QWidget *parent)
{
    // Arguments are matched by position, so the texts and lists ahead of the flags have to be
    // given, here as empty values, just to reach the parent at the end. The template can't serve
    // this class, since it would offer the parent as the first argument, where a string belongs.
    // Leaving the parent out would lose the ownership that createWidget() promises.
    return new VexoMimeTypeChooser(QString(), QStringList(), QString(), QStringList(),
                                   VexoMimeTypeChooser::ShowComments | VexoMimeTypeChooser::ShowPatterns
                                       | VexoMimeTypeChooser::ShowEditButton,
                                   parent);
}

// One array shared by every row, so that all the widgets land under a single heading of the widget
// box; changing it moves them all at once. It decays to a pointer in each row and lives as long as
// the program or plug-in is loaded, so the rows can keep that pointer. VexoDesignerWidget::group()
// decodes it as UTF-8.
const char group[] = "VexoWidgets";
}

// Left out, since a form cannot hold them: dialogs, menus and pop-ups (the popup frame, the tool-tip
// widget), which are windows of their own; the multi tab bar's buttons and tabs, which the bar makes;
// the splitter collapser button, which attaches itself to a splitter and its child made in code. A
// widget that lands in the library costs one line here; the test finds one that lacks it.
const VexoDesignerWidgetInfo vexoDesignerWidgets[] = {
    // class, include, group, tool tip, What's This, default geometry, icon, container, creation[, initial properties]
    {"VexoActionSelector", "vexoactionselector.h", group, "Two lists to choose and order items",
     "An available and a selected list with buttons that move items between them and up and down.",
     QSize(400, 240), "actionselector", false, create<VexoActionSelector>},
    {"VexoAnimatedButton", "vexoanimatedbutton.h", group, "Tool button with an animated icon",
     "A tool button whose icon plays an image strip or a movie while it is started.",
     QSize(32, 32), "animatedbutton", false, create<VexoAnimatedButton>},
    {"VexoBusyIndicatorWidget", "vexobusyindicatorwidget.h", group, "Busy indicator",
     "Spins an icon while it is shown, to say that work is going on.",
     QSize(32, 32), "busyindicatorwidget", false, create<VexoBusyIndicatorWidget>},
    {"VexoCapacityBar", "vexocapacitybar.h", group, "Capacity bar",
     "Shows how full something is as a percentage in a rounded bar, with a text inside or under it.",
     QSize(200, 32), "capacitybar", false, create<VexoCapacityBar>},
    {"VexoCharSelect", "vexocharselect.h", group, "Unicode character picker",
     "A character table with a name search, font and block selection, details of the current character and a history.",
     QSize(520, 400), "charselect", false, createCharSelect},
    {"VexoCollapsibleGroupBox", "vexocollapsiblegroupbox.h", group, "Group box that folds away",
     "A container with a clickable title that shows its children only while expanded. Lay out its children like those of any container.",
     QSize(240, 160), "collapsiblegroupbox", true, create<VexoCollapsibleGroupBox>,
     "  <property name=\"title\"><string>Group</string></property>\n"
     "  <property name=\"expanded\"><bool>true</bool></property>\n"},
    {"VexoColorButton", "vexocolorbutton.h", group, "Colour button",
     "A push button showing a colour, which opens a colour dialog when clicked.",
     QSize(64, 32), "colorbutton", false, create<VexoColorButton>},
    {"VexoColorCombo", "vexocolorcombo.h", group, "Colour combo box",
     "A combo box of colours with an entry for a custom colour.",
     QSize(120, 28), "colorcombo", false, create<VexoColorCombo>},
    {"VexoContextualHelpButton", "vexocontextualhelpbutton.h", group, "Help button",
     "A small button that shows a help text as tool tip and, when pressed, in a pop-up.",
     QSize(24, 24), "contextualhelpbutton", false, create<VexoContextualHelpButton>},
    {"VexoDateComboBox", "vexodatecombobox.h", group, "Date combo box",
     "A date field with a drop-down date picker and a menu of nearby dates.",
     QSize(160, 28), "datecombobox", false, create<VexoDateComboBox>},
    {"VexoDatePicker", "vexodatepicker.h", group, "Date picker",
     "A month table with month and year navigation and a date line edit.",
     QSize(300, 260), "datepicker", false, create<VexoDatePicker>},
    {"VexoDateTable", "vexodatetable.h", group, "Month table",
     "One month's days as a table in which a date is chosen.",
     QSize(280, 200), "datetable", false, create<VexoDateTable>},
    {"VexoDateTimeEdit", "vexodatetimeedit.h", group, "Date and time editor",
     "A date combo box and a time combo box that edit one date and time together.",
     QSize(280, 28), "datetimeedit", false, create<VexoDateTimeEdit>},
    {"VexoEditListWidget", "vexoeditlistwidget.h", group, "Editable list of strings",
     "A line edit above a list of strings with buttons to add, remove and move entries.",
     QSize(320, 220), "editlistwidget", false, create<VexoEditListWidget>},
    {"VexoFontChooser", "vexofontchooser.h", group, "Font chooser",
     "Lists of the installed font families, their styles and sizes side by side, with a sample text in the chosen font.",
     QSize(420, 320), "fontchooser", false, create<VexoFontChooser>},
    {"VexoFontRequester", "vexofontrequester.h", group, "Font field",
     "A framed preview of the chosen font and a button that opens the font dialog.",
     QSize(240, 28), "fontrequester", false, create<VexoFontRequester>},
    {"VexoGradientSelector", "vexogradientselector.h", group, "Gradient slider",
     "A slider over a colour gradient, for picking a value between two colours.",
     QSize(200, 40), "gradientselector", false, create<VexoGradientSelector>},
    {"VexoLed", "vexoled.h", group, "Light",
     "An on/off light in a colour, flat, raised or sunken, round or rectangular.",
     QSize(24, 24), "led", false, create<VexoLed>},
    {"VexoMessageWidget", "vexomessagewidget.h", group, "Inline message bar",
     "A bar inside a window that shows a positive, informational, warning or error message with actions.",
     QSize(320, 48), "messagewidget", false, create<VexoMessageWidget>,
     "  <property name=\"text\"><string>Message</string></property>\n"},
    {"VexoMimeTypeChooser", "vexomimetypechooser.h", group, "MIME type chooser",
     "The MIME types of the system's database in a tree of groups, with a filter line; the user ticks types.",
     QSize(400, 300), "mimetypechooser", false, createMimeTypeChooser},
    {"VexoMultiTabBar", "vexomultitabbar.h", group, "Bar of tabs and buttons",
     "A strip along a window's edge of independently checkable tabs and icon buttons, which are added in code.",
     QSize(28, 200), "multitabbar", false, create<VexoMultiTabBar>},
    {"VexoNewPasswordWidget", "vexonewpasswordwidget.h", group, "New password entry",
     "Two password fields that must agree, with a strength meter.",
     QSize(320, 120), "newpasswordwidget", false, create<VexoNewPasswordWidget>},
    {"VexoPageView", "vexopageview.h", group, "Page view",
     "Shows the pages of a page model as plain, list, tree or tabbed pages. Its pages come from a model set in code.",
     QSize(400, 300), "pageview", false, create<VexoPageView>},
    {"VexoPageWidget", "vexopagewidget.h", group, "Page widget",
     "A page view with its own page model; pages are added in code with addPage().",
     QSize(400, 300), "pagewidget", false, create<VexoPageWidget>},
    {"VexoPasswordLineEdit", "vexopasswordlineedit.h", group, "Password field",
     "A line edit for passwords with a button that shows or hides the password.",
     QSize(200, 28), "passwordlineedit", false, create<VexoPasswordLineEdit>},
    {"VexoPixmapRegionSelectorWidget", "vexopixmapregionselectorwidget.h", group, "Image region selector",
     "Shows a picture in which the user drags out, moves and resizes a region, optionally with a fixed aspect ratio.",
     QSize(320, 240), "pixmapregionselectorwidget", false, create<VexoPixmapRegionSelectorWidget>},
    {"VexoPixmapSequenceWidget", "vexopixmapsequencewidget.h", group, "Pixmap sequence player",
     "Plays a sequence of pixmaps, one frame in size, at a fixed interval; the sequence is set in code.",
     QSize(32, 32), "pixmapsequencewidget", false, create<VexoPixmapSequenceWidget>},
    {"VexoRatingWidget", "vexoratingwidget.h", group, "Star rating",
     "An editable star rating with a hover preview and optional half steps.",
     QSize(120, 24), "ratingwidget", false, create<VexoRatingWidget>},
    {"VexoRuler", "vexoruler.h", group, "Ruler",
     "A horizontal or vertical ruler strip with tick marks, an end label and a pointer.",
     QSize(240, 28), "ruler", false, create<VexoRuler>},
    {"VexoSelector", "vexoselector.h", group, "Value slider",
     "A slider with an arrow marking its value; subclasses paint its groove (the gradient slider is one).",
     QSize(200, 40), "selector", false, create<VexoSelector>},
    {"VexoSeparator", "vexoseparator.h", group, "Separator line",
     "A horizontal or vertical sunken line drawn by the style.",
     QSize(200, 8), "separator", false, create<VexoSeparator>},
    {"VexoSqueezedTextLabel", "vexosqueezedtextlabel.h", group, "Label that elides its text",
     "A label that elides each line that does not fit and offers the full text as tool tip.",
     QSize(200, 24), "squeezedtextlabel", false, create<VexoSqueezedTextLabel>,
     "  <property name=\"text\"><string>Text that is shortened when room runs out</string></property>\n"},
    {"VexoTimeComboBox", "vexotimecombobox.h", group, "Time combo box",
     "A time field with a drop-down list of times at a fixed interval.",
     QSize(120, 28), "timecombobox", false, create<VexoTimeComboBox>},
    {"VexoTitleWidget", "vexotitlewidget.h", group, "Title with comment",
     "A framed header with a large title, an optional comment line and an optional icon.",
     QSize(320, 48), "titlewidget", false, create<VexoTitleWidget>,
     "  <property name=\"text\"><string>Title</string></property>\n"},
    {"VexoUrlLabel", "vexourllabel.h", group, "Link label",
     "A clickable, link-coloured label that reacts to hovering and reports the URL clicked.",
     QSize(160, 24), "urllabel", false, create<VexoUrlLabel>,
     "  <property name=\"text\"><string>Link</string></property>\n"},
    {"VexoXYSelector", "vexoxyselector.h", group, "Two-value selector",
     "A framed area in which a marker chooses two values at once; subclasses paint the area, such as a hue and saturation map.",
     QSize(120, 120), "xyselector", false, create<VexoXYSelector>},
};

// Has to stand after the table and in the same file: the header declares the array without a
// bound, so its size is known only where the rows are written out. The 36 rows above give 36, and
// the collection reserves that many entries and runs its index from 0 to 35. A new row makes it 37
// with no other edit. The cast turns the unsigned size into the int that the header declares and
// the loop compares with. The header's extern declarations also matter here, since a const at
// namespace scope would otherwise be visible in this file alone and the collection could not link
// to it.
const int vexoDesignerWidgetCount = int(std::size(vexoDesignerWidgets));
