// SPDX-License-Identifier: MIT
// The program's one collection: an ordered list that owns its records, read at a checked
// index. Moving a record between two lists moves its pointer, so nothing is ever copied or
// leaked by a move.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Raised by every read outside 0 .. Count() - 1; the message names the bad index.
class EListError : public std::out_of_range {
public:
    explicit EListError(std::int32_t index)
        : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")")
    {
    }
};

template <class T> class TList {
public:
    TList() = default;
    TList(TList&&) noexcept = default;
    TList& operator=(TList&&) noexcept = default;
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;

    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }

    T& operator[](std::int32_t index) { return *items_[Checked(index)]; }
    const T& operator[](std::int32_t index) const { return *items_[Checked(index)]; }

    // Appends a record at the end; the list owns it from now on.
    T& Add(std::unique_ptr<T> item)
    {
        items_.push_back(std::move(item));
        return *items_.back();
    }

    // Takes out the first occurrence of the given record (the ones behind it move up one place)
    // and hands its ownership to the caller; null when the record is not in the list.
    std::unique_ptr<T> Remove(const T& item)
    {
        auto found = std::find_if(items_.begin(), items_.end(),
                                  [&item](const std::unique_ptr<T>& held) { return held.get() == &item; });
        if (found == items_.end())
            return nullptr;
        std::unique_ptr<T> taken = std::move(*found);
        items_.erase(found);
        return taken;
    }

    void Clear() { items_.clear(); }

private:
    std::size_t Checked(std::int32_t index) const
    {
        if (index < 0 || index >= Count())
            throw EListError(index);
        return static_cast<std::size_t>(index);
    }

    std::vector<std::unique_ptr<T>> items_;
};
