#include "gallerypages.h"

#include <VexoAssistantDialog>
#include <VexoPageDialog>
#include <VexoPageWidget>
#include <VexoPageWidgetItem>

#include <QCheckBox>
#include <QComboBox>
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
QWidget *formPage(const QList<QPair<QString, QWidget *>> &rows)
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    for (const auto &[label, field] : rows) {
        if (label.isEmpty()) {
            form->addRow(field);
        } else {
            form->addRow(label, field);
        }
    }
    return page;
}

QComboBox *choices(const QStringList &items)
{
    auto *combo = new QComboBox;
    combo->addItems(items);
    return combo;
}

QWidget *proxyPage()
{
    auto *tabs = new QTabWidget;
    tabs->addTab(formPage({{QStringLiteral("HTTP proxy:"), new QLineEdit(QStringLiteral("proxy.example.org"))},
                           {QStringLiteral("Port:"), new QSpinBox}}),
                 QStringLiteral("HTTP"));
    tabs->addTab(formPage({{QStringLiteral("SOCKS server:"), new QLineEdit}, {QString(), new QCheckBox(QStringLiteral("Resolve names remotely"))}}),
                 QStringLiteral("SOCKS"));
    auto *page = new QWidget;
    (new QVBoxLayout(page))->addWidget(tabs);
    return page;
}

// A settings dialog of the usual shape: sub-pages, checkable pages, icons and headers.
VexoPageDialog *settingsDialog(QWidget *parent)
{
    auto *dialog = new VexoPageDialog(parent);
    dialog->setWindowTitle(QStringLiteral("Settings"));

    VexoPageWidgetItem *general = dialog->addPage(formPage({{QStringLiteral("Language:"), choices({QStringLiteral("English"), QStringLiteral("Deutsch")})},
                                                            {QString(), new QCheckBox(QStringLiteral("Show tips at start-up"))}}),
                                                  QStringLiteral("General"));
    general->setHeader(QStringLiteral("General settings"));
    general->setIcon(QIcon::fromTheme(QStringLiteral("preferences-system")));

    VexoPageWidgetItem *appearance =
        dialog->addPage(formPage({{QStringLiteral("Widget style:"), choices({QStringLiteral("Fusion"), QStringLiteral("Windows")})}}), QStringLiteral("Appearance"));
    appearance->setIcon(QIcon::fromTheme(QStringLiteral("preferences-desktop-theme")));
    dialog->addSubPage(appearance,
                       formPage({{QStringLiteral("Fixed font:"), choices({QStringLiteral("Monospace 10"), QStringLiteral("Monospace 12")})},
                                 {QString(), new QCheckBox(QStringLiteral("Smooth fonts"))}}),
                       QStringLiteral("Fonts"));
    dialog->addSubPage(appearance, formPage({{QStringLiteral("Colour scheme:"), choices({QStringLiteral("Light"), QStringLiteral("Dark"), QStringLiteral("High contrast")})}}),
                       QStringLiteral("Colours"));

    VexoPageWidgetItem *network = dialog->addPage(formPage({{QStringLiteral("Time-out (s):"), new QSpinBox}}), QStringLiteral("Network"));
    network->setHeader(QStringLiteral("Network access"));
    network->setIcon(QIcon::fromTheme(QStringLiteral("network-wired")));
    network->setCheckable(true);
    network->setChecked(true);
    dialog->addSubPage(network, proxyPage(), QStringLiteral("Proxy"));

    VexoPageWidgetItem *privacy = dialog->addPage(formPage({{QString(), new QCheckBox(QStringLiteral("Remember recent files"))}}), QStringLiteral("Privacy"));
    privacy->setCheckable(true);
    privacy->setHeaderVisible(false);
    privacy->setIcon(QIcon::fromTheme(QStringLiteral("security-high")));
    return dialog;
}

