/*
 * Stands in the path of accessibility events. Deliver receives each one, replaces the text of
 * those that come from a masked line edit, and Redeliver sends the result on: to the handler that
 * was there before, or back through Qt with this handler taken out for the moment. The previous
 * handler and the redelivering flag are shared by the whole process.
 */
#include "PasswordText.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>

namespace vcl::qt {

namespace {

QAccessible::UpdateHandler previousHandler = nullptr;
bool redelivering = false;

// Null for an event whose object is not a line edit. Every echo mode but Normal counts, so a field
// that shows nothing at all is masked too.
const QLineEdit* PasswordField(const QAccessibleEvent& event)
{
    const auto* edit = qobject_cast<const QLineEdit*>(event.object());
    return edit != nullptr && edit->echoMode() != QLineEdit::Normal ? edit : nullptr;
}

// Keeps the length, so that the positions and counts in the event still fit: "abc" becomes three
// mask characters.
QString Masked(const QLineEdit& field, const QString& text)
{
    const QChar mask(field.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &field));
    return QString(text.size(), mask);
}

void Deliver(QAccessibleEvent* event);

// Qt delivers an event to the platform's bridge only when no handler is
// installed, so the handler steps aside for one delivery. Qt hands a table
// model change to its table before the handler sees it, and would again.
void Redeliver(QAccessibleEvent* event)
{
    if (previousHandler != nullptr) {
        previousHandler(event);
        return;
    }
    redelivering = true;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    // Without this the next event would go straight to the bridge with its text unmasked.
    QAccessible::installUpdateHandler(&Deliver);
    redelivering = false;
}

void Deliver(QAccessibleEvent* event)
{
    const QLineEdit* field = PasswordField(*event);
    if (field == nullptr) return Redeliver(event);
    QObject* source = event->object();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        // The copy lives on the stack, so it is good only until Redeliver returns.
        QAccessibleTextInsertEvent masked(source, inserted->changePosition(), Masked(*field, inserted->textInserted()));
        return Redeliver(&masked);
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent masked(source, removed->changePosition(), Masked(*field, removed->textRemoved()));
        return Redeliver(&masked);
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent masked(source, updated->changePosition(), Masked(*field, updated->textRemoved()),
                                          Masked(*field, updated->textInserted()));
        return Redeliver(&masked);
    }
    case QAccessible::ValueChanged: {
        const auto* changed = static_cast<QAccessibleValueChangeEvent*>(event);
        QAccessibleValueChangeEvent masked(source, Masked(*field, changed->value().toString()));
        return Redeliver(&masked);
    }
    default: return Redeliver(event);
    }
}

}  // namespace

// Call once: a second call would get Deliver back as the previous handler, and the two would then
// call each other without end.
void MaskPasswordTextEvents()
{
    previousHandler = QAccessible::installUpdateHandler(&Deliver);
}

bool RedeliveringAccessibilityEvent() { return redelivering; }

}  // namespace vcl::qt
