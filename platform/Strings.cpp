#include "Strings.h"

#include "Exceptions.h"
#include "FileStreams.h"
#include "LineFile.h"

#include <new>
#include <optional>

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
    if (updating_ > 0) changedWhileUpdating_ = true;
    else if (listener_) listener_->ItemAppended(index);
    return index;
}

void TStrings::Delete(int index)
{
    CheckIndex(index);
    lines_.Erase(static_cast<size_t>(index));
    if (updating_ > 0) changedWhileUpdating_ = true;
    else if (listener_) listener_->ItemRemoved(index);
}

void TStrings::Clear()
{
    lines_.Clear();
    NotifyReset();
}

int TStrings::IndexOfFirstContaining(std::string_view text) const
{
    return static_cast<int>(lines_.FirstContaining(text));
}

void TStrings::LoadFromFile(const std::string& path)
{
    // Until every line is in, whatever is at the path was not read.
    filePath_ = path;
    fileRead_.reset();
    std::optional<LinesRead> readAhead = TakeLinesReadAhead(path);
    LinesRead read = readAhead ? std::move(*readAhead) : ReadLines(path);
    BeginUpdate();
    lines_ = std::move(read.lines);
    const bool refused = Count() > capacity_;
    if (refused) lines_.Truncate(static_cast<size_t>(capacity_));
    changedWhileUpdating_ = true;
    EndUpdate();
    if (refused) throw EStringListError::InsertRefused();
    fileRead_ = read.file;
}

std::string TStrings::SaveToFile(const std::string& path, const KeptName& keptName)
{
    std::optional<KeepUnread> keep;
    if (keptName && path == filePath_) keep = KeepUnread{fileRead_, keptName};
    const SaveOutcome saved = WriteWholeFileAtomically(path, lines_.JoinWithCrLf().View(), keep ? &*keep : nullptr);
    filePath_ = path;
    fileRead_ = saved.written;
    return saved.keptAs;
}

void TStrings::EndUpdate()
{
    if (--updating_ > 0 || !changedWhileUpdating_) return;
    changedWhileUpdating_ = false;
    if (listener_) listener_->ItemsReset();
}

void TStrings::NotifyReset()
{
    if (updating_ > 0) changedWhileUpdating_ = true;
    else if (listener_) listener_->ItemsReset();
}

}  // namespace vcl
