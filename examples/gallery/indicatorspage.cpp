/*
 * Builds the gallery page for ratings, LEDs, capacity bars, rulers, busy indicators and links, one
 * group box per family in a two-column grid. createIndicatorsPage() calls one helper per group;
 * each helper returns a box without a parent, which the page's layout then adopts, and connects
 * its own signals, so the groups share no state. IndicatorDelegate draws and edits table cells
 * straight from the model, while RulerCanvas turns mouse and key events into ruler values.
 * spinnerStrip() draws the frames for two of the busy indicators and takes its colour from the
 * page's palette at the time the page is built.
 */
#include "gallerypages.h"

#include <VexoAnimatedButton>
#include <VexoBusyIndicatorWidget>
#include <VexoCapacityBar>
#include <VexoContextualHelpButton>
#include <VexoLed>
#include <VexoPixmapSequence>
#include <VexoPixmapSequenceWidget>
#include <VexoRatingPainter>
#include <VexoRatingWidget>
#include <VexoRuler>
#include <VexoSeparator>
#include <VexoToolTipWidget>
#include <VexoUrlLabel>

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QHeaderView>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// The values are the column numbers of the model in delegateGroup(), so their order must match its
// header labels and the items in its appendRow() call.
enum Columns { NameColumn, RatingColumn, UsageColumn };

// Paints ratings and capacity bars into the cells of a table; a click or Plus and Minus edit the
// rating, the way an application would rate files in a list.
class IndicatorDelegate : public QStyledItemDelegate
{
public:
    explicit IndicatorDelegate(QObject *parent)
        : QStyledItemDelegate(parent)
    {
        // Only settings that are the same for every cell are made here. Direction, palette, value
        // and text change from cell to cell and are set just before each use.
        m_rating.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_bar.setContinuous(false);
    }

    // The name column is left to the base class. In the other two columns the style first draws an
    // empty item, and the stars or the bar then go on top of it, so selection and focus look the
    // same across the row.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.column() == NameColumn) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // A copy is needed because option is const and initStyleOption() fills in the cell's text.
        // With the text left in, the number would show through under the stars or the bar.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        // The style comes from the view that is painting, so option.widget has to be set, as
        // QTableView does.
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
        // The margins are 4 pixels left and right and 3 above and below, so a cell of 98 by 30
        // leaves 90 by 24 to draw in. editorEvent() uses the same numbers to find the clicked
        // star; change both together.
        const QRect cell = option.rect.adjusted(4, 3, -4, -3);
        // The view goes on painting with this painter, so whatever the helpers change in its state
        // is undone before returning.
        painter->save();
        if (index.column() == RatingColumn) {
            m_rating.setLayoutDirection(option.direction);
            m_rating.paint(painter, cell, index.data(Qt::EditRole).toInt());
        } else {
            // One bar object draws each usage cell in turn. Everything that can differ between
            // cells is set again here, or a row would show the value or colours of the one painted
            // before it.
            m_bar.setPalette(option.palette);
            m_bar.setLayoutDirection(option.direction);
            m_bar.setValue(index.data(Qt::EditRole).toInt());
            m_bar.setText(QStringLiteral("%1 %").arg(index.data(Qt::EditRole).toInt()));
            m_bar.drawCapacityBar(painter, cell);
        }
        painter->restore();
    }

    // The hints add the margins of paint() to what is drawn: 5 * 18 + 8 is 90 pixels for the stars
    // plus 4 on either side, and the 6 added to the bar's height is 3 above and 3 below. The
    // taller of this and the default hint wins, so a large font still fits.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        if (index.column() == UsageColumn) {
            return QSize(160, std::max(hint.height(), m_bar.minimumSizeHint().height() + 6));
        }
        return index.column() == RatingColumn ? QSize(5 * 18 + 8, std::max(hint.height(), 22)) : hint;
    }

    // The view offers mouse and key events here before it considers opening an editor. Returning
    // true means the event was used up, so a click on a star or a Plus changes the model without
    // an editor; everything else takes the base class's path.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (index.column() != RatingColumn) {
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        }
        const int rating = index.data(Qt::EditRole).toInt();
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The painter is shared by all cells, so the direction is set again before asking it.
            // The click is then measured with the same direction and rectangle that paint() used,
            // both in the view's own coordinates.
            m_rating.setLayoutDirection(option.direction);
            const int clicked = m_rating.ratingFromPosition(option.rect.adjusted(4, 3, -4, -3),
                                                            mouse->position().toPoint());
            // A negative result is not written to the model. Such a click, like one with another
            // button, falls through to the base class at the end.
            if (mouse->button() == Qt::LeftButton && clicked >= 0) {
                model->setData(index, clicked, Qt::EditRole);
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Plus || key == Qt::Key_Minus) {
                // The result is held between 0 and 10: Plus on 10 gives 11 and is cut back to 10,
                // Minus on 0 gives -1 and becomes 0. The key counts as handled even then, so it
                // does not start an editor.
                model->setData(index, std::clamp(rating + (key == Qt::Key_Plus ? 1 : -1), 0, 10), Qt::EditRole);
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    // Both are mutable because paint() is const in the base class, yet has to set them up for the
    // cell at hand. Nothing in them may be relied on to last from one call to the next.
    mutable VexoRatingPainter m_rating;
    mutable VexoCapacityBar m_bar;
};

