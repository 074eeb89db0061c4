#pragma once
// The ids of the owned garages as a live view of the save: it reads the list when walked, so a
// view taken before an unlock shows the new garage when walked after it.
#include "career/garages/OwnedGarageInfo.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace Career {

class OwnedGaragesIdsView {
public:
    // The live list, or null while the save has none.
    using ListSource = std::function<const std::vector<OwnedGarageInfo>*()>;

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;

        Iterator() = default;
        Iterator(const OwnedGaragesIdsView* view, std::size_t index) : _view(view), _index(index) {}
        reference operator*() const { return (*_view->_list())[_index].GarageId; }
        pointer operator->() const { return &**this; }
        Iterator& operator++()
        {
            ++_index;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++_index;
            return before;
        }
        // An iterator at or past the list's current end equals end().
        bool operator==(const Iterator& other) const { return Position() == other.Position(); }

    private:
        std::size_t Position() const
        {
            const std::size_t size = _view ? _view->Size() : 0;
            return _index < size ? _index : size;
        }

        const OwnedGaragesIdsView* _view = nullptr;
        std::size_t _index = 0;
    };

    explicit OwnedGaragesIdsView(ListSource list) : _list(std::move(list)) {}

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Size()); }
    std::size_t Size() const
    {
        const auto* list = _list();
        return list ? list->size() : 0;
    }
    // A copy of the ids as they are now.
    std::vector<std::string> ToVector() const { return {begin(), end()}; }

private:
    ListSource _list;
};

} // namespace Career
