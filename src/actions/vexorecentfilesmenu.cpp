#include "vexorecentfilesmenu.h"
#include "vexorecentfilesmenu_p.h"
#include "vexorecentfilesformat_p.h"

#include "vexolifetime_p.h"
#include "vexowidgets_debug.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <climits>
#include <vector>

QString VexoPrivate::recentFilesSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral("_recentfiles");
}

namespace {

const QString filesArray = QStringLiteral("files");
const QString urlKey = QStringLiteral("url");
const QString displayNameKey = QStringLiteral("displayName");

struct Entry {
    QUrl url;
    QString displayName;
    // A child of the menu, so that it goes with the menu at the latest. Its text, the entry's title,
    // is measured once, when the entry is made or the menu's font changes.
    QAction *action = nullptr;
};

QString noEntriesText()
{
    return QCoreApplication::translate("VexoRecentFilesMenu", "No Entries");
}

QString clearListText()
{
    return QCoreApplication::translate("VexoRecentFilesMenu", "Clear List");
}

QString defaultTitleText()
{
    return QCoreApplication::translate("VexoRecentFilesMenu", "Recent Files");
}

} // namespace

class VexoRecentFilesMenuPrivate
{
public:
    explicit VexoRecentFilesMenuPrivate(VexoRecentFilesMenu *owner);

    void read();
    void write();
    void rebuild();
    QString entryTitle(const Entry &entry) const;
    Entry makeEntry(const QUrl &url, const QString &displayName);
    void deleteEntry(const Entry &entry);
    void deleteEntriesFrom(size_t first);
    std::vector<Entry>::iterator find(const QUrl &url);

    VexoRecentFilesMenu *const q;
    QString group = QStringLiteral("RecentFiles");
    std::vector<Entry> entries;
    // Fixed when the menu is made. Each read and write opens the file anew, so that a write reports
    // its own status, not one left over from an earlier failure.
    const QString settingsPath;
    size_t maximumItems = 10;
    QAction *const noEntriesAction;
    QAction *const clearAction;
    QAction *const separator;
    // The title the menu got from the library, so that a language change only replaces that one.
    QString defaultTitle;
    // The last write failed: the destructor tries once more.
    bool dirty = false;
    // The file's list was longer than the maximum; raising the maximum reads the rest back.
    bool trimmedAtRead = false;
};

VexoRecentFilesMenuPrivate::VexoRecentFilesMenuPrivate(VexoRecentFilesMenu *owner)
    : q(owner)
    , settingsPath(VexoPrivate::recentFilesSettingsPath())
    , noEntriesAction(new QAction(noEntriesText(), owner))
    , clearAction(new QAction(QIcon::fromTheme(QStringLiteral("edit-clear-history")), clearListText(), owner))
    , separator(new QAction(owner))
{
    noEntriesAction->setEnabled(false);
    separator->setSeparator(true);
    // The action is the context, not the menu: QMenu drops every connection from an action to itself
    // when the action leaves it, which each rebuild does.
    QObject::connect(clearAction, &QAction::triggered, clearAction, [owner] {
        owner->clearRecentFiles();
    });
}

Entry VexoRecentFilesMenuPrivate::makeEntry(const QUrl &url, const QString &displayName)
{
    Entry entry{url, displayName, new QAction(q)};
    entry.action->setText(entryTitle(entry));
    VexoRecentFilesMenu *const menu = q;
    QObject::connect(entry.action, &QAction::triggered, entry.action, [menu, url] {
        Q_EMIT menu->urlTriggered(url);
    });
    return entry;
}

// Later, not now: applications add and remove URLs from their urlTriggered() slot, while the entry's
// action is still emitting.
void VexoRecentFilesMenuPrivate::deleteEntry(const Entry &entry)
{
    q->removeAction(entry.action);
    entry.action->deleteLater();
}

void VexoRecentFilesMenuPrivate::deleteEntriesFrom(size_t first)
{
    for (size_t i = first; i < entries.size(); ++i) {
        deleteEntry(entries[i]);
    }
    entries.erase(entries.begin() + qsizetype(std::min(first, entries.size())), entries.end());
}

std::vector<Entry>::iterator VexoRecentFilesMenuPrivate::find(const QUrl &url)
{
    return std::find_if(entries.begin(), entries.end(), [&url](const Entry &entry) {
        return entry.url == url;
    });
}

