#include "vexotestsupport.h"

#include <vexocollapsiblegroupbox.h>
#include <vexocolorbutton.h>
#include <vexodatecombobox.h>
#include <vexomessagewidget.h>
#include <vexopasswordlineedit.h>
#include <vexotitlewidget.h>

#include <QBuffer>
#include <QDialog>
#include <QMenu>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QPluginLoader>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace VexoDesignerTest
{
struct PublicClass
{
    const char *name;
    const QMetaObject *metaObject;
};

template<typename T, typename = void>
struct MetaObjectOf
{
    static const QMetaObject *get() { return nullptr; }
};
template<typename T>
struct MetaObjectOf<T, std::void_t<decltype(&T::staticMetaObject)>>
{
    static const QMetaObject *get() { return &T::staticMetaObject; }
};
template<typename T>
const QMetaObject *metaObjectOf()
{
    return MetaObjectOf<T>::get();
}
}

#include "vexodesignerpublicclasses.h"
#include "ui_vexodesignerform.h"

namespace
{
bool derivesFrom(const QMetaObject *metaObject, const QMetaObject &base)
{
    for (; metaObject; metaObject = metaObject->superClass()) {
        if (metaObject == &base) {
            return true;
        }
    }
    return false;
}

// What a widget's DOM says about it: the class, the geometry, the properties set on it and whether
// it declares itself a container.
struct DomFacts
{
    QString className;
    QSize geometry;
    QStringList properties;
    bool container = false;
    QString error;
};

DomFacts readDom(const QString &xml)
{
    DomFacts facts;
    QXmlStreamReader reader(xml);
    int widgetDepth = 0;
    QString propertyName;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("widget")) {
                if (++widgetDepth == 1) {
                    facts.className = reader.attributes().value(QLatin1String("class")).toString();
                }
            } else if (name == QLatin1String("property") && widgetDepth == 1) {
                propertyName = reader.attributes().value(QLatin1String("name")).toString();
                facts.properties.append(propertyName);
            } else if (name == QLatin1String("width") && propertyName == QLatin1String("geometry")) {
                facts.geometry.setWidth(reader.readElementText().toInt());
            } else if (name == QLatin1String("height") && propertyName == QLatin1String("geometry")) {
                facts.geometry.setHeight(reader.readElementText().toInt());
            } else if (name == QLatin1String("container")) {
                facts.container = reader.readElementText() == QLatin1String("1");
            }
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("widget")) {
                --widgetDepth;
            } else if (reader.name() == QLatin1String("property")) {
                propertyName.clear();
            }
        }
    }
    if (reader.hasError()) {
        facts.error = reader.errorString();
    }
    return facts;
}
}

class VexoDesignerPluginTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyPublicWidgetIsOffered_data();
    void everyPublicWidgetIsOffered();
    void everyWidgetIsMadeAsDescribed_data();
    void everyWidgetIsMadeAsDescribed();
    void formPropertiesArrive_data();
    void formPropertiesArrive();
    void formChildrenStayInTheirContainer();
    void generatedCodeBuildsTheSameForm();

private:
    QWidget *loadForm(QWidget *parent);

    QPluginLoader m_plugin;
    QList<QDesignerCustomWidgetInterface *> m_widgets;
    // Looks only in the test plug-in's folder, so the system's form editor plug-ins stay out.
    QUiLoader m_uiLoader;
};

void VexoDesignerPluginTest::initTestCase()
{
    m_plugin.setFileName(QStringLiteral(VEXO_DESIGNER_PLUGIN));
    QVERIFY2(m_plugin.load(), qPrintable(m_plugin.errorString()));
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(m_plugin.instance());
    QVERIFY(collection);
    m_widgets = collection->customWidgets();
    QVERIFY(!m_widgets.isEmpty());

    m_uiLoader.clearPluginPaths();
    m_uiLoader.addPluginPath(QFileInfo(m_plugin.fileName()).absolutePath());
}

