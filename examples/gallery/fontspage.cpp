/*
 * Builds the gallery page for the font widgets. createFontsPage() stacks four group boxes, each
 * made by a function that creates its controls and wires them to a label or an editor in the same
 * box, so the groups share no state. In the group with the tool bar actions the data runs both
 * ways: the actions format the text in the editor, and the editor reports the format at its cursor
 * back to the actions.
 */
#include "gallerypages.h"

#include <VexoFontAction>
#include <VexoFontChooser>
#include <VexoFontChooserDialog>
#include <VexoFontRequester>
#include <VexoFontSizeAction>
#include <VexoSelectAction>

#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
QWidget *chooserGroup(QWidget *page)
{
    auto *group = new QGroupBox(QStringLiteral("Font chooser"), page);
    auto *layout = new QVBoxLayout(group);
    auto *chooser = new VexoFontChooser(VexoFontChooser::NoDisplayFlags, group);
    chooser->setSampleText(QStringLiteral("Sphinx of black quartz, judge my vow"));
    layout->addWidget(chooser);
    auto *chosen = new QLabel(group);
    const auto describe = [chosen](const QFont &font) {
        // The two-argument arg() fills %1 and %2 in one pass, so a percent sign in the family name
        // cannot disturb the style. The style comes from QFontInfo, which describes the font
        // actually matched rather than the one asked for. A result might read "Chosen: Sans, Bold,
        // 10.5 pt".
        chosen->setText(QStringLiteral("Chosen: %1, %2, %3 pt").arg(font.family(), QFontInfo(font).styleName()).arg(font.pointSizeF()));
    };
    // The same lambda serves as slot and for this first call; without it the label would stay
    // empty until a font is selected.
    describe(chooser->font());
    QObject::connect(chooser, &VexoFontChooser::fontSelected, chosen, describe);
    layout->addWidget(chosen);
    return group;
}

QWidget *requesterGroup(QWidget *page)
{
    auto *group = new QGroupBox(QStringLiteral("Font requester and dialog"), page);
    auto *layout = new QVBoxLayout(group);

    auto *requesterRow = new QHBoxLayout;
    auto *requesterLabel = new QLabel(QStringLiteral("&Heading font:"), group);
    auto *requester = new VexoFontRequester(group);
    requester->setTitle(QStringLiteral("Heading"));
    // With a buddy set, the label's Alt+H shortcut moves the focus to the requester.
    requesterLabel->setBuddy(requester);
    requesterRow->addWidget(requesterLabel);
    requesterRow->addWidget(requester, 1);
    layout->addLayout(requesterRow);

    auto *dialogRow = new QHBoxLayout;
    auto *dialogButton = new QPushButton(QStringLiteral("Choose a font in the &dialog…"), group);
    auto *dialogResult = new QLabel(QStringLiteral("No font chosen yet"), group);
    QObject::connect(dialogButton, &QPushButton::clicked, dialogResult, [dialogResult, group] {
        // The label's font is both the starting value and the store of the last accepted choice,
        // so opening the dialog again continues from there. If the dialog is cancelled, only this
        // local copy is dropped and the label stays as it was.
        QFont font = dialogResult->font();
        if (VexoFontChooserDialog::getFont(font, VexoFontChooser::NoDisplayFlags, group) == QDialog::Accepted) {
            dialogResult->setFont(font);
            dialogResult->setText(QStringLiteral("%1 %2 pt").arg(font.family()).arg(font.pointSizeF()));
        }
    });
    dialogRow->addWidget(dialogButton);
    dialogRow->addWidget(dialogResult, 1);
    layout->addLayout(dialogRow);
    return group;
}

