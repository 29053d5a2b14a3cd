#pragma once
// The item list of a list box: count, item text, append, delete, and the file
// load and save with the address book's reading and writing rules.
#include "FileIdentity.h"
#include "LineFile.h"
#include "LineStore.h"

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vcl {

class TStrings {
public:
    // What a list box's view is told about changes to its items.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void ItemsReset() = 0;
        virtual void ItemAppended(int index) = 0;
        virtual void ItemRemoved(int index, const std::string& text) = 0;
    };

    int Count() const { return static_cast<int>(lines_.Count()); }

    // Fails with "List index out of bounds (%d)" when `index` names no item.
    std::string Get(int index) const;
    std::string_view View(int index) const;  // unchecked, for painting

    // Appends one item and gives back its index; fails with "Unable to insert
    // a line", appending nothing, when the list has no room left.
    int Add(std::string_view line);
    void Delete(int index);
    void Clear();

    // The first item that contains `text` byte for byte, or -1.
    int IndexOfFirstContaining(std::string_view text) const;

    // Replaces the items with the lines given (the view is told once) and
    // marks the list unmodified. Fails with "Unable to insert a line" when
    // there are more than the list has room for, keeping those that fit.
    void Assign(LineStore lines);
    // Replaces the items with the file's lines (reading rule), read in one
    // piece, as Assign does; gives back what was read.
    LinesRead LoadFromFile(const std::string& path);
    // Every item followed by CR LF: the bytes a save writes.
    LineStore::Text WrittenForm() const { return lines_.JoinWithCrLf(); }
    // Whether the items changed since they were last assigned or loaded.
    bool Modified() const { return modified_; }

    // The file the items were last loaded from or saved to, as the program
    // records it for its next save: the path, and what the file held then
    // (none when the items do not hold the whole of it).
    struct Origin {
        std::string path;
        std::optional<FileContent> content;
    };
    const Origin& FileOrigin() const { return origin_; }
    void SetFileOrigin(Origin origin) { origin_ = std::move(origin); }

    void BeginUpdate() { ++updating_; }
    void EndUpdate();

    void SetListener(Listener* listener) { listener_ = listener; }
    size_t OverheadBytes() const { return lines_.OverheadBytes(); }

    // Test seam: the most items the list accepts before it refuses one.
    void SetCapacityForTesting(int capacity) { capacity_ = capacity; }

private:
    void CheckIndex(int index) const;
    void NotifyReset();

    LineStore lines_;
    Origin origin_;
    bool modified_ = false;
    Listener* listener_ = nullptr;
    int updating_ = 0;
    bool changedWhileUpdating_ = false;
    int capacity_ = INT_MAX;
};

}  // namespace vcl
