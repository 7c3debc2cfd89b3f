/*
 * Keeps several colour widgets in step through one central object. A change in any of them reaches
 * ColorModel, which builds a complete colour from the changed part and the parts the other widgets
 * hold, then passes it to apply() with the sender named as the source. apply() writes the colour
 * to the widgets other than the source and refreshes the gradients and the report. A second,
 * separate group links a combo to a disabled button in one direction only.
 */
#include "gallerypages.h"

#include <VexoColorButton>
#include <VexoColorCombo>
#include <VexoGradientSelector>
#include <VexoXYSelector>

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{
// The context the page's texts are translated in.
class ColorsPage
{
    Q_DECLARE_TR_FUNCTIONS(ColorsPage)
};
// The hue (x, 0 to 359) and saturation (y, 0 to 255) plane, painted at the value the value selector
// beside it sets.
class HueSaturationSelector : public VexoXYSelector
{
public:
    explicit HueSaturationSelector(QWidget *parent = nullptr)
        : VexoXYSelector(parent)
    {
        setRange(0, 0, 359, 255);
        setMinimumSize(180, 140);
        setAccessibleName(ColorsPage::tr("Hue and saturation"));
    }

    // Dropping the image is what forces a redraw at the new value: a null image has size 0 by 0,
    // so drawContents finds a mismatch and rebuilds it. An unchanged value keeps the cached image.
    void setColorValue(int value)
    {
        if (m_value != value) {
            m_value = value;
            m_plane = QImage();
            update();
        }
    }

protected:
    // Computing each pixel is costly, so the image is kept until the size or the value changes.
    // Hue grows to the right and saturation falls downwards: in a 181 by 141 area, the pixel at
    // 90, 70 gets hue 359 * 90 / 180 = 179 and saturation 255 - 255 * 70 / 140 = 128. std::max
    // avoids a division by zero when the area is one pixel wide or high.
    void drawContents(QPainter *painter) override
    {
        const QRect rect = contentsRect();
        if (m_plane.size() != rect.size()) {
            m_plane = QImage(rect.size(), QImage::Format_RGB32);
            for (int y = 0; y < rect.height(); ++y) {
                const int saturation = 255 - 255 * y / std::max(1, rect.height() - 1);
                for (int x = 0; x < rect.width(); ++x) {
                    const int hue = 359 * x / std::max(1, rect.width() - 1);
                    m_plane.setPixel(x, y, QColor::fromHsv(hue, saturation, m_value).rgb());
                }
            }
        }
        painter->drawImage(rect.topLeft(), m_plane);
    }

private:
    int m_value = 255;
    QImage m_plane;
};

// Holds the one colour that every widget of the page shows, and tells each of them when another
// changed it.
class ColorModel : public QObject
{
public:
    // The model is a child of the plane and is deleted with it; it does not own the widgets it
    // points to. The sliders must have their ranges before this runs, because the last step
    // already pushes a colour into them.
    ColorModel(HueSaturationSelector *plane, VexoGradientSelector *value, VexoGradientSelector *alpha,
               VexoColorButton *button, VexoColorCombo *combo, QLabel *report)
        : QObject(plane)
        , m_plane(plane)
        , m_value(value)
        , m_alpha(alpha)
        , m_button(button)
        , m_combo(combo)
        , m_report(report)
    {
        connect(plane, &VexoXYSelector::valueChanged, this, [this](int hue, int saturation) {
            QColor c = QColor::fromHsv(hue, saturation, m_value->value(), m_alpha->value());
            apply(c, m_plane);
        });
        connect(value, &QAbstractSlider::valueChanged, this, [this](int v) {
            apply(QColor::fromHsv(m_plane->xValue(), m_plane->yValue(), v, m_alpha->value()), m_value);
        });
        // Changes only the alpha of the stored colour. Rebuilding it from hue, saturation and
        // value could shift the red, green and blue parts by rounding.
        connect(alpha, &QAbstractSlider::valueChanged, this, [this](int a) {
            QColor c = m_color;
            c.setAlpha(a);
            apply(c, m_alpha);
        });
        connect(button, &VexoColorButton::changed, this, [this](const QColor &c) {
            // An invalid colour is ignored, so the widgets keep the last valid one.
            if (c.isValid()) {
                apply(c, m_button);
            }
        });
        // The combo is given opaque colours only, so the alpha is taken from its slider; otherwise
        // picking a colour there would reset the transparency.
        connect(combo, qOverload<const QColor &>(&VexoColorCombo::activated), this, [this](const QColor &c) {
            QColor withAlpha = c;
            withAlpha.setAlpha(m_alpha->value());
            apply(withAlpha, m_combo);
        });
        // No source, so every widget is set. The value slider goes to 200, the largest of the
        // three parts, and the report reads "#286ec8, alpha 255".
        apply(QColor(40, 110, 200), nullptr);
    }

private:
    // The source is not written back to, so rounding in the colour conversion cannot move a handle
    // that the user is dragging.
    void apply(const QColor &c, QObject *source)
    {
        m_color = c;
        const QColor hsv = c.toHsv();
        // A gray has no hue of its own: keep the one the plane shows.
        const int hue = hsv.hsvHue() < 0 ? m_plane->xValue() : hsv.hsvHue();
        if (source != m_plane) {
            m_plane->setValues(hue, hsv.hsvSaturation());
        }
        m_plane->setColorValue(hsv.value());
        {
            // setValue would emit valueChanged, which calls apply() again with a colour put
            // together from widgets that are only partly updated.
            const QSignalBlocker blocker(m_value);
            // A vertical gradient starts at the top, where the value is highest.
            m_value->setColors(QColor::fromHsv(hue, hsv.hsvSaturation(), 255), Qt::black);
            if (source != m_value) {
                m_value->setValue(hsv.value());
            }
        }
        {
            const QSignalBlocker blocker(m_alpha);
            // Both ends have the same red, green and blue and differ only in alpha, so the
            // gradient shows this very colour fading out.
            QColor clear = c;
            clear.setAlpha(0);
            QColor opaque = c;
            opaque.setAlpha(255);
            m_alpha->setColors(clear, opaque);
            if (source != m_alpha) {
                m_alpha->setValue(c.alpha());
            }
        }
        if (source != m_button) {
            // Keeps the button's changed signal from coming back into apply().
            const QSignalBlocker blocker(m_button);
            m_button->setColor(c);
        }
        if (source != m_combo) {
            QColor opaque = c;
            opaque.setAlpha(255);
            m_combo->setColor(opaque);
        }
        // name() gives only the "#rrggbb" form, so the alpha is added separately.
        m_report->setText(ColorsPage::tr("%1, alpha %2").arg(c.name(), QString::number(c.alpha())));
    }

    HueSaturationSelector *const m_plane;
    VexoGradientSelector *const m_value;
    VexoGradientSelector *const m_alpha;
    VexoColorButton *const m_button;
    VexoColorCombo *const m_combo;
    QLabel *const m_report;
    QColor m_color;
};
}

