/*
 * Tests a MIME type chooser, its dialog and the helper that starts an external type editor, using
 * the system's own MIME database. Widgets are found by object name, and the lists are read through
 * the tree view's model, so filters and group limits show in what the lookups return. A script on
 * PATH takes the editor's place and logs its arguments. Failures are provoked by a script that
 * cannot start or by an empty PATH folder, and the resulting dialogs are checked.
 */
#include "vexotestsupport.h"

#include <VexoMessageDialog>
#include <VexoMimeTypeChooser>
#include <VexoMimeTypeChooserDialog>
#include <VexoMimeTypeEditor>

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTreeView>

namespace
{
// Puts a stand-in "vexoeditfiletype" first on PATH for the object's life. The stand-in writes its
// arguments, one a line, to a file; a broken one names an interpreter that does not exist.
class StandInEditor
{
public:
    enum Kind { Working, Broken, Missing };

    // m_oldPath is read in the initialiser list, before the body changes the process-wide PATH, so
    // the destructor has the old value to put back.
    explicit StandInEditor(Kind kind)
        : m_oldPath(qgetenv("PATH"))
    {
        if (kind != Missing) {
            QFile script(m_dir.filePath(QStringLiteral("vexoeditfiletype")));
            script.open(QIODevice::WriteOnly);
            if (kind == Working) {
                // The list goes to a temporary name and is then renamed within the same folder, so
                // a test polling arguments() finds either no log or a complete one.
                script.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$VEXO_STANDIN_LOG.tmp\"\n"
                             "mv \"$VEXO_STANDIN_LOG.tmp\" \"$VEXO_STANDIN_LOG\"\n");
            } else {
                // The file exists and is executable, so a PATH search finds it, yet starting it
                // fails. That separates this kind from Missing.
                script.write("#!/nonexistent/interpreter\n");
            }
            // The script must be closed before it is run: closing flushes its text, and Linux
            // refuses to execute a file still open for writing.
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("VEXO_STANDIN_LOG", logPath().toLocal8Bit());
        // Missing: a PATH of the empty folder alone, so no installed editor is found either.
        qputenv("PATH", (m_dir.path() + (kind == Missing ? QString() : QStringLiteral(":") + QString::fromLocal8Bit(m_oldPath))).toLocal8Bit());
    }
    ~StandInEditor() { qputenv("PATH", m_oldPath); }

