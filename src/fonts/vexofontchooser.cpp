#include "vexofontchooser.h"

#include "vexofontdatabase_p.h"
#include "vexofontnames_p.h"
#include "vexolifetime_p.h"
#include "vexowidgets_debug.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Family names sort as a person of the user's language expects.
struct LocaleAwareLess {
    bool operator()(const QString &a, const QString &b) const { return QString::localeAwareCompare(a, b) < 0; }
};
using FamilyMap = std::map<QString, QString, LocaleAwareLess>;

// The largest size the spin box takes: far beyond the standard sizes, so a typed size is never cut.
constexpr double MaximumPointSize = 999;

bool isRegularStyleName(const QString &name)
{
    return name == QLatin1String("Book") || name == QLatin1String("Roman") || name == QLatin1String("Normal")
        || name == QLatin1String("Regular");
}

QString styleKey(const QFont &font)
{
    QString styleName = font.styleName();
    if (styleName.isEmpty() && font.weight() == QFont::Normal) {
        const QStringList styles = VexoPrivate::FontDatabase::instance().styles(font.family());
        const auto regular = std::find_if(styles.cbegin(), styles.cend(), isRegularStyleName);
        if (regular != styles.cend()) {
            styleName = *regular;
        }
    }
    return QString::number(font.weight()) + QLatin1Char(',') + QString::number(int(font.style())) + QLatin1Char(',')
        + QString::number(font.stretch()) + QLatin1Char(',') + styleName;
}

double pointSizeOf(const QFont &font)
{
    const double size = font.pointSizeF();
    return size == -1 ? QFontInfo(font).pointSizeF() : size;
}

QString sizeText(double value)
{
    const bool whole = value == std::floor(value);
    return QLocale::system().toString(value, 'f', whole ? 0 : 1);
}

double sizeNumber(const QString &text)
{
    return QLocale::system().toDouble(text);
}

FamilyMap familyNameMap(const QStringList &names)
{
    FamilyMap map;
    for (const QString &name : names) {
        // emplace keeps the first of two names that display the same.
        map.emplace(VexoPrivate::displayedFamilyName(name), name);
    }
    return map;
}

void setListMinimumWidth(QListWidget *list)
{
    const QFontMetrics metrics(list->font());
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    int width = 40;
    for (int row = 0; row < list->count(); ++row) {
        width = std::max(width, metrics.horizontalAdvance(list->item(row)->text()) + 2 * space);
    }
    width += 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(width);
}

} // namespace

class VexoFontChooserPrivate
{
public:
    explicit VexoFontChooserPrivate(VexoFontChooser *owner, VexoFontChooser::DisplayFlags displayFlags)
        : q(owner)
        , flags(displayFlags)
    {
        storedPalette.setColor(QPalette::Active, QPalette::Text, Qt::black);
        storedPalette.setColor(QPalette::Active, QPalette::Base, Qt::white);
    }

    void buildForm();
    void fillFamilyList(const QStringList &names = QStringList());
    void showSelection();
    double populateSizeList(const QList<double> &sizes);
    double prepareSizeList(const QString &family, const QString &style);
    int closestSizeRow(double value, bool customise);
    void restoreCustomRow();
    void rebuildSelectedFont(const QString &family, const QString &style, double size);
    void setSpinValue(double value);

    QString currentFamily() const;
    QString currentStyle() const;
    bool currentIsSmooth() const;

    void onFamilyChosen(const QString &text);
    void onStyleChosen(const QString &text);
    void onSizeChosen(const QString &text);
    void onSizeValueChanged(double value);

    VexoFontChooser *const q;
    VexoFontChooser::DisplayFlags flags;
    QPalette storedPalette;
    QFont selectedFont;
    QString selectedStyle;
    double selectedSize = -1;
    QString textAtCustomRow;
    int customSizeRow = -1;
    bool signalsAllowed = true;
    bool fixedOnly = false;
    FamilyMap familyMap;
    QMap<QString, QString> styleMap;
    QMap<QString, QString> styleKeyMap;