QWidget *createColorsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *pickerGroup = new QGroupBox(ColorsPage::tr("One colour, five ways to pick it (all kept in step)"));
    auto *grid = new QGridLayout(pickerGroup);
    auto *plane = new HueSaturationSelector;
    auto *value = new VexoGradientSelector(Qt::Vertical);
    // Has to come before the ColorModel is created. A slider's default range ends at 99, which
    // would clamp the starting value of 200 and, for the alpha slider below, 255.
    value->setRange(0, 255);
    value->setText(QStringLiteral("0"), QStringLiteral("255"));
    value->setAccessibleName(ColorsPage::tr("Value"));
    value->setMinimumWidth(36);
    auto *alpha = new VexoGradientSelector(Qt::Horizontal);
    alpha->setRange(0, 255);
    alpha->setAccessibleName(ColorsPage::tr("Alpha"));
    grid->addWidget(new QLabel(ColorsPage::tr("Hue and saturation (XY selector):")), 0, 0);
    grid->addWidget(new QLabel(ColorsPage::tr("Value:")), 0, 1);
    grid->addWidget(plane, 1, 0);
    grid->addWidget(value, 1, 1);
    grid->addWidget(new QLabel(ColorsPage::tr("Alpha, from clear to opaque (gradient selector over a chessboard):")), 2, 0, 1, 2);
    grid->addWidget(alpha, 3, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto *button = new VexoColorButton;
    button->setAlphaChannelEnabled(true);
    auto *combo = new VexoColorCombo;
    auto *report = new QLabel;
    report->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(ColorsPage::tr("Colour button (click, drag, Ctrl+C, Ctrl+V):"), button);
    form->addRow(ColorsPage::tr("Colour combo:"), combo);
    form->addRow(ColorsPage::tr("Current colour:"), report);
    grid->addLayout(form, 4, 0, 1, 2);
    // No pointer is kept, since the plane owns the object.
    new ColorModel(plane, value, alpha, button, combo, report);
    layout->addWidget(pickerGroup);

    auto *ownGroup = new QGroupBox(ColorsPage::tr("Colour combo with the application's own colours"));
    auto *ownLayout = new QFormLayout(ownGroup);
    ownLayout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto *own = new VexoColorCombo;
    own->setColors({QColor(0xd3, 0x2f, 0x2f), QColor(0x38, 0x8e, 0x3c), QColor(0x19, 0x76, 0xd2), QColor(0xfb, 0xc0, 0x2d)});
    own->setColor(QColor(0x38, 0x8e, 0x3c));
    // Takes the combo's colour directly, because the connection below reports only later changes.
    auto *ownButton = new VexoColorButton(own->color());
    ownButton->setEnabled(false);
    QObject::connect(own, &VexoColorCombo::colorChanged, ownButton, &VexoColorButton::setColor);
    ownLayout->addRow(ColorsPage::tr("Traffic colours:"), own);
    ownLayout->addRow(ColorsPage::tr("Disabled colour button following it:"), ownButton);
    layout->addWidget(ownGroup);
    layout->addStretch();
    return page;
}
