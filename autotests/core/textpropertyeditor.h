#ifndef TEXTPROPERTYEDITOR_H
#define TEXTPROPERTYEDITOR_H

#include <QPushButton>
#include <QWidget>

namespace qdesigner_internal
{
// Stands in for a form designer's text editor, which the accelerator manager knows by class name:
// a focusable widget with a "text" and a button inside, none of which may be touched.
class TextPropertyEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit TextPropertyEditor(QWidget *parent = nullptr)
        : QWidget(parent)
        , m_button(new QPushButton(QStringLiteral("Edit"), this))
    {
        setFocusPolicy(Qt::StrongFocus);
    }

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    QPushButton *button() const { return m_button; }

private:
    QString m_text;
    QPushButton *const m_button;
};
}

#endif