    QWidget *page = nullptr;
    QCheckBox *familyCheckBox = nullptr;
    QLabel *familyLabel = nullptr;
    QListWidget *familyListWidget = nullptr;
    QCheckBox *styleCheckBox = nullptr;
    QLabel *styleLabel = nullptr;
    QListWidget *styleListWidget = nullptr;
    QCheckBox *sizeCheckBox = nullptr;
    QLabel *sizeLabel = nullptr;
    QCheckBox *sizeIsRelativeCheckBox = nullptr;
    QDoubleSpinBox *sizeSpinBox = nullptr;
    QListWidget *sizeListWidget = nullptr;
    QLabel *previewLabel = nullptr;
    QTextEdit *sampleTextEdit = nullptr;
    QCheckBox *onlyFixedCheckBox = nullptr;
    QVBoxLayout *sampleTextEditLayout = nullptr;
    QHBoxLayout *mainHorizontalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
};

namespace {
template<typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

} // namespace

void VexoFontChooserPrivate::buildForm()
{
    if (page->objectName().isEmpty()) {
        page->setObjectName(QStringLiteral("VexoFontChooserWidget"));
    }
    page->resize(1029, 838);
    auto *verticalLayout3 = named(new QVBoxLayout(page), "verticalLayout_3");
    gridLayout = named(new QGridLayout, "gridLayout");
    verticalLayout3->addLayout(gridLayout);

    mainHorizontalLayout = named(new QHBoxLayout, "mainHorizontalLayout");
    auto *fontLayout = named(new QVBoxLayout, "fontLayout");
    auto *familyHeader = named(new QHBoxLayout, "horizontalLayout");
    familyCheckBox = named(new QCheckBox(QCoreApplication::translate("VexoFontChooserWidget", "Font"), page), "familyCheckBox");
    familyLabel = named(new QLabel(QCoreApplication::translate("VexoFontChooserWidget", "Font:"), page), "familyLabel");
    familyHeader->addWidget(familyCheckBox);
    familyHeader->addWidget(familyLabel);
    fontLayout->addLayout(familyHeader);
    familyListWidget = named(new QListWidget(page), "familyListWidget");
    fontLayout->addWidget(familyListWidget);

    auto *styleLayout = named(new QVBoxLayout, "styleLayout");
    auto *styleHeader = named(new QHBoxLayout, "horizontalLayout_4");
    styleCheckBox = named(new QCheckBox(QCoreApplication::translate("VexoFontChooserWidget", "Font style"), page), "styleCheckBox");
    styleLabel = named(new QLabel(QCoreApplication::translate("VexoFontChooserWidget", "Font style:"), page), "styleLabel");
    styleHeader->addWidget(styleCheckBox);
    styleHeader->addWidget(styleLabel);
    styleLayout->addLayout(styleHeader);
    styleListWidget = named(new QListWidget(page), "styleListWidget");
    styleLayout->addWidget(styleListWidget);

    auto *sizeColumn = named(new QVBoxLayout, "verticalLayout_5");
    auto *sizeHeader = named(new QHBoxLayout, "sizeLayout");
    sizeCheckBox = named(new QCheckBox(QCoreApplication::translate("VexoFontChooserWidget", "Size"), page), "sizeCheckBox");
    sizeLabel = named(new QLabel(QCoreApplication::translate("VexoFontChooserWidget", "Size:"), page), "sizeLabel");
    sizeHeader->addWidget(sizeCheckBox);
    sizeHeader->addWidget(sizeLabel);
    sizeColumn->addLayout(sizeHeader);
    sizeIsRelativeCheckBox = named(new QCheckBox(QCoreApplication::translate("VexoFontChooserWidget", "Relative"), page), "sizeIsRelativeCheckBox");
    sizeColumn->addWidget(sizeIsRelativeCheckBox);
    sizeSpinBox = named(new QDoubleSpinBox(page), "sizeSpinBox");
    sizeColumn->addWidget(sizeSpinBox);
    sizeListWidget = named(new QListWidget(page), "sizeListWidget");
    sizeListWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    sizeColumn->addWidget(sizeListWidget);

    mainHorizontalLayout->addLayout(fontLayout, 1);
    mainHorizontalLayout->addLayout(styleLayout, 1);
    mainHorizontalLayout->addLayout(sizeColumn, 0);

    sampleTextEditLayout = named(new QVBoxLayout, "sampleTextEditLayout");
    previewLabel = named(new QLabel(QCoreApplication::translate("VexoFontChooserWidget", "Sample:"), page), "previewLabel");
    sampleTextEdit = named(new QTextEdit(page), "sampleTextEdit");
    sampleTextEdit->setAcceptRichText(false);
    sampleTextEdit->setWhatsThis(QCoreApplication::translate("VexoFontChooserWidget", "This sample text illustrates the current settings. You may edit it to "
                                          "test special characters."));
    previewLabel->setBuddy(sampleTextEdit);
    onlyFixedCheckBox = named(new QCheckBox(QCoreApplication::translate("VexoFontChooserWidget", "Show only monospaced fonts"), page), "onlyFixedCheckBox");
    sampleTextEditLayout->addWidget(previewLabel);
    sampleTextEditLayout->addWidget(sampleTextEdit);
    sampleTextEditLayout->addWidget(onlyFixedCheckBox);

    gridLayout->addLayout(mainHorizontalLayout, 0, 0);
    gridLayout->addLayout(sampleTextEditLayout, 1, 0);
    gridLayout->setRowStretch(0, 1);

    // Point sizes of one decimal, the precision the size list writes; the range takes every listed
    // size and any a user may type.
    sizeSpinBox->setDecimals(1);
    sizeSpinBox->setRange(1, MaximumPointSize);

    QMetaObject::connectSlotsByName(page);
}

