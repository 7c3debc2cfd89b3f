/*
 * Holds a button description behind one implicitly shared pointer: copying shares the record, and
 * the first setter called on a shared item detaches its own copy. Setting an icon by name or by
 * object replaces the other kind, and assign() copies the result onto a push button once, so later
 * changes to the item do not reach the button.
 */
#ifndef VEXOGUIITEM_H
#define VEXOGUIITEM_H

#include "vexowidgets_export.h"

#include <QSharedDataPointer>
#include <QString>

class QIcon;
class QPushButton;
class VexoGuiItemPrivate;

class VEXOWIDGETS_EXPORT VexoGuiItem
{
public:
    VexoGuiItem();
    explicit VexoGuiItem(const QString &text, const QString &iconName = QString(),
                         const QString &toolTip = QString(), const QString &whatsThis = QString());
    VexoGuiItem(const QString &text, const QIcon &icon, const QString &toolTip = QString(),
                const QString &whatsThis = QString());
    VexoGuiItem(const VexoGuiItem &other);
    VexoGuiItem &operator=(const VexoGuiItem &other);
    VexoGuiItem(VexoGuiItem &&other) noexcept;
    VexoGuiItem &operator=(VexoGuiItem &&other) noexcept;
    ~VexoGuiItem();

    void swap(VexoGuiItem &other) noexcept { d.swap(other.d); }

    QString text() const;
    void setText(const QString &text);
    QString plainText() const;

    QIcon icon() const;
    void setIcon(const QIcon &icon);
    QString iconName() const;
    void setIconName(const QString &iconName);
    bool hasIcon() const;

    QString toolTip() const;
    void setToolTip(const QString &toolTip);
    QString whatsThis() const;
    void setWhatsThis(const QString &whatsThis);

    bool isEnabled() const;
    void setEnabled(bool enabled);

    static void assign(QPushButton *button, const VexoGuiItem &item);

private:
    /* VexoGuiItemPrivate is incomplete here, so the copy, move and destructor bodies must stay in
       the source file. */
    QSharedDataPointer<VexoGuiItemPrivate> d;
};

Q_DECLARE_SHARED(VexoGuiItem)

#endif
