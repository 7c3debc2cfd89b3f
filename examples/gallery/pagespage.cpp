/*
 * Builds the gallery page that shows a settings dialog and a step-by-step assistant, both living
 * inside group boxes instead of opening as windows. createPagesPage assembles everything: it takes
 * each dialog from its builder function, hands it to embed, which turns it into a child widget and
 * sends its result to a status label, and then puts it in a layout. The assistant builder also
 * serves a button that opens a separate window, so it must not assume that its dialog is embedded.
 * Objects are handed over through Qt parents and layouts, and signals are connected with a context
 * object so that connections end with it.
 */
#include "gallerypages.h"

#include <VexoAssistantDialog>
#include <VexoPageDialog>
#include <VexoPageWidget>
#include <VexoPageWidgetItem>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{
// The context the page's texts are translated in.
class PagesPage
{
    // Adds a static tr(), which lets the free functions below translate their texts without being
    // QObject members.
    Q_DECLARE_TR_FUNCTIONS(PagesPage)
};
// Turns label and field pairs into a form. The page comes back without a parent, so the caller has
// to pass it on to an owner; the fields become its children.
QWidget *formPage(const QList<QPair<QString, QWidget *>> &rows)
{
    auto *page = new QWidget;
    // Installing the layout on the page first means that each addRow also makes the added field a
    // child of the page.
    auto *form = new QFormLayout(page);
    for (const auto &[label, field] : rows) {
        // An empty label makes the field span both columns: the pair "Port:" with a spin box gets
        // a label on the left, while a check box, which carries its own text, takes the whole row.
        if (label.isEmpty()) {
            form->addRow(field);
        } else {
            form->addRow(label, field);
        }
    }
    return page;
}

// Adding to an empty combo box selects the first entry, so the first item given is also the
// initial choice.
QComboBox *choices(const QStringList &items)
{
    auto *combo = new QComboBox;
    combo->addItems(items);
    return combo;
}

QWidget *proxyPage()
{
    auto *tabs = new QTabWidget;
    tabs->addTab(formPage({{PagesPage::tr("HTTP proxy:"), new QLineEdit(QStringLiteral("proxy.example.org"))},
                           {PagesPage::tr("Port:"), new QSpinBox}}),
                 QStringLiteral("HTTP"));
    tabs->addTab(formPage({{PagesPage::tr("SOCKS server:"), new QLineEdit}, {QString(), new QCheckBox(PagesPage::tr("Resolve names remotely"))}}),
                 QStringLiteral("SOCKS"));
    // The tabs are wrapped in a plain widget with a layout so that they fill the page. The layout
    // belongs to that widget, so no variable is kept for it.
    auto *page = new QWidget;
    (new QVBoxLayout(page))->addWidget(tabs);
    return page;
}

