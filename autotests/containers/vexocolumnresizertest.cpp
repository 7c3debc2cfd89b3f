/*
 * Checks that label columns in separate form or grid layouts are brought to one common width. For
 * forms the tests compare the x position of the fields, for grids the column's minimum width. The
 * resizer works some time after a change, so results are mostly awaited. Other tests delete
 * widgets or whole layouts that are still being watched, or hand over layouts the resizer must
 * refuse with a warning.
 */
#include "vexotestsupport.h"

#include <VexoColumnResizer>

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace
{
// Two forms of different label lengths side by side, as in two sibling group boxes.
struct TwoForms {
    // Must stay the first member: the initializers below run in declaration order and use it as
    // parent. It also owns everything else once the rows are added.
    QWidget window;
    QWidget *left = new QWidget(&window);
    QWidget *right = new QWidget(&window);
    QFormLayout *leftForm = new QFormLayout(left);
    QFormLayout *rightForm = new QFormLayout(right);
    QLabel *shortLabel = new QLabel(QStringLiteral("Id:"));
    QLabel *longLabel = new QLabel(QStringLiteral("A much longer label:"));
    QLineEdit *leftField = new QLineEdit;
    QLineEdit *rightField = new QLineEdit;

    TwoForms()
    {
        // Stacks the forms vertically. Each field's x() is relative to its own form's widget, so
        // equal values mean equal label columns.
        auto *box = new QVBoxLayout(&window);
        box->addWidget(left);
        box->addWidget(right);
        leftForm->addRow(shortLabel, leftField);
        rightForm->addRow(longLabel, rightField);
    }
};
}

class VexoColumnResizerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { VexoTest::dropOffscreenPlatformNotes(); }
    void cleanup() { QCOMPARE(VexoTest::visibleTopLevelWidgets(), QWidgetList()); }

    void formLabelsLineUpAndFollowTextChanges()
    {
        TwoForms forms;
        VexoColumnResizer resizer;
        // Column 0 of a form layout is its label role.
        resizer.addWidgetsFromLayout(forms.leftForm, 0);
        resizer.addWidgetsFromLayout(forms.rightForm, 0);
        forms.window.show();
        QTRY_COMPARE(forms.leftField->x(), forms.rightField->x());
        // Equal positions alone are not enough: the shared column must also fit the longer label.
        QVERIFY(forms.leftField->x() >= forms.longLabel->sizeHint().width());

        // A new text changes only the label's size hint; the resizer must notice it all the same.
        forms.shortLabel->setText(QStringLiteral("A label even longer than the other one:"));
        // The roles are now swapped, so it is the right form that has to widen.
        QTRY_VERIFY(forms.rightField->x() >= forms.shortLabel->sizeHint().width());
        QTRY_COMPARE(forms.leftField->x(), forms.rightField->x());
        forms.window.hide();
    }

    void gridColumnFollowsWidestAndForgetsDeletedWidgets()
    {
        QWidget window;
        auto *box = new QVBoxLayout(&window);
        auto *first = new QGridLayout;
        auto *second = new QGridLayout;
        box->addLayout(first);
        box->addLayout(second);
        auto *narrow = new QLabel(QStringLiteral("A:"));
        auto *wide = new QLabel(QStringLiteral("A very, very wide label:"));
        first->addWidget(narrow, 0, 0);
        second->addWidget(wide, 0, 0);
        VexoColumnResizer resizer;
        resizer.addWidgetsFromLayout(first, 0);
        resizer.addWidgetsFromLayout(second, 0);
        resizer.addWidget(wide); // a second time: watched once
        window.show();
        // Taken before the label is deleted; it is the width that both grids must adopt.
        const int wideWidth = wide->sizeHint().width();
        QTRY_COMPARE(first->columnMinimumWidth(0), wideWidth);
        QCOMPARE(second->columnMinimumWidth(0), wideWidth);

        delete wide;
        // With the wide label gone, the column must shrink to the widest one left instead of
        // keeping its old minimum.
        QTRY_COMPARE(first->columnMinimumWidth(0), narrow->sizeHint().width());
        // This was the last watched widget, so the column falls back to 0, a grid's default
        // minimum.
        resizer.removeWidget(narrow);
        QTRY_COMPARE(first->columnMinimumWidth(0), 0);
        window.hide();
    }

    // The forms live on the heap so that they can die before the resizer, while it still watches
    // their labels.
    void deletedFormLayoutLeavesTheResizer()
    {
        auto *forms = new TwoForms;
        VexoColumnResizer resizer;
        resizer.addWidgetsFromLayout(forms->leftForm, 0);
        resizer.addWidgetsFromLayout(forms->rightForm, 0);
        delete forms;
        // An update with dangling items would crash here, under the sanitizers at the latest.
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

    void rightAlignedLabelsStayAgainstTheirFields()
    {
        TwoForms forms;
        forms.leftForm->setLabelAlignment(Qt::AlignRight);
        VexoColumnResizer resizer;
        resizer.addWidgetsFromLayout(forms.leftForm, 0);
        resizer.addWidgetsFromLayout(forms.rightForm, 0);
        forms.window.show();
        QTRY_COMPARE(forms.leftField->x(), forms.rightField->x());
        // The label keeps its own width inside the widened column and is pushed right. Stretching
        // it instead would leave both labels starting at the same x.
        QCOMPARE(forms.shortLabel->width(), forms.shortLabel->sizeHint().width());
        QVERIFY(forms.shortLabel->x() > forms.longLabel->x());
        forms.window.hide();
    }

    void badLayoutsAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("warning");
        QTest::newRow("negative column") << "grid" << -1 << "column must be >= 0";
        // Form roles run from 0 for labels to 2 for spanning rows, so 3 is the first value out of
        // range.
        QTest::newRow("form role 3") << "form" << 3 << "column should not be more than QFormLayout::SpanningRole for QFormLayout";
        QTest::newRow("box layout") << "box" << 0 << "Don't know how to handle layout";
    }

    void badLayoutsAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(int, column);
        QFETCH(QString, warning);
        QWidget host;
        QLayout *layout = nullptr;
        if (kind == QLatin1String("grid")) {
            layout = new QGridLayout(&host);
        } else if (kind == QLatin1String("form")) {
            auto *form = new QFormLayout(&host);
            form->addRow(QStringLiteral("Label:"), new QLineEdit);
            layout = form;
        } else {
            layout = new QHBoxLayout(&host);
        }
        // Null for the empty grid and box layouts, but the label's item for the form; a refused
        // form must still have that item in its place.
        QLayoutItem *before = layout->itemAt(0);
        VexoColumnResizer resizer;
        // The text is escaped to be taken literally, and the pattern may match anywhere in the
        // message, so words around it do no harm. The test fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        resizer.addWidgetsFromLayout(layout, column);
        QCOMPARE(layout->itemAt(0), before);
    }
};

VEXO_TEST_MAIN(VexoColumnResizerTest)
#include "vexocolumnresizertest.moc"
