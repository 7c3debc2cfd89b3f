#ifndef VEXOURLREQUESTER_H
#define VEXOURLREQUESTER_H

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// Stands in for the URL requester of another library, which the accelerator manager knows by class
// name: a focusable composite whose "text" is a URL, beside a button of its own.
class VexoUrlRequester : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit VexoUrlRequester(QWidget *parent = nullptr)
        : QWidget(parent)
        , m_edit(new QLineEdit(this))
        , m_button(new QPushButton(QStringLiteral("Browse"), this))
    {
        setFocusPolicy(Qt::StrongFocus);
        auto *layout = new QHBoxLayout(this);
        layout->addWidget(m_edit);
        layout->addWidget(m_button);
    }

    QString text() const { return m_edit->text(); }
    void setText(const QString &text) { m_edit->setText(text); }
    QPushButton *button() const { return m_button; }

private:
    QLineEdit *const m_edit;
    QPushButton *const m_button;
};

#endif
