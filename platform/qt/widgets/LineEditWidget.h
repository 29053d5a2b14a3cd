#pragma once
#include <QClipboard>
#include <QLineEdit>

namespace vcl::qt {

// A one-line field that selects all its text when the focus enters it from
// another control by any way but a left mouse press, and masks its text when
// asked to. It holds one line: text put into it by a paste or a drop keeps
// what comes before its first line break or zero character. A masked field
// neither copies nor cuts.
class LineEditWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit LineEditWidget(QWidget* parent);
    // Shows every character as `mask`; a null character shows the text.
    void setMaskCharacter(QChar mask);
    QChar maskCharacter() const { return mask_; }

    // What of `text` a one-line field takes in.
    static QString FirstLine(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void pasteFirstLine(QClipboard::Mode mode);
    void startUndoStep();
    void wholePixelMask();

    QChar mask_;
};

}  // namespace vcl::qt