// A drawing surface framed by two rulers whose pointers follow the mouse.
class RulerCanvas : public QWidget
{
public:
    // The rulers are only pointed at, not owned. They must live as long as the canvas can receive
    // events, which holds in rulerGroup() because all three end up as children of the same box.
    RulerCanvas(VexoRuler *horizontal, VexoRuler *vertical)
        : m_horizontal(horizontal)
        , m_vertical(vertical)
    {
        // Without tracking, Qt sends move events only while a mouse button is held down.
        setMouseTracking(true);
        setMinimumSize(260, 140);
        // Key events reach only the focused widget; this policy lets both Tab and a click give the
        // canvas the focus.
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(QStringLiteral("Ruler canvas: move the mouse or use the arrow keys"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Mid));
        // An outline one pixel wide is drawn one pixel beyond the right and bottom edges of its
        // rectangle. Taking one off each keeps it visible: a canvas of 260 by 140 gets a rectangle
        // of 259 by 139.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Move the mouse here\n(or focus and use the arrow keys)"));
        if (hasFocus()) {
            // The focus frame is two pixels wide and centred on its line, so it is moved in by one
            // pixel to keep its outer half inside the widget.
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.drawRect(rect().adjusted(1, 1, -1, -1));
        }
    }
    void mouseMoveEvent(QMouseEvent *event) override { follow(event->position().toPoint()); }
    void keyPressEvent(QKeyEvent *event) override
    {
        QPoint at(m_horizontal->value() + m_horizontal->offset(), m_vertical->value() + m_vertical->offset());
        switch (event->key()) {
        case Qt::Key_Left: at.rx() -= 5; break;
        case Qt::Key_Right: at.rx() += 5; break;
        case Qt::Key_Up: at.ry() -= 5; break;
        case Qt::Key_Down: at.ry() += 5; break;
        // Other keys go to the base class, which leaves them unaccepted so that a parent can act
        // on them. The return keeps follow() from running for them.
        default: QWidget::keyPressEvent(event); return;
        }
        follow(at);
    }

private:
    void follow(const QPoint &pos)
    {
        // The rulers start 20 pixels before the canvas: the vertical ruler stands beside it.
        m_horizontal->slotNewValue(pos.x() + 20);
        // No correction is needed here, because the canvas and the vertical ruler share a grid row
        // and so start at the same height.
        m_vertical->slotNewValue(pos.y());
    }

    VexoRuler *const m_horizontal;
    VexoRuler *const m_vertical;
};

