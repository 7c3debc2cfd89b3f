/*
 * Checks the message dialog type by type: which buttons it makes, where the focus starts, which
 * code it ends with, and how its list, details, check box and icon appear. The tests build a
 * dialog directly and look up its child widgets by class. Those that run it modally register a
 * callback with VexoTest::whenModal() before exec() blocks, and the callback then presses a button
 * or closes the window. One notifier is shared by the whole run and emptied before each test.
 */
#include "vexomessagebox.h"
#include "vexomessagedialog.h"
#include "vexomessageboxtestutils.h"
#include "vexotestsupport.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBrowser>

namespace
{
// Finds the label by its exact text, so the dialog must have been constructed with "Message".
// Returns null if no label matches, which callers have to check or rule out.
QLabel *messageLabel(VexoMessageDialog &dialog)
{
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text() == QLatin1String("Message")) {
            return label;
        }
    }
    return nullptr;
}
}

class VexoMessageDialogTest : public QObject
{
    Q_OBJECT

    RecordingNotifier m_notifier;

private Q_SLOTS:
    void initTestCase()
    {
        VexoTest::dropOffscreenPlatformNotes();
        VexoMessageBox::setNotifyInterface(&m_notifier);
    }

    void cleanupTestCase()
    {
        // The notifier is a member of this object and was registered by address, so the
        // registration is replaced before the object goes away.
        VexoMessageBox::setNotifyInterface(nullptr);
    }

    void init()
    {
        // Other tests show dialogs too, and everyShowNotifiesUnlessDisabled() compares exact
        // counts, so records must not carry over.
        m_notifier.notifications.clear();
    }

    void cleanup()
    {
        // Retries while events are processed, since a window may need a moment to go. A window
        // that stays visible fails the test that left it rather than disturbing the next one.
        QTRY_VERIFY(VexoTest::visibleTopLevelWidgets().isEmpty());
    }

    // The buttons column has to be in ascending order of the enum values, because the test sorts
    // what it finds before comparing. Ok (0x400), Yes (0x4000), No (0x10000) and Cancel (0x400000)
    // already rise in the order used here.
    void typesMakeTheirButtonsAndResults_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<int>("focused");
        QTest::addColumn<bool>("focusedIsDefault");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("caption");

