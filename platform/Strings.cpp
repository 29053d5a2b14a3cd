/*
 * Puts index checks, a capacity limit and change notices around a LineStore. Edits change the
 * lines first and tell the listener afterwards; while an update is open the change is only
 * remembered, and closing the outermost update sends one reset for all of them. Outside an update,
 * Add and Delete report the single item, while Clear and Assign report a reset.
 */
#include "Strings.h"

#include "Exceptions.h"

#include <new>

namespace vcl {

void TStrings::CheckIndex(int index) const
{
    if (index < 0 || index >= Count()) throw EStringListError::IndexOutOfBounds(index);
}

std::string TStrings::Get(int index) const
{
    CheckIndex(index);
    return std::string(lines_.At(static_cast<size_t>(index)));
}

std::string_view TStrings::View(int index) const
{
    return lines_.At(static_cast<size_t>(index));
}

int TStrings::Add(std::string_view line)
{
    if (Count() >= capacity_) throw EStringListError::InsertRefused();
    try {
        lines_.Append(line);
    } catch (const std::bad_alloc&) {
        throw EStringListError::InsertRefused();
    }
    const int index = Count() - 1;
    modified_ = true;
    if (updating_ > 0) changedWhileUpdating_ = true;
    else if (listener_) listener_->ItemAppended(index);
    return index;
}

void TStrings::Delete(int index)
{
    CheckIndex(index);
    // The view is told the text the item held: a reader says what went.
    const bool tell = updating_ == 0 && listener_ != nullptr;
    // Copied before the erase, because the view points into bytes that a compaction may release.
    const std::string removed = tell ? std::string(View(index)) : std::string();
    lines_.Erase(static_cast<size_t>(index));
    modified_ = true;
    if (updating_ > 0) changedWhileUpdating_ = true;
    else if (tell) listener_->ItemRemoved(index, removed);
}

void TStrings::Clear()
{
    lines_.Clear();
    modified_ = true;
    NotifyReset();
}

int TStrings::IndexOfFirstContaining(std::string_view text) const
{
    return static_cast<int>(lines_.FirstContaining(text));
}

void TStrings::Assign(LineStore lines)
{
    BeginUpdate();
    lines_ = std::move(lines);
    const bool refused = Count() > capacity_;
    // The lines that fit are kept and announced before the throw, so a caller that catches it
    // finds the new list cut to capacity_.
    if (refused) lines_.Truncate(static_cast<size_t>(capacity_));
    changedWhileUpdating_ = true;
    modified_ = false;
    EndUpdate();
    if (refused) throw EStringListError::InsertRefused();
}

LinesRead TStrings::LoadFromFile(const std::string& path)
{
    // Reading comes before any change, so a throw here keeps the old lines.
    LinesRead read = ReadLines(path);
    Assign(std::move(read.lines));
    return read;
}

void TStrings::EndUpdate()
{
    if (--updating_ > 0 || !changedWhileUpdating_) return;
    // Cleared before the call, so that an update opened by the listener starts with no change
    // pending.
    changedWhileUpdating_ = false;
    if (listener_) listener_->ItemsReset();
}

void TStrings::NotifyReset()
{
    if (updating_ > 0) changedWhileUpdating_ = true;
    else if (listener_) listener_->ItemsReset();
}

}  // namespace vcl
