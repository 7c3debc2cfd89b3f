#include "vexobusyindicatorwidget.h"

#include "vexopaletteicon_p.h"
#include "vexoindicatorsaccessible_p.h"
#include "vexolifetime_p.h"

#include <QIcon>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QVariantAnimation>

class VexoBusyIndicatorWidgetPrivate
{
public:
    QVariantAnimation animation;
    QIcon icon;
    qreal rotation = 0;
    QPointF paintCenter;
    QString defaultName;
};

/*!
    \class VexoBusyIndicatorWidget
    \brief Spins the "view-refresh" icon while it is shown.

    One turn takes two seconds; the animation pauses while the widget is hidden. Without an icon
    theme the library's own arrow, drawn in the palette's text colour, spins instead. Assistive
    technology hears it as "Busy".
*/

/*!
    Creates a busy indicator as a child of \a parent.
*/
VexoBusyIndicatorWidget::VexoBusyIndicatorWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<VexoBusyIndicatorWidgetPrivate>())
{
    VexoIndicatorsAccessible::ensureFactory();
    d->icon = VexoPaletteIcon::icon(QStringLiteral("view-refresh"), QStringLiteral(":/icons/view-refresh.svg"), palette());
    d->animation.setLoopCount(-1);
    d->animation.setDuration(2000);
    d->animation.setStartValue(0.0);
    d->animation.setEndValue(360.0);
    connect(&d->animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        d->rotation = value.toReal();
        update();
    });
    d->defaultName = tr("Busy", "@info accessible name");
    setAccessibleName(d->defaultName);
}

/*!
    Destroys the indicator.
*/
VexoBusyIndicatorWidget::~VexoBusyIndicatorWidget()
{
    VexoPrivate::deleteChildren(this);
    d->animation.stop();
}

/*!
    A square of the style's small icon size.
*/
QSize VexoBusyIndicatorWidget::minimumSizeHint() const
{
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    return QSize(side, side);
}

/*!
    Starts or resumes spinning.
*/
void VexoBusyIndicatorWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (d->animation.state() == QAbstractAnimation::Paused) {
        d->animation.resume();
    } else {
        d->animation.start();
    }
}

/*!
    Pauses spinning.
*/
void VexoBusyIndicatorWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (d->animation.state() == QAbstractAnimation::Running) {
        d->animation.pause();
    }
}

/*!
    Keeps the rotation centred.
*/
void VexoBusyIndicatorWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->paintCenter = QPointF(event->size().width() / 2.0, event->size().height() / 2.0);
}

/*!
    Paints the icon at its current angle.
*/
void VexoBusyIndicatorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(d->paintCenter);
    painter.rotate(d->rotation);
    painter.translate(-d->paintCenter);
    d->icon.paint(&painter, rect(), Qt::AlignCenter, QIcon::Normal);
}

/*!
    \reimp Follows palette (the fallback icon's colour) and language changes.
*/
bool VexoBusyIndicatorWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
        d->icon = VexoPaletteIcon::icon(QStringLiteral("view-refresh"), QStringLiteral(":/icons/view-refresh.svg"), palette());
        update();
        break;
    case QEvent::LanguageChange: {
        const bool ownName = accessibleName() == d->defaultName;
        d->defaultName = tr("Busy", "@info accessible name");
        if (ownName) {
            setAccessibleName(d->defaultName);
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}
