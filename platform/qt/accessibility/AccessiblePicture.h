#pragma once
// A picture control to a screen reader: a push button, named by the word its
// face shows, when it answers the mouse; otherwise a picture.
#include <QAccessibleWidget>

namespace vcl::qt {

class ImageWidget;

class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(ImageWidget* picture);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    // The press runs on the next turn of the loop, after the client's call
    // has returned: a press that opens a modal dialog must not hold the
    // client until the dialog is answered.
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    ImageWidget* picture() const;
    bool isButton() const;
};

}  // namespace vcl::qt
