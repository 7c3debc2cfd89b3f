#include "vexodesignerplugin.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace
{
// "VexoDateComboBox" -> "dateComboBox": the object name a new instance gets in a form.
QString objectNameFor(const QString &className)
{
    QString name = className.startsWith(QLatin1String("Vexo")) ? className.mid(4) : className;
    if (!name.isEmpty()) {
        name[0] = name.at(0).toLower();
    }
    return name;
}
}

/*!
    \class VexoDesignerWidget
    One widget of the form editor's widget box, described by a line of the plug-in's widget table.
    The table outlives the description, so it is kept by reference.
*/
VexoDesignerWidget::VexoDesignerWidget(const VexoDesignerWidgetInfo &info, QObject *parent)
    : QObject(parent)
    , m_info(info)
{
}

/*! The class name, which is also the name of the class's header in CamelCase form. */
QString VexoDesignerWidget::name() const
{
    return QString::fromLatin1(m_info.className);
}

/*! The widget box group, the same for every widget of the library. */
QString VexoDesignerWidget::group() const
{
    return QString::fromUtf8(m_info.group);
}

/*! The widget box entry's tool tip. */
QString VexoDesignerWidget::toolTip() const
{
    return QString::fromUtf8(m_info.toolTip);
}

/*! The widget box entry's What's This text. */
QString VexoDesignerWidget::whatsThis() const
{
    return QString::fromUtf8(m_info.whatsThis);
}

/*! The header that generated code includes, a public header of the library. */
QString VexoDesignerWidget::includeFile() const
{
    return QString::fromLatin1(m_info.includeFile);
}

/*!
    The widget box icon, compiled into the plug-in as a drawing. It is handed over as pixmaps at the
    widget box's size and twice that, since the form editor shows only icons that name their sizes.
*/
QIcon VexoDesignerWidget::icon() const
{
    QIcon icon;
    QImageReader reader(QStringLiteral(":/vexodesigner/icons/%1.svg").arg(QString::fromLatin1(m_info.icon)));
    const QSize size = reader.size().isValid() ? reader.size() : QSize(22, 22);
    for (const int scale : {1, 2}) {
        reader.setFileName(reader.fileName());
        reader.setScaledSize(size * scale);
        QPixmap pixmap = QPixmap::fromImage(reader.read());
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(scale);
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

/*! Whether child widgets may be dropped into the widget in a form. */
bool VexoDesignerWidget::isContainer() const
{
    return m_info.container;
}

/*!
    Creates the widget as a child of \a parent, with defaults for the constructor arguments a form
    cannot give. The parent owns it.
*/
QWidget *VexoDesignerWidget::createWidget(QWidget *parent)
{
    return m_info.create(parent);
}

/*! Whether initialize() ran. */
bool VexoDesignerWidget::isInitialized() const
{
    return m_initialized;
}

/*! The widgets need nothing from the form editor, so this only remembers that it ran. */
void VexoDesignerWidget::initialize(QDesignerFormEditorInterface *core)
{
    Q_UNUSED(core)
    m_initialized = true;
}

/*!
    The DOM a new instance starts from: its object name, default geometry and the table's initial
    properties; a container also says so, so that it accepts children.
*/
QString VexoDesignerWidget::domXml() const
{
    const QString className = name();
    QString xml = QStringLiteral("<ui language=\"c++\">\n <widget class=\"%1\" name=\"%2\">\n"
                                 "  <property name=\"geometry\">\n"
                                 "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
                                 "  </property>\n")
                      .arg(className, objectNameFor(className))
                      .arg(m_info.geometry.width())
                      .arg(m_info.geometry.height());
    if (m_info.initialProperties) {
        xml += QString::fromUtf8(m_info.initialProperties);
    }
    xml += QStringLiteral(" </widget>\n");
    if (m_info.container) {
        xml += QStringLiteral(" <customwidgets>\n  <customwidget>\n   <class>%1</class>\n"
                              "   <container>1</container>\n  </customwidget>\n </customwidgets>\n")
                   .arg(className);
    }
    xml += QStringLiteral("</ui>\n");
    return xml;
}

/*!
    \class VexoDesignerWidgetCollection
    The plug-in's root object: every widget of the widget table, in table order.
*/
VexoDesignerWidgetCollection::VexoDesignerWidgetCollection(QObject *parent)
    : QObject(parent)
{
    m_widgets.reserve(vexoDesignerWidgetCount);
    for (int i = 0; i < vexoDesignerWidgetCount; ++i) {
        m_widgets.append(new VexoDesignerWidget(vexoDesignerWidgets[i], this));
    }
}

/*! The widgets the collection offers; the collection owns them. */
QList<QDesignerCustomWidgetInterface *> VexoDesignerWidgetCollection::customWidgets() const
{
    return m_widgets;
}
