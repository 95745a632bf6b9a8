/*
 * Ties the life of an OpenGL name to a C++ object, with the matching pair of generate and delete
 * functions handed in.
 */
#pragma once

#include <utility>

namespace Bramblewick {

/// Owns one named object of the current OpenGL context.
class GlObject {
public:
    using Generate = void (*)(int count, unsigned* names);
    using Delete = void (*)(int count, const unsigned* names);

    GlObject(Generate generate, Delete destroy) : _delete(destroy) { generate(1, &_name); }
    // Leaves name 0 behind, which OpenGL's delete functions ignore, so the name is deleted once.
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)), _delete(other._delete) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        std::swap(_delete, other._delete);
        return *this;
    }
    ~GlObject() { _delete(1, &_name); }

    unsigned Name() const { return _name; }

private:
    unsigned _name = 0;
    Delete _delete;
};

} // namespace Bramblewick