QString VexoFontChooserPrivate::currentFamily() const
{
    const QListWidgetItem *item = familyListWidget->currentItem();
    if (!item) {
        return QString();
    }
    const auto found = familyMap.find(item->text());
    return found == familyMap.end() ? QString() : found->second;
}

QString VexoFontChooserPrivate::currentStyle() const
{
    const QListWidgetItem *item = styleListWidget->currentItem();
    return item ? styleMap.value(item->text()) : QString();
}

bool VexoFontChooserPrivate::currentIsSmooth() const
{
    return VexoPrivate::FontDatabase::instance().isSmoothlyScalable(currentFamily(), currentStyle());
}

void VexoFontChooserPrivate::setSpinValue(double value)
{
    const bool allowed = signalsAllowed;
    signalsAllowed = false;
    sizeSpinBox->setValue(value);
    signalsAllowed = allowed;
}

void VexoFontChooserPrivate::fillFamilyList(const QStringList &names)
{
    signalsAllowed = false;
    familyListWidget->clear();
    familyMap = familyNameMap(names.isEmpty() ? VexoFontChooser::createFontList(fixedOnly ? 0x01 : 0) : names);

    QStringList shown;
    for (const char *generic : {"Sans Serif", "Serif", "Monospace"}) {
        const QString name = VexoPrivate::displayedFamilyName(QLatin1String(generic));
        if (familyMap.count(name)) {
            shown.append(name);
        }
    }
    const QStringList generics = shown;
    for (const auto &entry : familyMap) {
        if (!generics.contains(entry.first)) {
            shown.append(entry.first);
        }
    }
    familyListWidget->addItems(shown);
    setListMinimumWidth(familyListWidget);
    signalsAllowed = true;
}

void VexoFontChooserPrivate::showSelection()
{
    const double size = pointSizeOf(selectedFont);
    const QString key = styleKey(selectedFont);

    const auto databaseName = [this](int row) {
        const auto found = familyMap.find(familyListWidget->item(row)->text());
        return found == familyMap.end() ? QString() : found->second.toLower();
    };
    const auto findRow = [&](const std::function<bool(const QString &)> &matches) {
        for (int row = 0; row < familyListWidget->count(); ++row) {
            if (matches(databaseName(row))) {
                return row;
            }
        }
        return -1;
    };
    QString family = selectedFont.family().toLower();
    int row = findRow([&](const QString &name) { return name == family; });
    if (row < 0 && family.contains(QLatin1Char('['))) {
        family = family.left(family.indexOf(QLatin1Char('['))).trimmed();
        row = findRow([&](const QString &name) { return name == family; });
    }
    if (row < 0) {
        const QString withFoundry = family + QLatin1String(" [");
        row = findRow([&](const QString &name) { return name.startsWith(withFoundry); });
    }
    if (row < 0) {
        row = findRow([&](const QString &name) { return name.startsWith(family); });
    }
    if (row < 0 && familyListWidget->count() > 0) {
        row = 0;
    }
    familyListWidget->setCurrentRow(row);

    int styleRow = 0;
    for (int r = 0; r < styleListWidget->count(); ++r) {
        if (styleKeyMap.value(styleListWidget->item(r)->text()) == key) {
            styleRow = r;
            break;
        }
    }
    if (styleListWidget->count() > 0) {
        styleListWidget->setCurrentRow(styleRow);
    }

    if (sizeListWidget->count() > 0) {
        const int sizeRow = closestSizeRow(size, currentIsSmooth());
        sizeListWidget->setCurrentRow(sizeRow);
        setSpinValue(sizeNumber(sizeListWidget->item(sizeRow)->text()));
    }
}

