/*
 * Declares an implicitly shared value type for animation frames; the overlay painter steps an
 * index below frameCount() and draws frameAt() at frameSize().
 */
#ifndef VEXOPIXMAPSEQUENCE_H
#define VEXOPIXMAPSEQUENCE_H

#include "vexowidgets_export.h"

#include <QPixmap>
#include <QSharedDataPointer>
#include <QSize>

class VexoPixmapSequencePrivate;

class VEXOWIDGETS_EXPORT VexoPixmapSequence
{
public:
    VexoPixmapSequence();
    VexoPixmapSequence(const VexoPixmapSequence &other);
    explicit VexoPixmapSequence(const QPixmap &bigPixmap, const QSize &frameSize = QSize());
    VexoPixmapSequence(const QString &fullPath, int size);
    ~VexoPixmapSequence();

    VexoPixmapSequence &operator=(const VexoPixmapSequence &other);

    bool isValid() const;
    bool isEmpty() const;
    QSize frameSize() const;
    int frameCount() const;
    QPixmap frameAt(int index) const;

private:
    /* The private class is only forward-declared here, so copying and destroying this pointer must
       be compiled where that class is complete. */
    QSharedDataPointer<VexoPixmapSequencePrivate> d;
};

#endif
