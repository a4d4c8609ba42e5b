// Ownership of a file descriptor.
#pragma once

#include <utility>

namespace vx::os {

class Descriptor {
public:
    /// Takes over `number`; a negative one, as a failed call returns it, is no descriptor.
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor();

    int get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

} // namespace vx::os