int VexoFontChooserPrivate::closestSizeRow(double value, bool customise)
{
    int best = 0;
    double bestDifference = 1000;
    for (int row = 0; row < sizeListWidget->count(); ++row) {
        const double difference = std::abs(sizeNumber(sizeListWidget->item(row)->text()) - value);
        if (difference < bestDifference) {
            bestDifference = difference;
            best = row;
        }
    }
    // No size chosen yet (-1) has nothing to show in the list.
    if (customise && bestDifference > 0 && value > 0 && best < sizeListWidget->count()) {
        customSizeRow = best;
        textAtCustomRow = sizeListWidget->item(best)->text();
        sizeListWidget->item(best)->setText(sizeText(value));
    }
    return best;
}

void VexoFontChooserPrivate::restoreCustomRow()
{
    if (QListWidgetItem *item = sizeListWidget->item(customSizeRow)) {
        item->setText(textAtCustomRow);
    }
    customSizeRow = -1;
}

double VexoFontChooserPrivate::populateSizeList(const QList<double> &sizes)
{
    if (sizeListWidget->isHidden()) {
        qCWarning(VEXOWIDGETS_LOG) << "Trying to fill the font size listwidget, but the widget is hidden.";
        return 0;
    }
    static const QList<double> standardSizes = {4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                                18, 19, 20, 22, 24, 26, 28, 32, 48, 64, 72, 80, 96, 128};
    const bool customise = sizes.isEmpty();
    QList<double> list = customise ? standardSizes : sizes;
    std::sort(list.begin(), list.end());
    sizeListWidget->clear();
    for (const double size : std::as_const(list)) {
        sizeListWidget->addItem(sizeText(size));
    }
    customSizeRow = -1;
    const int row = closestSizeRow(selectedSize, customise);
    return sizeNumber(sizeListWidget->item(row)->text());
}

double VexoFontChooserPrivate::prepareSizeList(const QString &family, const QString &style)
{
    const VexoPrivate::FontDatabase &database = VexoPrivate::FontDatabase::instance();
    QList<double> sizes;
    if (!database.isSmoothlyScalable(family, style)) {
        const QList<int> smooth = database.smoothSizes(family, style);
        for (const int size : smooth) {
            sizes.append(size);
        }
    }
    const double size = populateSizeList(sizes);
    const QList<QListWidgetItem *> rows = sizeListWidget->findItems(sizeText(size), Qt::MatchExactly);
    if (!rows.isEmpty()) {
        sizeListWidget->setCurrentItem(rows.constFirst());
    }
    return size;
}

void VexoFontChooserPrivate::rebuildSelectedFont(const QString &family, const QString &style, double size)
{
    const VexoPrivate::FontDatabase &database = VexoPrivate::FontDatabase::instance();
    selectedFont = database.font(family, style, int(size));
    if (database.isSmoothlyScalable(family, style) && selectedFont.pointSize() == std::floor(size) && size > 0) {
        selectedFont.setPointSizeF(size);
    }
    Q_EMIT q->fontSelected(selectedFont);
}

