#include "vexostyleextensions.h"

#include <QMetaObject>
#include <QString>
#include <QStyle>
#include <QWidget>

/*!
    \namespace VexoStyleExtensions
    \brief Lets a style take over elements that Qt's styles do not know.

    A style that offers such elements declares the class info "X-VEXO-CustomElements" and answers the
    style hint 0xFF000001 with an identifier for the element whose name it finds as the widget's
    object name during the query. The identifier is then used as control element, sub-element or
    style hint with that style.
*/

namespace
{
constexpr unsigned int CustomElementQuery = 0xFF000001u;

int queryElement(const QString &element, const QWidget *widget)
{
    if (!widget) {
        return 0;
    }
    QStyle *style = widget->style();
    if (!style || style->metaObject()->indexOfClassInfo("X-VEXO-CustomElements") < 0) {
        return 0;
    }
    // The style sees the element only through the object name; the widget gets its own name back
    // before anything else can look at it.
    auto *mutableWidget = const_cast<QWidget *>(widget);
    const QString name = widget->objectName();
    mutableWidget->setObjectName(element);
    const int answer = style->styleHint(QStyle::StyleHint(CustomElementQuery), nullptr, widget, nullptr);
    mutableWidget->setObjectName(name);
    return answer;
}
}

/*!
    Returns the identifier of the custom style hint named \a element in \a widget's style, or 0 when
    \a widget is null or its style offers no custom elements. \a widget's object name is the same
    afterwards.
*/
int VexoStyleExtensions::customStyleHint(const QString &element, const QWidget *widget)
{
    return queryElement(element, widget);
}

/*!
    Returns the identifier of the custom control element named \a element ("CE_CapacityBar", ...) in
    \a widget's style, or 0 when \a widget is null or its style offers no custom elements.
*/
int VexoStyleExtensions::customControlElement(const QString &element, const QWidget *widget)
{
    return queryElement(element, widget);
}

/*!
    Returns the identifier of the custom sub-element named \a element in \a widget's style, or 0 when
    \a widget is null or its style offers no custom elements.
*/
int VexoStyleExtensions::customSubElement(const QString &element, const QWidget *widget)
{
    return queryElement(element, widget);
}
