#include "vexoseparator.h"

#include "vexolifetime_p.h"

class VexoSeparatorPrivate
{
};

/*!
    \class VexoSeparator
    \brief A horizontal or vertical sunken line, drawn by the style in the palette's colours.
*/

/*!
    Creates a horizontal separator with the window flags \a f as a child of \a parent.
*/
VexoSeparator::VexoSeparator(QWidget *parent, Qt::WindowFlags f)
    : VexoSeparator(Qt::Horizontal, parent, f)
{
}

/*!
    Creates a separator of \a orientation with the window flags \a f as a child of \a parent.
*/
VexoSeparator::VexoSeparator(Qt::Orientation orientation, QWidget *parent, Qt::WindowFlags f)
    : QFrame(parent, f)
    , d(std::make_unique<VexoSeparatorPrivate>())
{
    setLineWidth(1);
    setMidLineWidth(0);
    setOrientation(orientation);
}

/*!
    Destroys the separator.
*/
VexoSeparator::~VexoSeparator()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    \property VexoSeparator::orientation
    The direction of the sunken line: \c Qt::Horizontal (the default) or \c Qt::Vertical; any other
    value set counts as horizontal. No signal notifies a change.
*/

/*!
    The direction of the line; horizontal by default.
*/
Qt::Orientation VexoSeparator::orientation() const
{
    return (frameStyle() & VLine) == VLine ? Qt::Vertical : Qt::Horizontal;
}

/*!
    Draws the line in \a orientation; anything but \c Qt::Vertical is horizontal. The line keeps a
    minimum thickness of 2 pixels.
*/
void VexoSeparator::setOrientation(Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        setFrameShape(VLine);
        setMinimumSize(2, 0);
    } else {
        setFrameShape(HLine);
        setMinimumSize(0, 2);
    }
    setFrameShadow(Sunken);
    updateGeometry();
}