// Frames of a spinner drawn in the palette's text colour, as an application makes its own sequence.
QPixmap spinnerStrip(const QPalette &palette, int side, int frames, bool horizontal)
{
    // The frames lie side by side or on top of each other: 8 frames of 32 pixels stacked give a
    // strip of 32 by 256, and 8 of 22 in a row give 176 by 22.
    QPixmap strip(horizontal ? side * frames : side, horizontal ? side : side * frames);
    // A new pixmap has undefined content, so it must be cleared before anything is drawn with
    // partial opacity.
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < frames; ++frame) {
        // The centre moves by one side per frame. In a vertical strip with a side of 32, frame 2
        // is centred at (16, 80).
        const QPointF centre = horizontal ? QPointF(frame * side + side / 2.0, side / 2.0)
                                          : QPointF(side / 2.0, frame * side + side / 2.0);
        for (int dot = 0; dot < 8; ++dot) {
            QColor color = palette.color(QPalette::WindowText);
            // Opacity runs from 1/8 to 8/8 around the ring. In frame 3, dot 3 gives 16 % 8 + 1 = 1
            // and is the faintest, while dot 2 gives 15 % 8 + 1 = 8 and is solid. The solid dot
            // moves on by one per frame, so 8 frames close the loop. Adding 16 keeps the left side
            // of % from going negative, which holds for up to 17 frames.
            color.setAlphaF(((dot - frame + 16) % 8 + 1) / 8.0);
            const double angle = dot * M_PI / 4;
            // The ring's radius and a dot's radius add up to 0.42 of the side. That is less than
            // half, so no dot reaches into the neighbouring frame.
            const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * side * 0.33;
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawEllipse(at, side * 0.09, side * 0.09);
        }
    }
    return strip;
}

QGroupBox *ratingsGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Star ratings"));
    auto *layout = new QGridLayout(group);
    auto *half = new VexoRatingWidget;
    half->setRating(7);
    // The label starts with the same number as the widget because the connection below is made
    // after setRating(7) and does not see that change.
    auto *halfValue = new QLabel(QStringLiteral("7"));
    QObject::connect(half, &VexoRatingWidget::ratingChanged, halfValue, [halfValue](int rating) {
        halfValue->setNum(rating);
    });
    auto *whole = new VexoRatingWidget;
    whole->setHalfStepsEnabled(false);
    whole->setMaxRating(5);
    whole->setSpacing(6);
    whole->setRating(3);
    whole->setPixmapSize(22);
    auto *rtl = new VexoRatingWidget;
    rtl->setLayoutDirection(Qt::RightToLeft);
    rtl->setRating(4);
    auto *disabled = new VexoRatingWidget;
    disabled->setRating(6);
    disabled->setEnabled(false);
    layout->addWidget(new QLabel(QStringLiteral("Half steps (click, hover, arrow keys):")), 0, 0);
    layout->addWidget(half, 0, 1);
    layout->addWidget(halfValue, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("Whole stars, spaced:")), 1, 0);
    layout->addWidget(whole, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Filling right to left:")), 2, 0);
    layout->addWidget(rtl, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("Disabled:")), 3, 0);
    layout->addWidget(disabled, 3, 1);
    // The empty fourth column takes the spare width, which keeps the widgets next to their labels.
    layout->setColumnStretch(3, 1);
    return group;
}

QGroupBox *delegateGroup()
{
    auto *group = new QGroupBox(QStringLiteral("In an item view (click a rating, or Plus and Minus)"));
    auto *layout = new QVBoxLayout(group);
    // setModel() does not take ownership, so the model is given the group as its parent and is
    // deleted with it.
    auto *model = new QStandardItemModel(0, 3, group);
    model->setHorizontalHeaderLabels({QStringLiteral("File"), QStringLiteral("Rating"), QStringLiteral("Disk usage")});
    const QList<std::tuple<QString, int, int>> rows = {
        {QStringLiteral("holiday.jpg"), 8, 12}, {QStringLiteral("report.pdf"), 5, 47},
        {QStringLiteral("song.ogg"), 10, 78}, {QStringLiteral("notes.txt"), 1, 100}};
    for (const auto &[name, rating, usage] : rows) {
        auto *ratingItem = new QStandardItem;
        // The numbers are stored as integers, not as text, because the delegate reads them with
        // toInt() and adds to them.
        ratingItem->setData(rating, Qt::EditRole);
        auto *usageItem = new QStandardItem;
        usageItem->setData(usage, Qt::EditRole);
        // Typing starts an editor in editable cells, so without this a key press would open one
        // over the bar.
        usageItem->setEditable(false);
        model->appendRow({new QStandardItem(name), ratingItem, usageItem});
    }
    auto *view = new QTableView;
    view->setModel(model);
    // The view does not take ownership of a delegate either, hence the view as its parent. It must
    // be set before the columns and rows are resized, as both calls ask it for its size hints.
    view->setItemDelegate(new IndicatorDelegate(view));
    // This replaces the default triggers, so a double-click on a rating does not open an editor
    // over the stars.
    view->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    view->verticalHeader()->hide();
    view->resizeColumnsToContents();
    view->resizeRowsToContents();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setMinimumHeight(150);
    layout->addWidget(view);
    return group;
}

