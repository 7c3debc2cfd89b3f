/*
 * Declares a menu of recently used file URLs, whose entries callers add, remove or clear, and
 * which reports a triggered URL and a changed list by signals.
 */
#ifndef VEXORECENTFILESMENU_H
#define VEXORECENTFILESMENU_H

#include "vexowidgets_export.h"

#include <QList>
#include <QMenu>
#include <QUrl>

#include <cstddef>
#include <memory>

class VexoRecentFilesMenuPrivate;

class VEXOWIDGETS_EXPORT VexoRecentFilesMenu : public QMenu
{
    Q_OBJECT
    Q_PROPERTY(QList<QUrl> recentFiles READ recentFiles NOTIFY recentFilesChanged)
    Q_PROPERTY(QString group READ group WRITE setGroup)

public:
    explicit VexoRecentFilesMenu(const QString &title, QWidget *parent = nullptr);
    explicit VexoRecentFilesMenu(QWidget *parent = nullptr);
    /* Must be defined where VexoRecentFilesMenuPrivate is a complete type, since destroying the
       unique_ptr deletes the record and this header only forward-declares it. */
    ~VexoRecentFilesMenu() override;

    void addUrl(const QUrl &url, const QString &name = QString());
    void removeUrl(const QUrl &url);
    QList<QUrl> recentFiles() const;

    QString group() const;
    void setGroup(const QString &group);

    size_t maximumItems() const;
    void setMaximumItems(size_t maximumItems);

public Q_SLOTS:
    void clearRecentFiles();

Q_SIGNALS:
    void urlTriggered(const QUrl &url);
    void recentFilesChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoRecentFilesMenu)
    friend class VexoRecentFilesMenuPrivate;
    /* The pointer is const, so it cannot be reset or reseated after construction, while the record
       it owns stays modifiable. */
    std::unique_ptr<VexoRecentFilesMenuPrivate> const d;
};

#endif
