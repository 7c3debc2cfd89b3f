/*
 * Animates a tool button's icon from a movie or an image strip, loaded by setAnimationPath() and
 * played by start().
 */
#ifndef VEXOANIMATEDBUTTON_H
#define VEXOANIMATEDBUTTON_H

#include "vexowidgets_export.h"

#include <QToolButton>

#include <memory>

class VexoAnimatedButtonPrivate;

class VEXOWIDGETS_EXPORT VexoAnimatedButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QString animationPath READ animationPath WRITE setAnimationPath)

public:
    explicit VexoAnimatedButton(QWidget *parent = nullptr);
    ~VexoAnimatedButton() override;

    QString animationPath() const;
    /* Passing the current path again returns early, without reloading or stopping. */
    void setAnimationPath(const QString &path);

public Q_SLOTS:
    void start();
    void stop();

private:
    Q_DISABLE_COPY(VexoAnimatedButton)
    std::unique_ptr<VexoAnimatedButtonPrivate> const d;
};

#endif