void VexoFontChooserPrivate::onFamilyChosen(const QString &text)
{
    if (!signalsAllowed) {
        return;
    }
    signalsAllowed = false;
    const VexoPrivate::FontDatabase &database = VexoPrivate::FontDatabase::instance();

    QString shownFamily = text;
    if (shownFamily.isEmpty() && familyListWidget->currentItem()) {
        shownFamily = familyListWidget->currentItem()->text();
    }
    const auto found = familyMap.find(shownFamily);
    const QString family = found == familyMap.end() ? QString() : found->second;

    QStringList styles = database.styles(family);
    if (styles.isEmpty()) {
        styles.append(VexoFontChooser::tr("Normal", "QFontDatabase"));
    }
    std::stable_partition(styles.begin(), styles.end(), isRegularStyleName);

    styleMap.clear();
    styleKeyMap.clear();
    QStringList listed;
    for (const QString &style : std::as_const(styles)) {
        const QFont test = database.font(family, style, 10);
        // The database lists some styles that it then maps onto another one; offering them would
        // show two rows for one face.
        if (database.styleString(test) != style) {
            continue;
        }
        const QString shown = VexoFontChooser::tr("%1", "@item Font style").arg(style);
        if (!listed.contains(shown)) {
            listed.append(shown);
            styleMap.insert(shown, style);
            styleKeyMap.insert(shown, styleKey(test));
        }
    }
    styleListWidget->clear();
    styleListWidget->addItems(listed);

    int position = listed.indexOf(selectedStyle.isEmpty() ? VexoFontChooser::tr("Normal", "QFontDatabase") : selectedStyle);
    if (position < 0) {
        QString italic = VexoFontChooser::tr("Italic", "@item font");
        QString oblique = VexoFontChooser::tr("Oblique", "@item font");
        for (int attempt = 0; attempt < 2; ++attempt) {
            const int at = selectedStyle.indexOf(italic);
            if (at >= 0) {
                QString other = selectedStyle;
                other.replace(at, italic.size(), oblique);
                position = listed.indexOf(other);
                if (position >= 0) {
                    break;
                }
            }
            std::swap(italic, oblique);
        }
    }
    if (styleListWidget->count() > 0) {
        styleListWidget->setCurrentRow(std::max(position, 0));
    }
    const QString style = currentStyle();

    const double size = prepareSizeList(family, style);
    setSpinValue(size);
    rebuildSelectedFont(family, style, size);
    signalsAllowed = true;
}

void VexoFontChooserPrivate::onStyleChosen(const QString &text)
{
    if (!signalsAllowed) {
        return;
    }
    signalsAllowed = false;
    const QString family = currentFamily();
    const QString style = text.isEmpty() ? currentStyle() : styleMap.value(text);
    const double size = prepareSizeList(family, style);
    setSpinValue(size);
    rebuildSelectedFont(family, style, size);
    if (!text.isEmpty()) {
        selectedStyle = style;
    }
    signalsAllowed = true;
}

void VexoFontChooserPrivate::onSizeChosen(const QString &text)
{
    if (!signalsAllowed) {
        return;
    }
    QString shown = text;
    if (shown.isEmpty() && sizeListWidget->currentItem()) {
        shown = sizeListWidget->currentItem()->text();
    }
    const double size = sizeNumber(shown);
    // A list being emptied reports no row; that is no size to choose.
    if (size <= 0) {
        return;
    }
    signalsAllowed = false;
    if (customSizeRow >= 0 && selectedFont.pointSizeF() != size) {
        restoreCustomRow();
    }
    sizeSpinBox->setValue(size);
    selectedFont.setPointSizeF(size);
    Q_EMIT q->fontSelected(selectedFont);
    if (!text.isEmpty()) {
        selectedSize = size;
    }
    signalsAllowed = true;
}

void VexoFontChooserPrivate::onSizeValueChanged(double value)
{
    if (!signalsAllowed || sizeListWidget->count() == 0) {
        return;
    }
    signalsAllowed = false;
    if (customSizeRow >= 0 && sizeListWidget->currentRow() == customSizeRow) {
        restoreCustomRow();
    }
    bool customise = true;
    if (!currentIsSmooth()) {
        // A bitmap face has its sizes and no others: the spin box steps to the next listed one.
        const int current = std::max(sizeListWidget->currentRow(), 0);
        const int last = sizeListWidget->count() - 1;
        int row = -1;
        if (value > selectedFont.pointSizeF()) {
            for (int r = current + 1; r <= last && row < 0; ++r) {
                if (sizeNumber(sizeListWidget->item(r)->text()) >= value) {
                    row = r;
                }
            }
            if (row < 0) {
                row = last;
            }
        } else {
            for (int r = current - 1; r >= 0 && row < 0; --r) {
                if (sizeNumber(sizeListWidget->item(r)->text()) <= value) {
                    row = r;
                }
            }
            if (row < 0) {
                row = 0;
            }
        }
        value = sizeNumber(sizeListWidget->item(row)->text());
        sizeSpinBox->setValue(value);
        customise = false;
    }
    sizeListWidget->setCurrentRow(closestSizeRow(value, customise));
    selectedSize = value;
    selectedFont.setPointSizeF(value);
    Q_EMIT q->fontSelected(selectedFont);
    signalsAllowed = true;
}

/*!
    \class VexoFontChooser
    A font chooser: lists of the installed families, their styles and sizes side by side, a size spin
    box, and a sample text that shows the chosen font. Every change made in the lists is reported
    through fontSelected(). In difference mode (DiffCheckBoxes) each column has a check box that
    enables it, and fontDiffFlags() tells which the user checked.
*/