QGroupBox *ledGroup()
{
    auto *group = new QGroupBox(QStringLiteral("LEDs (toggle with the button)"));
    auto *layout = new QGridLayout(group);
    const QList<QPair<QString, VexoLed::Look>> looks = {
        {QStringLiteral("Flat"), VexoLed::Flat}, {QStringLiteral("Raised"), VexoLed::Raised},
        {QStringLiteral("Sunken"), VexoLed::Sunken}};
    const QList<QColor> colors = {QColor(0x2e, 0xcc, 0x40), QColor(0xff, 0x41, 0x36), QColor(0xff, 0xdc, 0x00),
                                  QColor(0x00, 0x74, 0xd9)};
    QList<VexoLed *> leds;
    for (int row = 0; row < looks.size(); ++row) {
        layout->addWidget(new QLabel(looks[row].first), row, 0);
        for (int column = 0; column < colors.size(); ++column) {
            // Even columns are round and odd ones rectangular, and the first two are on. Each row
            // therefore shows both shapes lit and both unlit.
            const auto shape = column % 2 ? VexoLed::Rectangular : VexoLed::Circular;
            auto *led = new VexoLed(colors[column], column < 2 ? VexoLed::On : VexoLed::Off, looks[row].second, shape);
            led->setFixedSize(24, 24);
            layout->addWidget(led, row, column + 1);
            leds.append(led);
        }
    }
    auto *toggle = new QPushButton(QStringLiteral("&Toggle all"));
    // The list is captured by value, since the local one is gone by the time the button is
    // clicked. The pointers stay good because the LEDs are children of the group.
    QObject::connect(toggle, &QPushButton::clicked, group, [leds] {
        for (VexoLed *led : leds) {
            led->toggle();
        }
    });
    // looks.size() is the first row below the LEDs. The span of colors.size() + 1 columns covers
    // the four LED columns and the empty stretching one after them.
    layout->addWidget(toggle, looks.size(), 0, 1, colors.size() + 1);
    layout->setColumnStretch(colors.size() + 1, 1);
    return group;
}

QGroupBox *capacityGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Capacity bars"));
    auto *layout = new QFormLayout(group);
    auto *outline = new VexoCapacityBar(VexoCapacityBar::DrawTextOutline);
    outline->setValue(42);
    outline->setText(QStringLiteral("42 GiB of 100 GiB used"));
    auto *inlined = new VexoCapacityBar(VexoCapacityBar::DrawTextInline);
    inlined->setValue(67);
    inlined->setText(QStringLiteral("67 %"));
    auto *blocks = new VexoCapacityBar;
    blocks->setContinuous(false);
    blocks->setValue(55);
    blocks->setText(QStringLiteral("Blocks, whole ones"));
    blocks->setHorizontalTextAlignment(Qt::AlignLeft);
    auto *cut = new VexoCapacityBar;
    // Same value as the bar above, so that the setting for full blocks is the only thing that
    // accounts for a different fill.
    cut->setContinuous(false);
    cut->setFillFullBlocks(false);
    cut->setValue(55);
    cut->setText(QStringLiteral("Blocks, cut at the value"));
    layout->addRow(QStringLiteral("Text under the bar:"), outline);
    layout->addRow(QStringLiteral("Text inside:"), inlined);
    layout->addRow(QStringLiteral("Blocks:"), blocks);
    layout->addRow(QStringLiteral("Blocks, cut:"), cut);
    return group;
}

