#ifndef VEXODESIGNERPLUGIN_H
#define VEXODESIGNERPLUGIN_H

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QObject>
#include <QSize>

// One line of the widget box: what the form editor shows and how it makes the widget.
struct VexoDesignerWidgetInfo
{
    const char *className;
    const char *includeFile;
    const char *group;
    const char *toolTip;
    const char *whatsThis;
    QSize geometry;
    const char *icon;
    bool container;
    QWidget *(*create)(QWidget *parent);
    // Property elements placed in the new widget's DOM, so a fresh instance starts usable.
    const char *initialProperties = nullptr;
};

// The widget table, in the order of the widget box.
extern const VexoDesignerWidgetInfo vexoDesignerWidgets[];
extern const int vexoDesignerWidgetCount;

class VexoDesignerWidget : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    VexoDesignerWidget(const VexoDesignerWidgetInfo &info, QObject *parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;

private:
    const VexoDesignerWidgetInfo &m_info;
    bool m_initialized = false;
};

class VexoDesignerWidgetCollection : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit VexoDesignerWidgetCollection(QObject *parent = nullptr);

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};

#endif
