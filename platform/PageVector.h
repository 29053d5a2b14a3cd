#pragma once
// A growable array of plain values held in pages taken straight from the
// kernel, for the few big buffers of the layer: a list's text and its table
// of lines. What std::vector and std::string cannot promise:
//   - what the caller is about to overwrite is never zeroed first;
//   - growing remaps the pages instead of copying them, so the first append
//     after a load of 30 MB costs microseconds, and needs no spare room;
//   - the pages can be brought in with one call, not one fault per 4 KB.
// Running out of memory throws std::bad_alloc, as operator new does, and
// leaves the array as it was.
#include "PageMemory.h"

#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vcl {

template <class T>
class PageVector {
    static_assert(std::is_trivially_copyable_v<T>, "pages are moved and filled bytewise");

public:
    PageVector() = default;
    ~PageVector() { pages_.Release(); }
    PageVector(PageVector&& other) noexcept
        : pages_(std::exchange(other.pages_, {})), size_(std::exchange(other.size_, 0)) {}
    PageVector& operator=(PageVector&& other) noexcept
    {
        if (this != &other) {
            pages_.Release();
            pages_ = std::exchange(other.pages_, {});
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }
    PageVector(const PageVector&) = delete;
    PageVector& operator=(const PageVector&) = delete;

    size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    size_t Capacity() const { return pages_.Bytes() / sizeof(T); }
    T* Data() { return static_cast<T*>(pages_.Data()); }
    const T* Data() const { return static_cast<const T*>(pages_.Data()); }
    T& operator[](size_t index) { return Data()[index]; }
    const T& operator[](size_t index) const { return Data()[index]; }
    const T* begin() const { return Data(); }
    const T* end() const { return Data() + size_; }
    T* begin() { return Data(); }
    T* end() { return Data() + size_; }
    const T& Back() const { return Data()[size_ - 1]; }

    std::string_view View() const requires std::is_same_v<T, char>
    {
        return {Data(), size_};
    }

    // Room for at least `count` elements; never shrinks.
    void Reserve(size_t count)
    {
        if (count <= Capacity()) return;
        pages_.Grow(BytesFor(count));
        pages_.Unused(size_ * sizeof(T));
    }

    void PushBack(const T& value)
    {
        if (size_ == Capacity()) Reserve(Grown(size_ + 1));
        pages_.InUse(size_ * sizeof(T), sizeof(T));
        Data()[size_++] = value;
    }

    void Append(const T* values, size_t count)
    {
        if (count == 0) return;
        if (size_ + count > Capacity()) Reserve(Grown(size_ + count));
        pages_.InUse(size_ * sizeof(T), count * sizeof(T));
        std::memcpy(Data() + size_, values, count * sizeof(T));
        size_ += count;
    }

    // Grows to `count` elements whose new ones hold whatever the pages held
    // (zeroes, when fresh): for a caller that writes them all at once.
    void ResizeForOverwrite(size_t count)
    {
        Reserve(count);
        if (count > size_) pages_.InUse(size_ * sizeof(T), (count - size_) * sizeof(T));
        size_ = count;
        pages_.Unused(size_ * sizeof(T));
    }

    // Keeps only the first `count` elements.
    void Truncate(size_t count)
    {
        if (count >= size_) return;
        size_ = count;
        pages_.Unused(size_ * sizeof(T));
    }

    void Erase(size_t index)
    {
        std::memmove(Data() + index, Data() + index + 1, (size_ - index - 1) * sizeof(T));
        Truncate(size_ - 1);
    }

    void Clear() { Truncate(0); }

    // Brings in the pages under the first `count` elements' places in one
    // call, ahead of the writes that would otherwise fault them in one by one.
    void Populate(size_t count) { pages_.Populate(BytesFor(count)); }

private:
    static size_t BytesFor(size_t count)
    {
        if (count > PageMemory::kMaxBytes / sizeof(T)) PageMemory::ThrowTooLarge();
        return count * sizeof(T);
    }
    // Half as much again: few remaps, and untouched room costs no memory.
    static size_t Grown(size_t needed) { return needed + needed / 2; }

    PageMemory pages_;
    size_t size_ = 0;
};

}  // namespace vcl