QGroupBox *rulerGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Rulers following the mouse"));
    auto *layout = new QGridLayout(group);
    auto *horizontal = new VexoRuler(Qt::Horizontal);
    horizontal->setRange(0, 2000);
    horizontal->setRulerMetricStyle(VexoRuler::Pixel);
    auto *vertical = new VexoRuler(Qt::Vertical);
    vertical->setRange(0, 2000);
    vertical->setOffset(0);
    vertical->setRulerMetricStyle(VexoRuler::Millimetres);
    auto *canvas = new RulerCanvas(horizontal, vertical);
    // The horizontal ruler spans both columns and so begins above the vertical one, not above the
    // canvas. This is why follow() adds to x but not to y.
    layout->addWidget(horizontal, 0, 0, 1, 2);
    layout->addWidget(vertical, 1, 0);
    layout->addWidget(canvas, 1, 1);
    // A gap between the cells would move the canvas away from the vertical ruler, and the fixed 20
    // in follow() would no longer match.
    layout->setSpacing(0);
    return group;
}

// The page is passed in only for its palette, because the group has no parent yet from which it
// could inherit one.
QGroupBox *busyGroup(QWidget *page)
{
    auto *group = new QGroupBox(QStringLiteral("Busy indicators"));
    auto *layout = new QHBoxLayout(group);
    auto *busy = new VexoBusyIndicatorWidget;
    busy->setFixedSize(32, 32);
    layout->addWidget(new QLabel(QStringLiteral("Spinning icon:")));
    layout->addWidget(busy);

    auto *sequence = new VexoPixmapSequenceWidget;
    sequence->setInterval(100);
    // This strip is stacked vertically, while the one saved for the animated button below runs
    // horizontally.
    sequence->setSequence(VexoPixmapSequence(spinnerStrip(page->palette(), 32, 8, false)));
    layout->addWidget(new QLabel(QStringLiteral("Pixmap sequence:")));
    layout->addWidget(sequence);

    // The animated button reads its frames from a file, as an application ships them.
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("vexo-gallery-spinner.png"));
    // The file has to be written before its path is handed to the button. A file left by an
    // earlier run is overwritten, so the frames match the current palette.
    spinnerStrip(page->palette(), 22, 8, true).save(path);
    auto *button = new VexoAnimatedButton;
    button->setAnimationPath(path);
    button->setIconSize(QSize(22, 22));
    button->setCheckable(true);
    button->setToolTip(QStringLiteral("Start or stop the animation"));
    button->setAccessibleName(QStringLiteral("Animated button"));
    QObject::connect(button, &QToolButton::toggled, button, [button](bool on) {
        if (on) {
            button->start();
        } else {
            button->stop();
        }
    });
    // Checking the button from code emits toggled(), which starts the animation. This must come
    // after the connection, or the button would look pressed while nothing moves.
    button->setChecked(true);
    layout->addWidget(new QLabel(QStringLiteral("Animated button (press to stop):")));
    layout->addWidget(button);
    layout->addStretch();
    return group;
}