/*!
    \enum VexoFontChooser::DisplayFlag
    \value NoDisplayFlags a plain chooser listing every family
    \value FixedPitchOnly lists fixed-pitch families only and hides the "Show only monospaced fonts" box
    \value FramedBox puts the chooser into a group box titled "Requested Font"
    \value DiffCheckBoxes a check box per column enables it; see fontDiffFlags()
*/

/*!
    \enum VexoFontChooser::FontDiff
    \value NoFontDiffFlags no column checked
    \value DiffFamily the family check box is checked
    \value DiffStyle the style check box is checked
    \value DiffSize the size check box is checked
*/

/*!
    \typedef VexoFontChooser::DisplayFlags
    A combination of DisplayFlag values, given to the constructor.
*/

/*!
    \typedef VexoFontChooser::FontDiffFlags
    A combination of FontDiff values, as fontDiffFlags() returns them.
*/

/*!
    \property VexoFontChooser::font
    The chosen font: the one last set, or as the user changed it in the lists. The application's
    font to begin with (the system's fixed font with FixedPitchOnly). fontSelected() reports each
    change made in the chooser. It is the chooser's user property.
*/

/*!
    \property VexoFontChooser::color
    The colour of the sample text; black until set. It has no change signal.
*/

/*!
    \property VexoFontChooser::backgroundColor
    The background colour of the sample text; white until set. It has no change signal.
*/

/*!
    \property VexoFontChooser::sampleText
    The sample as plain text, including what the user typed into it; a translated pangram to begin
    with. It has no change signal.
*/

/*!
    \fn void VexoFontChooser::fontSelected(const QFont &font)
    Emitted with the new \a font whenever the family, style or size changes in the chooser.
*/

/*!
    Makes a chooser in a group box (FramedBox) showing the application's font; \a parent owns it.
*/
VexoFontChooser::VexoFontChooser(QWidget *parent)
    : VexoFontChooser(FramedBox, parent)
{
}

/*!
    Makes a chooser with the display \a flags; \a parent owns it. With FixedPitchOnly it starts with
    the system's fixed font, otherwise with the application's font. The size list has the focus.
*/
VexoFontChooser::VexoFontChooser(QFlags<VexoFontChooser::DisplayFlag> flags, QWidget *parent)
    : QWidget(parent)
    , d(new VexoFontChooserPrivate(this, flags))
{
    d->fixedOnly = flags.testFlag(FixedPitchOnly);
    const bool diff = flags.testFlag(DiffCheckBoxes);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    if (flags.testFlag(FramedBox)) {
        d->page = new QGroupBox(tr("Requested Font", "@title:group"), this);
    } else {
        d->page = new QWidget(this);
    }
    mainLayout->addWidget(d->page);
    d->buildForm();

    const int vertical = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    const int horizontal = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    d->sampleTextEditLayout->setSpacing(vertical);
    d->mainHorizontalLayout->setSpacing(horizontal);
    d->gridLayout->setVerticalSpacing(2 * vertical);
    d->gridLayout->setHorizontalSpacing(horizontal);
    d->sizeIsRelativeCheckBox->hide();

    connect(d->familyListWidget, &QListWidget::currentTextChanged, this,
            [this](const QString &text) { d->onFamilyChosen(text); });
    if (diff) {
        d->familyLabel->hide();
        d->familyListWidget->setEnabled(false);
        connect(d->familyCheckBox, &QCheckBox::toggled, d->familyListWidget, &QWidget::setEnabled);
    } else {
        d->familyCheckBox->hide();
    }

    d->fillFamilyList();

    d->onlyFixedCheckBox->setVisible(!d->fixedOnly);
    if (!d->fixedOnly) {
        connect(d->onlyFixedCheckBox, &QCheckBox::toggled, this,
                [this](bool state) { setFont(d->selectedFont, state); });
        if (diff) {
            d->onlyFixedCheckBox->setEnabled(false);
            connect(d->familyCheckBox, &QCheckBox::toggled, d->onlyFixedCheckBox, &QWidget::setEnabled);
        }
    }

    // Names only to size the style list; a chosen family replaces them.
    d->styleListWidget->addItems({tr("Normal", "@item font"), tr("Italic", "@item font"), tr("Oblique", "@item font"),
                                  tr("Bold", "@item font"), tr("Bold Condensed Oblique", "@item font")});
    setListMinimumWidth(d->styleListWidget);
    connect(d->styleListWidget, &QListWidget::currentTextChanged, this,
            [this](const QString &text) { d->onStyleChosen(text); });
    if (diff) {
        d->styleLabel->hide();
        d->styleListWidget->setEnabled(false);
        connect(d->styleCheckBox, &QCheckBox::toggled, d->styleListWidget, &QWidget::setEnabled);
    } else {
        d->styleCheckBox->hide();
    }

    d->populateSizeList(QList<double>());
    connect(d->sizeSpinBox, &QDoubleSpinBox::valueChanged, this, [this](double value) { d->onSizeValueChanged(value); });
    connect(d->sizeListWidget, &QListWidget::currentTextChanged, this,
            [this](const QString &text) { d->onSizeChosen(text); });
    if (diff) {
        d->sizeLabel->hide();
        d->sizeListWidget->setEnabled(false);
        d->sizeSpinBox->setEnabled(false);
        connect(d->sizeCheckBox, &QCheckBox::toggled, d->sizeListWidget, &QWidget::setEnabled);
        connect(d->sizeCheckBox, &QCheckBox::toggled, d->sizeSpinBox, &QWidget::setEnabled);
    } else {
        d->sizeCheckBox->hide();
    }

    const QFont sampleFont(QWidget::font().family(), 64, QFont::Black);
    d->sampleTextEdit->setFont(sampleFont);
    d->sampleTextEdit->setMinimumHeight(QFontMetrics(sampleFont).lineSpacing());
    d->sampleTextEdit->setPlainText(tr("The Quick Brown Fox Jumps Over The Lazy Dog"));
    d->sampleTextEdit->moveCursor(QTextCursor::Start);

    connect(this, &VexoFontChooser::fontSelected, d->sampleTextEdit, &QTextEdit::setFont);

    if (d->fixedOnly) {
        setFont(VexoPrivate::FontDatabase::instance().systemFixedFont(), true);
    } else {
        setFont(QGuiApplication::font(), false);
    }

    setMinVisibleItems(4);
    d->sizeListWidget->setFocus(Qt::OtherFocusReason);
}