// Four steps; "Account" is valid once a name is typed, "Mail server" only counts when asked for.
VexoAssistantDialog *assistant(QWidget *parent)
{
    auto *dialog = new VexoAssistantDialog(parent);
    dialog->setWindowTitle(QStringLiteral("New account"));

    auto *nameEdit = new QLineEdit;
    VexoPageWidgetItem *account = dialog->addPage(formPage({{QStringLiteral("Your name:"), nameEdit}}), QStringLiteral("Account"));
    account->setHeader(QStringLiteral("Step 1: who are you?"));
    dialog->setValid(account, false);
    QObject::connect(nameEdit, &QLineEdit::textChanged, dialog, [dialog, account](const QString &text) {
        dialog->setValid(account, !text.trimmed().isEmpty());
    });

    auto *wantsMail = new QCheckBox(QStringLiteral("Set up a mail server as well"));
    VexoPageWidgetItem *options = dialog->addPage(formPage({{QString(), wantsMail}}), QStringLiteral("Options"));
    options->setHeader(QStringLiteral("Step 2: options"));

    VexoPageWidgetItem *mail = dialog->addPage(formPage({{QStringLiteral("Server:"), new QLineEdit(QStringLiteral("mail.example.org"))}}), QStringLiteral("Mail server"));
    mail->setHeader(QStringLiteral("Step 3: mail server"));
    dialog->setAppropriate(mail, false);
    QObject::connect(wantsMail, &QCheckBox::toggled, dialog, [dialog, mail](bool checked) {
        dialog->setAppropriate(mail, checked);
    });

    VexoPageWidgetItem *summary = dialog->addPage(formPage({{QString(), new QLabel(QStringLiteral("Press Finish to create the account."))}}), QStringLiteral("Summary"));
    summary->setHeader(QStringLiteral("Step 4: done"));
    return dialog;
}

// Shows a dialog inside the gallery page; closing it only reports the result and starts it afresh.
void embed(QDialog *dialog, QLabel *status, const QString &what)
{
    dialog->setWindowFlags(Qt::Widget);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, status, what](int result) {
        status->setText(QStringLiteral("%1: %2").arg(what, result == QDialog::Accepted ? QStringLiteral("accepted") : QStringLiteral("rejected")));
        dialog->show();
    });
}
}

QWidget *createPagesPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *settingsBox = new QGroupBox(QStringLiteral("Page dialog"));
    auto *settingsLayout = new QVBoxLayout(settingsBox);
    auto *controls = new QHBoxLayout;
    auto *faces = new QComboBox;
    const QMetaEnum faceEnum = QMetaEnum::fromType<VexoPageDialog::FaceType>();
    for (int i = 0; i < faceEnum.keyCount(); ++i) {
        faces->addItem(QString::fromLatin1(faceEnum.key(i)), faceEnum.value(i));
    }
    controls->addWidget(new QLabel(QStringLiteral("Face:")));
    controls->addWidget(faces);
    auto *settingsStatus = new QLabel;
    controls->addWidget(settingsStatus, 1);
    settingsLayout->addLayout(controls);

    VexoPageDialog *settings = settingsDialog(settingsBox);
    embed(settings, settingsStatus, QStringLiteral("Settings"));
    settings->setMinimumHeight(330);
    settingsLayout->addWidget(settings);
    QObject::connect(faces, &QComboBox::currentIndexChanged, settings, [settings, faces] {
        settings->setFaceType(static_cast<VexoPageDialog::FaceType>(faces->currentData().toInt()));
    });
    QObject::connect(settings->pageWidget(), &VexoPageWidget::pageToggled, settingsStatus,
                     [settingsStatus](VexoPageWidgetItem *item, bool checked) {
                         settingsStatus->setText(QStringLiteral("%1 %2").arg(item->name(), checked ? QStringLiteral("switched on") : QStringLiteral("switched off")));
                     });
    faces->setCurrentIndex(faces->findData(int(VexoPageDialog::Tree)));
    layout->addWidget(settingsBox);

    auto *assistantBox = new QGroupBox(QStringLiteral("Assistant dialog"));
    auto *assistantLayout = new QVBoxLayout(assistantBox);
    auto *assistantStatus = new QLabel(QStringLiteral("Type a name to go on; tick the box on step 2 to get step 3."));
    assistantLayout->addWidget(assistantStatus);
    VexoAssistantDialog *steps = assistant(assistantBox);
    embed(steps, assistantStatus, QStringLiteral("Assistant"));
    steps->setMinimumHeight(200);
    assistantLayout->addWidget(steps);
    auto *runButton = new QPushButton(QStringLiteral("Run the assistant in its own window…"));
    QObject::connect(runButton, &QPushButton::clicked, page, [page] {
        VexoAssistantDialog *window = assistant(page);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->open();
    });
    assistantLayout->addWidget(runButton, 0, Qt::AlignLeft);
    layout->addWidget(assistantBox);
    layout->addStretch();
    return page;
}