void VexoDesignerPluginTest::everyPublicWidgetIsOffered_data()
{
    // Widgets that a form cannot hold, as the collection's table says: windows of their own, and
    // parts that another widget makes or that attach themselves to widgets made in code.
    const QStringList notInForms = {
        QStringLiteral("VexoPopupFrame"),
        QStringLiteral("VexoToolTipWidget"),
        QStringLiteral("VexoMultiTabBarButton"),
        QStringLiteral("VexoMultiTabBarTab"),
        QStringLiteral("VexoSplitterCollapserButton"),
    };
    QTest::addColumn<QString>("className");
    for (const auto &publicClass : vexoPublicClasses) {
        // Dialogs, menus and pop-ups are windows of their own, not parts of a form.
        if (!derivesFrom(publicClass.metaObject, QWidget::staticMetaObject)
            || derivesFrom(publicClass.metaObject, QDialog::staticMetaObject)
            || derivesFrom(publicClass.metaObject, QMenu::staticMetaObject)
            || notInForms.contains(QLatin1String(publicClass.name))) {
            continue;
        }
        QTest::newRow(publicClass.name) << QString::fromLatin1(publicClass.name);
    }
}

// A widget that lands in the library without its line in the collection's table fails here.
void VexoDesignerPluginTest::everyPublicWidgetIsOffered()
{
    QFETCH(QString, className);
    const bool offered = std::any_of(m_widgets.cbegin(), m_widgets.cend(), [&](QDesignerCustomWidgetInterface *widget) {
        return widget->name() == className;
    });
    QVERIFY2(offered, qPrintable(className + QStringLiteral(" is missing from the widget table")));
}

void VexoDesignerPluginTest::everyWidgetIsMadeAsDescribed_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_widgets.size(); ++i) {
        QTest::addRow("%s", qPrintable(m_widgets.at(i)->name())) << i;
    }
}

/*
    Whatever the table says of a widget must hold for the form editor and for generated code: the
    created widget is of the named class and a child, not a window; the header is a public one; the
    icon renders; the DOM a new instance starts from names the class, sets only properties the class
    has, declares a container exactly when the widget is one, and loads through the form loader.
*/
void VexoDesignerPluginTest::everyWidgetIsMadeAsDescribed()
{
    QFETCH(int, index);
    QDesignerCustomWidgetInterface *widget = m_widgets.at(index);

    QCOMPARE(widget->group(), QStringLiteral("VexoWidgets"));
    QVERIFY(!widget->toolTip().isEmpty());
    QVERIFY(!widget->whatsThis().isEmpty());
    // The widget box falls back to a stock icon for an icon that names no sizes.
    QVERIFY(!widget->icon().availableSizes().isEmpty());
    QVERIFY(!widget->icon().pixmap(22, 22).isNull());
    QVERIFY2(QFileInfo::exists(QStringLiteral(VEXO_PUBLIC_HEADERS "/") + widget->includeFile()),
             qPrintable(widget->includeFile()));

    QWidget parent;
    QWidget *created = widget->createWidget(&parent);
    QVERIFY(created);
    QCOMPARE(QString::fromLatin1(created->metaObject()->className()), widget->name());
    QCOMPARE(created->parentWidget(), &parent);
    QVERIFY(!created->isWindow());

    const DomFacts dom = readDom(widget->domXml());
    QVERIFY2(dom.error.isEmpty(), qPrintable(dom.error));
    QCOMPARE(dom.className, widget->name());
    QVERIFY(dom.geometry.width() > 0 && dom.geometry.height() > 0);
    QCOMPARE(dom.container, widget->isContainer());
    for (const QString &property : dom.properties) {
        QVERIFY2(created->metaObject()->indexOfProperty(property.toLatin1().constData()) >= 0,
                 qPrintable(property));
    }

    QByteArray xml = widget->domXml().toUtf8();
    QBuffer buffer(&xml);
    QWidget *loaded = m_uiLoader.load(&buffer, &parent);
    QVERIFY2(loaded, qPrintable(m_uiLoader.errorString()));
    QCOMPARE(QString::fromLatin1(loaded->metaObject()->className()), widget->name());
}