/*!
    Destroys the chooser and its form.
*/
VexoFontChooser::~VexoFontChooser()
{
    VexoPrivate::deleteChildren(this);
}

/*!
    Shows \a font in the lists and makes it the chosen font. With \a onlyFixed the family list holds
    fixed-pitch families only, without it every family. A family that is not listed selects the
    nearest listed one (the name without its foundry, then one that starts with the name), else the
    first row; a size that is not listed shows in place of the nearest row for scalable faces.
*/
void VexoFontChooser::setFont(const QFont &font, bool onlyFixed)
{
    d->selectedFont = font;
    d->selectedSize = pointSizeOf(font);
    if (onlyFixed != d->fixedOnly) {
        d->fixedOnly = onlyFixed;
        {
            const QSignalBlocker blocker(d->onlyFixedCheckBox);
            d->onlyFixedCheckBox->setChecked(onlyFixed);
        }
        d->fillFamilyList();
    }
    d->showSelection();
}

/*!
    The chosen font: the one last given to setFont(), or as the user changed it in the lists.
*/
QFont VexoFontChooser::font() const
{
    return d->selectedFont;
}

/*!
    Colours the sample text in \a color; color() reports it. Black until set.
*/
void VexoFontChooser::setColor(const QColor &color)
{
    d->storedPalette.setColor(QPalette::Active, QPalette::Text, color);
    QPalette palette = d->sampleTextEdit->palette();
    palette.setColor(QPalette::Active, QPalette::Text, color);
    d->sampleTextEdit->setPalette(palette);
    const QTextCursor cursor = d->sampleTextEdit->textCursor();
    d->sampleTextEdit->selectAll();
    d->sampleTextEdit->setTextColor(color);
    d->sampleTextEdit->setTextCursor(cursor);
}

/*!
    The colour last given to setColor(); black until then, while the sample follows the palette.
*/
QColor VexoFontChooser::color() const
{
    return d->storedPalette.color(QPalette::Active, QPalette::Text);
}

/*!
    Sets the sample's background to \a color; backgroundColor() reports it. White until set.
*/
void VexoFontChooser::setBackgroundColor(const QColor &color)
{
    d->storedPalette.setColor(QPalette::Active, QPalette::Base, color);
    QPalette palette = d->sampleTextEdit->palette();
    palette.setColor(QPalette::Active, QPalette::Base, color);
    d->sampleTextEdit->setPalette(palette);
}

