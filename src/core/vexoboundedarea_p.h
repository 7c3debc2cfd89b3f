#ifndef VEXOBOUNDEDAREA_P_H
#define VEXOBOUNDEDAREA_P_H

#include <QScrollArea>

class QVBoxLayout;

// The body of a dialog whose texts come from the application (prompts, comments, errors): it takes
// the size its content asks for, up to a share of the screen, and scrolls the rest, keeping the
// field that has the focus in view. Frameless and out of the tab chain, so a body that fits looks and
// behaves as if the content sat in the dialog directly.
class VexoBoundedArea : public QScrollArea
{
public:
    explicit VexoBoundedArea(QWidget *parent = nullptr);
    ~VexoBoundedArea() override;

    // The layout of the content, without margins: the dialog's own layout has them.
    QVBoxLayout *bodyLayout() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // What a label of such a body shows for text: at most a few thousand characters (the rest becomes
    // an ellipsis), and no unbroken run so long that word wrap cannot break it. A megabyte would take
    // seconds to lay out and no one reads it in a dialog. Rich text is cut between tags and entities.
    static QString shownText(const QString &text, bool richText);

private:
    QSize largestSize() const;

    QVBoxLayout *m_bodyLayout = nullptr;
    QMetaObject::Connection m_focusTracking;
};

#endif
