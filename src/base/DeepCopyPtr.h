#pragma once
// An owning pointer whose copy copies what it points to, so that a record that owns a
// part through a pointer can still be copied as a whole.

#include <memory>
#include <utility>

template <class T>
class DeepCopyPtr : public std::unique_ptr<T> {
public:
    using std::unique_ptr<T>::unique_ptr;
    DeepCopyPtr() = default;
    DeepCopyPtr(std::unique_ptr<T> owned) noexcept : std::unique_ptr<T>(std::move(owned)) {}
    DeepCopyPtr(const DeepCopyPtr& other)
        : std::unique_ptr<T>(other ? std::make_unique<T>(*other) : nullptr)
    {
    }
    DeepCopyPtr& operator=(const DeepCopyPtr& other)
    {
        if (this != &other)
            this->reset(other ? new T(*other) : nullptr);
        return *this;
    }
    DeepCopyPtr(DeepCopyPtr&&) noexcept = default;
    DeepCopyPtr& operator=(DeepCopyPtr&&) noexcept = default;
};