// A settings dialog of the usual shape: sub-pages, checkable pages, icons and headers.
VexoPageDialog *settingsDialog(QWidget *parent)
{
    auto *dialog = new VexoPageDialog(parent);
    dialog->setWindowTitle(PagesPage::tr("Settings"));

    // addPage returns the item through which header, icon and check state are set, and which
    // addSubPage needs as the parent of a sub-page.
    VexoPageWidgetItem *general = dialog->addPage(formPage({{PagesPage::tr("Language:"), choices({QStringLiteral("English"), QStringLiteral("Deutsch")})},
                                                            {QString(), new QCheckBox(PagesPage::tr("Show tips at start-up"))}}),
                                                  PagesPage::tr("General"));
    general->setHeader(PagesPage::tr("General settings"));
    general->setIcon(QIcon::fromTheme(QStringLiteral("preferences-system")));

    VexoPageWidgetItem *appearance =
        dialog->addPage(formPage({{PagesPage::tr("Widget style:"), choices({QStringLiteral("Fusion"), QStringLiteral("Windows")})}}), PagesPage::tr("Appearance"));
    appearance->setIcon(QIcon::fromTheme(QStringLiteral("preferences-desktop-theme")));
    // Both sub-pages hang under the item returned just above, so the parent page has to be added
    // before them.
    dialog->addSubPage(appearance,
                       formPage({{PagesPage::tr("Fixed font:"), choices({QStringLiteral("Monospace 10"), QStringLiteral("Monospace 12")})},
                                 {QString(), new QCheckBox(PagesPage::tr("Smooth fonts"))}}),
                       PagesPage::tr("Fonts"));
    dialog->addSubPage(appearance, formPage({{PagesPage::tr("Colour scheme:"), choices({PagesPage::tr("Light"), PagesPage::tr("Dark"), PagesPage::tr("High contrast")})}}),
                       PagesPage::tr("Colours"));

    VexoPageWidgetItem *network = dialog->addPage(formPage({{PagesPage::tr("Time-out (s):"), new QSpinBox}}), PagesPage::tr("Network"));
    network->setHeader(PagesPage::tr("Network access"));
    network->setIcon(QIcon::fromTheme(QStringLiteral("network-wired")));
    network->setCheckable(true);
    // Set before createPagesPage connects to pageToggled, so this initial state does not show up
    // as a message in the status label.
    network->setChecked(true);
    dialog->addSubPage(network, proxyPage(), PagesPage::tr("Proxy"));

    VexoPageWidgetItem *privacy = dialog->addPage(formPage({{QString(), new QCheckBox(PagesPage::tr("Remember recent files"))}}), PagesPage::tr("Privacy"));
    privacy->setCheckable(true);
    privacy->setHeaderVisible(false);
    privacy->setIcon(QIcon::fromTheme(QStringLiteral("security-high")));
    return dialog;
}

// Four steps; "Account" is valid once a name is typed, "Mail server" only counts when asked for.
VexoAssistantDialog *assistant(QWidget *parent)
{
    auto *dialog = new VexoAssistantDialog(parent);
    dialog->setWindowTitle(PagesPage::tr("New account"));

    auto *nameEdit = new QLineEdit;
    VexoPageWidgetItem *account = dialog->addPage(formPage({{PagesPage::tr("Your name:"), nameEdit}}), PagesPage::tr("Account"));
    account->setHeader(PagesPage::tr("Step 1: who are you?"));
    // The name field starts empty and textChanged reports changes only, so the starting state has
    // to be set by hand to agree with the rule in the handler below.
    dialog->setValid(account, false);
    // Trimming means that a name made of spaces alone leaves the step invalid, while " Al " makes
    // it valid. Deleting the text again turns the step invalid once more.
    QObject::connect(nameEdit, &QLineEdit::textChanged, dialog, [dialog, account](const QString &text) {
        dialog->setValid(account, !text.trimmed().isEmpty());
    });

    auto *wantsMail = new QCheckBox(PagesPage::tr("Set up a mail server as well"));
    VexoPageWidgetItem *options = dialog->addPage(formPage({{QString(), wantsMail}}), PagesPage::tr("Options"));
    options->setHeader(PagesPage::tr("Step 2: options"));

    VexoPageWidgetItem *mail = dialog->addPage(formPage({{PagesPage::tr("Server:"), new QLineEdit(QStringLiteral("mail.example.org"))}}), PagesPage::tr("Mail server"));
    mail->setHeader(PagesPage::tr("Step 3: mail server"));
    // Matches the check box, which starts unticked; toggled is not emitted for that first state.
    // Ticking the box brings step 3 in, and unticking it takes the step out again.
    dialog->setAppropriate(mail, false);
    QObject::connect(wantsMail, &QCheckBox::toggled, dialog, [dialog, mail](bool checked) {
        dialog->setAppropriate(mail, checked);
    });

    VexoPageWidgetItem *summary = dialog->addPage(formPage({{QString(), new QLabel(PagesPage::tr("Press Finish to create the account."))}}), PagesPage::tr("Summary"));
    summary->setHeader(PagesPage::tr("Step 4: done"));
    return dialog;
}

