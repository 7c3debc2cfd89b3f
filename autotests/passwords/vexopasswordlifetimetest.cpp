#include "vexotestsupport.h"

#include <VexoNewPasswordDialog>
#include <VexoNewPasswordWidget>
#include <VexoPasswordDialog>
#include <VexoPasswordLineEdit>

#include <QIcon>
#include <QPixmap>

#include <functional>
#include <memory>

namespace
{
// An application's own widget inside a password widget that, as it goes, asks the widget it sits in
// for its settings (to save them, say). Children go with their parent, so this runs in the parent's
// destructor: what the parent keeps in its record must still be there then.
class ReadsParentWhenDestroyed : public QWidget
{
public:
    ReadsParentWhenDestroyed(QWidget *parent, std::function<int()> read, int *seen)
        : QWidget(parent)
        , m_read(std::move(read))
        , m_seen(seen)
    {
    }

    ~ReadsParentWhenDestroyed() override
    {
        *m_seen = m_read();
    }

private:
    const std::function<int()> m_read;
    int *const m_seen;
};

struct Owner {
    std::unique_ptr<QWidget> widget;
    std::function<int()> read;
};

// Each owner is set to 2 in a value that its record holds.
Owner makeOwner(const QString &className)
{
    if (className == QLatin1String("VexoPasswordLineEdit")) {
        auto *edit = new VexoPasswordLineEdit;
        edit->setRevealPasswordMode(VexoPassword::RevealMode::Always);
        return {std::unique_ptr<QWidget>(edit), [edit] {
                    return int(edit->revealPasswordMode());
                }};
    }
    if (className == QLatin1String("VexoPasswordDialog")) {
        auto *dialog = new VexoPasswordDialog;
        QPixmap pixmap(2, 2);
        pixmap.fill(Qt::red);
        dialog->setIcon(QIcon(pixmap));
        return {std::unique_ptr<QWidget>(dialog), [dialog] {
                    return dialog->icon().availableSizes().constFirst().width();
                }};
    }
    if (className == QLatin1String("VexoNewPasswordWidget")) {
        auto *widget = new VexoNewPasswordWidget;
        widget->setMinimumPasswordLength(2);
        return {std::unique_ptr<QWidget>(widget), [widget] {
                    return widget->minimumPasswordLength();
                }};
    }
    auto *dialog = new VexoNewPasswordDialog;
    QPixmap pixmap(2, 2);
    pixmap.fill(Qt::red);
    dialog->setIcon(QIcon(pixmap));
    return {std::unique_ptr<QWidget>(dialog), [dialog] {
                return dialog->icon().availableSizes().constFirst().width();
            }};
}
}

class VexoPasswordLifetimeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void childReadsParentWhileItGoes_data();
    void childReadsParentWhileItGoes();
};

void VexoPasswordLifetimeTest::childReadsParentWhileItGoes_data()
{
    QTest::addColumn<QString>("className");
    for (const char *name : {"VexoPasswordLineEdit", "VexoPasswordDialog", "VexoNewPasswordWidget", "VexoNewPasswordDialog"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void VexoPasswordLifetimeTest::childReadsParentWhileItGoes()
{
    QFETCH(QString, className);
    Owner owner = makeOwner(className);
    int seen = 0;
    new ReadsParentWhenDestroyed(owner.widget.get(), owner.read, &seen);
    owner.widget.reset();
    QCOMPARE(seen, 2);
}

VEXO_TEST_MAIN(VexoPasswordLifetimeTest)
#include "vexopasswordlifetimetest.moc"
