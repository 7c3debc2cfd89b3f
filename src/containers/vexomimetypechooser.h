/*
 * Declares a widget for picking MIME types whose state sits behind a private class;
 * VexoMimeTypeChooserDialog embeds it and hands its own constructor arguments through to it.
 */
#ifndef VEXOMIMETYPECHOOSER_H
#define VEXOMIMETYPECHOOSER_H

#include "vexowidgets_export.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class VexoMimeTypeChooserPrivate;

class VEXOWIDGETS_EXPORT VexoMimeTypeChooser : public QWidget
{
    Q_OBJECT

public:
    /* Bit flags, combined with | into the constructor's visuals: 1 | 2 | 4 gives 7, the default. */
    enum Visuals { ShowComments = 1, ShowPatterns = 2, ShowEditButton = 4 };

    explicit VexoMimeTypeChooser(const QString &text = QString(), const QStringList &selectedMimeTypes = QStringList(),
                                 const QString &defaultGroup = QString(), const QStringList &groupsToShow = QStringList(),
                                 int visuals = ShowComments | ShowPatterns | ShowEditButton, QWidget *parent = nullptr);
    /* Must be defined where VexoMimeTypeChooserPrivate is complete, since unique_ptr deletes it
       there. */
    ~VexoMimeTypeChooser() override;

    QStringList mimeTypes() const;
    QStringList patterns() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(VexoMimeTypeChooser)
    friend class VexoMimeTypeChooserPrivate;
    std::unique_ptr<VexoMimeTypeChooserPrivate> const d;
};

#endif
