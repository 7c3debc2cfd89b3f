#include "gallerypages.h"

#include <VexoAcceleratorManager>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
// The context the page's texts are translated in.
class AcceleratorsPage
{
    Q_DECLARE_TR_FUNCTIONS(AcceleratorsPage)
};

// The same settings form three times over: as the application wrote it, equipped, and equipped in
// programmer's mode. Two texts bring a letter of their own that collides, so one of them must move.
QWidget *createForm()
{
    auto *form = new QWidget;
    auto *layout = new QVBoxLayout(form);

    auto *menuBar = new QMenuBar;
    QMenu *file = menuBar->addMenu(AcceleratorsPage::tr("&File"));
    file->addAction(AcceleratorsPage::tr("New"));
    file->addAction(AcceleratorsPage::tr("Open...") + QStringLiteral("\tCtrl+O"));
    file->addAction(AcceleratorsPage::tr("Save"));
    file->addAction(AcceleratorsPage::tr("Save As..."));
    file->addSeparator();
    file->addAction(AcceleratorsPage::tr("Quit"));
    QMenu *edit = menuBar->addMenu(AcceleratorsPage::tr("Edit"));
    edit->addAction(AcceleratorsPage::tr("Undo"));
    edit->addAction(AcceleratorsPage::tr("Copy"));
    edit->addAction(AcceleratorsPage::tr("Cut"));
    edit->addAction(AcceleratorsPage::tr("Paste"));
    menuBar->addMenu(AcceleratorsPage::tr("View"))->addAction(AcceleratorsPage::tr("Full Screen"));
    layout->setMenuBar(menuBar);

    auto *fields = new QFormLayout;
    for (const char *text : {QT_TRANSLATE_NOOP("AcceleratorsPage", "Name:"),
                             QT_TRANSLATE_NOOP("AcceleratorsPage", "Server:"),
                             QT_TRANSLATE_NOOP("AcceleratorsPage", "Folder:")}) {
        auto *label = new QLabel(AcceleratorsPage::tr(text));
        auto *field = new QLineEdit;
        label->setBuddy(field);
        fields->addRow(label, field);
    }
    auto *portLabel = new QLabel(AcceleratorsPage::tr("Port:"));
    auto *port = new QSpinBox;
    port->setRange(1, 65535);
    port->setValue(8080);
    portLabel->setBuddy(port);
    fields->addRow(portLabel, port);
    layout->addLayout(fields);

    for (const char *text : {QT_TRANSLATE_NOOP("AcceleratorsPage", "Save passwords"),
                             QT_TRANSLATE_NOOP("AcceleratorsPage", "Show hidden files"),
                             QT_TRANSLATE_NOOP("AcceleratorsPage", "Start minimised")}) {
        layout->addWidget(new QCheckBox(AcceleratorsPage::tr(text)));
    }

    auto *proxy = new QGroupBox(AcceleratorsPage::tr("Use a proxy"));
    proxy->setCheckable(true);
    proxy->setChecked(false);
    auto *proxyLayout = new QFormLayout(proxy);
    auto *hostLabel = new QLabel(AcceleratorsPage::tr("Host:"));
    auto *host = new QLineEdit;
    hostLabel->setBuddy(host);
    proxyLayout->addRow(hostLabel, host);
    layout->addWidget(proxy);

    auto *size = new QGroupBox(AcceleratorsPage::tr("Icon size"));
    auto *sizeLayout = new QVBoxLayout(size);
    for (const char *text : {QT_TRANSLATE_NOOP("AcceleratorsPage", "Small"),
                             QT_TRANSLATE_NOOP("AcceleratorsPage", "Medium"),
                             QT_TRANSLATE_NOOP("AcceleratorsPage", "Large")}) {
        sizeLayout->addWidget(new QRadioButton(AcceleratorsPage::tr(text)));
    }
    layout->addWidget(size);

    auto *buttons = new QGridLayout;
    int cell = 0;
    for (const char *text : {QT_TRANSLATE_NOOP("AcceleratorsPage", "&Save"),
                             QT_TRANSLATE_NOOP("AcceleratorsPage", "&Search"),
                             QT_TRANSLATE_NOOP("AcceleratorsPage", "Send"),
                             QT_TRANSLATE_NOOP("AcceleratorsPage", "Settings")}) {
        buttons->addWidget(new QPushButton(AcceleratorsPage::tr(text)), cell / 2, cell % 2);
        ++cell;
    }
    layout->addLayout(buttons);
    layout->addStretch(1);
    return form;
}

QGroupBox *column(const QString &title, QWidget *form)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(form);
    return box;
}

// The manager reports one table row per text; long runs are laid out in columns here, so the report
// stays beside the forms instead of below them.
QLabel *reportTable(const QString &title, const QString &rows, int columns)
{
    QStringList cells = rows.split(QStringLiteral("<tr>"), Qt::SkipEmptyParts);
    for (QString &cell : cells) {
        cell.remove(QStringLiteral("</tr>"));
    }
    QString table;
    for (qsizetype i = 0; i < cells.size(); i += columns) {
        table += QStringLiteral("<tr>") + cells.mid(i, columns).join(QString()) + QStringLiteral("</tr>");
    }
    auto *label = new QLabel;
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setText(QStringLiteral("<p><b>%1</b></p><table cellspacing=\"4\">%2</table>")
                       .arg(title.toHtmlEscaped(), table.isEmpty() ? QStringLiteral("<tr><td>-</td></tr>") : table));
    return label;
}
}

// A form before and after the accelerator manager has equipped it, and in programmer's mode with the
// manager's report of what it added, moved and took away.
QWidget *createAcceleratorsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);

    QWidget *before = createForm();
    QWidget *after = createForm();
    QWidget *marked = createForm();
    // Only the equipped form is for use; the other two show texts, and their letters would clash.
    before->setEnabled(false);
    marked->setEnabled(false);
    // The window's own switches answer to Alt+D and Alt+R. An action of the form that names these
    // keys keeps the manager off them; being disabled, it takes no key itself.
    for (QWidget *form : {after, marked}) {
        auto *reserved = new QAction(form);
        reserved->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_D), QKeySequence(Qt::ALT | Qt::Key_R)});
        reserved->setEnabled(false);
        form->addAction(reserved);
    }
    grid->addWidget(column(AcceleratorsPage::tr("As written"), before), 0, 0);
    grid->addWidget(column(AcceleratorsPage::tr("Equipped"), after), 0, 1);
    grid->addWidget(column(AcceleratorsPage::tr("Programmer's mode"), marked), 0, 2);

    VexoAcceleratorManager::manage(marked, true);
    QString added;
    QString changed;
    QString removed;
    VexoAcceleratorManager::last_manage(added, changed, removed);
    // Equipped last, so menus shown later are equipped in normal mode.
    VexoAcceleratorManager::manage(after);

    auto *report = new QWidget;
    auto *reportLayout = new QHBoxLayout(report);
    reportLayout->addWidget(reportTable(AcceleratorsPage::tr("Added"), added, 4), 3);
    reportLayout->addWidget(reportTable(AcceleratorsPage::tr("Moved (before, after)"), changed, 1), 1);
    reportLayout->addWidget(reportTable(AcceleratorsPage::tr("Removed"), removed, 1), 1);
    grid->addWidget(column(AcceleratorsPage::tr("Report of the programmer's mode"), report), 1, 0, 1, 3);
    grid->setRowStretch(2, 1);
    return page;
}
