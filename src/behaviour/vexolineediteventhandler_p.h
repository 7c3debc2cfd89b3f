#ifndef VEXOLINEEDITEVENTHANDLER_P_H
#define VEXOLINEEDITEVENTHANDLER_P_H

#include <QObject>
#include <QPointer>

class QLineEdit;
class QMimeData;

namespace VexoPrivate
{
// The MIME format of URL lists that some peers write instead of, or beside, text/uri-list.
inline constexpr char vexoUriListFormat[] = "application/x-vexo4-urilist";

// The text a URL drop puts into a line edit: the data's plain text or, when it has none, its URLs
// separated by blanks. A null string when the data holds no URL list or nothing to show.
QString urlDropText(const QMimeData *mimeData);

// Swallows Return and Enter in one line edit, so a dialog's default button does not fire as well.
class LineEditCatchReturnKey : public QObject
{
    Q_OBJECT

public:
    explicit LineEditCatchReturnKey(QLineEdit *lineEdit);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *const m_lineEdit;
};
}

// Makes a dropped URL list replace the whole text of the line edit it watches.
class VexoLineEditUrlDropEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit VexoLineEditUrlDropEventFilter(QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