    QString logPath() const { return m_dir.filePath(QStringLiteral("arguments.txt")); }
    // An absent log gives an empty list, so callers can poll until the script has run. Empty parts
    // are dropped: "--parent\n0\ntext/plain\n" yields three entries, without a fourth for the last
    // newline.
    QStringList arguments() const
    {
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

// Walks groups and then their types, comparing the display text of column 0 exactly. The model is
// the view's own, so a type that is filtered out gives an invalid index. Look the index up again
// after the model changes.
QModelIndex typeIndex(QTreeView *tree, const QString &group, const QString &subtype)
{
    QAbstractItemModel *model = tree->model();
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex groupIndex = model->index(i, 0);
        if (groupIndex.data().toString() != group) {
            continue;
        }
        for (int j = 0; j < model->rowCount(groupIndex); ++j) {
            const QModelIndex type = model->index(j, 0, groupIndex);
            if (type.data().toString() == subtype) {
                return type;
            }
        }
    }
    return {};
}

QStringList groupsShown(QTreeView *tree)
{
    QStringList groups;
    for (int i = 0; i < tree->model()->rowCount(); ++i) {
        groups.append(tree->model()->index(i, 0).data().toString());
    }
    return groups;
}
}

class VexoMimeTypeChooserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        VexoTest::dropOffscreenPlatformNotes();
        // A skip raised in initTestCase skips the other tests too; without the database the
        // expected names and patterns would not exist.
        if (!QMimeDatabase().mimeTypeForName(QStringLiteral("image/png")).isValid()) {
            QSKIP("The system's MIME database (shared-mime-info) is not installed");
        }
    }
    // Runs after each test and each data row, so a window left open is charged to the test that
    // opened it.
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void tickedTypesComeBackSortedAndKnownOnly()
    {
        VexoMimeTypeChooser chooser(QString(),
                                    {QStringLiteral("text/plain"), QStringLiteral("image/png"), QStringLiteral("image/bogus-type"),
                                     QStringLiteral("image/gif")});
        // The unknown type is dropped and the rest come back in name order: gif, png, plain,
        // although plain was given first and gif last.
        QCOMPARE(chooser.mimeTypes(),
                 (QStringList{QStringLiteral("image/gif"), QStringLiteral("image/png"), QStringLiteral("text/plain")}));
        const QMimeDatabase db;
        QCOMPARE(chooser.patterns(), db.mimeTypeForName(QStringLiteral("image/gif")).globPatterns()
                     + db.mimeTypeForName(QStringLiteral("image/png")).globPatterns()
                     + db.mimeTypeForName(QStringLiteral("text/plain")).globPatterns());
        auto *tree = chooser.findChild<QTreeView *>(QStringLiteral("mimeTypeTree"));
        QVERIFY(tree->isExpanded(typeIndex(tree, QStringLiteral("image"), QStringLiteral("png")).parent()));
    }

    void groupsToShowAndTheDefaultGroup()
    {
        VexoMimeTypeChooser chooser(QStringLiteral("Pick:"), {}, QStringLiteral("image"), {QStringLiteral("image")},
                                    VexoMimeTypeChooser::ShowPatterns);
        auto *tree = chooser.findChild<QTreeView *>(QStringLiteral("mimeTypeTree"));
        QCOMPARE(groupsShown(tree), QStringList{QStringLiteral("image")});
        // Row 0 is the image group, the sole one shown. Nothing is ticked here, so its expansion
        // comes from the default group argument.
        QVERIFY(tree->isExpanded(tree->model()->index(0, 0)));
        QCOMPARE(tree->model()->columnCount(), 2);
        QCOMPARE(tree->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Patterns"));
        const QModelIndex png = typeIndex(tree, QStringLiteral("image"), QStringLiteral("png"));
        QCOMPARE(png.siblingAtColumn(1).data().toString(), QStringLiteral("*.png"));
    }

    void filterMatchesCellsAndFallsBackToLiteralText_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("pngShown");
        QTest::addColumn<bool>("anyShown");
        // Cells are matched one by one. "^pn.$" fits the whole cell "png", while "image/png" fails
        // because group and subtype lie in different cells. "*.png" starts with a quantifier that
        // has nothing to repeat, so it is taken as literal text and matches the glob pattern of
        // png. "[png" is invalid too, but no cell holds it as literal text.
        QTest::newRow("subtype") << "png" << true << true;
        QTest::newRow("expression") << "^pn.$" << true << true;
        QTest::newRow("across the slash") << "image/png" << false << false;
        QTest::newRow("no valid expression") << "*.png" << true << true;
        QTest::newRow("unclosed bracket") << "[png" << false << false;
    }

    void filterMatchesCellsAndFallsBackToLiteralText()
    {
        QFETCH(QString, filter);
        QFETCH(bool, pngShown);
        QFETCH(bool, anyShown);
        VexoMimeTypeChooser chooser;
        auto *tree = chooser.findChild<QTreeView *>(QStringLiteral("mimeTypeTree"));
        chooser.findChild<QLineEdit *>(QStringLiteral("filterLineEdit"))->setText(filter);
        QCOMPARE(typeIndex(tree, QStringLiteral("image"), QStringLiteral("png")).isValid(), pngShown);
        QCOMPARE(tree->model()->rowCount() > 0, anyShown);
    }

    void editorStartsWithTheWindowAndTheType()
    {
        // The script has to be on PATH before the chooser is built; without an editor the chooser
        // has no edit button.
        StandInEditor editor(StandInEditor::Working);
        VexoMimeTypeChooser chooser(QString(), {}, QString(), {QStringLiteral("image")});
        auto *edit = chooser.findChild<QPushButton *>(QStringLiteral("editButton"));
        QVERIFY(edit);
        QVERIFY(!edit->isEnabled());
        auto *tree = chooser.findChild<QTreeView *>(QStringLiteral("mimeTypeTree"));

        // Activating a group row leaves the button off; any cell of a type row turns it on.
        Q_EMIT tree->activated(tree->model()->index(0, 0));
        QVERIFY(!edit->isEnabled());
        const QModelIndex png = typeIndex(tree, QStringLiteral("image"), QStringLiteral("png"));
        tree->setCurrentIndex(png.siblingAtColumn(1));
        Q_EMIT tree->activated(png.siblingAtColumn(1));
        QVERIFY(edit->isEnabled());

        edit->click();
        QTRY_VERIFY(!editor.arguments().isEmpty());
        QCOMPARE(editor.arguments(), (QStringList{QStringLiteral("--parent"),
                                                  QString::number(quint64(chooser.window()->winId())),
                                                  QStringLiteral("image/png")}));
    }

    void failuresShowAnErrorWithAnOkButton_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("not found") << int(StandInEditor::Missing) << "Could not find the \"vexoeditfiletype\" executable in PATH.";
        QTest::newRow("start failure") << int(StandInEditor::Broken)
                                       << "Could not start the \"vexoeditfiletype\" executable, please check your installation.";
    }

    void failuresShowAnErrorWithAnOkButton()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        StandInEditor editor{StandInEditor::Kind(kind)};
        QWidget parent;
        // The call returns while the error dialog is still open, so the dialog can be examined
        // directly, as a child of parent.
        VexoMimeTypeEditor::editMimeType(QStringLiteral("image/png"), &parent);
        auto *dialog = parent.findChild<VexoMessageDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        bool textShown = false;
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            textShown = textShown || label->text() == text;
        }
        QVERIFY(textShown);
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        // The guard turns null once the dialog is deleted. Deletion on close waits for the event
        // loop, hence the polling after the click.
        const QPointer<VexoMessageDialog> guard = dialog;
        ok->click();
        QTRY_VERIFY(!guard);
    }

    void missingEditorDropsTheButton()
    {
        StandInEditor editor(StandInEditor::Missing);
        VexoMimeTypeChooser chooser;
        QVERIFY(!chooser.findChild<QPushButton *>(QStringLiteral("editButton")));
    }

    void badTypeNamesStartNothing_data()
    {
        QTest::addColumn<QString>("name");
        // "--help/x" has a slash like a real name and must still be refused, since a leading dash
        // could be read as an option.
        QTest::newRow("option") << "--help/x";
        QTest::newRow("leading dash") << "-x";
        QTest::newRow("space") << "image/png x";
        QTest::newRow("newline") << "image/png\n--parent";
        QTest::newRow("no subtype") << "image";
        QTest::newRow("empty") << "";
    }

    void badTypeNamesStartNothing()
    {
        QFETCH(QString, name);
        StandInEditor editor(StandInEditor::Working);
        // ignoreMessage() also fails the test if the warning does not come, so the refusal has to
        // be reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a MIME type name"));
        VexoMimeTypeEditor::editMimeType(name, nullptr);
        // A good name started afterwards is the first and only one the stand-in sees.
        VexoMimeTypeEditor::editMimeType(QStringLiteral("text/plain"), nullptr);
        QTRY_VERIFY(!editor.arguments().isEmpty());
        QCOMPARE(editor.arguments(), (QStringList{QStringLiteral("--parent"), QStringLiteral("0"), QStringLiteral("text/plain")}));
    }

    void dialogHasTheLibrarysButtonsAndASquareSize()
    {
        VexoMimeTypeChooserDialog dialog(QStringLiteral("Types"), QStringLiteral("Pick:"), {QStringLiteral("text/plain")},
                                         QString(), nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Types"));
        QCOMPARE(dialog.chooser()->mimeTypes(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Cancel"));
        QCOMPARE(dialog.sizeHint().width(), dialog.sizeHint().height());
        // exec() blocks until the dialog closes, so the key press has to be arranged before it.
        VexoTest::whenModal([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    void hugeTextsKeepTheDialogOnTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        // The rows hold about a million characters: 1,048,576 with no place to break, 5 × 204,800
        // = 1,024,000 in words that can wrap, and 12 × 102,400 = 1,228,800 with markup.
        QTest::newRow("one unbroken line") << QString(1024 * 1024, QLatin1Char('x'));
        QTest::newRow("words") << QStringLiteral("word ").repeated(200 * 1024);
        QTest::newRow("rich text") << QStringLiteral("<b>bold</b> ").repeated(100 * 1024);
    }

    void hugeTextsKeepTheDialogOnTheScreen()
    {
        QFETCH(QString, text);
        VexoMimeTypeChooserDialog dialog(QStringLiteral("Types"), text, {}, QString(), {QStringLiteral("image")},
                                         VexoMimeTypeChooser::ShowComments, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect available = dialog.screen()->availableGeometry();
        QVERIFY2(dialog.width() <= available.width() && dialog.height() <= available.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(dialog.width()).arg(dialog.height())));
    }
};

VEXO_TEST_MAIN(VexoMimeTypeChooserTest)
#include "vexomimetypechoosertest.moc"