/*!
    The colour last given to setBackgroundColor(); white until then, while the sample follows the
    palette.
*/
QColor VexoFontChooser::backgroundColor() const
{
    return d->storedPalette.color(QPalette::Active, QPalette::Base);
}

/*!
    Replaces the sample with the plain \a text.
*/
void VexoFontChooser::setSampleText(const QString &text)
{
    d->sampleTextEdit->setPlainText(text);
}

/*!
    The sample as plain text, with what the user typed into it.
*/
QString VexoFontChooser::sampleText() const
{
    return d->sampleTextEdit->toPlainText();
}

/*!
    Shows the sample when \a visible is true, hides it otherwise. Shown by default.
*/
void VexoFontChooser::setSampleBoxVisible(bool visible)
{
    d->sampleTextEdit->setVisible(visible);
}

/*!
    Makes the three lists at least \a visibleItems rows high; 0 or less means 4, the default.
*/
void VexoFontChooser::setMinVisibleItems(int visibleItems)
{
    const int rows = visibleItems > 0 ? visibleItems : 4;
    for (QListWidget *list : {d->familyListWidget, d->styleListWidget, d->sizeListWidget}) {
        int rowHeight = list->count() > 0 ? list->visualItemRect(list->item(0)).height() : 0;
        if (rowHeight <= 0) {
            rowHeight = list->fontMetrics().lineSpacing();
        }
        if (rowHeight < 0) {
            rowHeight = 10;
        }
        list->setMinimumHeight(rows * rowHeight + 2 * list->frameWidth());
    }
}

/*!
    Enables (\a state true) or disables the columns named by the bits of \a column: 0x01 the family
    list, 0x02 the style list, 0x04 the size list and spin box. Other bits are ignored.
*/
void VexoFontChooser::enableColumn(int column, bool state)
{
    if (column & DiffFamily) {
        d->familyListWidget->setEnabled(state);
    }
    if (column & DiffStyle) {
        d->styleListWidget->setEnabled(state);
    }
    if (column & DiffSize) {
        d->sizeListWidget->setEnabled(state);
        d->sizeSpinBox->setEnabled(state);
    }
}

/*!
    Which columns the user checked in difference mode; none without DiffCheckBoxes.
*/
QFlags<VexoFontChooser::FontDiff> VexoFontChooser::fontDiffFlags() const
{
    FontDiffFlags diff;
    if (d->familyCheckBox->isChecked()) {
        diff |= DiffFamily;
    }
    if (d->styleCheckBox->isChecked()) {
        diff |= DiffStyle;
    }
    if (d->sizeCheckBox->isChecked()) {
        diff |= DiffSize;
    }
    return diff;
}

/*!
    Lists the database family names \a fontList instead of the installed families; an empty list
    goes back to the installed ones. The current font is shown again in the new list.
*/
void VexoFontChooser::setFontListItems(const QList<QString> &fontList)
{
    d->fillFamilyList(fontList);
    d->showSelection();
}

/*!
    The installed families that meet \a fontListCriteria, sorted case-sensitively: bit 0x01 keeps
    fixed-pitch families, 0x02 (without 0x04) bitmap-scalable ones, 0x04 smoothly scalable ones; 0
    keeps all. Asked for fixed-pitch families where there are none, it gives the one name "fixed".
*/
QList<QString> VexoFontChooser::createFontList(unsigned int fontListCriteria)
{
    const VexoPrivate::FontDatabase &database = VexoPrivate::FontDatabase::instance();
    QStringList families = database.families();
    if (fontListCriteria) {
        QStringList kept;
        for (const QString &family : std::as_const(families)) {
            if ((fontListCriteria & 0x01) && !database.isFixedPitch(family)) {
                continue;
            }
            if ((fontListCriteria & 0x02) && !(fontListCriteria & 0x04) && !database.isBitmapScalable(family)) {
                continue;
            }
            if ((fontListCriteria & 0x04) && !database.isSmoothlyScalable(family)) {
                continue;
            }
            kept.append(family);
        }
        families = kept;
        if ((fontListCriteria & 0x01) && families.isEmpty()) {
            families.append(QStringLiteral("fixed"));
        }
    }
    families.sort(Qt::CaseSensitive);
    return families;
}

/*!
    The smallest size that shows the whole form.
*/
QSize VexoFontChooser::sizeHint() const
{
    return minimumSizeHint();
}