/*
    The settings are outside input: the array's size is only an upper bound, elements are looked up
    among the groups that really exist (so a huge size costs nothing), and an element without a valid
    URL or with a URL already listed is skipped, so the valid ones beside it survive.
*/
void VexoRecentFilesMenuPrivate::read()
{
    deleteEntriesFrom(0);
    trimmedAtRead = false;
    QSettings settings(settingsPath, VexoPrivate::recentFilesFormat());
    settings.beginGroup(group);
    const qlonglong size = settings.value(filesArray + QStringLiteral("/size")).toLongLong();
    settings.beginGroup(filesArray);
    const QStringList elements = settings.childGroups();
    settings.endGroup();
    std::vector<qlonglong> numbers;
    numbers.reserve(size_t(elements.size()));
    for (const QString &element : elements) {
        bool ok = false;
        const qlonglong number = element.toLongLong(&ok);
        // The array layout writes plain decimal numbers from 1; "01" or "+1" are not elements.
        if (ok && number >= 1 && number <= size && QString::number(number) == element) {
            numbers.push_back(number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    for (const qlonglong number : numbers) {
        const QString prefix = filesArray + QLatin1Char('/') + QString::number(number) + QLatin1Char('/');
        const QUrl url = settings.value(prefix + urlKey).toUrl().adjusted(QUrl::RemovePassword);
        if (!url.isValid() || url.isEmpty() || find(url) != entries.end()) {
            continue;
        }
        if (entries.size() >= maximumItems) {
            trimmedAtRead = true;
            break;
        }
        entries.push_back(makeEntry(url, settings.value(prefix + displayNameKey).toString()));
    }
    settings.endGroup();
    rebuild();
    Q_EMIT q->recentFilesChanged();
}

void VexoRecentFilesMenuPrivate::write()
{
    dirty = true;
    QSettings settings(settingsPath, VexoPrivate::recentFilesFormat());
    settings.beginGroup(group);
    settings.remove(filesArray);
    settings.beginWriteArray(filesArray, int(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        settings.setArrayIndex(int(i));
        settings.setValue(urlKey, entries[i].url);
        settings.setValue(displayNameKey, entries[i].displayName);
    }
    settings.endArray();
    settings.endGroup();
    settings.sync();
    // A damaged file reads as a format error, yet is replaced all the same; only access errors lose data.
    if (settings.status() == QSettings::AccessError) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoRecentFilesMenu: could not write the recent files to"
                                   << settings.fileName();
        return;
    }
    dirty = false;
    trimmedAtRead = false;
}

QString VexoRecentFilesMenuPrivate::entryTitle(const Entry &entry) const
{
    const QString urlText = entry.url.toDisplayString(QUrl::PreferLocalFile);
    QString title = entry.displayName + QStringLiteral(" [") + urlText + QLatin1Char(']');

    const QList<QScreen *> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        int limit = INT_MAX;
        for (const QScreen *screen : screens) {
            limit = std::min(limit, screen->availableGeometry().width() * 3 / 4);
        }
        const QFontMetrics metrics(q->font());
        if (metrics.boundingRect(title).width() > limit) {
            const int nameLimit = limit * 3 / 4;
            QString name = entry.displayName;
            int urlLimit = 0;
            const int nameWidth = metrics.boundingRect(name).width();
            if (nameWidth > nameLimit) {
                name = metrics.elidedText(name, Qt::ElideMiddle, nameLimit);
                urlLimit = limit - nameLimit;
            } else {
                urlLimit = limit - nameWidth;
            }
            title = name + QStringLiteral(" [") + metrics.elidedText(urlText, Qt::ElideMiddle, urlLimit)
                + QLatin1Char(']');
        }
    }
    // Names and paths are shown as they are, not read for accelerators.
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return title;
}

void VexoRecentFilesMenuPrivate::rebuild()
{
    QList<QAction *> wanted;
    if (entries.empty()) {
        wanted.append(noEntriesAction);
    } else {
        for (const Entry &entry : entries) {
            wanted.append(entry.action);
        }
        wanted.append(separator);
        wanted.append(clearAction);
    }
    QSet<QAction *> ours{noEntriesAction, clearAction, separator};
    for (const Entry &entry : entries) {
        ours.insert(entry.action);
    }
    const QList<QAction *> shown = q->actions();
    const bool onlyOurs = std::all_of(shown.cbegin(), shown.cend(), [&ours](QAction *action) {
        return ours.contains(action);
    });

    if (!onlyOurs) {
        // Ours leave first, so that QMenu::clear() only sees the application's actions: it deletes the
        // ones the menu owns, which our entries are.
        for (QAction *action : shown) {
            if (ours.contains(action)) {
                q->removeAction(action);
            }
        }
        q->clear();
        q->addActions(wanted);
        return;
    }

    // Entries keep their order among themselves, so the actions still shown are in the wanted order
    // already: only what left goes and only what is new comes, which keeps a change of a long list
    // cheap.
    const QSet<QAction *> wantedSet(wanted.cbegin(), wanted.cend());
    QSet<QAction *> stay;
    for (QAction *action : shown) {
        if (wantedSet.contains(action)) {
            stay.insert(action);
        } else {
            q->removeAction(action);
        }
    }
    QAction *before = nullptr;
    for (auto it = wanted.crbegin(); it != wanted.crend(); ++it) {
        if (!stay.contains(*it)) {
            q->insertAction(before, *it);
        }
        before = *it;
    }
}

/*!
    \class VexoRecentFilesMenu
    A menu of recently used URLs, most recent first, remembered between runs: each entry shows the
    display name and, in brackets, the URL (shortened in the middle to fit three quarters of the
    narrowest screen). Choosing one emits urlTriggered(); "Clear List" empties the list and "No
    Entries" stands in for an empty one.

    The list lives in the INI file "<application name>_recentfiles" in the application's data
    folder, in a group per menu ("RecentFiles" by default, see setGroup()), and every change is
    written at once, so a crash loses nothing. Passwords in URLs are never stored. At most
    maximumItems() entries are kept (10 by default). A damaged file is no error: what can be read of
    it is listed. A failed write is logged on the library's category.
*/

/*!
    Makes the menu with \a title and reads its list from the file; \a parent owns it.
*/
VexoRecentFilesMenu::VexoRecentFilesMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
    , d(std::make_unique<VexoRecentFilesMenuPrivate>(this))
{
    setIcon(QIcon::fromTheme(QStringLiteral("document-open-recent")));
    d->read();
}

/*!
    Makes the menu titled "Recent Files" (translated, and retranslated when the language changes)
    and reads its list from the file; \a parent owns it.
*/
VexoRecentFilesMenu::VexoRecentFilesMenu(QWidget *parent)
    : VexoRecentFilesMenu(defaultTitleText(), parent)
{
    d->defaultTitle = title();
}

/*!
    Destroys the menu. The file already holds the list; only a list whose last write failed is
    written once more.
*/
VexoRecentFilesMenu::~VexoRecentFilesMenu()
{
    VexoPrivate::deleteChildren(this);
    if (d->dirty) {
        d->write();
    }
}

/*!
    Puts \a url at the top of the list, shown as \a name or, when \a name is empty, as the URL's file
    name; a URL already listed moves to the top with its new name. When the list is full, the oldest
    entry makes room. The URL is stored without its password. Invalid and empty URLs are refused with
    a warning, and with a maximum of 0 nothing is added.
*/
void VexoRecentFilesMenu::addUrl(const QUrl &url, const QString &name)
{
    if (!url.isValid() || url.isEmpty()) {
        qCWarning(VEXOWIDGETS_LOG) << "VexoRecentFilesMenu::addUrl: not a valid URL:" << url;
        return;
    }
    if (d->maximumItems == 0) {
        return;
    }
    const QUrl stored = url.adjusted(QUrl::RemovePassword);
    const auto existing = d->find(stored);
    if (existing != d->entries.end()) {
        d->deleteEntry(*existing);
        d->entries.erase(existing);
    }
    if (d->entries.size() >= d->maximumItems) {
        d->deleteEntriesFrom(d->maximumItems - 1);
    }
    const QString displayName = name.isEmpty() ? stored.fileName(QUrl::FullyDecoded) : name;
    d->entries.insert(d->entries.begin(), d->makeEntry(stored, displayName));
    d->rebuild();
    d->write();
    Q_EMIT recentFilesChanged();
}

/*!
    Takes \a url off the list (compared without its password); nothing happens when it is not listed.
*/
void VexoRecentFilesMenu::removeUrl(const QUrl &url)
{
    const auto existing = d->find(url.adjusted(QUrl::RemovePassword));
    if (existing == d->entries.end()) {
        return;
    }
    d->deleteEntry(*existing);
    d->entries.erase(existing);
    d->rebuild();
    d->write();
    Q_EMIT recentFilesChanged();
}

/*!
    \property VexoRecentFilesMenu::recentFiles
    The listed URLs, most recent first, without their passwords. Read-only: change it with addUrl(),
    removeUrl() and clearRecentFiles(). recentFilesChanged() reports each change.
*/

/*!
    \property VexoRecentFilesMenu::group
    The settings group of the file that holds this menu's list; "RecentFiles" by default. Setting it
    leaves the current list stored in the old group and shows the list of the new one. It has no change
    signal of its own; recentFilesChanged() reports the list read from the new group.
*/

/*!
    \fn void VexoRecentFilesMenu::urlTriggered(const QUrl &url)
    Emitted with the \a url of the entry the user chose. The entry stays in the list; call addUrl()
    to move it to the top once the file is open.
*/

/*!
    \fn void VexoRecentFilesMenu::recentFilesChanged()
    Emitted whenever the list changes: an entry added, moved or removed, the list cleared or cut to
    a lower maximum, or read anew from the file for another group.
*/

/*!
    The listed URLs, most recent first.
*/
QList<QUrl> VexoRecentFilesMenu::recentFiles() const
{
    QList<QUrl> urls;
    urls.reserve(qsizetype(d->entries.size()));
    for (const Entry &entry : d->entries) {
        urls.append(entry.url);
    }
    return urls;
}

/*!
    The settings group that holds this menu's list; "RecentFiles" by default.
*/
QString VexoRecentFilesMenu::group() const
{
    return d->group;
}

/*!
    Keeps the list in \a group of the file from now on: the current list is written to the old group
    (unless it is the file's list cut to the maximum), then the menu shows the list stored in the new
    one. Menus with different groups share the file
    without touching each other's lists.
*/
void VexoRecentFilesMenu::setGroup(const QString &group)
{
    if (group == d->group) {
        return;
    }
    // A list cut to the maximum when it was read, and not changed since, would lose the rest.
    if (d->dirty || !d->trimmedAtRead) {
        d->write();
    }
    d->group = group;
    d->read();
}

/*!
    The largest number of entries the list keeps; 10 by default.
*/
size_t VexoRecentFilesMenu::maximumItems() const
{
    return d->maximumItems;
}

/*!
    Keeps at most \a maximumItems entries: the oldest ones beyond it are dropped at once. Raising the
    limit brings back the entries of the file that an earlier, lower limit left unread. 0 empties the
    list and keeps it empty.
*/
void VexoRecentFilesMenu::setMaximumItems(size_t maximumItems)
{
    if (maximumItems == d->maximumItems) {
        return;
    }
    const bool raised = maximumItems > d->maximumItems;
    d->maximumItems = maximumItems;
    if (raised) {
        if (d->trimmedAtRead && !d->dirty) {
            d->read();
        }
        return;
    }
    if (d->entries.size() <= maximumItems) {
        return;
    }
    d->deleteEntriesFrom(maximumItems);
    d->rebuild();
    d->write();
    Q_EMIT recentFilesChanged();
}

/*!
    Empties the list, in the menu and in the file.
*/
void VexoRecentFilesMenu::clearRecentFiles()
{
    if (d->entries.empty()) {
        return;
    }
    d->deleteEntriesFrom(0);
    d->rebuild();
    d->write();
    Q_EMIT recentFilesChanged();
}

/*!
    Retranslates the menu's own texts when the language changes, and shortens the entries anew for a
    new font.
*/
void VexoRecentFilesMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        for (const Entry &entry : d->entries) {
            entry.action->setText(d->entryTitle(entry));
        }
    } else if (event->type() == QEvent::LanguageChange) {
        d->noEntriesAction->setText(noEntriesText());
        d->clearAction->setText(clearListText());
        if (!d->defaultTitle.isEmpty() && title() == d->defaultTitle) {
            d->defaultTitle = defaultTitleText();
            setTitle(d->defaultTitle);
        }
    }
    QMenu::changeEvent(event);
}
