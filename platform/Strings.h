#pragma once
// The item list of a list box: count, item text, append, delete, and the file
// load and save with the address book's reading and writing rules.
#include "FileIdentity.h"
#include "LineStore.h"

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vcl {

class TStrings {
public:
    // What a list box's view is told about changes to its items.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void ItemsReset() = 0;
        virtual void ItemAppended(int index) = 0;
        virtual void ItemRemoved(int index) = 0;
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

    // Where a save keeps a file it must not lose: the first free one of
    // keptName(file, 1), keptName(file, 2), ..., beside `file`.
    using KeptName = std::function<std::string(const std::string& file, int attempt)>;

    // Replaces the items with the file's lines (reading rule). The whole file
    // is read in one piece; the view is told once, at the end. The items
    // remember which file they were read from, or that a file at `path`
    // could not be read whole.
    void LoadFromFile(const std::string& path);
    // Writes every item followed by CR LF, replacing the file in one piece.
    // With `keptName`, when the items were loaded from `path` (or the load
    // failed there) and the file now there is not the one they were read
    // from, that file is kept first (see WriteWholeFileAtomically); gives back
    // where, or empty. The written file is then the one the items hold.
    std::string SaveToFile(const std::string& path, const KeptName& keptName = {});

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
    // The file the items were last loaded from or saved to, and which file
    // that was; no identity when the load could not read it whole.
    std::string filePath_;
    std::optional<FileIdentity> fileRead_;
    Listener* listener_ = nullptr;
    int updating_ = 0;
    bool changedWhileUpdating_ = false;
    int capacity_ = INT_MAX;
};

}  // namespace vcl