        const int yes = QDialogButtonBox::Yes;
        const int no = QDialogButtonBox::No;
        const int cancel = QDialogButtonBox::Cancel;
        const int ok = QDialogButtonBox::Ok;
        // NoButton in the press column means that the Escape key is sent instead of a button being
        // clicked.
        const int escape = QDialogButtonBox::NoButton;
        // The question, information and error rows expect focus without the default flag. The
        // three warning types expect both on the button that declines, which is No or Cancel.
        QTest::newRow("question yes") << int(VexoMessageDialog::QuestionTwoActionsType) << QList<int>{yes, no} << yes
                                      << false << yes << int(VexoMessageBox::FirstAction) << "Question";
        QTest::newRow("question escape") << int(VexoMessageDialog::QuestionTwoActionsType) << QList<int>{yes, no}
                                         << yes << false << escape << int(VexoMessageBox::Cancel) << "Question";
        QTest::newRow("question cancel: no") << int(VexoMessageDialog::QuestionTwoActionsCancelType)
                                             << QList<int>{yes, no, cancel} << yes << false << no
                                             << int(VexoMessageBox::SecondAction) << "Question";
        QTest::newRow("warning: no is safe") << int(VexoMessageDialog::WarningTwoActionsType) << QList<int>{yes, no}
                                             << no << true << no << int(VexoMessageBox::SecondAction) << "Warning";
        QTest::newRow("warning cancel: cancel is safe")
            << int(VexoMessageDialog::WarningTwoActionsCancelType) << QList<int>{yes, no, cancel} << cancel << true
            << cancel << int(VexoMessageBox::Cancel) << "Warning";
        QTest::newRow("continue") << int(VexoMessageDialog::WarningContinueCancelType) << QList<int>{yes, cancel}
                                  << cancel << true << yes << int(VexoMessageBox::FirstAction) << "Warning";
        QTest::newRow("information") << int(VexoMessageDialog::InformationType) << QList<int>{ok} << ok << false << ok
                                     << int(VexoMessageBox::Ok) << "Information";
        // Escape gives Cancel even though this dialog has only an OK button, so callers must
        // expect a code that no button stands for.
        QTest::newRow("error escape") << int(VexoMessageDialog::ErrorType) << QList<int>{ok} << ok << false << escape
                                      << int(VexoMessageBox::Cancel) << "Error";
    }

    // Checks the buttons and their texts before the dialog is shown, then runs it and lets the
    // callback check the focus and answer. The same code must come out of exec() and of a single
    // finished signal.
    void typesMakeTheirButtonsAndResults()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, buttons);
        QFETCH(int, focused);
        QFETCH(bool, focusedIsDefault);
        QFETCH(int, press);
        QFETCH(int, result);
        QFETCH(QString, caption);

        VexoMessageDialog dialog(VexoMessageDialog::Type(type), QStringLiteral("Message"));
        dialog.setButtons(VexoGuiItem(QStringLiteral("First")), VexoGuiItem(QStringLiteral("Second")),
                          VexoGuiItem(QStringLiteral("Stop")));
        // A null caption makes the dialog take its title from the type, for example "Question" for
        // QuestionTwoActionsType.
        dialog.setCaption(QString());
        QCOMPARE(dialog.windowTitle(), caption);

        auto *box = dialog.findChild<QDialogButtonBox *>();
        QList<int> made;
        const QList<QAbstractButton *> all = box->buttons();
        for (QAbstractButton *button : all) {
            made.append(box->standardButton(button));
        }
        // The button box lists its buttons by role and platform layout, so sorting makes the
        // comparison independent of that order.
        std::sort(made.begin(), made.end());
        QCOMPARE(made, buttons);
        if (box->button(QDialogButtonBox::Yes)) {
            QCOMPARE(box->button(QDialogButtonBox::Yes)->text(), QStringLiteral("First"));
        }
        // The OK button keeps its standard text although setButtons() was given "First".
        if (box->button(QDialogButtonBox::Ok)) {
            QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), VexoStandardGuiItem::ok().text());
        }

        QPushButton *focusButton = box->button(QDialogButtonBox::StandardButton(focused));
        QCOMPARE(focusButton->isDefault(), focusedIsDefault);
        QSignalSpy finished(&dialog, &QDialog::finished);
        // The focus is noted in the callback and verified only after exec() has returned. A
        // failing QVERIFY inside the lambda would return from the lambda alone, before the press,
        // and leave exec() waiting.
        bool hadFocus = false;
        VexoTest::whenModal([&](QWidget *modal) {
            hadFocus = modal->focusWidget() == focusButton;
            if (press == QDialogButtonBox::NoButton) {
                QTest::keyClick(modal, Qt::Key_Escape);
            } else {
                box->button(QDialogButtonBox::StandardButton(press))->click();
            }
        });
        QCOMPARE(dialog.exec(), result);
        QVERIFY(hadFocus);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), result);
    }

    // The texts are listed in the order Yes, No, Cancel, the order in which the test looks the
    // buttons up. Types with only an OK button have no row, as that lookup would not find it.
    void typesStartWithTheirUsualButtons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts");
        const QString yes = QStringLiteral("&Yes");
        const QString no = QStringLiteral("&No");
        const QString cancel = VexoStandardGuiItem::cancel().text();
        QTest::newRow("question") << int(VexoMessageDialog::QuestionTwoActionsType) << QStringList{yes, no};
        QTest::newRow("question cancel") << int(VexoMessageDialog::QuestionTwoActionsCancelType)
                                         << QStringList{yes, no, cancel};
        QTest::newRow("warning") << int(VexoMessageDialog::WarningTwoActionsType) << QStringList{yes, no};
        QTest::newRow("warning cancel") << int(VexoMessageDialog::WarningTwoActionsCancelType)
                                        << QStringList{yes, no, cancel};
        QTest::newRow("continue") << int(VexoMessageDialog::WarningContinueCancelType)
                                  << QStringList{VexoStandardGuiItem::cont().text(), cancel};
    }

    void typesStartWithTheirUsualButtons()
    {
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        VexoMessageDialog dialog(VexoMessageDialog::Type(type), QStringLiteral("Message"));
        auto *box = dialog.findChild<QDialogButtonBox *>();
        // Asks for the buttons in a fixed order instead of listing the box, so the platform's
        // layout does not matter. Missing buttons are skipped: the continue type has no No button
        // and gives two texts.
        const auto buttonTexts = [box] {
            QStringList made;
            for (const auto which : {QDialogButtonBox::Yes, QDialogButtonBox::No, QDialogButtonBox::Cancel}) {
                if (QPushButton *button = box->button(which)) {
                    made.append(button->text());
                }
            }
            return made;
        };
        QCOMPARE(buttonTexts(), texts);

        // Only the items given replace the usual ones.
        dialog.setButtons(VexoGuiItem(QStringLiteral("First")));
        // The row "question cancel" now expects "First", "&No" and the standard cancel text.
        texts.first() = QStringLiteral("First");
        QCOMPARE(buttonTexts(), texts);
    }

    // The child's destroyed handler calls back into the dialog while the dialog is being deleted.
    // For that call to be valid, the child has to go before the dialog's own part is torn down;
    // QObject's destructor would delete it only afterwards.
    void childDyingWithTheDialogStillSeesItWhole()
    {
        auto *dialog = new VexoMessageDialog(VexoMessageDialog::InformationType, QStringLiteral("Message"));
        dialog->setNotifyEnabled(false);
        // Starts as true, the opposite of the expected answer, so the test also fails if the
        // handler does not run.
        bool notify = true;
        connect(new QObject(dialog), &QObject::destroyed, this, [&] {
            notify = dialog->isNotifyEnabled();
        });
        delete dialog;
        QVERIFY(!notify);
    }

    // Puts the bulk in a different place per row: the message itself, a list item or the details.
    void hugeTextsKeepTheDialogWithinTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("details");
        // 128 * 1024 is 131072 characters without a break, so wrapping at spaces cannot narrow it.
        // The "lines" row has 8192 lines of 15 characters instead, which strains the height.
        const QString line(128 * 1024, QLatin1Char('x'));
        QTest::newRow("one unbroken line") << line << QStringList() << QString();
        QTest::newRow("lines") << QStringLiteral("a line of text\n").repeated(8 * 1024) << QStringList() << QString();
        QTest::newRow("long item") << QStringLiteral("Message") << QStringList{line} << QString();
        QTest::newRow("unbroken details") << QStringLiteral("Message") << QStringList()
                                          << QString(1024 * 1024, QLatin1Char('x'));
    }

    void hugeTextsKeepTheDialogWithinTheScreen()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QFETCH(QString, details);
        VexoMessageDialog dialog(VexoMessageDialog::ErrorType, text);
        dialog.setNotifyEnabled(false);
        dialog.setListWidgetItems(items);
        dialog.setDetails(details);
        // The available geometry leaves out space reserved by the desktop, such as panels, so it
        // can be smaller than the screen.
        const QSize available = dialog.screen()->availableGeometry().size();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY2(dialog.width() <= available.width() && dialog.height() <= available.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(dialog.width()).arg(dialog.height())));
        // Rendering into a pixmap makes the dialog paint its huge contents; the picture itself is
        // not needed.
        dialog.grab();
    }

    // An error dialog starts with an empty button box, unlike the types with two actions. It is
    // setButtons() that adds the single OK button, and the item passed to it does not change the
    // text.
    void errorDialogGetsItsOkOnlyFromSetButtons()
    {
        VexoMessageDialog dialog(VexoMessageDialog::ErrorType, QStringLiteral("Message"));
        auto *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box->buttons().isEmpty());
        dialog.setButtons(VexoGuiItem(QStringLiteral("Ignored")));
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), VexoStandardGuiItem::ok().text());
    }

    // This type has no Cancel button, yet closing the window must give Cancel. The count guards
    // against closing and rejecting each sending finished.
    void closingTheWindowEndsWithCancelOnce()
    {
        VexoMessageDialog dialog(VexoMessageDialog::QuestionTwoActionsType, QStringLiteral("Message"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        VexoTest::whenModal([](QWidget *modal) {
            modal->close();
        });
        QCOMPARE(dialog.exec(), int(VexoMessageBox::Cancel));
        QCOMPARE(finished.size(), 1);
    }

    // The list appears with its first items and goes away when it is given none. The message label
    // has no word wrap without items and wraps once the list is there.
    void listIsShownOnlyWithItems()
    {
        VexoMessageDialog dialog(VexoMessageDialog::InformationType, QStringLiteral("Message"));
        auto *list = dialog.findChild<QListWidget *>();
        QLabel *label = messageLabel(dialog);
        QVERIFY(label);

        dialog.setListWidgetItems({});
        // The dialog itself is not shown here, so isVisible() would be false for its children in
        // either case. isHidden() tells whether the list was hidden on its own account.
        QVERIFY(list->isHidden());
        QVERIFY(!label->wordWrap());

        dialog.setListWidgetItems({QStringLiteral("a"), QStringLiteral("b")});
        // A second call replaces the items instead of adding to them, so one item remains and not
        // three.
        dialog.setListWidgetItems({QStringLiteral("c")});
        QVERIFY(!list->isHidden());
        QVERIFY(label->wordWrap());
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("c"));
        QCOMPARE(list->selectionMode(), QAbstractItemView::NoSelection);

        dialog.setListWidgetItems({});
        QVERIFY(list->isHidden());
    }

    // The limit lies at 512 characters: a text of 512 goes to the browser and one of 511 to a
    // plain label. Switching to the label also empties the browser, so the earlier text does not
    // linger there.
    void detailsChooseLabelOrBrowserByLength()
    {
        VexoMessageDialog dialog(VexoMessageDialog::ErrorType, QStringLiteral("Message"));
        auto *browser = dialog.findChild<QTextBrowser *>();
        QVERIFY(browser);
        QVERIFY(!browser->openLinks());
        // Relies on the browser being a direct child of the box that holds the details.
        QWidget *group = browser->parentWidget();
        QVERIFY(group->isHidden());

        const QString longText(512, QLatin1Char('d'));
        dialog.setDetails(longText);
        QVERIFY(!group->isHidden());
        QVERIFY(!browser->isHidden());
        QCOMPARE(browser->toPlainText(), longText);

        const QString shortText(511, QLatin1Char('d'));
        dialog.setDetails(shortText);
        QVERIFY(browser->isHidden());
        QVERIFY(browser->toPlainText().isEmpty());
        const QList<QLabel *> labels = group->findChildren<QLabel *>();
        // The box may hold more labels than the one for the details, so it is enough that one of
        // them has the text and is not hidden.
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [&shortText](QLabel *label) {
            return label->text() == shortText && !label->isHidden();
        }));

        dialog.setDetails(QString());
        QVERIFY(group->isHidden());
    }

    // The check box exists from the start but stays hidden until it gets a text. Until then,
    // setting and reading its state only print a warning, and the state counts as unchecked.
    void checkBoxNeedsItsTextFirst()
    {
        VexoMessageDialog dialog(VexoMessageDialog::WarningContinueCancelType, QStringLiteral("Message"));
        auto *checkBox = dialog.findChild<QCheckBox *>();
        QVERIFY(checkBox->isHidden());

        // The expected warning must be announced before the call that prints it and match its text
        // exactly. An announced warning that does not come fails the test.
        QTest::ignoreMessage(QtWarningMsg, "setDontAskAgainChecked() method was called on a dialog that doesn't "
                                           "appear to have a checkbox; you need to use setDontAskAgainText() to "
                                           "add a checkbox to the dialog first.");
        dialog.setDontAskAgainChecked(true);
        QVERIFY(!checkBox->isChecked());
        QTest::ignoreMessage(QtWarningMsg, "isDontAskAgainChecked() method was called on a dialog that doesn't "
                                           "appear to have a checkbox; you need to use setDontAskAgainText() to "
                                           "add a checkbox to the dialog first.");
        QVERIFY(!dialog.isDontAskAgainChecked());

        dialog.setDontAskAgainText(QStringLiteral("Never again"));
        QVERIFY(!checkBox->isHidden());
        dialog.setDontAskAgainChecked(true);
        QVERIFY(dialog.isDontAskAgainChecked());
    }

    // Showing the same dialog twice gives two notifications, so the notice belongs to the show and
    // not to the construction. With notifying disabled, a third show leaves the count at two.
    void everyShowNotifiesUnlessDisabled()
    {
        VexoMessageDialog dialog(VexoMessageDialog::WarningTwoActionsType, QStringLiteral("Message"));
        dialog.show();
        dialog.hide();
        dialog.show();
        dialog.hide();
        QCOMPARE(m_notifier.notifications.size(), 2);
        QCOMPARE(m_notifier.notifications.first().type, QMessageBox::Warning);
        QCOMPARE(m_notifier.notifications.first().message, QStringLiteral("Message"));
        QCOMPARE(m_notifier.notifications.first().parent.data(), &dialog);

        dialog.setNotifyEnabled(false);
        dialog.show();
        dialog.hide();
        QCOMPARE(m_notifier.notifications.size(), 2);
    }

    void nullIconFallsBackToTheTypesStandardIcon()
    {
        VexoMessageDialog dialog(VexoMessageDialog::InformationType, QStringLiteral("Message"));
        QLabel *message = messageLabel(dialog);
        QLabel *iconLabel = nullptr;
        // The icon label is found as the sibling of the message label that is not the message
        // itself. This needs the two to share a parent that has no further labels as direct
        // children.
        const QList<QLabel *> siblings = message->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        for (QLabel *label : siblings) {
            if (label != message) {
                iconLabel = label;
            }
        }
        QVERIFY(iconLabel->isHidden());
        QVERIFY(iconLabel);
        dialog.setIcon(QIcon());
        QVERIFY(!iconLabel->isHidden());
        QVERIFY(!iconLabel->pixmap().isNull());
    }

    // The dialog must recognise the id as that of a widget in this process and take the widget as
    // its parent. It must also stay a window, since a child without the window flag would be
    // embedded in the parent.
    void windowIdOfOwnWidgetParentsTheDialogAsAWindow()
    {
        // Declared before the dialog so that it is destroyed after it. In the opposite order the
        // parent would try to delete a dialog that lives on the stack.
        QWidget parent;
        parent.setAttribute(Qt::WA_NativeWindow);
        VexoMessageDialog dialog(VexoMessageDialog::InformationType, QStringLiteral("Message"), parent.winId());
        QCOMPARE(dialog.parentWidget(), &parent);
        QVERIFY(dialog.isWindow());
    }
};

VEXO_TEST_MAIN(VexoMessageDialogTest)

#include "vexomessagedialogtest.moc"