QWidget *VexoDesignerPluginTest::loadForm(QWidget *parent)
{
    QFile file(QStringLiteral(VEXO_DESIGNER_FORM));
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    return m_uiLoader.load(&file, parent);
}

void VexoDesignerPluginTest::formPropertiesArrive_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("title text") << QStringLiteral("title") << QByteArray("text") << QVariant(QStringLiteral("Account"));
    QTest::newRow("title comment") << QStringLiteral("title") << QByteArray("comment")
                                   << QVariant(QStringLiteral("Who may log in"));
    QTest::newRow("message enum") << QStringLiteral("message") << QByteArray("messageType")
                                  << QVariant::fromValue(VexoMessageWidget::Warning);
    QTest::newRow("group title") << QStringLiteral("login") << QByteArray("title") << QVariant(QStringLiteral("&Login"));
    QTest::newRow("group expanded") << QStringLiteral("login") << QByteArray("expanded") << QVariant(true);
    QTest::newRow("password inside group") << QStringLiteral("password") << QByteArray("clearButtonEnabled")
                                           << QVariant(true);
    QTest::newRow("date") << QStringLiteral("expiry") << QByteArray("date") << QVariant(QDate(2024, 2, 29));
    QTest::newRow("colour") << QStringLiteral("colour") << QByteArray("color") << QVariant(QColor(200, 30, 60));
}

void VexoDesignerPluginTest::formPropertiesArrive()
{
    QFETCH(QString, objectName);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    QWidget parent;
    QWidget *form = loadForm(&parent);
    QVERIFY2(form, qPrintable(m_uiLoader.errorString()));
    auto *widget = form->findChild<QWidget *>(objectName);
    QVERIFY(widget);
    // The class is the library's own, made by the plug-in, not a stand-in the loader fell back to.
    QVERIFY(QString::fromLatin1(widget->metaObject()->className()).startsWith(QLatin1String("Vexo")));
    QVariant actual = widget->property(property.constData());
    if (expected.metaType() != actual.metaType()) {
        // An enumeration reads back as its own type; compare what both stand for.
        QVERIFY(actual.convert(expected.metaType()));
    }
    QCOMPARE(actual, expected);
}

void VexoDesignerPluginTest::formChildrenStayInTheirContainer()
{
    QWidget parent;
    QWidget *form = loadForm(&parent);
    QVERIFY2(form, qPrintable(m_uiLoader.errorString()));
    auto *group = form->findChild<VexoCollapsibleGroupBox *>(QStringLiteral("login"));
    QVERIFY(group);
    auto *password = form->findChild<VexoPasswordLineEdit *>(QStringLiteral("password"));
    QVERIFY(password);
    QCOMPARE(password->parentWidget(), group);
    QVERIFY(group->layout());
    QVERIFY(group->layout()->indexOf(password) >= 0);
    // Typed access works: the loader's widgets are the classes this process links, not copies.
    QCOMPARE(form->findChild<VexoDateComboBox *>(QStringLiteral("expiry"))->date(), QDate(2024, 2, 29));
}

void VexoDesignerPluginTest::generatedCodeBuildsTheSameForm()
{
    QWidget form;
    Ui::AccountForm ui;
    ui.setupUi(&form);
    QCOMPARE(ui.title->text(), QStringLiteral("Account"));
    QCOMPARE(ui.message->messageType(), VexoMessageWidget::Warning);
    QCOMPARE(ui.password->parentWidget(), ui.login);
    QVERIFY(ui.login->isExpanded());
    QCOMPARE(ui.expiry->date(), QDate(2024, 2, 29));
    QCOMPARE(ui.colour->color(), QColor(200, 30, 60));
}

VEXO_TEST_MAIN(VexoDesignerPluginTest)

#include "vexodesignerplugintest.moc"