QGroupBox *labelsGroup()
{
    auto *group = new QGroupBox(QStringLiteral("URL labels, separators, help button and tool tips"));
    auto *layout = new QVBoxLayout(group);

    auto *links = new QHBoxLayout;
    auto *report = new QLabel(QStringLiteral("Click a link (or Tab to it and press Return or Menu)."));
    auto *glow = new VexoUrlLabel(QStringLiteral("https://example.org/glow"), QStringLiteral("Glowing link"));
    glow->setUseTips(true);
    auto *floating = new VexoUrlLabel(QStringLiteral("https://example.org/float"), QStringLiteral("Floating link"));
    floating->setUnderline(false);
    floating->setFloatEnabled(true);
    floating->setGlowEnabled(false);
    auto *bare = new VexoUrlLabel(QStringLiteral("https://example.org/<raw>"), QString());
    bare->setUseTips(true);
    // Each label gets its own set of lambdas holding its pointer, so the URL is read at the time
    // of the click. With report as the context object, the connections end when that label is
    // destroyed.
    for (VexoUrlLabel *label : {glow, floating, bare}) {
        QObject::connect(label, &VexoUrlLabel::leftClickedUrl, report, [report, label] {
            report->setText(QStringLiteral("Left click: %1").arg(label->url()));
        });
        QObject::connect(label, &VexoUrlLabel::rightClickedUrl, report, [report, label] {
            report->setText(QStringLiteral("Right click: %1").arg(label->url()));
        });
        QObject::connect(label, &VexoUrlLabel::middleClickedUrl, report, [report, label] {
            report->setText(QStringLiteral("Middle click: %1").arg(label->url()));
        });
    }
    links->addWidget(glow);
    links->addWidget(new VexoSeparator(Qt::Vertical));
    links->addWidget(floating);
    links->addWidget(new VexoSeparator(Qt::Vertical));
    links->addWidget(bare);
    links->addStretch();
    layout->addLayout(links);
    layout->addWidget(report);
    layout->addWidget(new VexoSeparator);

    auto *helpRow = new QHBoxLayout;
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(QStringLiteral("Server address"));
    auto *help = new VexoContextualHelpButton(
        QStringLiteral("<p>The <b>server address</b> is a host name or an IP address.</p>"
                       "<p>See <a href=\"https://example.org/help\">the manual</a> for examples.</p>"),
        edit);
    helpRow->addWidget(new QLabel(QStringLiteral("Contextual help:")));
    helpRow->addWidget(edit, 1);
    helpRow->addWidget(help);
    layout->addLayout(helpRow);

    auto *tipButton = new QPushButton(QStringLiteral("Show a &rich tool tip"));
    auto *tip = new VexoToolTipWidget(tipButton);
    tip->setHideDelay(800);
    auto *content = new QWidget(tipButton);
    // A child that is not explicitly hidden is shown along with its parent, and the content would
    // then appear on top of the button.
    content->hide();
    auto *contentLayout = new QHBoxLayout(content);
    auto *contentLed = new VexoLed(QColor(0x2e, 0xcc, 0x40));
    contentLed->setFixedSize(20, 20);
    contentLayout->addWidget(contentLed);
    auto *contentText = new QLabel(QStringLiteral("<b>All systems running</b><br>The tool tip holds any widget;"
                                                  "<br>it hides when the mouse leaves it, or on Escape."));
    contentLayout->addWidget(contentText);
    QObject::connect(tipButton, &QPushButton::clicked, tip, [tip, tipButton, content] {
        // The rectangle and the window handle are looked up at each click. The window may have
        // moved since, and while the page is being built there is no native window yet to get a
        // handle from.
        const QRect global(tipButton->mapToGlobal(QPoint(0, 0)), tipButton->size());
        tip->showBelow(global, content, tipButton->window()->windowHandle());
        tip->hideLater();
    });
    layout->addWidget(tipButton, 0, Qt::AlignLeft);
    return group;
}
}

QWidget *createIndicatorsPage()
{
    auto *page = new QWidget;
    auto *layout = new QGridLayout(page);
    layout->addWidget(ratingsGroup(), 0, 0);
    layout->addWidget(delegateGroup(), 0, 1);
    layout->addWidget(ledGroup(), 1, 0);
    layout->addWidget(capacityGroup(), 1, 1);
    layout->addWidget(rulerGroup(), 2, 0);
    // Needs the page's palette, so the page must exist before this group is built.
    layout->addWidget(busyGroup(page), 2, 1);
    layout->addWidget(labelsGroup(), 3, 0, 1, 2);
    // Row 4 is empty and takes the spare height, so the groups are not pulled apart in a tall
    // window.
    layout->setRowStretch(4, 1);
    return page;
}