// Shows a dialog inside the gallery page; closing it only reports the result and starts it afresh.
void embed(QDialog *dialog, QLabel *status, const QString &what)
{
    // A QDialog is a window even when it has a parent. Replacing its flags with Qt::Widget makes
    // it an ordinary child that a layout can place, which works only because the callers created
    // it with a parent.
    dialog->setWindowFlags(Qt::Widget);
    // A dialog hides itself when it is accepted or rejected, so without the show() call the group
    // box would be left with a gap after the first button press.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, status, what](int result) {
        // Accepting the settings gives "Settings: accepted"; a result other than Accepted counts
        // as rejected. Passing both texts to one arg() call keeps a percent sign in the first from
        // being taken for a place marker.
        status->setText(PagesPage::tr("%1: %2").arg(what, result == QDialog::Accepted ? PagesPage::tr("accepted") : PagesPage::tr("rejected")));
        dialog->show();
    });
}
}

QWidget *createPagesPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *settingsBox = new QGroupBox(PagesPage::tr("Page dialog"));
    auto *settingsLayout = new QVBoxLayout(settingsBox);
    auto *controls = new QHBoxLayout;
    auto *faces = new QComboBox;
    // The entries come from the enum's meta-object, so a face added to the enum appears here by
    // itself. The names are shown untranslated, and the value is kept as item data because it need
    // not equal the position in the list.
    const QMetaEnum faceEnum = QMetaEnum::fromType<VexoPageDialog::FaceType>();
    for (int i = 0; i < faceEnum.keyCount(); ++i) {
        faces->addItem(QString::fromLatin1(faceEnum.key(i)), faceEnum.value(i));
    }
    controls->addWidget(new QLabel(PagesPage::tr("Face:")));
    controls->addWidget(faces);
    auto *settingsStatus = new QLabel;
    controls->addWidget(settingsStatus, 1);
    settingsLayout->addLayout(controls);

    VexoPageDialog *settings = settingsDialog(settingsBox);
    embed(settings, settingsStatus, PagesPage::tr("Settings"));
    settings->setMinimumHeight(330);
    settingsLayout->addWidget(settings);
    QObject::connect(faces, &QComboBox::currentIndexChanged, settings, [settings, faces] {
        settings->setFaceType(static_cast<VexoPageDialog::FaceType>(faces->currentData().toInt()));
    });
    // Shares its label with the result text from embed, so the latest event wins. Unticking the
    // network page, for example, gives "Network switched off".
    QObject::connect(settings->pageWidget(), &VexoPageWidget::pageToggled, settingsStatus,
                     [settingsStatus](VexoPageWidgetItem *item, bool checked) {
                         settingsStatus->setText(PagesPage::tr("%1 %2").arg(item->name(), checked ? PagesPage::tr("switched on") : PagesPage::tr("switched off")));
                     });
    // Done after the connection above, so that a move away from the first entry, which filling the
    // box had selected, also reaches setFaceType.
    faces->setCurrentIndex(faces->findData(int(VexoPageDialog::Tree)));
    layout->addWidget(settingsBox);

    auto *assistantBox = new QGroupBox(PagesPage::tr("Assistant dialog"));
    auto *assistantLayout = new QVBoxLayout(assistantBox);
    // The label starts as a hint and is overwritten with the result the first time the embedded
    // assistant finishes.
    auto *assistantStatus = new QLabel(PagesPage::tr("Type a name to go on; tick the box on step 2 to get step 3."));
    assistantLayout->addWidget(assistantStatus);
    VexoAssistantDialog *steps = assistant(assistantBox);
    embed(steps, assistantStatus, PagesPage::tr("Assistant"));
    steps->setMinimumHeight(200);
    assistantLayout->addWidget(steps);
    auto *runButton = new QPushButton(PagesPage::tr("Run the assistant in its own window…"));
    // Each click makes a new assistant, independent of the embedded one. It does not go through
    // embed, so it stays a real window, and it deletes itself on closing instead of piling up
    // under the page. open() returns at once, which is why the dialog lives on the heap.
    QObject::connect(runButton, &QPushButton::clicked, page, [page] {
        VexoAssistantDialog *window = assistant(page);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->open();
    });
    assistantLayout->addWidget(runButton, 0, Qt::AlignLeft);
    layout->addWidget(assistantBox);
    // Takes up the spare height so that the two group boxes stay together at the top.
    layout->addStretch();
    return page;
}
