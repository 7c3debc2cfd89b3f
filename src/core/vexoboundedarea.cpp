#include "vexoboundedarea_p.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Enough for any prompt a person reads, and laid out in a few milliseconds.
constexpr qsizetype longestShownText = 10000;
// Longer runs without a break opportunity (a pasted key, a path) get one, so they wrap.
constexpr int longestUnbrokenRun = 60;
// "&thetasym;" is the longest named one; an ampersand without an end that near is plain text.
constexpr qsizetype longestEntity = 10;
// The rest of the screen is left to the dialog's margins and window frame, and below the body to
// its buttons and title bar, in tenths of the screen.
constexpr int widthShare = 9;
constexpr int heightShare = 7;

// A scroll area asks its content for a size once and keeps it. This layout tells the area whenever
// the content changes (a text set, an error shown, a message bar sliding in), so the dialog asks the
// area again and grows or shrinks with it.
class BodyLayout : public QVBoxLayout
{
public:
    BodyLayout(QWidget *body, VexoBoundedArea *area)
        : QVBoxLayout(body)
        , m_area(area)
    {
    }

    void invalidate() override
    {
        QVBoxLayout::invalidate();
        if (!m_activating) {
            m_area->updateGeometry();
        }
    }

    // Lays out afresh what changed since the last pass: nested layouts keep their old sizes until
    // then, and the dialog may ask for its size before the event loop gets there.
    void activateQuietly()
    {
        m_activating = true;
        activate();
        m_activating = false;
    }

private:
    VexoBoundedArea *const m_area;
    bool m_activating = false;
};
}

VexoBoundedArea::VexoBoundedArea(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("body"));
    m_bodyLayout = new BodyLayout(body, this);
    m_bodyLayout->setObjectName(QStringLiteral("bodyLayout"));
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    setWidget(body);
    m_focusTracking = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && widget() && widget()->isAncestorOf(now)) {
            ensureWidgetVisible(now);
        }
    });
}

// The content goes first, while the area its layout reports to is whole; its widgets move the focus
// as they go, and by then there is nothing left to scroll to.
VexoBoundedArea::~VexoBoundedArea()
{
    disconnect(m_focusTracking);
    delete takeWidget();
}

QVBoxLayout *VexoBoundedArea::bodyLayout() const
{
    return m_bodyLayout;
}

QSize VexoBoundedArea::largestSize() const
{
    const QScreen *shown = screen();
    const QSize available = shown ? shown->availableGeometry().size() : QSize(800, 600);
    return QSize(available.width() * widthShare / 10, available.height() * heightShare / 10);
}

QSize VexoBoundedArea::sizeHint() const
{
    const QWidget *content = widget();
    if (!content) {
        return QScrollArea::sizeHint();
    }
    static_cast<BodyLayout *>(m_bodyLayout)->activateQuietly();
    const QSize largest = largestSize();
    const QSize wanted = content->sizeHint().expandedTo(content->minimumSizeHint());
    int width = std::min(wanted.width(), largest.width());
    int height = content->hasHeightForWidth() ? content->heightForWidth(width) : wanted.height();
    if (height < 0) {
        height = wanted.height();
    }
    if (wanted.width() > largest.width()) {
        height += horizontalScrollBar()->sizeHint().height();
    }
    if (height > largest.height()) {
        height = largest.height();
        width = std::min(width + verticalScrollBar()->sizeHint().width(), largest.width());
    }
    const int frame = 2 * frameWidth();
    return QSize(width + frame, height + frame);
}

QSize VexoBoundedArea::minimumSizeHint() const
{
    const QWidget *content = widget();
    if (!content) {
        return QScrollArea::minimumSizeHint();
    }
    const int frame = 2 * frameWidth();
    return (content->minimumSizeHint() + QSize(frame, frame)).boundedTo(largestSize());
}

QString VexoBoundedArea::shownText(const QString &text, bool richText)
{
    QString shown;
    shown.reserve(std::min(text.size(), longestShownText) + 8);
    bool inTag = false;
    bool inEntity = false;
    qsizetype tagStart = 0;
    qsizetype entityStart = 0;
    int run = 0;
    qsizetype i = 0;
    for (; i < text.size() && i < longestShownText; ++i) {
        const QChar c = text.at(i);
        if (richText && inTag) {
            inTag = c != QLatin1Char('>');
        } else if (richText && c == QLatin1Char('<')) {
            inTag = true;
            tagStart = shown.size();
        } else if (c.isSpace()) {
            inEntity = false;
            run = 0;
        } else if (inEntity) {
            inEntity = c != QLatin1Char(';') && shown.size() - entityStart < longestEntity;
        } else {
            if (++run > longestUnbrokenRun && !c.isLowSurrogate()) {
                shown.append(QChar(0x200B));
                run = 1;
            }
            if (richText && c == QLatin1Char('&')) {
                inEntity = true;
                entityStart = shown.size();
            }
        }
        shown.append(c);
    }
    if (i == text.size()) {
        return shown;
    }
    // A cut inside a tag or an entity would show its first half as text.
    if (inTag) {
        shown.truncate(tagStart);
    } else if (inEntity) {
        shown.truncate(entityStart);
    } else if (shown.back().isHighSurrogate()) {
        shown.chop(1);
    }
    shown.append(QChar(0x2026));
    return shown;
}