QWidget *fontActionsGroup(QWidget *page)
{
    auto *group = new QGroupBox(QStringLiteral("Font and font-size actions"), page);
    auto *layout = new QVBoxLayout(group);
    auto *toolBar = new QToolBar(group);
    auto *editor = new QTextEdit(group);
    editor->setPlainText(QStringLiteral("Pick a family and a size in the tool bar; they apply to the selected text."));
    // Keeps the editor between four and eight lines high: with a line spacing of 17 pixels, from
    // 68 to 136. The height is worked out once, from the font at this moment.
    editor->setMinimumHeight(editor->fontMetrics().lineSpacing() * 4);
    editor->setMaximumHeight(editor->fontMetrics().lineSpacing() * 8);

    auto *fontAction = new VexoFontAction(QStringLiteral("Font family"), group);
    auto *sizeAction = new VexoFontSizeAction(QStringLiteral("Font size"), group);
    toolBar->addAction(fontAction);
    toolBar->addAction(sizeAction);
    fontAction->setFont(editor->currentFont().family());
    // The action takes whole sizes, so a fraction is cut off: 10.5 becomes 10.
    sizeAction->setFontSize(int(editor->currentFont().pointSizeF()));

    QObject::connect(fontAction, &VexoSelectAction::textTriggered, editor, [editor](const QString &family) {
        editor->setFontFamily(family);
        editor->setFocus();
    });
    QObject::connect(sizeAction, &VexoFontSizeAction::fontSizeChanged, editor, [editor](int size) {
        // QTextEdit leaves the result undefined for a point size of zero or less, so such a value
        // is not passed on.
        if (size > 0) {
            editor->setFontPointSize(size);
        }
        // Gives the keyboard back to the editor, so typing goes on with the new size.
        editor->setFocus();
    });
    // The actions show what stands at the cursor.
    QObject::connect(editor, &QTextEdit::currentCharFormatChanged, fontAction, [fontAction, sizeAction](const QTextCharFormat &format) {
        const QFont font = format.font();
        fontAction->setFont(font.family());
        // pointSize() is -1 for a font whose size was set in pixels; the size action then keeps
        // the last size it showed.
        if (font.pointSize() > 0) {
            sizeAction->setFontSize(font.pointSize());
        }
    });
    layout->addWidget(toolBar);
    layout->addWidget(editor);
    return group;
}

QWidget *selectActionGroup(QWidget *page)
{
    auto *group = new QGroupBox(QStringLiteral("Select action"), page);
    auto *layout = new QVBoxLayout(group);

    auto *alignment = new VexoSelectAction(QStringLiteral("&Alignment"), group);
    alignment->setItems({QStringLiteral("&Left"), QStringLiteral("&Centre"), QStringLiteral("&Right"), QString(),
                         QStringLiteral("&Justify")});
    alignment->setCurrentItem(0);
    auto *zoom = new VexoSelectAction(QStringLiteral("&Zoom"), group);
    zoom->setToolBarMode(VexoSelectAction::MenuMode);
    zoom->setItems({QStringLiteral("50 %"), QStringLiteral("100 %"), QStringLiteral("200 %")});
    zoom->setCurrentItem(1);

    auto *menuBar = new QMenuBar(group);
    QMenu *menu = menuBar->addMenu(QStringLiteral("&Format"));
    // The same two action objects go into this menu and into the tool bar below, so both places
    // work on one current choice.
    menu->addAction(alignment);
    menu->addAction(zoom);
    // setMenuBar() puts the bar above the layout's contents, whatever is added before or after it.
    layout->setMenuBar(menuBar);

    auto *toolBar = new QToolBar(group);
    toolBar->addAction(alignment);
    toolBar->addAction(zoom);
    layout->addWidget(toolBar);

    auto *chosen = new QLabel(QStringLiteral("Choose an alignment or a zoom in the menu or the tool bar."), group);
    // Both actions write to the same label, so it shows the latest choice of either.
    const auto report = [chosen](const QString &text) { chosen->setText(QStringLiteral("Last choice: ") + text); };
    QObject::connect(alignment, &VexoSelectAction::textTriggered, chosen, report);
    QObject::connect(zoom, &VexoSelectAction::textTriggered, chosen, report);
    layout->addWidget(chosen);
    return group;
}
}

QWidget *createFontsPage()
{
    // The page is returned without a parent, so whoever calls this has to take ownership of it.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(chooserGroup(page));
    layout->addWidget(requesterGroup(page));
    layout->addWidget(fontActionsGroup(page));
    layout->addWidget(selectActionGroup(page));
    layout->addStretch(1);
    return page;
}
